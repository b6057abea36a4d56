/*
 * Checks when the start-up opens the ReminderWindow dialog: after TarvoApp::runStartUp has
 * returned, once, only if a vehicle is due, only if the setting allows it, and only while no modal
 * message box is open. Each test writes vehicles into a fresh TestEnv data folder and queues the
 * expected modal dialogs and messages on env.prompts in the order they must appear. It then runs
 * the start-up and waits on the prompt log, because the window is opened later from the event
 * loop. QVERIFY_PROMPTS finally checks the queued prompts against what happened.
 */
#include "app/tarvo_app.h"
#include "reminder_fixtures.h"
#include "reminder_suites.h"
#include "reminders/reminder_opener.h"
#include "vehicles/vehicle_window.h"

#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace {

// The names under which the two modal dialogs appear in the prompt log.
const QString kReminderWindow = QStringLiteral("ReminderWindow");
const QString kStartScreen = QStringLiteral("TFormFreeware");

// A vehicle whose HU ran out in January (the clock stands at 15.03.2024).
QString overdueVehicle()
{
    return vehicleLine({QStringLiteral("M-AB 123"), 1, QStringLiteral("01/2024"),
                        QStringLiteral("20000"), QString()});
}

// A vehicle with nothing due within the warning times.
QString laterVehicle()
{
    return vehicleLine({QStringLiteral("B-ÖK 77"), 2, QStringLiteral("02/2028"),
                        QStringLiteral("20000"), QStringLiteral("60000")});
}

// QStringList::count matches whole entries, so this counts only the "modal||<window>" entries, one
// for each time that dialog was shown.
qsizetype timesShown(const TestEnv& env, const QString& window)
{
    return env.prompts.log.count(QStringLiteral("modal||") + window);
}

// Lets the event loop run long enough for anything queued after the start-up
// (including a retry of a busy moment) to have happened.
void settle()
{
    // Three retry periods leave room for a first try and a retry after a busy moment. A test
    // expecting no window therefore cannot pass just because it looked too early.
    QTest::qWait(3 * ReminderOpener::kBusyRetryMs);
}

} // namespace

// "Fälligkeiten" at start: once, after the start-up sequence, only when
// something is due and it is wanted.
class TestRemindersStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnceAfterTheStartUpWhenDue();
    void staysClosedWhenNothingIsDue();
    void staysClosedWhenSwitchedOff();
    void comesAfterTheSharedUseNotice();
    void waitsForAnOpenMessageBox();
    void comesAfterTheMessageOfAKmTextThatIsNoNumber();
    void staysClosedWhenTheStartUpStops();
};

void TestRemindersStartup::opensOnceAfterTheStartUpWhenDue()
{
    TestEnv env;
    // The due vehicle is the second line, so the vehicle window starts on B-ÖK 77. The check on
    // shownVehicle below proves the window opens over that vehicle and does not switch to the due
    // one.
    writeVehicles(env, {laterVehicle(), overdueVehicle()});
    TarvoApp app(env.context);
    QString shownVehicle;
    env.prompts.expectModal(kStartScreen)
        .expectModal(kReminderWindow, [&app, &shownVehicle](QDialog&) {
            // Runs while the dialog is up, so it records the vehicle the window showed at the
            // moment the reminder opened.
            shownVehicle = app.vehicleWindow().fieldText(Kennzeichen);
        });
    app.runStartUp();
    // The start-up has run to its end without waiting for the window.
    QCOMPARE(app.vehicleWindow().fieldText(Kennzeichen), QStringLiteral("B-ÖK 77"));
    // Zero right after runStartUp returns proves the window is queued for the event loop and not
    // opened inside the start-up.
    QCOMPARE(timesShown(env, kReminderWindow), 0);
    QTRY_COMPARE(timesShown(env, kReminderWindow), 1);
    // It opened over the vehicle window, after the start screen.
    QCOMPARE(shownVehicle, QStringLiteral("B-ÖK 77"));
    QVERIFY(env.prompts.log.indexOf(QStringLiteral("modal||") + kStartScreen) <
            env.prompts.log.indexOf(QStringLiteral("modal||") + kReminderWindow));
    // After waiting out any retry the count is still one, so a due vehicle never brings a second
    // opening.
    settle();
    QCOMPARE(timesShown(env, kReminderWindow), 1);
    QVERIFY_PROMPTS(env.prompts);
}

void TestRemindersStartup::staysClosedWhenNothingIsDue()
{
    TestEnv env;
    writeVehicles(env, {laterVehicle()});
    TarvoApp app(env.context);
    env.prompts.expectModal(kStartScreen);
    app.runStartUp();
    settle();
    QCOMPARE(timesShown(env, kReminderWindow), 0);
    QVERIFY_PROMPTS(env.prompts);
}

void TestRemindersStartup::staysClosedWhenSwitchedOff()
{
    TestEnv env;
    writeVehicles(env, {overdueVehicle()});
    // With showing at start switched off in Faelligkeiten.ini, only the start screen may appear
    // even though a vehicle is overdue.
    env.writeData(QStringLiteral("Faelligkeiten.ini"), "Beim Start anzeigen=nein\r\n");
    TarvoApp app(env.context);
    env.prompts.expectModal(kStartScreen);
    app.runStartUp();
    settle();
    QCOMPARE(timesShown(env, kReminderWindow), 0);
    // The menu still opens it.
    env.prompts.expectModal(kReminderWindow);
    app.vehicleWindow().action(QStringLiteral("ActionFaelligkeiten"))->trigger();
    QVERIFY_PROMPTS(env.prompts);
}

void TestRemindersStartup::comesAfterTheSharedUseNotice()
{
    TestEnv env;
    writeVehicles(env, {overdueVehicle()});
    // Shared use, and another instance holds the data.
    env.writeData(QStringLiteral("kfzkosten.ini"), "x\r\n\r\n\r\n\r\ntrue\r\n\r\n");
    // The lock file names who holds the data and since when; the expected warning quotes both
    // values.
    env.writeData(QStringLiteral("tmp.acc"), "01.03.2024 08:00:00\r\nanna\r\n");
    // The warning days set here must reach the dialog as 20 and stay unchanged on disk.
    env.writeData(QStringLiteral("Faelligkeiten.ini"), "Vorwarnzeit Tage=20\r\n");
    // Snapshot of the settings file, used to prove the read-only dialog wrote nothing.
    const QByteArray settingsBefore = env.readData(QStringLiteral("Faelligkeiten.ini"));
    TarvoApp app(env.context);
    bool readOnlyInside = false;
    env.prompts.expectModal(kStartScreen)
        .expectMessage(MessageKind::Warning,
                       QStringLiteral("Kfzdaten in Bearbeitung durch User:  anna\r\nSeit dem:  "
                                      "01.03.2024 08:00:00\r\nSie erhalten eine Meldung, sobald "
                                      "die Datei wieder frei ist"))
        .expectModal(kReminderWindow, [&readOnlyInside](QDialog& w) {
            auto* days = w.findChild<QSpinBox*>(QStringLiteral("WarningDays"));
            // In shared read-only use the spin box must be disabled yet still show the stored
            // value.
            readOnlyInside = !days->isEnabled() && days->value() == 20;
            // The attempted change to 40 must not reach the file, which the comparison with
            // settingsBefore checks.
            days->setValue(40);
        });
    app.runStartUp();
    QTRY_COMPARE(timesShown(env, kReminderWindow), 1);
    QVERIFY(readOnlyInside);
    QCOMPARE(env.readData(QStringLiteral("Faelligkeiten.ini")), settingsBefore);
    QVERIFY_PROMPTS(env.prompts);
}

void TestRemindersStartup::waitsForAnOpenMessageBox()
{
    TestEnv env;
    writeVehicles(env, {overdueVehicle()});
    TarvoApp app(env.context);
    env.prompts.expectModal(kStartScreen).expectModal(kReminderWindow);
    app.runStartUp();
    // A message that comes up right after the start (as the update notice may).
    QMessageBox notice(QMessageBox::Information, QStringLiteral("Updater"),
                       QStringLiteral("Eine neue Version Ihres Programms ist verfügbar."),
                       QMessageBox::Ok, &app.vehicleWindow());
    // Application-modal, so the opener sees a modal box in the way and must hold back.
    notice.setWindowModality(Qt::ApplicationModal);
    notice.show();
    // Even after the retry time has passed, the window stays closed while the box is open.
    settle();
    QCOMPARE(timesShown(env, kReminderWindow), 0);
    notice.close();
    // Closing the box lets the pending opening go ahead.
    QTRY_COMPARE(timesShown(env, kReminderWindow), 1);
    QVERIFY_PROMPTS(env.prompts);
}

void TestRemindersStartup::comesAfterTheMessageOfAKmTextThatIsNoNumber()
{
    TestEnv env;
    writeVehicles(env, {vehicleLine({QStringLiteral("M-AB 123"), 1, QStringLiteral("01/2024"),
                                     QStringLiteral("viel"), QStringLiteral("20000")})});
    TarvoApp app(env.context);
    QStringList rows;
    env.prompts.expectModal(kStartScreen)
        .expectMessage(MessageKind::Error, QStringLiteral("'''' ist kein gültiger Integer-Wert"))
        .expectModal(kReminderWindow, [&rows](QDialog& w) {
            auto* table = w.findChild<QTableWidget*>(QStringLiteral("DueTable"));
            // Collects column 1 and column 3 of each row as "<column 1>: <column 3>" for the
            // comparison below.
            for (int r = 0; r < table->rowCount(); ++r)
                rows << table->item(r, 1)->text() + QStringLiteral(": ") +
                            table->item(r, 3)->text();
        });
    app.runStartUp();
    QTRY_COMPARE(timesShown(env, kReminderWindow), 1);
    // HU 01/2024 against the 15.03.2024 clock gives one month overdue. The km text "viel" becomes
    // a service row that reports the text, not a failure of the whole list.
    QCOMPARE(rows, (QStringList{"HU: überfällig seit 1 Monat",
                                "Wartung: Aktueller Kmstand \"viel\" ist keine ganze Zahl"}));
    QVERIFY_PROMPTS(env.prompts);
}

void TestRemindersStartup::staysClosedWhenTheStartUpStops()
{
    TestEnv env;
    writeVehicles(env, {overdueVehicle()});
    // A lock file that cannot be read ends the start-up before the vehicles are loaded.
    env.writeData(QStringLiteral("kfzkosten.ini"), "x\r\n\r\n\r\n\r\ntrue\r\n\r\n");
    // A folder named tmp.acc cannot be read as the lock file, which produces the "file to open is
    // a directory" error.
    QVERIFY(QDir(env.context.paths.dataDir).mkdir(QStringLiteral("tmp.acc")));
    TarvoApp app(env.context);
    env.prompts.expectModal(kStartScreen)
        .expectMessage(MessageKind::Error, QStringLiteral("file to open is a directory"));
    app.runStartUp();
    settle();
    // The start-up stopped before loading vehicles, so nothing can be due and the window never
    // opens.
    QCOMPARE(timesShown(env, kReminderWindow), 0);
    QVERIFY_PROMPTS(env.prompts);
}

// Entry point that test_reminders_main.cpp passes to runTestClasses.
int runRemindersStartupTests(int argc, char** argv)
{
    TestRemindersStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_reminders_startup.moc"

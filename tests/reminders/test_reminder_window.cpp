/*
 * Drives the vehicle window with the reminder opener wired to it, then checks the "Fälligkeiten"
 * window and the calendar export end to end. Fixture writes the vehicle file, starts the model's
 * run and loads the window, then ReminderOpener links the Extras menu's two actions and a callback
 * that selects a vehicle by its line. Modal dialogs, save-file choices and messages are queued on
 * env.prompts before an action is triggered, and each test ends with QVERIFY_PROMPTS on that
 * queue. Results are read from widgets found by object name, from the data folder's bytes and from
 * calendars parsed by readCalendar.
 */
#include "calendar_reader.h"
#include "reminder_fixtures.h"
#include "reminder_suites.h"
#include "reminders/reminder_opener.h"
#include "reminders/reminder_window.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace {

// Three vehicles on lines 0, 2 and 3 (line 1 is blank); on 15.03.2024 the
// first one's HU is overdue, the second's service within the warning km, the
// third's HU later.
QStringList sampleVehicles()
{
    // Each vehicle yields exactly one due row: M-AB 123 and B-ÖK 77 have a month field and no last
    // value, while HH-XY 42 has the reverse.
    return {vehicleLine({QStringLiteral("M-AB 123"), 1, QStringLiteral("01/2024"),
                         QStringLiteral("20000"), QString()}),
            QString(),
            vehicleLine({QStringLiteral("HH-XY 42"), 2, QString(), QStringLiteral("61000"),
                         QStringLiteral("61900")}),
            vehicleLine({QStringLiteral("B-ÖK 77"), 3, QStringLiteral("02/2028"),
                         QStringLiteral("1000"), QString()})};
}

// The vehicle window with the reminders wired to it, as the program starts it.
struct Fixture {
    // An empty list writes no vehicle file at all, so the window loads with no vehicles.
    explicit Fixture(const QStringList& vehicles = sampleVehicles())
    {
        if (!vehicles.isEmpty())
            writeVehicles(env, vehicles);
        model.startRun();
        window.loadVehicles();
    }
    // Opens "Fälligkeiten" from the menu; `inside` works in the open window,
    // `after` queues the prompts that follow its closing.
    void openWindow(std::function<void(ReminderWindow&)> inside = {},
                    std::function<void()> after = {})
    {
        // The expectation is queued before the trigger because the dialog runs modally; the
        // callback works while it is open, and the test continues only after it closes.
        env.prompts.expectModal(QStringLiteral("ReminderWindow"), [inside](QDialog& dialog) {
            if (inside)
                inside(static_cast<ReminderWindow&>(dialog));
        });
        // Prompts queued by after sit behind the modal expectation, so they are matched in the
        // order they occur once the window closes.
        if (after)
            after();
        window.action(QStringLiteral("ActionFaelligkeiten"))->trigger();
    }
    QString settingsFile() const { return env.dataFile(QStringLiteral("Faelligkeiten.ini")); }
    // "Termine exportieren..." into `target`, and the calendar read back.
    ReadCalendar exportCalendar(const QString& target)
    {
        env.prompts.expectSaveFile(target);
        window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
        return readCalendar(readFileBytes(target));
    }

    TestEnv env;
    VehicleModel model{env.context.paths.dataDir};
    VehicleWindow window{env.context, model};
    // Declared after window, so it is constructed once the window and its actions exist; the
    // lambda hands a double-clicked row's line number to showVehicle.
    ReminderOpener opener{env.context,
                          model,
                          &window,
                          window.actions().dueDates,
                          window.actions().exportDueDates,
                          [this](int line) { window.showVehicle(line); }};
};

QTableWidget& table(QWidget& window)
{
    auto* found = window.findChild<QTableWidget*>(QStringLiteral("DueTable"));
    // qFatal ends the whole test process at once rather than failing only the current test.
    if (!found)
        qFatal("no table");
    return *found;
}

QSpinBox& spin(QWidget& window, const char* name)
{
    auto* found = window.findChild<QSpinBox*>(QLatin1String(name));
    if (!found)
        qFatal("no spin box %s", name);
    return *found;
}

QCheckBox& showAtStart(QWidget& window)
{
    auto* found = window.findChild<QCheckBox*>(QStringLiteral("ShowAtStart"));
    if (!found)
        qFatal("no check box");
    return *found;
}

// Collects the text of each column of one row, in column order, so a whole row can be checked in
// one comparison.
QStringList rowOf(QTableWidget& t, int row)
{
    QStringList texts;
    for (int c = 0; c < t.columnCount(); ++c)
        texts << t.item(row, c)->text();
    return texts;
}

void doubleClickRow(QTableWidget& t, int row)
{
    // Clicks are placed by widget geometry, so the window must be exposed first; a single click
    // precedes the double click, as it would for a user.
    QVERIFY(QTest::qWaitForWindowExposed(t.window()));
    const QPoint cell = t.visualItemRect(t.item(row, 0)).center();
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, cell);
}

// The identifier the data folder's calendar events got, from "Faelligkeiten.ini".
QString keptCalendarId(const TestEnv& env)
{
    // The key must start the text or follow a CRLF, and must end with a CRLF, so only a whole line
    // matches.
    static const QRegularExpression line(QStringLiteral("(?:^|\r\n)Kalender-ID=([^\r]+)\r\n"));
    return line.match(QString::fromLatin1(env.readData(QStringLiteral("Faelligkeiten.ini"))))
        .captured(1);
}

QStringList uidsIn(const QString& calendarFile)
{
    QStringList list;
    for (const CalendarEvent& e : readCalendar(readFileBytes(calendarFile)).events)
        list << e.uid;
    return list;
}

QStringList menuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* a : menu.actions())
        texts << (a->isSeparator() ? QStringLiteral("—") : a->text());
    return texts;
}

} // namespace

// The window "Fälligkeiten" and the calendar export, from the vehicle window's menu.
class TestReminderWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void extrasMenuStartsWithTheTwoEntries();
    void rowsSoonestFirstInWarningColours();
    void changedWarningTimeRecoloursAndIsSaved();
    void closingUnchangedWritesNothing();
    void readOnlyShowsSettingsButNeverWritesThem();
    void settingsThatCannotBeWrittenAreReported();
    void doubleClickShowsTheVehicle();
    void doubleClickAsksToSaveTypedChanges();
    void nothingDueSaysSo();
    void exportWritesTheCalendarTheUserChooses();
    void thgQuotaShownAndExportedForElectricCar();
    void secondExportGivesTheSameUids();
    void overdueServiceIsExportedOnToday();
    void readOnlyExportLeavesTheDataFolderAlone();
    void exportWhoseIdCannotBeKeptIsReported();
    void exportCancelledWritesNothing();
    void exportWithoutDatesSaysSo();
    void exportThatCannotBeWrittenIsReported();
};

void TestReminderWindow::extrasMenuStartsWithTheTwoEntries()
{
    Fixture f;
    QMenu* extras = nullptr;
    // The menu is found by its title text; if several match, the last one wins.
    for (QAction* a : f.window.menuBar()->actions())
        if (a->text() == QStringLiteral("&Extras"))
            extras = a->menu();
    QVERIFY(extras);
    QCOMPARE(menuTexts(*extras),
             (QStringList{"&Fälligkeiten", "&Termine exportieren...", "—", "&Verknüpfungen...",
                          "Nach &Updates suchen", "&Einstellungen"}));
    // In read-write mode both entries start enabled.
    QVERIFY(f.window.action(QStringLiteral("ActionFaelligkeiten"))->isEnabled());
    QVERIFY(f.window.action(QStringLiteral("ActionTermineExportieren"))->isEnabled());
}

void TestReminderWindow::rowsSoonestFirstInWarningColours()
{
    Fixture f;
    bool checked = false;
    f.openWindow([&checked](ReminderWindow& w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Fälligkeiten"));
        QTableWidget& t = table(w);
        QStringList headers;
        for (int c = 0; c < t.columnCount(); ++c)
            headers << t.horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"Kennzeichen", "Was", "Fällig", "Stand"}));
        QCOMPARE(t.rowCount(), 3);
        // Rows are ordered by how soon they fall due: the overdue HU first, then the service
        // inside the km warning, then the later HU.
        QCOMPARE(rowOf(t, 0),
                 (QStringList{"M-AB 123", "HU", "31.01.2024", "überfällig seit 1 Monat"}));
        // Due at 61.900 Km with 61.000 recorded leaves 900 Km, which is below the preset warning
        // of 1000 Km, so the row is red.
        QCOMPARE(rowOf(t, 1), (QStringList{"HH-XY 42", "Wartung", "bei 61.900 Km", "noch 900 Km"}));
        QCOMPARE(rowOf(t, 2),
                 (QStringList{"B-ÖK 77", "HU", "29.02.2028", "fällig im Februar 2028"}));
        for (int c = 0; c < 4; ++c) {
            // Overdue: the vehicle window's warning red, bold, on a pale red ground.
            QCOMPARE(t.item(0, c)->foreground().color(), QColor(Qt::red));
            QVERIFY(t.item(0, c)->font().bold());
            QCOMPARE(t.item(0, c)->background().color(), QColor(255, 221, 221));
            // Within the warning time: the warning red alone.
            QCOMPARE(t.item(1, c)->foreground().color(), QColor(Qt::red));
            QVERIFY(!t.item(1, c)->font().bold());
            QCOMPARE(t.item(1, c)->background().style(), Qt::NoBrush);
            // Later: the table's own colours.
            QCOMPARE(t.item(2, c)->foreground().style(), Qt::NoBrush);
        }
        // With no settings file, the controls show the presets.
        QCOMPARE(spin(w, "WarningDays").value(), 30);
        QCOMPARE(spin(w, "WarningKm").value(), 1000);
        QVERIFY(showAtStart(w).isChecked());
        QVERIFY(spin(w, "WarningDays").isEnabled());
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("ReadOnlyNote"))->isHidden());
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("NothingDue"))->isHidden());
        checked = true;
    });
    // checked proves that the callback ran; if the dialog had never opened, the comparisons inside
    // it would not have been reached.
    QVERIFY(checked);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::changedWarningTimeRecoloursAndIsSaved()
{
    Fixture f;
    f.openWindow([](ReminderWindow& w) {
        QTableWidget& t = table(w);
        QSpinBox& km = spin(w, "WarningKm");
        km.selectAll();
        // Typing replaces 1000 with 500: 900 Km left is now outside the warning, so the service
        // row moves last and loses its colour.
        QTest::keyClicks(&km, QStringLiteral("500"));
        QCOMPARE(rowOf(t, 1),
                 (QStringList{"B-ÖK 77", "HU", "29.02.2028", "fällig im Februar 2028"}));
        QCOMPARE(rowOf(t, 2), (QStringList{"HH-XY 42", "Wartung", "bei 61.900 Km", "noch 900 Km"}));
        QCOMPARE(t.item(2, 0)->foreground().style(), Qt::NoBrush);
        spin(w, "WarningDays").setValue(45);
        QTest::mouseClick(&showAtStart(w), Qt::LeftButton);
        QVERIFY(!showAtStart(w).isChecked());
    });
    // Closing after changes writes all three values in the fixed order, each line ending in CRLF.
    QCOMPARE(
        f.env.readData(QStringLiteral("Faelligkeiten.ini")),
        QByteArray("Vorwarnzeit Tage=45\r\nVorwarnzeit Km=500\r\nBeim Start anzeigen=nein\r\n"));
    // The next opening starts from the saved values.
    f.openWindow([](ReminderWindow& w) {
        QCOMPARE(spin(w, "WarningDays").value(), 45);
        QCOMPARE(spin(w, "WarningKm").value(), 500);
        QVERIFY(!showAtStart(w).isChecked());
    });
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::closingUnchangedWritesNothing()
{
    Fixture f;
    const auto before = dataFolderContents(f.env);
    // One opening is closed with the button and one does nothing at all; neither writes presets or
    // any other file.
    f.openWindow([](ReminderWindow& w) { click(w, "CloseButton"); });
    f.openWindow();
    QCOMPARE(dataFolderContents(f.env), before);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::readOnlyShowsSettingsButNeverWritesThem()
{
    Fixture f;
    f.env.writeData(QStringLiteral("Faelligkeiten.ini"), "Vorwarnzeit Tage=20\r\n");
    // The file is written before read-only mode is set, so the window shows the stored 20 even
    // though it cannot change it.
    f.model.setReadOnly(true);
    const auto before = dataFolderContents(f.env);
    f.openWindow([](ReminderWindow& w) {
        QCOMPARE(spin(w, "WarningDays").value(), 20);
        for (QWidget* control :
             {static_cast<QWidget*>(&spin(w, "WarningDays")),
              static_cast<QWidget*>(&spin(w, "WarningKm")), static_cast<QWidget*>(&showAtStart(w))})
            QVERIFY(!control->isEnabled());
        auto* note = w.findChild<QLabel*>(QStringLiteral("ReadOnlyNote"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(),
                 QStringLiteral("Die Daten sind in Bearbeitung durch einen anderen Benutzer: die "
                                "Einstellungen können jetzt nicht geändert werden."));
        // Even a value changed behind the window's back is not written.
        spin(w, "WarningDays").setValue(25);
    });
    QCOMPARE(dataFolderContents(f.env), before);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::settingsThatCannotBeWrittenAreReported()
{
    Fixture f;
    // A folder in the settings file's place: it reads as presets and cannot be written.
    QVERIFY(QDir().mkpath(f.settingsFile()));
    // Changing the days makes closing attempt a write; the error, which carries the native path
    // and Qt's reason for a directory, is expected after the window closes.
    f.openWindow([](ReminderWindow& w) { spin(w, "WarningDays").setValue(14); },
                 [&f] {
                     f.env.prompts.expectMessage(
                         MessageKind::Error,
                         QStringLiteral("Datei \"%1\" kann nicht erstellt werden. file to open "
                                        "is a directory")
                             .arg(QDir::toNativeSeparators(f.settingsFile())));
                 });
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::doubleClickShowsTheVehicle()
{
    Fixture f;
    // The window starts on the first vehicle; a double click on the row for B-ÖK 77 closes the
    // reminder window and selects that vehicle, whose line in the file is 3.
    QCOMPARE(f.window.fieldText(Kennzeichen), QStringLiteral("M-AB 123"));
    f.openWindow([](ReminderWindow& w) {
        QTableWidget& t = table(w);
        QCOMPARE(t.item(2, 0)->text(), QStringLiteral("B-ÖK 77"));
        doubleClickRow(t, 2);
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(f.window.fieldText(Kennzeichen), QStringLiteral("B-ÖK 77"));
    QCOMPARE(f.model.currentIndex(), 3);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::doubleClickAsksToSaveTypedChanges()
{
    Fixture f;
    // Typing into EditHersteller leaves unsaved changes, so switching vehicles first asks whether
    // to save them.
    QTest::keyClicks(edit(f.window, "EditHersteller"), QStringLiteral("Opel"));
    f.openWindow([](ReminderWindow& w) { doubleClickRow(table(w), 1); },
                 [&f] {
                     f.env.prompts.expectMessage(MessageKind::Confirmation,
                                                 QStringLiteral("Geänderte Daten speichern?"),
                                                 Answer::Yes);
                 });
    QCOMPARE(f.window.fieldText(Kennzeichen), QStringLiteral("HH-XY 42"));
    // Answering Yes stored the typed text in the first vehicle's line of Kfz.csv before the
    // switch.
    QVERIFY(QString::fromLatin1(f.env.readData(QStringLiteral("Kfz.csv")))
                .startsWith(QStringLiteral("M-AB 123;03;0603;VWOpel;")));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::nothingDueSaysSo()
{
    // A vehicle with nothing due yields no row, and the label explains this instead of leaving an
    // empty table.
    Fixture f({vehicleLine({QStringLiteral("X-1"), 1, QString(), QStringLiteral("1000"), {}})});
    f.openWindow([](ReminderWindow& w) {
        QCOMPARE(table(w).rowCount(), 0);
        auto* label = w.findChild<QLabel*>(QStringLiteral("NothingDue"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Nichts fällig: kein Fahrzeug hat HU, Wartung "
                                               "oder regelmäßige Kosten eingetragen."));
    });
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::exportWritesTheCalendarTheUserChooses()
{
    Fixture f;
    // A 14-day warning sets the alarm lead of the future event.
    f.env.writeData(QStringLiteral("Faelligkeiten.ini"), "Vorwarnzeit Tage=14\r\n");
    const QString target = f.env.root.filePath(QStringLiteral("termine.ics"));
    f.env.prompts.expectSaveFile(target);
    auto before = dataFolderContents(f.env);
    f.window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
    // The save dialog carries the action's title and proposes a fixed file name in the home
    // folder.
    QCOMPARE(f.env.prompts.log.last(), QStringLiteral("save|Termine exportieren|") +
                                           QDir::homePath() +
                                           QStringLiteral("/Tarvolo-Termine.ics"));
    const ReadCalendar calendar = readCalendar(readFileBytes(target));
    QVERIFY(calendar.parsed);
    QCOMPARE(calendar.errors, 0);
    // The service has no date to expect (no bookings) and is not overdue, so
    // two events; the overdue inspection comes today with its reminder.
    QCOMPARE(calendar.events.size(), 2);
    QCOMPARE(calendar.events[0].summary, QStringLiteral("HU M-AB 123 (fällig seit 31.01.2024)"));
    QCOMPARE(calendar.events[0].start, QDate(2024, 3, 15));
    // An overdue event falls on today with its alarm on the day itself.
    QCOMPARE(calendar.events[0].alarmDaysBefore, 0);
    QCOMPARE(calendar.events[1].summary, QStringLiteral("HU B-ÖK 77"));
    QCOMPARE(calendar.events[1].start, QDate(2028, 2, 29));
    QCOMPARE(calendar.events[1].alarmDaysBefore, 14);
    // The first export gives the data folder its identifier; nothing else is written.
    const QString id = keptCalendarId(f.env);
    QVERIFY(!id.isEmpty());
    // Each UID joins the kept identifier, "kfz" with the vehicle's line number, and the kind in
    // lower case, followed by a fixed suffix.
    QCOMPARE(uidsIn(target), (QStringList{id + "-kfz1-hu@tarvolo", id + "-kfz3-hu@tarvolo"}));
    // Only the Kalender-ID line is appended to the settings file, and every other file in the data
    // folder stays unchanged.
    before[QStringLiteral("Faelligkeiten.ini")] += "Kalender-ID=" + id.toLatin1() + "\r\n";
    QCOMPARE(dataFolderContents(f.env), before);
    QVERIFY_PROMPTS(f.env.prompts);
}

// An electric car's quota of the year is a dated row like the others: in
// the list, red within the warning time before the end of the year, and in
// the calendar on 31 December.
void TestReminderWindow::thgQuotaShownAndExportedForElectricCar()
{
    Fixture f({vehicleLine({QStringLiteral("M-E 500"), 5, QString(), QStringLiteral("1000"),
                            QString(), QStringLiteral("Elektro")})});
    f.env.clock.set(QDate(2024, 12, 10));
    f.openWindow([](ReminderWindow& w) {
        QTableWidget& t = table(w);
        QCOMPARE(t.rowCount(), 1);
        // From 10 to 31 December is 21 days, inside the 30-day preset, so the row is red.
        QCOMPARE(rowOf(t, 0), (QStringList{"M-E 500", "THG-Quote 2024 beantragen", "31.12.2024",
                                           "fällig in 21 Tagen"}));
        QCOMPARE(t.item(0, 0)->foreground().color(), QColor(Qt::red));
    });
    const QString target = f.env.root.filePath(QStringLiteral("termine.ics"));
    const ReadCalendar calendar = f.exportCalendar(target);
    QCOMPARE(calendar.errors, 0);
    QCOMPARE(calendar.events.size(), 1);
    QCOMPARE(calendar.events[0].summary, QStringLiteral("THG-Quote 2024 beantragen M-E 500"));
    QCOMPARE(calendar.events[0].start, QDate(2024, 12, 31));
    // The alarm lead equals the 21 days left, not the 30-day warning.
    QCOMPARE(calendar.events[0].alarmDaysBefore, 21);
    QCOMPARE(uidsIn(target),
             QStringList{keptCalendarId(f.env) + "-kfz5-thg-quote%202024%20beantragen@tarvolo"});
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::secondExportGivesTheSameUids()
{
    Fixture f;
    // Leasing bookings for vehicle 2 add a third event with its own UID.
    writeBookings(
        f.env, 2, 2024,
        {"01.01.2024;Leasing;199,00", "01.02.2024;Leasing;199,00", "01.03.2024;Leasing;199,00"},
        QStringLiteral("HH-XY 42"));
    const QString first = f.env.root.filePath(QStringLiteral("erste.ics"));
    const QString second = f.env.root.filePath(QStringLiteral("zweite.ics"));
    f.env.prompts.expectSaveFile(first).expectSaveFile(second);
    f.window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
    const auto settingsAfterFirst = f.env.readData(QStringLiteral("Faelligkeiten.ini"));
    // A later time on the same day shows that UIDs do not depend on when the export runs.
    f.env.clock.set(QDateTime(QDate(2024, 3, 15), QTime(17, 30)));
    f.window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
    const QString id = keptCalendarId(f.env);
    QCOMPARE(uidsIn(first), (QStringList{id + "-kfz1-hu@tarvolo", id + "-kfz2-leasing@tarvolo",
                                         id + "-kfz3-hu@tarvolo"}));
    QCOMPARE(uidsIn(second), uidsIn(first));
    // The identifier is created once, so the second export leaves the settings file as the first
    // one left it.
    QCOMPARE(f.env.readData(QStringLiteral("Faelligkeiten.ini")), settingsAfterFirst);
    QVERIFY_PROMPTS(f.env.prompts);
}

// A service past its mileage has no day to expect, but is due now.
void TestReminderWindow::overdueServiceIsExportedOnToday()
{
    // 136.200 Km recorded against a service due at 135.000 Km is 1.200 Km over, so the event falls
    // on today with no alarm lead.
    Fixture f({vehicleLine({QStringLiteral("X-1"), 1, QString(), QStringLiteral("136200"),
                            QStringLiteral("135000")})});
    const QString target = f.env.root.filePath(QStringLiteral("termine.ics"));
    const ReadCalendar calendar = f.exportCalendar(target);
    QCOMPARE(calendar.errors, 0);
    QCOMPARE(calendar.events.size(), 1);
    QCOMPARE(calendar.events[0].summary, QStringLiteral("Wartung X-1 (fällig seit 135.000 Km)"));
    QCOMPARE(calendar.events[0].start, QDate(2024, 3, 15));
    QCOMPARE(calendar.events[0].alarmDaysBefore, 0);
    QVERIFY_PROMPTS(f.env.prompts);
}

// In shared use the read-only instance never writes the settings file; its
// exports still agree with each other.
void TestReminderWindow::readOnlyExportLeavesTheDataFolderAlone()
{
    Fixture f;
    f.model.setReadOnly(true);
    const QString first = f.env.root.filePath(QStringLiteral("erste.ics"));
    const QString second = f.env.root.filePath(QStringLiteral("zweite.ics"));
    f.env.prompts.expectSaveFile(first).expectSaveFile(second);
    const auto before = dataFolderContents(f.env);
    f.window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
    f.window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
    QCOMPARE(dataFolderContents(f.env), before);
    // Even though no identifier can be stored, both exports give two events with the same UIDs.
    QCOMPARE(uidsIn(first).size(), 2);
    QCOMPARE(uidsIn(second), uidsIn(first));
    QVERIFY_PROMPTS(f.env.prompts);
}

// The identifier cannot be kept: the user hears why, and gets the calendar.
void TestReminderWindow::exportWhoseIdCannotBeKeptIsReported()
{
    Fixture f;
    // A folder takes the settings file's place, so the identifier cannot be written.
    QVERIFY(QDir(f.env.context.paths.dataDir).mkdir(QStringLiteral("Faelligkeiten.ini")));
    const QString target = f.env.root.filePath(QStringLiteral("termine.ics"));
    f.env.prompts.expectSaveFile(target).expectMessage(
        MessageKind::Error,
        QStringLiteral("Datei \"%1\" kann nicht erstellt werden. file to open is a directory")
            .arg(QDir::toNativeSeparators(f.settingsFile())));
    f.window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
    // The calendar is still written with both events, the error is shown after it, and the folder
    // is left as it was.
    QCOMPARE(uidsIn(target).size(), 2);
    QVERIFY(QFileInfo(f.settingsFile()).isDir());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::exportCancelledWritesNothing()
{
    Fixture f;
    // An empty choice stands for cancelling the save dialog; neither the data folder nor the
    // chosen folder gains a file.
    f.env.prompts.expectSaveFile(QString());
    const auto before = dataFolderContents(f.env);
    // Hidden entries are included, so hidden files created during the export would also show up.
    const auto rootBefore = QDir(f.env.root.path()).entryList(QDir::AllEntries | QDir::Hidden);
    f.window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
    QCOMPARE(dataFolderContents(f.env), before);
    QCOMPARE(QDir(f.env.root.path()).entryList(QDir::AllEntries | QDir::Hidden), rootBefore);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::exportWithoutDatesSaysSo()
{
    // The month field "k.A." gives no HU date, and a service not yet overdue without bookings
    // gives none either, so there is nothing to export.
    Fixture f({vehicleLine({QStringLiteral("X-1"), 1, QStringLiteral("k.A."),
                            QStringLiteral("1000"), QStringLiteral("5000")})});
    f.env.prompts.expectMessage(MessageKind::Information,
                                QStringLiteral("Es gibt keine Termine zum Exportieren."));
    f.window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestReminderWindow::exportThatCannotBeWrittenIsReported()
{
    Fixture f;
    const QString target = f.env.root.filePath(QStringLiteral("fehlt/termine.ics"));
    // The folder "fehlt" does not exist; the error carries the native path and the system's
    // reason, and no file is left behind.
    f.env.prompts.expectSaveFile(target).expectMessage(
        MessageKind::Error,
        QStringLiteral("Datei \"%1\" kann nicht erstellt werden. No such file or directory")
            .arg(QDir::toNativeSeparators(target)));
    f.window.action(QStringLiteral("ActionTermineExportieren"))->trigger();
    QVERIFY(!QFile::exists(target));
    QVERIFY_PROMPTS(f.env.prompts);
}

int runReminderWindowTests(int argc, char** argv)
{
    TestReminderWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_reminder_window.moc"

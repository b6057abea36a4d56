/*
 * Drives the links dialog through scripted prompts. Each test builds a Linked fixture, usually a
 * started SyncFollower, and a LinksWindow, then registers an expectModal script that runs against
 * the dialog once open() shows it. The scripts click controls by object name and read LinkTable
 * and ChangeList. The checks after open() look at what outlasts the dialog: the stored links, the
 * booking lines and whether every scripted prompt was used. Spritmonitor cases talk to a
 * FakeSpritmonitorServer and wait on follower.asking(), since those queries finish later. The last
 * test reaches the dialog through SyncOpener and the vehicle window's action instead of opening it
 * directly.
 */
#include "common/help_window.h"
#include "spritmonitor_fixtures.h"
#include "sync/links_window.h"
#include "sync/sync_follower.h"
#include "sync/sync_opener.h"
#include "sync/sync_state.h"
#include "sync_fixtures.h"
#include "test_suites.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

// Returns the texts of the dialog's ChangeList in row order, or an empty list when it has no
// items; the dialog must contain a QListWidget with that object name, since the result of
// findChild is used as it is.
QStringList changeTexts(QDialog& window)
{
    QStringList texts;
    const auto* list = window.findChild<QListWidget*>("ChangeList");
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

} // namespace

// Each private slot is one scenario, run through runTestClass by runLinksWindowTests at the end.
class TestLinksWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkAndUnlink();
    void readOnlyLinksNothing();
    void readOnlyShowsWhatWaits();
    void takeOverAndIgnore();
    void linkSpritmonitorVehicle();
    void fromTheVehicleWindow();
};

void TestLinksWindow::linkAndUnlink()
{
    // With Linked(false) the link is made in the dialog: after LinkFuelioButton the table holds
    // exactly one row, and the two Fuelio entries written here become two booking lines.
    Linked linked(false);
    linked.writeSource(fuelioEntries(2));
    // The follower is started in every test below that expects bookings or a status in the table;
    // the read-only refusal test leaves it unstarted.
    SyncFollower follower(linked.vehicles, linked.env.clock);
    follower.start();
    LinksWindow window(linked.env.context, linked.vehicles, follower);
    ScriptedPrompts& prompts = linked.env.prompts;
    // The script first checks which vehicle VehicleChoice preselects.
    prompts.expectModal("LinksWindow", [&](QDialog& shown) {
        QCOMPARE(combo(shown, "VehicleChoice")->currentText(), "GÖ-TV 77 (1)");
        // The file prompt is expected before the click that raises it, so the scripted prompts
        // answer it with the fixture's sync file.
        prompts.expectOpenFile(linked.syncFile);
        click(shown, "LinkFuelioButton");
        const auto* table = shown.findChild<QTableWidget*>("LinkTable");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), "GÖ-TV 77 (1)");
        QCOMPARE(table->item(0, 1)->text(), "Fuelio");
        // The path column uses native separators, so this comparison holds on every platform.
        QCOMPARE(table->item(0, 2)->text(), QDir::toNativeSeparators(linked.syncFile));
        // Linked, the file is read at once.
        QCOMPARE(linked.bookingLines().size(), 2);
        // Unlinking removes the row at once; the check after open() shows that the stored links
        // end up empty as well.
        click(shown, "UnlinkButton");
        QCOMPARE(table->rowCount(), 0);
        // The dialog must be the active window so that QApplication::focusWidget() lies inside it
        // and F1 reaches the dialog's help handling, which records the topic in
        // prompts.helpTopics.
        shown.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    });
    window.open();
    QVERIFY2(prompts.finished(), qPrintable(prompts.problems()));
    QVERIFY(readSyncLinks(linked.env.context.paths.dataDir).isEmpty());
    // Exactly one help request was made, for topic 160; a real HelpWindow then confirms that this
    // topic's page carries the dialog's title.
    QCOMPARE(prompts.helpTopics, QList<int>{160});
    HelpWindow help;
    help.setTopic(160);
    QCOMPARE(help.findChild<QTextBrowser*>("HelpBrowser")->documentTitle(), "Verknüpfungen");
    // Every listed control must have a non-empty spokenName; the object name of a failing control
    // becomes the failure message.
    for (const char* name : {"VehicleChoice", "LinkTable", "LinkFuelioButton",
                             "LinkSpritmonitorButton", "UnlinkButton", "SyncNowButton",
                             "ChangeList", "TakeOverButton", "IgnoreButton", "CloseButton"})
        QVERIFY2(!spokenName(window.findChild<QWidget*>(name)).isEmpty(), name);
}

void TestLinksWindow::readOnlyLinksNothing()
{
    Linked linked(false);
    // With the vehicles opened read only, linking is refused with an information message and
    // nothing is written: afterwards the links file does not exist at all.
    linked.vehicles.setReadOnly(true);
    SyncFollower follower(linked.vehicles, linked.env.clock);
    LinksWindow window(linked.env.context, linked.vehicles, follower);
    ScriptedPrompts& prompts = linked.env.prompts;
    prompts.expectModal("LinksWindow", [&](QDialog& shown) {
        prompts.expectMessage(MessageKind::Information,
                              "Die Daten sind nur zum Lesen geöffnet: es wird nichts gespeichert.");
        click(shown, "LinkFuelioButton");
    });
    window.open();
    QVERIFY2(prompts.finished(), qPrintable(prompts.problems()));
    QVERIFY(!QFile::exists(syncLinksPath(linked.env.context.paths.dataDir)));
}

void TestLinksWindow::readOnlyShowsWhatWaits()
{
    // The default Linked already holds one link; its row's fourth column reports the three waiting
    // entries instead of booking them.
    Linked linked;
    linked.writeSource(fuelioEntries(3));
    linked.vehicles.setReadOnly(true);
    SyncFollower follower(linked.vehicles, linked.env.clock);
    follower.start();
    LinksWindow window(linked.env.context, linked.vehicles, follower);
    linked.env.prompts.expectModal("LinksWindow", [&](QDialog& shown) {
        QCOMPARE(shown.findChild<QTableWidget*>("LinkTable")->item(0, 3)->text(),
                 "3 neue Einträge warten: nur zum Lesen geöffnet");
    });
    window.open();
    QVERIFY2(linked.env.prompts.finished(), qPrintable(linked.env.prompts.problems()));
    // Read only, none of the three entries was booked.
    QCOMPARE(linked.bookingLines(), QStringList());
}

void TestLinksWindow::takeOverAndIgnore()
{
    Linked linked;
    QList<FuelioEntry> entries = fuelioEntries(3);
    linked.writeSource(entries);
    SyncFollower follower(linked.vehicles, linked.env.clock);
    follower.start();
    // The first round books all three entries, and these lines are the reference for the edits
    // below.
    const QStringList booked = linked.bookingLines();
    QCOMPARE(booked.size(), 3);

    // On the phone the first fill-up's price and litres are corrected and the last deleted.
    entries[0].price = QStringLiteral("99.90");
    entries[0].litres = QStringLiteral("41.65");
    entries.removeLast();
    linked.writeSource(entries);
    LinksWindow window(linked.env.context, linked.vehicles, follower);
    ScriptedPrompts& prompts = linked.env.prompts;
    prompts.expectModal("LinksWindow", [&](QDialog& shown) {
        // SyncNowButton runs a round. Edits and deletions are listed as changes for the user to
        // decide, not booked, so the booking lines stay exactly as before.
        click(shown, "SyncNowButton");
        QCOMPARE(changeTexts(shown), (QStringList{"geändert: 01.01.2025 · 61000 km · 99,90 €",
                                                  "gelöscht: 03.01.2025 · 62000 km · 62,50 €"}));
        QCOMPARE(linked.bookingLines(), booked);
        // TakeOverButton settles the first listed change, the edit; IgnoreButton then settles the
        // remaining deletion without touching its booking.
        click(shown, "TakeOverButton");
        QCOMPARE(changeTexts(shown), QStringList{"gelöscht: 03.01.2025 · 62000 km · 62,50 €"});
        click(shown, "IgnoreButton");
        QCOMPARE(changeTexts(shown), QStringList());
    });
    window.open();
    QVERIFY2(prompts.finished(), qPrintable(prompts.problems()));
    // The correction is in the booking, the deleted fill-up's booking stays.
    const QStringList now = linked.bookingLines();
    QCOMPARE(now.size(), 3);
    // Only the first line differs: the price 60,50 becomes 99,90, and the litres, shown with one
    // decimal, go from 40,0 to 41,7 for the 41.65 entered.
    QCOMPARE(now[0], QString(booked[0]).replace(";60,50;", ";99,90;").replace(";40,0;", ";41,7;"));
    QCOMPARE(now.mid(1), booked.mid(1));
    // Settled, neither comes back with the next round.
    follower.roundNow();
    // roundNow() runs a round at once. With both changes settled, changesOf("1") is empty and the
    // bookings stay unchanged.
    QVERIFY(follower.changesOf("1").isEmpty());
    QCOMPARE(linked.bookingLines(), now);
}

void TestLinksWindow::linkSpritmonitorVehicle()
{
    FakeSpritmonitorServer server;
    // The fake server lists one vehicle with id 7; serveSpritmonitorVehicle supplies the rest of
    // that vehicle's answers, which the client test reads as 121 rows.
    server.answer("vehicles.json", R"([{"id":"7","make":"VW","model":"Golf","plate":"B-AB 123"}])");
    serveSpritmonitorVehicle(server);
    Linked linked(false);
    SyncFollower follower(linked.vehicles, linked.env.clock, spritmonitorSettingsFor(server));
    follower.start();
    LinksWindow window(linked.env.context, linked.vehicles, follower);
    ScriptedPrompts& prompts = linked.env.prompts;
    // Types token and application id into the link dialog, fetches the vehicle list, polls up to 3
    // s until the reply fills ComboVehicle with its one vehicle, then confirms.
    const auto chooseVehicle = [&](QDialog& dialog) {
        QTest::keyClicks(edit(dialog, "EditToken"), kSpritmonitorAccount.token);
        QTest::keyClicks(edit(dialog, "EditApplicationId"), kSpritmonitorAccount.applicationId);
        click(dialog, "ButtonFetchVehicles");
        QTRY_COMPARE_WITH_TIMEOUT(combo(dialog, "ComboVehicle")->count(), 1, 3000);
        click(dialog, "OkButton");
    };
    prompts.expectModal("LinksWindow", [&](QDialog& shown) {
        // The link dialog's script is nested inside the LinksWindow script and registered before
        // the click that opens it.
        prompts.expectModal("SpritmonitorLinkDialog", chooseVehicle);
        click(shown, "LinkSpritmonitorButton");
        const auto* table = shown.findChild<QTableWidget*>("LinkTable");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), "GÖ-TV 77 (1)");
        QCOMPARE(table->item(0, 1)->text(), "Spritmonitor");
        // The remote column names the vehicle by make, model and plate, followed by its
        // Spritmonitor id.
        QCOMPARE(table->item(0, 2)->text(), "VW Golf B-AB 123 (Fahrzeug 7)");
        // Linked, the vehicle is asked at once.
        QCOMPARE(table->item(0, 3)->text(), "wird abgefragt …");
        // Linking starts a query at once, so the status reads as pending until asking() turns
        // false, waited for up to 5 s; by then all 121 rows are booked and the status is fine.
        QVERIFY(QTest::qWaitFor([&] { return !follower.asking(); }, 5000));
        QCOMPARE(linked.bookingLines().size(), 121);
        QCOMPARE(table->item(0, 3)->text(), "in Ordnung");

        // A refused token shows in the link's row until a round goes through.
        server.answer("vehicle/7/tanks.json", 401, QByteArray());
        click(shown, "SyncNowButton");
        QVERIFY(QTest::qWaitFor([&] { return !follower.asking(); }, 5000));
        QCOMPARE(table->item(0, 3)->text(),
                 "Spritmonitor hat den Zugangsschlüssel abgelehnt. Bitte in „Verknüpfungen“ "
                 "einen neuen eintragen.");

        // Linking again proposes what is kept, the token as dots.
        prompts.expectModal("SpritmonitorLinkDialog", [&](QDialog& dialog) {
            QCOMPARE(edit(dialog, "EditToken")->text(), kSpritmonitorAccount.token);
            QCOMPARE(edit(dialog, "EditToken")->echoMode(), QLineEdit::Password);
            QCOMPARE(combo(dialog, "ComboVehicle")->currentText(), "VW Golf B-AB 123");
            click(dialog, "CancelButton");
        });
        click(shown, "LinkSpritmonitorButton");
    });
    window.open();
    QVERIFY2(prompts.finished(), qPrintable(prompts.problems()));
    // One link is stored with vehicle 7, the token and the application id. The token reads back
    // intact, yet the raw Verknuepfungen.ini text does not contain it in plain form.
    const QList<SyncLink> links = readSyncLinks(linked.env.context.paths.dataDir);
    QCOMPARE(links.size(), 1);
    QCOMPARE(links[0].spritmonitorVehicle, "7");
    QCOMPARE(links[0].token, kSpritmonitorAccount.token);
    QCOMPARE(links[0].applicationId, kSpritmonitorAccount.applicationId);
    QVERIFY(!linked.env.readData("Verknuepfungen.ini").contains("geheimer-token"));
}

void TestLinksWindow::fromTheVehicleWindow()
{
    // The program's wiring: the round's text in the vehicle window's status bar,
    // the window opened from "Extras" → "Verknüpfungen...".
    Linked linked;
    linked.writeSource(fuelioEntries(3));
    // The test does not create the dialog here: SyncOpener takes the vehicle window's links action
    // and a callback that writes each round's text into the status bar.
    VehicleWindow vehicleWindow(linked.env.context, linked.vehicles);
    SyncOpener opener(linked.env.context, linked.vehicles, &vehicleWindow,
                      vehicleWindow.actions().links,
                      [&](const QString& text) { vehicleWindow.showStatus(text); });
    opener.start();
    const auto* status = vehicleWindow.findChild<QLabel*>("StatusText");
    // Right after start() the status already reports the three new Fuelio bookings, and the
    // tooltip repeats the same text.
    QCOMPARE(status->text(), "3 neue Buchungen von Fuelio (GÖ-TV 77)");
    QCOMPARE(status->toolTip(), status->text());
    QAction* action = vehicleWindow.action("ActionVerknuepfungen");
    // The & in the menu text marks the mnemonic; triggering the action opens the dialog with the
    // default fixture's single link.
    QCOMPARE(action->text(), "&Verknüpfungen...");
    linked.env.prompts.expectModal("LinksWindow", [&](QDialog& shown) {
        QCOMPARE(shown.findChild<QTableWidget*>("LinkTable")->rowCount(), 1);
    });
    action->trigger();
    QVERIFY2(linked.env.prompts.finished(), qPrintable(linked.env.prompts.problems()));
}

int runLinksWindowTests(int argc, char** argv)
{
    // Entry point for the test runner; returns runTestClass's result for this class.
    return runTestClass<TestLinksWindow>(argc, argv);
}

#include "test_links_window.moc"

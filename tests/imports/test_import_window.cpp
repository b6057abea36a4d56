/*
 * Tests the booking import window and the booking export of the vehicle window by running the real
 * windows, with every file dialog, message box and modal window answered by a script queued on
 * env.prompts beforehand. Each test builds its own Fixture, which writes a two-vehicle Kfz.csv,
 * starts a model run and loads the vehicles into the vehicle window before the import window is
 * opened. Inside the modal window a test picks a file, reads the preview model, the summary and
 * notice labels, and then clicks Import or Cancel. Afterwards it checks the yearly booking files
 * Buch<year>Kfz<n>.csv and the stored vehicle lines on disk.
 */
#include "common/csv_export.h"
#include "common/help_window.h"
#include "import_fixtures.h"
#include "imports/import_opener.h"
#include "imports/import_window.h"
#include "store/vehicle_record.h"
#include "test_env.h"
#include "test_suites.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

// "Buchen" > "Importieren..." and "Exportieren..." of the vehicle window,
// driven through the real windows with every prompt answered by script.
class TestImportWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest::qExec runs each private slot as a separate test function, in the order they are
    // declared.
    void bookingMenuEntries();
    void windowControls();
    void importsChosenFileAndRaisesMileage();
    void categoryChoiceChangesPreview();
    void importIntoAnotherVehicle();
    void unreadableVehicleFileKeepsOtherMileage();
    void readOnlyWritesNothing();
    void failedWriteKeepsWindowOpen();
    void unrecognisedFileCannotBeImported();
    void spreadsheetColumnMapping();
    void exportWritesTheFile();
    void exportWithoutBookings();
    void refundProposedNotImported();
    void otherVehicleAsksBeforeWriting();
    void readingsFarBelowTheBooked();
    void doubtfulRowTickedIn();
    void fillUpsOfTheChosenVehiclesEnergies();
    void typedPathAndOneBooking();
    void cutOffFileSaysSo();
    void fitsSmallScreen();
};

namespace {

// Two vehicle lines, semicolon-separated and CRLF-ended. The tests read the first one's stored
// mileage as "12.000", and its fuel is Diesel. The second one runs on Super E10, which the energy
// test relies on.
const QByteArray kVehicles =
    "AB-CD 123;05;0603;VW;Euro 6;05/2027;Gr\xFCn;12.000;20000;1;ABC;10000;Golf;2019;120;85;116;"
    "Diesel;1968\r\n"
    "HH-XY 42;07;0035;Opel;Euro 6;11/2026;Gr\xFCn;30000;45000;2;BHE;20000;Corsa;2017;115;51;70;"
    "Super E10;1199\r\n";

// Members are initialised in declaration order, and the order matters: env supplies the data dir
// to vehicles, vehicles feeds vehicleWindow, and vehicleWindow is the parent of window. The
// constructor body runs only after all four exist.
struct Fixture {
    Fixture()
    {
        // Writing the file before startRun means the run reads both vehicles; without it the
        // vehicle combos would be empty.
        env.writeData("Kfz.csv", kVehicles);
        vehicles.startRun();
        // Loads the vehicles into the window so that the first vehicle, AB-CD 123, is the one
        // shown and the one export works on.
        vehicleWindow.loadVehicles();
    }
    TestEnv env;
    VehicleModel vehicles{env.context.paths.dataDir};
    VehicleWindow vehicleWindow{env.context, vehicles};
    ImportWindow window{env.context, &vehicleWindow};

    // Opens the import window; `act` works inside it.
    void open(const std::function<void()>& act)
    {
        // The handler has to be registered before the open call, because openImportWindow blocks
        // in the modal window until it closes. act is captured by reference and stays valid only
        // while open is running.
        env.prompts.expectModal("ImportWindow", [&](QDialog&) { act(); });
        openImportWindow(env.context, window, vehicles, &vehicleWindow);
    }
    void chooseFile(const QString& path)
    {
        // The path is queued before the click because the click opens the file dialog, which takes
        // this queued answer. An empty QString stands for a cancelled dialog.
        env.prompts.expectOpenFile(path);
        click(window, "ButtonChooseFile");
    }
    // These helpers find children by objectName, so renaming a widget makes findChild return null
    // and crashes the test instead of failing it.
    QString summary() { return window.findChild<QLabel*>("LabelSummary")->text(); }
    QLabel* notice() { return window.findChild<QLabel*>("LabelNotice"); }
    QTableView* previewView() { return window.findChild<QTableView*>("TablePreview"); }
    QPushButton* importButton() { return window.findChild<QPushButton*>("ButtonImport"); }
    QAbstractItemModel* preview() { return window.findChild<QTableView*>("TablePreview")->model(); }
    // Preview columns 0 to 6 are Datum, Kmstand, Kostenart, Betrag, Menge, Kommentar and Status,
    // as checked in windowControls.
    QString cell(int row, int column) { return preview()->index(row, column).data().toString(); }
    // Column 0 of the categories table holds the file's category name and column 1 its row count.
    // Column 2 holds the combo box, and qobject_cast gives null if that cell has no combo.
    QComboBox* categoryCombo(int row)
    {
        return qobject_cast<QComboBox*>(
            window.findChild<QTableWidget*>("TableCategories")->cellWidget(row, 2));
    }
    // Reads Kfz.csv from disk rather than from the model, so it shows what was actually saved.
    // value() returns an empty string for a line index that does not exist.
    VehicleRecord storedVehicle(int index)
    {
        return parseVehicleLine(fileLines(env.dataFile("Kfz.csv")).value(index));
    }
};

// Returns the combo's item texts in display order, so comparisons also check the order.
QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// No Fixture is used and no Kfz.csv is written: the menu exists without any vehicles loaded.
void TestImportWindow::bookingMenuEntries()
{
    TestEnv env;
    VehicleModel vehicles(env.context.paths.dataDir);
    VehicleWindow vehicleWindow(env.context, vehicles);
    QMenu* buchen = nullptr;
    for (QAction* menu : vehicleWindow.menuBar()->actions())
        if (menu->text() == "&Buchen")
            buchen = menu->menu();
    QVERIFY(buchen);
    QStringList entries;
    for (QAction* act : buchen->actions())
        entries << (act->isSeparator() ? QStringLiteral("—") : act->text());
    QCOMPARE(entries, (QStringList{"&Neu", "—", "&Importieren...", "&Exportieren..."}));
    // Read-only mode keeps them: the window can be looked at, and the export only reads.
    vehicles.setReadOnly(true);
    // Only the new-booking action is checked here, and it must be disabled once the model is
    // read-only.
    QVERIFY(!vehicleWindow.action("ActionBuchenNeu")->isEnabled());
}

void TestImportWindow::windowControls()
{
    Fixture f;
    f.open([&] {
        QCOMPARE(f.window.windowTitle(), "Buchungen importieren");
        QCOMPARE(
            itemsOf(combo(f.window, "ComboFormat")),
            (QStringList{"Automatisch erkennen", "Spritmonitor Tankvorgänge", "Spritmonitor Kosten",
                         "Fuelio Sicherung", "LubeLogger Kraftstoff", "LubeLogger Wartung",
                         "LubeLogger Reparatur", "LubeLogger Umbau", "LubeLogger Steuer",
                         "Tarvolo Export", "Tabelle mit Spaltenzuordnung"}));
        // Automatic detection is the preselected format.
        QCOMPARE(combo(f.window, "ComboFormat")->currentText(), "Automatisch erkennen");
        QCOMPARE(itemsOf(combo(f.window, "ComboVehicle")), (QStringList{"AB-CD 123", "HH-XY 42"}));
        // The first vehicle is preselected.
        QCOMPARE(combo(f.window, "ComboVehicle")->currentText(), "AB-CD 123");
        // Screen readers announce the pick lists by their captions.
        QCOMPARE(spokenName(combo(f.window, "ComboFormat")), "Format");
        QCOMPARE(spokenName(combo(f.window, "ComboVehicle")), "Fahrzeug");
        QCOMPARE(f.window.findChild<QPushButton*>("ButtonChooseFile")->text(), "Datei wählen...");
        QCOMPARE(f.importButton()->text(), "Importieren");
        // Import stays disabled until a file has been read with something to import.
        QVERIFY(!f.importButton()->isEnabled());
        QCOMPARE(f.window.findChild<QPushButton*>("ButtonCancel")->text(), "Abbrechen");
        // The column-mapping group is hidden unless the spreadsheet format is chosen, as
        // spreadsheetColumnMapping shows.
        QVERIFY(!f.window.findChild<QGroupBox*>("GroupColumns")->isVisible());
        QStringList headers;
        for (int c = 0; c < f.preview()->columnCount(); ++c)
            headers << f.preview()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Datum", "Kmstand", "Kostenart", "Betrag", "Menge",
                                       "Kommentar", "Status"}));
        f.window.activateWindow();
        // Waiting until the window is active gives QApplication::focusWidget() a widget inside
        // this window, so F1 reaches it rather than a null receiver.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(f.env.prompts.helpTopics, QList<int>{85});
        // Cancelled dialog: nothing changes.
        f.chooseFile(QString());
        // The file dialog starts in the home directory and offers the csv and zip filter.
        QCOMPARE(f.env.prompts.lastDialogDir, QDir::homePath());
        QCOMPARE(f.env.prompts.lastDialogFilter,
                 "Unterstützte Dateien (*.csv *.zip);;Alle Dateien (*)");
        QCOMPARE(f.summary(), QString());
        // Cancel closes the window, which ends the modal loop so that open returns.
        click(f.window, "ButtonCancel");
        QVERIFY(!f.window.isVisible());
    });
    // The help topic requested by F1 must resolve to a resource page whose title matches the
    // window title.
    QCOMPARE(HelpWindow::pageFor(85), ":/help/85.html");
    HelpWindow help;
    help.setTopic(85);
    QCOMPARE(help.findChild<QTextBrowser*>("HelpBrowser")->documentTitle(),
             "Buchungen importieren");
    // Neither opening nor cancelling creates any booking file.
    QVERIFY(QDir(f.env.context.paths.dataDir).entryList({"Buch*"}).isEmpty());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::importsChosenFileAndRaisesMileage()
{
    Fixture f;
    f.open([&] {
        f.chooseFile(fixturePath("spritmonitor-kosten-en.csv"));
        QCOMPARE(edit(f.window, "EditFile")->text(),
                 QDir::toNativeSeparators(fixturePath("spritmonitor-kosten-en.csv")));
        QCOMPARE(f.window.findChild<QLabel*>("LabelDetected")->text(),
                 "erkannt: Spritmonitor Kosten");
        // The summary counts new, duplicate and faulty rows, along with the number of years the
        // new rows span.
        QCOMPARE(f.summary(), "4 neue Buchungen in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft");
        // A readable file leaves the summary in the window's normal text colour, unlike the red
        // used in unrecognisedFileCannotBeImported.
        QCOMPARE(f.window.findChild<QLabel*>("LabelSummary")->palette().color(QPalette::WindowText),
                 f.window.palette().color(QPalette::WindowText));
        QCOMPARE(f.preview()->rowCount(), 4);
        const QStringList first{f.cell(0, 0), f.cell(0, 1), f.cell(0, 2), f.cell(0, 3),
                                f.cell(0, 4), f.cell(0, 5), f.cell(0, 6)};
        QCOMPARE(first, (QStringList{"10.04.2025", "12600", "Steuer", "184,00", "",
                                     "Kfz-Steuer 2025", "neu"}));
        // The vertical header of the first preview row reports 2, not 1, so it does not simply
        // count preview rows from 1.
        QCOMPARE(f.preview()->headerData(0, Qt::Vertical).toInt(), 2);
        QVERIFY(!f.notice()->isVisible());
        f.env.prompts.expectMessage(MessageKind::Information, "4 Buchungen importiert.");
        click(f.window, "ButtonImport");
        // A successful import closes the window after the information message.
        QVERIFY(!f.window.isVisible());
    });
    // Bookings go to one file per year and vehicle number; the first vehicle's 2025 bookings land
    // in Buch2025Kfz1.csv.
    QCOMPARE(fileLines(f.env.dataFile("Buch2025Kfz1.csv")).size(), 4);
    // The mileage is raised from "12.000" to "12600", both in the open vehicle window and in the
    // saved Kfz.csv.
    QCOMPARE(f.vehicleWindow.fieldText(VehicleField::AktuellerKm), "12600");
    QCOMPARE(f.storedVehicle(0)[AktuellerKm], "12600");

    // The window starts afresh; the same file now is there already.
    f.open([&] {
        // Reopening starts with an empty path, so no state is kept from the earlier import.
        QCOMPARE(edit(f.window, "EditFile")->text(), QString());
        f.chooseFile(fixturePath("spritmonitor-kosten-en.csv"));
        // All four rows are now recognised as already booked. With no new rows, the year count is
        // left out of the summary.
        QCOMPARE(f.summary(), "0 neue Buchungen, 4 schon vorhanden, 0 fehlerhaft");
        QCOMPARE(f.cell(3, 6), "schon vorhanden");
        // With nothing new, the import button stays disabled.
        QVERIFY(!f.importButton()->isEnabled());
    });
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::categoryChoiceChangesPreview()
{
    Fixture f;
    f.open([&] {
        f.chooseFile(fixturePath("spritmonitor-kosten-en.csv"));
        auto* table = f.window.findChild<QTableWidget*>("TableCategories");
        // One row per distinct category found in the file.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(3, 0)->text(), "Pflege");
        QCOMPARE(table->item(3, 1)->text(), "1");
        QComboBox* care = f.categoryCombo(3);
        // The choices are 13 booking categories plus a final entry that skips the category.
        QCOMPARE(itemsOf(care).size(), 13);
        QCOMPARE(itemsOf(care).back(), "nicht importieren");
        QCOMPARE(care->currentText(), "Pflege/Waschen");
        QCOMPARE(spokenName(care), "Kostenart für Pflege");
        QCOMPARE(f.cell(3, 2), "Pflege/Waschen");
        // Changing the mapping updates the preview's category column at once, without choosing the
        // file again.
        care->setCurrentText("Sonstiges");
        QCOMPARE(f.cell(3, 2), "Sonstiges");
        f.env.prompts.expectMessage(MessageKind::Information, "4 Buchungen importiert.");
        click(f.window, "ButtonImport");
    });
    // The written line carries the remapped category Sonstiges, not the preselected one.
    QVERIFY(fileLines(f.env.dataFile("Buch2025Kfz1.csv"))
                .contains("1;AB-CD 123;18.02.2025;Sonstiges;15,00;Waschstraße;1;;11500;11500"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::importIntoAnotherVehicle()
{
    Fixture f;
    // An unsaved edit in the vehicle window, used at the end to show that the import does not save
    // it or discard it.
    edit(f.vehicleWindow, "EditHersteller")->setText("ungespeichert");
    f.open([&] {
        // Index 1 is HH-XY 42, so the bookings go to vehicle number 2.
        combo(f.window, "ComboVehicle")->setCurrentIndex(1);
        f.chooseFile(fixturePath("lubelogger-gas-de.csv"));
        f.env.prompts.expectMessage(MessageKind::Information, "3 Buchungen importiert.");
        click(f.window, "ButtonImport");
    });
    QCOMPARE(fileLines(f.env.dataFile("Buch2025Kfz2.csv")).value(0),
             "2;HH-XY 42;03.05.2025;Kraftstoff;72,19;Kraftstoff;1;41,3;40210;40210");
    // Nothing is written for the vehicle shown in the vehicle window.
    QVERIFY(!QFile::exists(f.env.dataFile("Buch2025Kfz1.csv")));
    // The second vehicle's stored mileage rises from 30000 to 41190.
    QCOMPARE(f.storedVehicle(1)[AktuellerKm], "41190");
    // The vehicle shown keeps its typing; saving it does not undo the other's mileage.
    QCOMPARE(f.vehicleWindow.fieldText(VehicleField::AktuellerKm), "12.000");
    // Saving the shown vehicle writes its unsaved manufacturer, while the second vehicle keeps the
    // mileage the import raised.
    QVERIFY(f.vehicleWindow.saveVehicle());
    QCOMPARE(f.storedVehicle(0)[Hersteller], "ungespeichert");
    QCOMPARE(f.storedVehicle(1)[AktuellerKm], "41190");
    QVERIFY_PROMPTS(f.env.prompts);
}

// A vehicle file that failed to be read earlier in the run is never written
// again in it, not even to raise the mileage of a vehicle imported into.
void TestImportWindow::unreadableVehicleFileKeepsOtherMileage()
{
    Fixture f;
    const QString path = f.env.dataFile("Kfz.csv");
    // Replacing Kfz.csv with a directory makes load() fail; a non-empty result signals an error.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!f.vehicles.load().isEmpty());
    // With the file restored, load() succeeds again, but the earlier failure in the same run still
    // blocks writing this file.
    QVERIFY(QDir(path).removeRecursively());
    f.env.writeData("Kfz.csv", kVehicles);
    QVERIFY(f.vehicles.load().isEmpty());
    f.open([&] {
        combo(f.window, "ComboVehicle")->setCurrentIndex(1);
        f.chooseFile(fixturePath("lubelogger-gas-de.csv"));
        f.env.prompts.expectMessage(MessageKind::Information, "3 Buchungen importiert.");
        // The bookings are saved and reported first; only then does raising vehicle 2's mileage
        // fail, with an error naming Kfz.csv.
        f.env.prompts.expectMessage(MessageKind::Error, "Fehler beim Speichern der Datei:" +
                                                            QDir::toNativeSeparators(path) + "!");
        click(f.window, "ButtonImport");
    });
    QCOMPARE(fileLines(f.env.dataFile("Buch2025Kfz2.csv")).size(), 3);
    QVERIFY_PROMPTS(f.env.prompts);
    // Kfz.csv keeps its bytes exactly, so vehicle 2's mileage is never raised.
    QCOMPARE(f.env.readData("Kfz.csv"), kVehicles);
}

void TestImportWindow::readOnlyWritesNothing()
{
    Fixture f;
    f.vehicles.setReadOnly(true);
    f.open([&] {
        f.chooseFile(fixturePath("lubelogger-tax-de.csv"));
        // Read-only mode does not disable the import button; the refusal comes only when it is
        // clicked.
        QVERIFY(f.importButton()->isEnabled());
        f.env.prompts.expectMessage(MessageKind::Warning,
                                    "Datei in Verwendung. Bitte warten oder Datei freigeben!");
        click(f.window, "ButtonImport");
        // After the warning the window stays open, so the user can try again.
        QVERIFY(f.window.isVisible());
    });
    QVERIFY(QDir(f.env.context.paths.dataDir).entryList({"Buch*"}).isEmpty());
    // Neither bookings nor the mileage are written.
    QCOMPARE(f.storedVehicle(0)[AktuellerKm], "12.000");
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::failedWriteKeepsWindowOpen()
{
    Fixture f;
    // A directory named like the target booking file makes writing it fail.
    QVERIFY(QDir(f.env.context.paths.dataDir).mkdir("Buch2025Kfz1.csv"));
    f.open([&] {
        f.chooseFile(fixturePath("spritmonitor-tankvorgaenge.csv"));
        // The preview shows the comment as the booking file will hold it.
        QCOMPARE(f.cell(0, 5), "Urlaub, Rückfahrt");
        // The file and the system's reason.
        f.env.prompts.expectMessage(
            MessageKind::Error, "Die Datei " +
                                    QDir::toNativeSeparators(f.env.dataFile("Buch2025Kfz1.csv")) +
                                    " kann nicht geschrieben werden. Filename refers to a "
                                    "directory\nEs wurde nichts importiert.");
        // The error message includes the system's reason text and says that nothing was imported.
        click(f.window, "ButtonImport");
        QVERIFY(f.window.isVisible());
        // The preview and summary stay as they were, so the import can be retried.
        QCOMPARE(f.summary(), "4 neue Buchungen in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft");
    });
    QVERIFY_PROMPTS(f.env.prompts);
    QCOMPARE(f.vehicleWindow.fieldText(VehicleField::AktuellerKm), "12.000");
    // A failed write raises no mileage, neither in the window nor on disk.
    QCOMPARE(f.storedVehicle(0)[AktuellerKm], "12.000");
}

void TestImportWindow::unrecognisedFileCannotBeImported()
{
    Fixture f;
    const QString file = f.env.root.filePath("notes.csv");
    // The header lacks the column that "Spritmonitor Kosten" needs.
    writeFileBytes(file, "Datum;Km-Stand;Kostenart;Währung\r\n01.01.2025;5;1;EUR\r\n");
    f.open([&] {
        f.chooseFile(file);
        QCOMPARE(f.summary(),
                 "Dateiformat nicht erkannt. Für „Spritmonitor Kosten“ fehlt die Spalte „Kosten“.");
        QCOMPARE(f.preview()->rowCount(), 0);
        QVERIFY(!f.importButton()->isEnabled());
        // Shown as a problem, in red.
        const QLabel* summary = f.window.findChild<QLabel*>("LabelSummary");
        // Problems are shown in red, which is the colour given here.
        QCOMPARE(summary->palette().color(QPalette::WindowText), QColor(176, 0, 32));
        // Nothing was detected, so the detected label stays empty.
        QCOMPARE(f.window.findChild<QLabel*>("LabelDetected")->text(), QString());
        // Choosing the format by hand: that format's missing columns are named.
        combo(f.window, "ComboFormat")->setCurrentText("LubeLogger Steuer");
        QCOMPARE(f.summary(), "Dateiformat nicht erkannt. Es fehlen die Spalten „Date“, "
                              "„Description“, „Cost“.");
    });
    QVERIFY(QDir(f.env.context.paths.dataDir).entryList({"Buch*"}).isEmpty());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::spreadsheetColumnMapping()
{
    Fixture f;
    const QString file = f.env.root.filePath("tabelle.csv");
    // A comma-separated file with quoted decimal commas in its amount fields.
    writeFileBytes(file, "Tag,Kosten,Netto,Was\r\n03.01.2024,\"65,50\",\"55,04\",Tanken\r\n");
    f.open([&] {
        f.chooseFile(file);
        QVERIFY(f.summary().startsWith("Dateiformat nicht erkannt."));
        combo(f.window, "ComboFormat")->setCurrentText("Tabelle mit Spaltenzuordnung");
        QVERIFY(f.window.findChild<QGroupBox*>("GroupColumns")->isVisible());
        // Each field combo offers "(keine)" followed by the file's headers in file order.
        QCOMPARE(itemsOf(combo(f.window, "ComboColumnBetrag")),
                 (QStringList{"(keine)", "Tag", "Kosten", "Netto", "Was"}));
        // Date and amount are preselected as Tag and Kosten, while the category starts unassigned.
        QCOMPARE(combo(f.window, "ComboColumnDatum")->currentText(), "Tag");
        QCOMPARE(combo(f.window, "ComboColumnBetrag")->currentText(), "Kosten");
        QCOMPARE(combo(f.window, "ComboColumnKostenart")->currentText(), "(keine)");
        QCOMPARE(spokenName(combo(f.window, "ComboColumnBetrag")), "Betrag");
        QCOMPARE(f.cell(0, 3), "65,50");
        combo(f.window, "ComboColumnBetrag")->setCurrentText("Netto");
        combo(f.window, "ComboColumnKostenart")->setCurrentText("Was");
        // Remapping Betrag to Netto changes the amount from 65,50 to 55,04 straight away.
        QCOMPARE(f.cell(0, 3), "55,04");
        // The value "Tanken" from the Was column maps to Kraftstoff.
        QCOMPARE(f.cell(0, 2), "Kraftstoff");
        // No column holds the mileage: the row waits to be ticked in.
        QCOMPARE(f.cell(0, 6), "prüfen: keine Spalte für den Kmstand gefunden");
        // The row counts as one to check, not as new, until it is ticked in.
        QCOMPARE(f.summary(), "0 neue Buchungen, 0 schon vorhanden, 0 fehlerhaft, 1 zu prüfen");
        combo(f.window, "ComboColumnDatum")->setCurrentText("(keine)");
        // Without a date column the summary asks for an assignment and import is blocked.
        QCOMPARE(f.summary(), "Bitte ordnen Sie den Feldern „Datum“ eine Spalte zu.");
        QVERIFY(!f.importButton()->isEnabled());
    });
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::exportWritesTheFile()
{
    Fixture f;
    // One 2024 booking for the first vehicle, written in the data directory's encoding through
    // ansi().
    f.env.writeData("Buch2024Kfz1.csv",
                    ansi("1;AB-CD 123;05.01.2024;Wartung;99,90;Öl;1;;11000;10900\r\n"));
    const QString target = f.env.root.filePath("export.csv");
    // Export runs outside any modal window, so the save answer and the message are queued before
    // the call.
    f.env.prompts.expectSaveFile(target);
    f.env.prompts.expectMessage(MessageKind::Information, "1 Buchung exportiert.");
    exportShownVehicleBookings(f.env.context, f.vehicles.shown(), &f.vehicleWindow);
    // lastDialogDir holds the whole suggested path: Buchungen_<plate>.csv inside the export
    // folder.
    QCOMPARE(f.env.prompts.lastDialogDir, QDir(exportFolder()).filePath("Buchungen_AB-CD 123.csv"));
    QCOMPARE(f.env.prompts.lastDialogFilter, "CSV-Dateien (*.csv);;Alle Dateien (*)");
    // The exported bytes are compared whole: an 11-column header, then the booking with the year
    // and booking number moved to the end.
    QCOMPARE(readFileBytes(target),
             QByteArray("\xEF\xBB\xBF"
                        "Datum;Kmstand;Kostenart;Betrag;Liter;Kommentar;Jahr;"
                        "BuchungsNr;Energie;Merkmale;Ladeort\r\n05.01.2024;11000;Wartung;99,90;;"
                        "\xC3\x96l;2024;1;;;\r\n"));
    // A file that cannot be written is named with the system's reason.
    f.env.prompts.expectSaveFile(f.env.root.path());
    f.env.prompts.expectMessage(MessageKind::Error,
                                "Die Datei " + QDir::toNativeSeparators(f.env.root.path()) +
                                    " kann nicht geschrieben werden. Filename refers to a "
                                    "directory");
    exportShownVehicleBookings(f.env.context, f.vehicles.shown(), &f.vehicleWindow);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::exportWithoutBookings()
{
    Fixture f;
    // No save answer is queued, so the only prompt expected is this information message.
    f.env.prompts.expectMessage(MessageKind::Information,
                                "Für dieses Fahrzeug gibt es keine Buchungen.");
    exportShownVehicleBookings(f.env.context, f.vehicles.shown(), &f.vehicleWindow);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::refundProposedNotImported()
{
    Fixture f;
    const QString file = f.env.root.filePath("kosten.csv");
    // Two rows. The one with cost type 16 is shown as Erstattung; the other is an ordinary cost.
    writeFileBytes(file, "Date;Odometer;Cost type;Total price;Currency;Note\r\n"
                         "10.04.2025;12600;16;15,00;EUR;Garantie\r\n"
                         "05.03.2025;12100;5;412,30;EUR;Haftpflicht\r\n");
    f.open([&] {
        f.chooseFile(file);
        auto* table = f.window.findChild<QTableWidget*>("TableCategories");
        QCOMPARE(table->item(0, 0)->text(), "Erstattung");
        // The refund category defaults to being skipped, and the preview and status say so.
        QCOMPARE(f.categoryCombo(0)->currentText(), "nicht importieren");
        QCOMPARE(f.cell(0, 2), "nicht importieren");
        QCOMPARE(f.cell(0, 3), "15,00");
        QCOMPARE(f.cell(0, 6), "Erstattung, keine Kosten");
        // The skipped row is counted separately as "ausgelassen", not as faulty.
        QCOMPARE(f.summary(),
                 "1 neue Buchung in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft, 1 ausgelassen");
        // Mapped after all, the refund is booked as a credit.
        f.categoryCombo(0)->setCurrentText("Reparatur");
        // Once mapped to a category, the refund is booked with a negated amount: 15,00 becomes
        // -15,00.
        QCOMPARE(f.cell(0, 3), "-15,00");
        QCOMPARE(f.cell(0, 6), "neu");
        f.env.prompts.expectMessage(MessageKind::Information, "2 Buchungen importiert.");
        click(f.window, "ButtonImport");
    });
    QVERIFY(fileLines(f.env.dataFile("Buch2025Kfz1.csv"))
                .contains("1;AB-CD 123;10.04.2025;Reparatur;-15,00;Garantie;2;;12600;12100"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::otherVehicleAsksBeforeWriting()
{
    Fixture f;
    const QString warning = "Die Datei gehört zu „GÖ-TV 77“, gewählt ist „AB-CD 123“.";
    f.open([&] {
        // This fixture file names a vehicle other than the selected one.
        f.chooseFile(fixturePath("vehicle-1-sync.csv"));
        QVERIFY(f.notice()->isVisible());
        QCOMPARE(f.notice()->text(), warning);
        // Above the preview.
        QVERIFY(f.notice()->geometry().bottom() < f.previewView()->mapTo(&f.window, QPoint()).y());
        f.env.prompts.expectMessage(MessageKind::Confirmation,
                                    warning + "\nTrotzdem in „AB-CD 123“ importieren?", Answer::No);
        click(f.window, "ButtonImport");
        QVERIFY(f.window.isVisible());
        QVERIFY(!QFile::exists(f.env.dataFile("Buch2025Kfz1.csv")));
        // The same question is asked again on the second click; Yes imports all six rows.
        f.env.prompts.expectMessage(MessageKind::Confirmation,
                                    warning + "\nTrotzdem in „AB-CD 123“ importieren?",
                                    Answer::Yes);
        f.env.prompts.expectMessage(MessageKind::Information, "6 Buchungen importiert.");
        click(f.window, "ButtonImport");
    });
    QCOMPARE(fileLines(f.env.dataFile("Buch2025Kfz1.csv")).size(), 6);
    // A file that names no vehicle asks nothing.
    f.open([&] {
        // Choosing the second vehicle and a file that names no vehicle leaves the notice hidden
        // and asks no question.
        combo(f.window, "ComboVehicle")->setCurrentIndex(1);
        f.chooseFile(fixturePath("spritmonitor-kosten-en.csv"));
        QVERIFY(!f.notice()->isVisible());
        f.env.prompts.expectMessage(MessageKind::Information, "4 Buchungen importiert.");
        click(f.window, "ButtonImport");
    });
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::readingsFarBelowTheBooked()
{
    Fixture f;
    // An existing booking at 48000 km, well above the file's readings of around 12600 km.
    f.env.writeData("Buch2025Kfz1.csv",
                    ansi("1;AB-CD 123;02.01.2025;Wartung;99,90;Öl;1;;48000;47900\r\n"));
    const QString warning = "Die Kilometerstände der Datei liegen weit unter denen, die für "
                            "„AB-CD 123“ schon gebucht sind (bis 48000 km).";
    f.open([&] {
        f.chooseFile(fixturePath("spritmonitor-kosten-en.csv"));
        QCOMPARE(f.notice()->text(), warning);
        // Answering No cancels the import, so the booking file keeps its single line.
        f.env.prompts.expectMessage(MessageKind::Confirmation,
                                    warning + "\nTrotzdem in „AB-CD 123“ importieren?", Answer::No);
        click(f.window, "ButtonImport");
        // Another vehicle without bookings: nothing to compare with.
        combo(f.window, "ComboVehicle")->setCurrentIndex(1);
        QVERIFY(!f.notice()->isVisible());
    });
    QCOMPARE(fileLines(f.env.dataFile("Buch2025Kfz1.csv")).size(), 1);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::doubtfulRowTickedIn()
{
    Fixture f;
    const QString file = f.env.root.filePath("tank.csv");
    // The first row costs 3580 for 20,00 litres, which gives 3580 / 20 = 179,00 per litre, outside
    // the accepted price range.
    writeFileBytes(file, "Datum;Km-Stand;Teil-Km;Spritmenge;Kosten;W\xE4hrung;Tankart;Reifen;"
                         "Strecken;Fahrweise;Kraftstoff;Bemerkung;Verbrauch\r\n"
                         "02.03.2025;11798,00;350,00;20,00;3580;\"EUR\";2;1;4;2;7;\"\";\r\n"
                         "15.02.2025;11448,00;598,00;39,90;66,83;\"EUR\";1;1;6;2;7;\"\";6,67\r\n");
    const QString doubt = "Literpreis 179,00 € außerhalb 0,30–5,00 €";
    f.open([&] {
        f.chooseFile(file);
        QCOMPARE(f.cell(0, 6), "prüfen: " + doubt);
        const QModelIndex status = f.preview()->index(0, 6);
        // A doubtful row gets a check box, which starts unticked.
        QCOMPARE(status.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // The whole reason, however narrow the column.
        QCOMPARE(status.data(Qt::ToolTipRole).toString(), "prüfen: " + doubt);
        // An ordinary row has no check state at all.
        QVERIFY(!f.preview()->index(1, 6).data(Qt::CheckStateRole).isValid());
        QCOMPARE(f.summary(), "1 neue Buchung in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft, "
                              "1 zu prüfen");
        // Ticked in with the keyboard, as a user does.
        QTableView* view = f.previewView();
        view->setFocus();
        view->setCurrentIndex(status);
        // Space toggles the check box of the current index, like a user working with the keyboard.
        QTest::keyClick(view, Qt::Key_Space);
        // Once ticked, the row counts as new, and the summary goes from 1 new plus 1 to check to 2
        // new.
        QCOMPARE(f.cell(0, 6), "neu, geprüft: " + doubt);
        QCOMPARE(status.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(f.summary(), "2 neue Buchungen in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft");
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(f.cell(0, 6), "prüfen: " + doubt);
        // The third press ticks the row in again, so both rows are imported.
        QTest::keyClick(view, Qt::Key_Space);
        f.env.prompts.expectMessage(MessageKind::Information, "2 Buchungen importiert.");
        click(f.window, "ButtonImport");
    });
    QVERIFY(fileLines(f.env.dataFile("Buch2025Kfz1.csv"))
                .contains("1;AB-CD 123;02.03.2025;Kraftstoff;3580,00;Super;2;20,0;11798;11448;;T"));
    QVERIFY_PROMPTS(f.env.prompts);
}

// The fill-ups are booked as the energies of the vehicle chosen, by the fuel
// it shows (typed, not yet saved) or has stored; one it does not run on is to be checked.
void TestImportWindow::fillUpsOfTheChosenVehiclesEnergies()
{
    Fixture f;
    const QString file = f.env.root.filePath("tankvorgaenge.csv");
    // Two fill-ups with different fuel codes: row 0 becomes Strom (electricity) and row 1 Diesel,
    // as the preview shows.
    writeFileBytes(file, "Datum;Km-Stand;Teil-Km;Spritmenge;Kosten;W\xC3\xA4hrung;Tankart;Reifen;"
                         "Strecken;Fahrweise;Kraftstoff;Bemerkung;Verbrauch\r\n"
                         "02.03.2025;12000;300,00;20,00;8,00;EUR;1;1;1;1;19;\"\";\r\n"
                         "01.03.2025;11700;300,00;30,00;51,00;EUR;2;1;1;1;1;\"\";\r\n");
    // The typed fuel is not saved, but the import goes by it, and it covers both electricity and
    // diesel.
    combo(f.vehicleWindow, "ComboFuel")->setCurrentText("Plug-in-Hybrid Diesel");
    f.open([&] {
        f.chooseFile(file);
        QCOMPARE(f.cell(0, 6), "neu");
        QCOMPARE(f.cell(1, 6), "neu");
        // The quantity in the unit of its energy, with the marks it is booked with.
        QCOMPARE(f.cell(0, 4), "20,00 kWh");
        // The quantity shows its unit and the booking marks, here the partial fill-up flag taken
        // from Tankart 2.
        QCOMPARE(f.cell(1, 4), "30,00 l · Teilbetankung");
        combo(f.window, "ComboVehicle")->setCurrentIndex(1);
        // The second vehicle's stored fuel, Super E10, does not cover electricity, so that row
        // must be checked.
        QCOMPARE(f.cell(0, 6), "prüfen: Strom, aber das Fahrzeug fährt mit Super E10");
        QCOMPARE(f.cell(1, 6), "neu");
        QCOMPARE(f.summary(), "1 neue Buchung in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft, "
                              "1 zu prüfen");
        // Switching back clears the doubt, so no tick is needed before importing.
        combo(f.window, "ComboVehicle")->setCurrentIndex(0);
        QCOMPARE(f.cell(0, 6), "neu");
        f.env.prompts.expectMessage(MessageKind::Information, "2 Buchungen importiert.");
        click(f.window, "ButtonImport");
    });
    // The written lines are in date order, 01.03 before 02.03, the reverse of the preview's order.
    QCOMPARE(fileLines(f.env.dataFile("Buch2025Kfz1.csv")),
             (QStringList{"1;AB-CD 123;01.03.2025;Kraftstoff;51,00;Diesel;1;30,0;11700;11700;;T",
                          "1;AB-CD 123;02.03.2025;Kraftstoff;8,00;Strom;2;20,0;12000;11700;2"}));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::typedPathAndOneBooking()
{
    Fixture f;
    f.open([&] {
        QLineEdit* path = edit(f.window, "EditFile");
        // The path field is editable, so a typed or pasted path can be read.
        QVERIFY(!path->isReadOnly());
        path->setFocus();
        // Pasted from a file manager, in quotes; Enter reads it and writes nothing yet.
        QTest::keyClicks(path, "\"" + fixturePath("lubelogger-tax-de.csv") + "\"");
        // Return reads the typed path without importing or closing the window; the surrounding
        // quotes are dropped.
        QTest::keyClick(path, Qt::Key_Return);
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.summary(), "1 neue Buchung in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft");
        QVERIFY(!QFile::exists(f.env.dataFile("Buch2025Kfz1.csv")));
        f.env.prompts.expectMessage(MessageKind::Information, "1 Buchung importiert.");
        click(f.window, "ButtonImport");
    });
    QCOMPARE(fileLines(f.env.dataFile("Buch2025Kfz1.csv")).size(), 1);
    f.open([&] {
        QLineEdit* path = edit(f.window, "EditFile");
        path->setFocus();
        // A path to a file that does not exist gives a read error in the summary and keeps import
        // disabled.
        QTest::keyClicks(path, f.env.root.filePath("fehlt.csv"));
        QTest::keyClick(path, Qt::Key_Return);
        QVERIFY(f.summary().startsWith("Die Datei " +
                                       QDir::toNativeSeparators(f.env.root.filePath("fehlt.csv")) +
                                       " kann nicht gelesen werden."));
        QVERIFY(!f.importButton()->isEnabled());
    });
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestImportWindow::cutOffFileSaysSo()
{
    Fixture f;
    const QString file = f.env.root.filePath("kosten.csv");
    // The last line stops in the middle of a field and has no line ending.
    writeFileBytes(file, "Date;Odometer;Cost type;Total price;Currency;Note\r\n"
                         "10.04.2025;12600;6;184,00;EUR;Kfz-Steuer\r\n"
                         "05.03.2025;12100;5;41");
    f.open([&] {
        f.chooseFile(file);
        QVERIFY(f.notice()->isVisible());
        QCOMPARE(f.notice()->text(), "Die Datei ist unvollständig: sie endet mitten in Zeile 3.");
        QCOMPARE(f.cell(1, 6), "unvollständig: die Datei endet mitten in der Zeile");
        // The cut-off row counts as faulty; the complete row is still offered as new.
        QCOMPARE(f.summary(), "1 neue Buchung in 1 Jahr, 0 schon vorhanden, 1 fehlerhaft");
    });
    QVERIFY_PROMPTS(f.env.prompts);
}

// The window opens whole on a screen of 1024 × 768, inside a window manager's
// frame (title bar and borders), with or without the column mapping.
void TestImportWindow::fitsSmallScreen()
{
    Fixture f;
    // The frame allows 12 pixels of width and 40 of height for the window manager's decorations.
    const QSize screen(1024, 768);
    const QSize frame(12, 40);
    f.open([&] {
        for (const char* format : {"Automatisch erkennen", "Tabelle mit Spaltenzuordnung"}) {
            combo(f.window, "ComboFormat")->setCurrentText(format);
            // Activating the layout applies the size change from showing or hiding the column
            // group before the size is read.
            f.window.layout()->activate();
            const QSize size = f.window.size();
            QVERIFY2(size.width() + frame.width() <= screen.width() &&
                         size.height() + frame.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height())));
            // The window is at least as large as its minimumSizeHint in both dimensions.
            QVERIFY(f.window.minimumSizeHint().boundedTo(size) == f.window.minimumSizeHint());
            for (const char* button : {"ButtonChooseFile", "ButtonImport", "ButtonCancel"}) {
                auto* b = f.window.findChild<QPushButton*>(button);
                // The button's rectangle in window coordinates must lie wholly inside the window,
                // so no button is cut off.
                const QRect shown(b->mapTo(&f.window, QPoint()), b->size());
                QVERIFY2(f.window.rect().contains(shown), button);
            }
        }
    });
    QVERIFY_PROMPTS(f.env.prompts);
}

// Runs every slot of this class through QTest::qExec and returns its result, which is 0 only when
// all of them pass.
int runImportWindowTests(int argc, char** argv)
{
    TestImportWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_import_window.moc"

/*
 * Tests VehicleWindow together with the VehicleModel whose records live in the data folder's
 * Kfz.csv. The tests cover how a line is parsed and formatted, when an inspection is due,
 * stepping, saving, deleting and numbering vehicles, focus order, kW/PS conversion, accessible
 * names, menus and shortcuts. They also check that each named QAction has a typed member in
 * VehicleWindowActions. Fixture writes the file, then starts the model and loads the window the
 * way the program does at start-up. Tests then trigger actions by objectName or send real keys and
 * mouse clicks, and read the CSV back field by field. A message the window shows must be
 * registered beforehand with env.prompts.expectMessage, together with the answer the test gives.
 */
#include "store/inspection_colour.h"
#include "store/vehicle_file.h"
#include "test_env.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using ActionMember = QAction* VehicleWindowActions::*;
// QTest data columns need a registered metatype, so the pointer-to-member type is declared here
// for actionMembersCarryTheirObjectNames_data.
Q_DECLARE_METATYPE(ActionMember)

namespace {

// Every toolbar button and menu entry: the member that hands it out for wiring
// and the objectName tests and screen readers know it by.
const std::pair<ActionMember, const char*> kActionMembers[] = {
    {&VehicleWindowActions::firstVehicle, "ToolFirst"},
    {&VehicleWindowActions::previousVehicle, "ToolBack"},
    {&VehicleWindowActions::nextVehicle, "ToolForward"},
    {&VehicleWindowActions::lastVehicle, "ToolLast"},
    {&VehicleWindowActions::newVehicleTool, "ToolNew"},
    {&VehicleWindowActions::saveTool, "ToolSave"},
    {&VehicleWindowActions::deleteVehicle, "ToolDelete"},
    {&VehicleWindowActions::vehicleListTool, "ToolList"},
    {&VehicleWindowActions::newVehicle, "ActionDatenNeu"},
    {&VehicleWindowActions::save, "ActionDatenSpeichern"},
    {&VehicleWindowActions::vehicleList, "ActionDatenListe"},
    {&VehicleWindowActions::backup, "ActionDatensicherung"},
    {&VehicleWindowActions::releaseFiles, "ActionDateienFreigeben"},
    {&VehicleWindowActions::printSheet, "ActionDatenDrucken"},
    {&VehicleWindowActions::exportVehicles, "ActionKfzExport"},
    {&VehicleWindowActions::exit, "ActionBeenden"},
    {&VehicleWindowActions::newBooking, "ActionBuchenNeu"},
    {&VehicleWindowActions::importBookings, "ActionBuchenImportieren"},
    {&VehicleWindowActions::exportBookings, "ActionBuchenExportieren"},
    {&VehicleWindowActions::evaluateCosts, "ActionAuswertungKosten"},
    {&VehicleWindowActions::charts, "ActionDiagramme"},
    {&VehicleWindowActions::totalCosts, "ActionGesamtkosten"},
    {&VehicleWindowActions::tyres, "ActionAuswertungReifen"},
    {&VehicleWindowActions::logbook, "ActionFahrtenbuch"},
    {&VehicleWindowActions::taxCalculator, "ActionRechner"},
    {&VehicleWindowActions::residualValue, "ActionRestwert"},
    {&VehicleWindowActions::companyCar, "ActionCompanyCar"},
    {&VehicleWindowActions::dueDates, "ActionFaelligkeiten"},
    {&VehicleWindowActions::exportDueDates, "ActionTermineExportieren"},
    {&VehicleWindowActions::links, "ActionVerknuepfungen"},
    {&VehicleWindowActions::searchUpdates, "ActionUpdates"},
    {&VehicleWindowActions::settings, "ActionEinstellungen"},
    {&VehicleWindowActions::helpContents, "ActionHilfeInhalt"},
    {&VehicleWindowActions::about, "ActionUeber"},
};

// The vehicle window on a fresh data folder, started as the program starts it.
struct Fixture {
    // With the default empty list no Kfz.csv is written, which is the first-run case. Otherwise
    // the file must be in place before startRun and loadVehicles read it.
    explicit Fixture(const QStringList& lines = {})
    {
        if (!lines.isEmpty())
            env.writeData(QStringLiteral("Kfz.csv"), vehicleFile(lines));
        vehicles.startRun();
        window.loadVehicles();
    }
    QLineEdit* edit(const char* name) { return window.findChild<QLineEdit*>(QLatin1String(name)); }
    // The action is looked up by objectName; trigger() runs its handler synchronously, so any
    // message it shows has to be expected before this call.
    void trigger(const char* name) { window.action(QLatin1String(name))->trigger(); }
    // The bytes are read as Latin-1 and split on CRLF, skipping empty parts, so the trailing line
    // end adds no empty entry. For example, "a\r\nb\r\n" gives ["a", "b"].
    QStringList fileLines() const
    {
        return QString::fromLatin1(env.readData(QStringLiteral("Kfz.csv")))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // selectAll followed by key clicks replaces the content through real key events, so the window
    // reacts as it would to a user. Several tests use setText instead, when they want a value in
    // the field without that reaction.
    void type(const char* name, const QString& text)
    {
        QLineEdit* e = edit(name);
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    // Members are initialised in declaration order: the model needs env's data folder, and the
    // window needs both env's context and the model.
    TestEnv env;
    VehicleModel vehicles{env.context.paths.dataDir};
    VehicleWindow window{env.context, vehicles};
};

} // namespace

class TestVehicleWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseLine_data();
    void parseLine();
    void inspectionColour_data();
    void inspectionColour();
    void firstStartShowsNumberOneAndSaveCreatesFile();
    void startKmFollowsCorrections();
    void newNumbersFollowLastLine_data();
    void newNumbersFollowLastLine();
    void newRefusesEleventhVehicle();
    void deleteRetiresBookingFiles();
    void deletingOnlyVehicleCreatesFreshOne();
    void steppingAsksToSaveUntilSaved();
    void steppingAtEndsShowsMessages();
    void choiceFieldsDoNotMarkChanged();
    void choiceFieldsAreNamedByTheirCaptions();
    void editsAreNamedByTheirCaptions_data();
    void editsAreNamedByTheirCaptions();
    void tabVisitsTheFieldsInScreenOrder();
    void powerConversionOnFocus_data();
    void powerConversionOnFocus();
    void powerConversionRejectsText();
    void powerConversionFollowsTheUsersMove_data();
    void powerConversionFollowsTheUsersMove();
    void powerKeptWhenFocusComesBack_data();
    void powerKeptWhenFocusComesBack();
    void kmTextThatIsNoNumberStopsSave();
    void semicolonIsRefused();
    void enterMovesFocus();
    void serviceColour();
    void showsAndEditsTheModel();
    void fuelListOffersEveryEnergy();
    void typingReachesTheModel_data();
    void typingReachesTheModel();
    void readOnlyModeWritesNothing();
    void exitAsksBeforeClosing_data();
    void exitAsksBeforeClosing();
    void garbageFileLoads();
    void helpShowsTopic70();
    void cancelKeepsVehicleAndTyping_data();
    void cancelKeepsVehicleAndTyping();
    void unreadableKmStopsTheStep_data();
    void unreadableKmStopsTheStep();
    void entriesWiredLaterStayDisabled();
    void menusByKeyboard();
    void actionMembersCarryTheirObjectNames_data();
    void actionMembersCarryTheirObjectNames();
    void everyNamedActionHasAMember();
};

void TestVehicleWindow::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("kfzNr");
    QTest::addColumn<QString>("hubraum");
    QTest::addColumn<QString>("formatted");
    // vehicleLine builds a complete 19-field line. Re-formatting it must give back exactly the
    // same text.
    const QString full = vehicleLine(QStringLiteral("M-AB 1"), 4);
    QTest::newRow("19 fields") << full << "M-AB 1"
                               << "4"
                               << "1598" << full;
    // An older line with 15 fields is read as it is; on formatting it is padded with four empty
    // fields up to 19.
    QTest::newRow("15 fields of an older file")
        << "A;1;2;VW;Euro 4;05/2025;Rot;100;200;7;x;50;Golf;2001;140"
        << "A"
        << "7"
        << ""
        << "A;1;2;VW;Euro 4;05/2025;Rot;100;200;7;x;50;Golf;2001;140;;;;";
    // Fields after the 19th are dropped when formatting.
    QTest::newRow("21 fields lose the surplus") << full + ";extra;more"
                                                << "M-AB 1"
                                                << "4"
                                                << "1598" << full;
    // "B;;;;;;;;;" has ten fields and the tenth, the vehicle number, is empty. It becomes "1",
    // written at position 9 of the formatted line.
    QTest::newRow("empty number becomes 1") << "B;;;;;;;;;"
                                            << "B"
                                            << "1"
                                            << ""
                                            << "B;;;;;;;;;1;;;;;;;;;";
    // Plain splitting on semicolons, with no quoting, so "A;B" is a plate "A" followed by "B" in
    // the second field.
    QTest::newRow("plate A;B shifts the fields") << "A;B;03"
                                                 << "A"
                                                 << "1"
                                                 << ""
                                                 << "A;B;03;;;;;;;1;;;;;;;;;";
    // The parsed record keeps the blanks (" C "); formatting trims each field, giving "C" and
    // "12".
    QTest::newRow("blanks are trimmed on saving") << " C ;  12 "
                                                  << " C "
                                                  << "1"
                                                  << ""
                                                  << "C;12;;;;;;;;1;;;;;;;;;";
}

void TestVehicleWindow::parseLine()
{
    QFETCH(QString, line);
    QFETCH(QString, plate);
    QFETCH(QString, kfzNr);
    QFETCH(QString, hubraum);
    QFETCH(QString, formatted);
    // The record is indexed by field enums, and the round trip through formatVehicleLine is
    // checked in the same row.
    const VehicleRecord record = parseVehicleLine(line);
    QCOMPARE(record[Kennzeichen], plate);
    QCOMPARE(record[KfzNr], kfzNr);
    QCOMPARE(record[Hubraum], hubraum);
    QCOMPARE(formatVehicleLine(record), formatted);
}

void TestVehicleWindow::inspectionColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("due");
    // Taken together, the rows expect "due" when the date is in the current month, the next month
    // or the past, and not from two months ahead on. Dates are accepted as MM/YYYY, M.YY or M/YY,
    // with surrounding blanks. From March 2024, 04/2024 is due and 05/2024 is not; from November,
    // December is due.
    QTest::newRow("next month") << "04/2024" << 2024 << 3 << true;
    QTest::newRow("short form this month") << "3.24" << 2024 << 3 << true;
    QTest::newRow("two months ahead") << "05/2024" << 2024 << 3 << false;
    QTest::newRow("last year") << "12/2023" << 2024 << 3 << true;
    QTest::newRow("next year") << "01/2025" << 2024 << 3 << false;
    // A year alone, month 00, an empty text or a word gives "not due".
    QTest::newRow("year alone") << "2024" << 2024 << 3 << false;
    QTest::newRow("month 0") << "00/2024" << 2024 << 3 << false;
    QTest::newRow("blanks around, May") << "  5/25 " << 2025 << 5 << true;
    QTest::newRow("April") << "5/25" << 2025 << 4 << true;
    QTest::newRow("March") << "5/25" << 2025 << 3 << false;
    QTest::newRow("December from November") << "12/2024" << 2024 << 11 << true;
    QTest::newRow("empty") << "" << 2024 << 3 << false;
    QTest::newRow("no number") << "bald" << 2024 << 3 << false;
}

void TestVehicleWindow::inspectionColour()
{
    QFETCH(QString, text);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, due);
    QCOMPARE(inspectionDue(text, year, month), due);
}

void TestVehicleWindow::firstStartShowsNumberOneAndSaveCreatesFile()
{
    Fixture f;
    // A first start shows vehicle number 1 and year 2000 before anything has been saved, and the
    // file does not exist until Save.
    QCOMPARE(f.edit("EditKfzNr")->text(), QStringLiteral("1"));
    QCOMPARE(f.edit("EditJahr")->text(), QStringLiteral("2000"));
    QVERIFY(!QFile::exists(f.env.dataFile(QStringLiteral("Kfz.csv"))));
    f.type("EditKennzeichen", QStringLiteral("HH-XY 42"));
    f.type("EditKmStand", QStringLiteral("5000"));
    f.trigger("ToolSave");
    // Fields of the saved line: plate at 0, current km 5000 at 7, number 1 at 9, start km 5000 at
    // 11 and year 2000 at 13; the other fields are empty, 19 in all.
    QCOMPARE(f.env.readData(QStringLiteral("Kfz.csv")),
             ansi(QStringLiteral("HH-XY 42;;;;;;;5000;;1;;5000;;2000;;;;;\r\n")));
    // Saving clears the model's edited mark.
    QVERIFY(!f.vehicles.edited());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::startKmFollowsCorrections()
{
    Fixture f;
    // The first save sets the start km to 5000. A higher km (7000) leaves it at 5000; a lower one
    // (4000) pulls it down to 4000, in the window and in field 11 of the file.
    f.type("EditKmStand", QStringLiteral("5000"));
    f.trigger("ToolSave");
    QCOMPARE(f.window.fieldText(StartKm), QStringLiteral("5000"));
    f.type("EditKmStand", QStringLiteral("7000"));
    f.trigger("ToolSave");
    QCOMPARE(f.window.fieldText(StartKm), QStringLiteral("5000"));
    f.type("EditKmStand", QStringLiteral("4000"));
    f.trigger("ToolSave");
    QCOMPARE(f.window.fieldText(StartKm), QStringLiteral("4000"));
    QCOMPARE(f.fileLines().value(0).split(u';').value(11), QStringLiteral("4000"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::newNumbersFollowLastLine_data()
{
    QTest::addColumn<int>("deleteIndex");
    QTest::addColumn<QString>("expectedNumbers");
    // Deleting the last vehicle (A-3) leaves 1,2, and the new vehicle gets 3. Deleting the middle
    // one leaves 1,3, and the new one gets 4: one more than the number on the last line, not the
    // first gap.
    QTest::newRow("last vehicle deleted: its number is free again") << 2 << "1,2,3";
    QTest::newRow("middle vehicle deleted: gap stays") << 1 << "1,3,4";
}

void TestVehicleWindow::newNumbersFollowLastLine()
{
    QFETCH(int, deleteIndex);
    QFETCH(QString, expectedNumbers);
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1), vehicleLine(QStringLiteral("A-2"), 2),
               vehicleLine(QStringLiteral("A-3"), 3)});
    // deleteIndex is how many steps forward from the first vehicle, so it is also the index of the
    // vehicle being deleted.
    for (int i = 0; i < deleteIndex; ++i)
        f.trigger("ToolForward");
    // The deletion asks first; Yes lets it go ahead.
    f.env.prompts.expectMessage(MessageKind::Warning,
                                QStringLiteral("Fahrzeug wirklich löschen? Auf Buchungsdaten kann "
                                               "nicht mehr zugegriffen werden!"),
                                Answer::Yes);
    f.trigger("ToolDelete");
    // After a deletion the window shows the first vehicle.
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("A-1"));
    f.trigger("ToolNew");
    // A new vehicle gets the placeholder plate "N-EU 111" and is in the file at once, which is why
    // the file then holds three lines.
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("N-EU 111"));
    QStringList numbers;
    for (const QString& line : f.fileLines())
        numbers << line.split(u';').value(9);
    QCOMPARE(numbers.join(u','), expectedNumbers);
    // The new vehicle is appended, so it sits at index 2 after one of the three was deleted.
    QCOMPARE(f.vehicles.currentIndex(), 2);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::newRefusesEleventhVehicle()
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << vehicleLine(QStringLiteral("K-%1").arg(i), i);
    // Ten vehicles are the limit; "new" then only shows a plain message and leaves the file byte
    // for byte as it was.
    Fixture f(lines);
    const QByteArray before = f.env.readData(QStringLiteral("Kfz.csv"));
    f.env.prompts.expectMessage(MessageKind::Plain,
                                QStringLiteral("Limit von 10 Fahrzeugen erreicht. "));
    f.trigger("ActionDatenNeu");
    QCOMPARE(f.env.readData(QStringLiteral("Kfz.csv")), before);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::deleteRetiresBookingFiles()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1), vehicleLine(QStringLiteral("A-2"), 12)});
    // The vehicle to delete has number 12. The files are chosen to test the name match: another
    // year, upper case, numbers 1 and 112, a tyre file, and an Old_ target that already exists.
    for (const char* name :
         {"Buch2023Kfz12.csv", "BUCH2024KFZ12.CSV", "Buch2024Kfz1.csv", "Buch2024Kfz112.csv",
          "Reifen12.csv", "Old_Buch2022Kfz12.csv", "Buch2022Kfz12.csv"})
        f.env.writeData(QLatin1String(name), "x");
    f.trigger("ToolLast");
    f.env.prompts.expectMessage(MessageKind::Warning,
                                QStringLiteral("Fahrzeug wirklich löschen? Auf Buchungsdaten kann "
                                               "nicht mehr zugegriffen werden!"),
                                Answer::No);
    // The first answer is No, so nothing is deleted and both lines stay.
    f.trigger("ToolDelete");
    QCOMPARE(f.fileLines().size(), 2);
    f.env.prompts.expectMessage(MessageKind::Warning,
                                QStringLiteral("Fahrzeug wirklich löschen? Auf Buchungsdaten kann "
                                               "nicht mehr zugegriffen werden!"),
                                Answer::Yes);
    f.trigger("ToolDelete");
    QDir dir(f.env.context.paths.dataDir);
    QStringList names = dir.entryList(QDir::Files, QDir::Name);
    // QDir::Name sorts case-sensitively, so Old_BUCH... comes before Old_Buch.... Booking files of
    // vehicle 12 got the Old_ prefix in any letter case. Buch2022Kfz12.csv stays, because
    // Old_Buch2022Kfz12.csv was already there. Files of vehicles 1 and 112, and Reifen12.csv, are
    // not touched.
    QCOMPARE(names, QStringList({"Buch2022Kfz12.csv", "Buch2024Kfz1.csv", "Buch2024Kfz112.csv",
                                 "Kfz.csv", "Old_BUCH2024KFZ12.CSV", "Old_Buch2022Kfz12.csv",
                                 "Old_Buch2023Kfz12.csv", "Reifen12.csv"}));
    QCOMPARE(f.fileLines(), QStringList{vehicleLine(QStringLiteral("A-1"), 1)});
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::deletingOnlyVehicleCreatesFreshOne()
{
    // Deleting the only vehicle, number 7, leaves a new vehicle numbered 8 (7 + 1). It has the
    // placeholder plate and km 0 in fields 7 and 11, and it is written to the file at once.
    Fixture f({vehicleLine(QStringLiteral("A-7"), 7)});
    f.env.prompts.expectMessage(MessageKind::Warning,
                                QStringLiteral("Fahrzeug wirklich löschen? Auf Buchungsdaten kann "
                                               "nicht mehr zugegriffen werden!"),
                                Answer::Yes);
    f.trigger("ToolDelete");
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("N-EU 111"));
    QCOMPARE(f.edit("EditKfzNr")->text(), QStringLiteral("8"));
    QCOMPARE(f.fileLines(), QStringList{QStringLiteral("N-EU 111;;;;;;;0;;8;;0;;;;;;;")});
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::steppingAsksToSaveUntilSaved()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1), vehicleLine(QStringLiteral("A-2"), 2)});
    f.type("EditHersteller", QStringLiteral("Opel"));
    QVERIFY(f.vehicles.edited());
    // No moves on without saving and shows A-2 as stored (maker VW). The edited mark is still set,
    // though, so the next step asks again.
    f.env.prompts.expectMessage(MessageKind::Confirmation,
                                QStringLiteral("Geänderte Daten speichern?"), Answer::No);
    f.trigger("ToolForward");
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("A-2"));
    QCOMPARE(f.edit("EditHersteller")->text(), QStringLiteral("VW"));
    f.env.prompts.expectMessage(MessageKind::Confirmation,
                                QStringLiteral("Geänderte Daten speichern?"), Answer::Yes);
    // Yes saves and then steps. ToolLast after that asks nothing, because no further expectation
    // is registered.
    f.trigger("ToolFirst");
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("A-1"));
    f.trigger("ToolLast");
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("A-2"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::steppingAtEndsShowsMessages()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1), vehicleLine(QStringLiteral("A-2"), 2)});
    // The message title is expected as the program's own window title.
    f.env.prompts.expectMessage(MessageKind::Information, QStringLiteral("Erster Datensatz"),
                                Answer::Ok, QStringLiteral("Tarvolo"));
    // Stepping back from the first vehicle only shows the message and does not move.
    f.trigger("ToolBack");
    f.trigger("ToolLast");
    // setText rather than typing, so the model is not marked edited and no save question comes
    // before the end message.
    f.edit("EditKennzeichen")->setText(QStringLiteral("typed but not saved"));
    f.env.prompts.expectMessage(MessageKind::Information, QStringLiteral("Letzter Datensatz!"),
                                Answer::Ok, QStringLiteral("Tarvolo"));
    f.trigger("ToolForward");
    // After the end message the plate shows the stored A-2 again; the untyped text is gone.
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("A-2"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::choiceFieldsDoNotMarkChanged()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1), vehicleLine(QStringLiteral("A-2"), 2)});
    auto* combo = f.window.findChild<QComboBox*>(QStringLiteral("ComboAbgasnorm"));
    combo->lineEdit()->selectAll();
    // Text in the emission norm combo and in the displacement field does not set the edited mark,
    // so stepping away asks nothing.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("Euro 6"));
    QTest::keyClicks(f.edit("MaskEditHubraum"), QStringLiteral("9"));
    QVERIFY(!f.vehicles.edited());
    f.trigger("ToolForward");
    f.trigger("ToolFirst");
    // Coming back shows the stored "Euro 5", so the combo text was not kept without a save.
    QCOMPARE(combo->currentText(), QStringLiteral("Euro 5"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::choiceFieldsAreNamedByTheirCaptions()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    const QList<std::pair<const char*, QString>> captions = {{"ComboAbgasnorm", "Abgasnorm"},
                                                             {"ComboFuel", "Kraftstoffart"},
                                                             {"ComboPlakette", "Plakette"}};
    for (const auto& [name, caption] : captions) {
        auto* box = f.window.findChild<QComboBox*>(QLatin1String(name));
        // Each combo must show a value, so the name check runs on a filled box.
        QVERIFY(!box->currentText().isEmpty());
        QCOMPARE(spokenName(box), caption);
    }
}

void TestVehicleWindow::editsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("caption");
    const std::pair<const char*, const char*> edits[] = {
        {"EditKfzNr", "Fahrzeugnr."},
        {"EditKennzeichen", "Amtl. Kennzeichen"},
        {"EditMonat", "Erstzulassung Monat"},
        {"EditJahr", "Jahr"},
        {"EditSchlNr21", "Schlüsselnummer 2.1"},
        {"EditSchlNr22", "Schlüsselnummer 2.2"},
        {"EditHersteller", "Hersteller"},
        {"EditTyp", "Typ"},
        {"MaskEditHubraum", "Hubraum ccm"},
        {"EditKW", "Leistung KW"},
        {"EditPS", "PS"},
        {"EditCO2", "CO2 Emission g/Km"},
        {"EditHU", "Nächste HU"},
        {"EditKmStand", "Aktueller Kmstand"},
        {"EditWartung", "Nächste Wartung bei Km"},
        {"EditStartKm", "Start-Kmstand"},
    };
    // Rows are named after the objectName, so a failure points at the box.
    for (const auto& [name, caption] : edits)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
}

// Every box is announced by the caption beside it; the second box of a row by
// its own caption, and the hidden start km by the name it has in the file.
void TestVehicleWindow::editsAreNamedByTheirCaptions()
{
    QFETCH(QString, objectName);
    QFETCH(QString, caption);
    Fixture f;
    auto* box = f.window.findChild<QLineEdit*>(objectName);
    // A missing box fails here instead of crashing on the null pointer below.
    QVERIFY(box);
    QCOMPARE(spokenName(box), caption);
}

// Tab goes down the form as it stands on screen, the second box of a row
// before the next row; Shift+Tab goes back the same way.
void TestVehicleWindow::tabVisitsTheFieldsInScreenOrder()
{
    Fixture f;
    // Tab only moves focus in a shown, active window; QTRY_VERIFY polls until activation arrives.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.activateWindow();
    QTRY_VERIFY(f.window.isActiveWindow());
    const QStringList chain = {
        "EditKfzNr",    "EditKennzeichen", "EditMonat",  "EditJahr",        "EditSchlNr21",
        "EditSchlNr22", "EditHersteller",  "EditTyp",    "MaskEditHubraum", "EditKW",
        "EditPS",       "ComboAbgasnorm",  "EditCO2",    "ComboFuel",       "ComboPlakette",
        "EditHU",       "EditKmStand",     "EditWartung"};
    // An editable combo gives its inner line edit the focus, so the parent combo's name is
    // reported to match the chain.
    const auto focusName = [] {
        QWidget* focus = QApplication::focusWidget();
        if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        return focus ? focus->objectName() : QString();
    };
    f.edit("EditKfzNr")->setFocus();
    // Focus starts on chain[0], so forward Tab is checked from index 1 to the end. The Shift+Tab
    // loop below then goes from the second to last entry back to index 0.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), chain[i]);
    }
    for (qsizetype i = chain.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), chain[i]);
    }
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::powerConversionOnFocus_data()
{
    QTest::addColumn<QString>("kw");
    QTest::addColumn<QString>("ps");
    QTest::addColumn<bool>("enterKw");
    QTest::addColumn<QString>("expected");
    // The expected values match whole-number rounding at 1 PS = 0.7355 kW: 100 PS gives 73.55, so
    // 74 kW; 75 kW gives about 101.97, so 102 PS; 110 kW gives about 149.6, so 150 PS.
    QTest::newRow("100 PS into kW") << ""
                                    << "100" << true << "74";
    QTest::newRow("150 PS overwrites a typed kW") << "90"
                                                  << "150" << true << "110";
    QTest::newRow("75 kW into PS") << "75"
                                   << "" << false << "102";
    QTest::newRow("110 kW into PS") << "110"
                                    << "" << false << "150";
    QTest::newRow("0 kW gives 0 PS") << "0"
                                     << "" << false << "0";
    // An empty source leaves the target as it was, here 55 PS.
    QTest::newRow("blank source keeps target") << ""
                                               << "55" << false << "55";
}

void TestVehicleWindow::powerConversionOnFocus()
{
    QFETCH(QString, kw);
    QFETCH(QString, ps);
    QFETCH(bool, enterKw);
    QFETCH(QString, expected);
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.edit("EditKW")->setText(kw);
    f.edit("EditPS")->setText(ps);
    // Focus goes somewhere else first, so the setFocus below is a real focus change into the
    // target.
    f.edit("EditKennzeichen")->setFocus();
    // enterKw means focus enters the kW box, so kW is computed from PS; otherwise PS is computed
    // from kW.
    QLineEdit* target = f.edit(enterKw ? "EditKW" : "EditPS");
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(target->text(), expected);
    // The converted value does not set the edited mark.
    QVERIFY(!f.vehicles.edited());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::powerConversionRejectsText()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.edit("EditPS")->setText(QStringLiteral("viel"));
    f.edit("EditKW")->setText(QStringLiteral("80"));
    // The PS text cannot be read as a number, so entering kW shows this error and leaves kW at 80.
    // A mouse focus reason triggers the conversion as well.
    f.env.prompts.expectMessage(MessageKind::Error,
                                QStringLiteral("'viel' ist kein gültiger Gleitkommawert"));
    f.edit("EditKW")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(f.edit("EditKW")->text(), QStringLiteral("80"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::powerConversionFollowsTheUsersMove_data()
{
    QTest::addColumn<QString>("move");
    // Four ways of reaching the kW box: Tab from the displacement and Shift+Tab from PS, as in the
    // Tab chain; Enter in Typ, as in the Enter chain; and a mouse click.
    QTest::newRow("Tab from the displacement") << "Tab";
    QTest::newRow("Shift+Tab from PS") << "Shift+Tab";
    QTest::newRow("Enter in Typ") << "Enter";
    QTest::newRow("mouse click") << "mouse";
}

void TestVehicleWindow::powerConversionFollowsTheUsersMove()
{
    QFETCH(QString, move);
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.activateWindow();
    QTRY_VERIFY(f.window.isActiveWindow());
    QLineEdit* kw = f.edit("EditKW");
    kw->setText(QStringLiteral("90"));
    f.edit("EditPS")->setText(QStringLiteral("150"));
    if (move == QLatin1String("Tab")) {
        f.edit("MaskEditHubraum")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (move == QLatin1String("Shift+Tab")) {
        f.edit("EditPS")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (move == QLatin1String("Enter")) {
        f.edit("EditTyp")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        f.edit("EditKennzeichen")->setFocus();
        QTest::mouseClick(kw, Qt::LeftButton);
    }
    QCOMPARE(QApplication::focusWidget(), kw);
    // In each case 150 PS overwrites the 90 that was set in kW.
    QCOMPARE(kw->text(), QStringLiteral("110"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::powerKeptWhenFocusComesBack_data()
{
    QTest::addColumn<QString>("interruption");
    QTest::newRow("menu Daten opened and closed") << "menu";
    QTest::newRow("modal window opened and closed") << "modal";
    QTest::newRow("another window activated, then this one") << "activation";
}

// The user types 150 PS; whatever takes the focus away for a moment, the
// typed value is what stays and what is saved.
void TestVehicleWindow::powerKeptWhenFocusComesBack()
{
    QFETCH(QString, interruption);
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.activateWindow();
    QTRY_VERIFY(f.window.isActiveWindow());
    QLineEdit* ps = f.edit("EditPS");
    f.edit("EditKW")->setFocus();
    // The first entry into PS converts the vehicle's stored kW value and shows 105.
    QTest::keyClick(f.edit("EditKW"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ps);
    QCOMPARE(ps->text(), QStringLiteral("105"));
    f.type("EditPS", QStringLiteral("150"));
    if (interruption == QLatin1String("menu")) {
        // The first menu bar entry is "Daten".
        QMenu* daten = f.window.menuBar()->actions().first()->menu();
        daten->popup(f.window.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(daten->isVisible());
        daten->close();
        QTRY_VERIFY(!daten->isVisible());
    } else {
        // With "modal" the dialog is modal over the vehicle window; otherwise it is a separate
        // top-level window whose activation takes focus away.
        QDialog other(interruption == QLatin1String("modal") ? &f.window : nullptr);
        other.setModal(interruption == QLatin1String("modal"));
        auto* box = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        // Waiting until the other box has focus makes sure the vehicle window really lost focus
        // before it gets it back.
        QTRY_VERIFY(box->hasFocus());
        other.close();
        f.window.activateWindow();
    }
    QTRY_COMPARE(QApplication::focusWidget(), ps);
    // When focus comes back the conversion does not run again; the typed 150 stays.
    QCOMPARE(ps->text(), QStringLiteral("150"));
    f.trigger("ToolSave");
    // Field 16 of the line holds PS.
    QCOMPARE(f.fileLines().value(0).split(u';').value(16), QStringLiteral("150"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::kmTextThatIsNoNumberStopsSave()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    const QByteArray before = f.env.readData(QStringLiteral("Kfz.csv"));
    f.type("EditKmStand", QStringLiteral("12,5 km"));
    // The message names only "12,5", without " km". Saving stops, the file is unchanged and the
    // edited mark stays.
    f.env.prompts.expectMessage(MessageKind::Error,
                                QStringLiteral("''12,5'' ist kein gültiger Integer-Wert"));
    f.trigger("ToolSave");
    QCOMPARE(f.env.readData(QStringLiteral("Kfz.csv")), before);
    QVERIFY(f.vehicles.edited());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::semicolonIsRefused()
{
    Fixture f;
    f.type("EditKennzeichen", QStringLiteral("A;B"));
    // Semicolons are the field separator, so the plate box drops them as they are typed.
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("AB"));
    auto* fuel = f.window.findChild<QComboBox*>(QStringLiteral("ComboFuel"));
    QTest::keyClicks(fuel->lineEdit(), QStringLiteral("Gas;Benzin"));
    // The fuel combo's editable text drops them in the same way.
    QCOMPARE(fuel->currentText(), QStringLiteral("GasBenzin"));
    f.trigger("ToolSave");
    // 18 semicolons mean exactly 19 fields, so no typed text split a field.
    QCOMPARE(f.fileLines().value(0).count(u';'), 18);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::enterMovesFocus()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.activateWindow();
    // Enter skips the number, the displacement and the fuel combo, which Tab visits. After the
    // service km it wraps around to the plate.
    const QStringList chain = {
        "EditKennzeichen", "EditMonat",      "EditJahr",    "EditSchlNr21",
        "EditSchlNr22",    "EditHersteller", "EditTyp",     "EditKW",
        "EditPS",          "ComboAbgasnorm", "EditCO2",     "EditHU",
        "ComboPlakette",   "EditKmStand",    "EditWartung", "EditKennzeichen"};
    f.edit("EditKennzeichen")->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* focus = QApplication::focusWidget();
        // Like the Tab test, the focused inner line edit of a combo is reported as the combo.
        if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), chain[i]);
    }
    f.window.findChild<QComboBox*>(QStringLiteral("ComboFuel"))->setFocus();
    // Enter in the fuel combo jumps to the current km. The combo is not in the chain above, so it
    // is checked separately.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("EditKmStand"));
}

void TestVehicleWindow::serviceColour()
{
    // With current and start km both 9500, the service km stored by vehicleLine shows in red.
    Fixture f(
        {vehicleLine(QStringLiteral("A-1"), 1,
                     {{AktuellerKm, QStringLiteral("9500")}, {StartKm, QStringLiteral("9500")}})});
    QCOMPARE(f.edit("EditWartung")->palette().color(QPalette::Text), QColor(Qt::red));
    // "12.000" uses a dot as the thousands separator; once saved, the red colour goes away.
    f.type("EditWartung", QStringLiteral("12.000"));
    f.trigger("ToolSave");
    QVERIFY(f.edit("EditWartung")->palette().color(QPalette::Text) != QColor(Qt::red));
    // An empty service km is saved as an empty field 8 but shown as 0 afterwards.
    f.edit("EditWartung")->clear();
    f.trigger("ToolSave");
    QCOMPARE(f.fileLines().value(0).split(u';').value(8), QString());
    QCOMPARE(f.edit("EditWartung")->text(), QStringLiteral("0"));
    QVERIFY_PROMPTS(f.env.prompts);
}

// Typing reaches the model; what the model changes from elsewhere (a raised
// km, as from the bookings) is shown, the service colour with it.
void TestVehicleWindow::showsAndEditsTheModel()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    QVERIFY(f.edit("EditWartung")->palette().color(QPalette::Text) != QColor(Qt::red));
    f.type("EditHersteller", QStringLiteral("Opel"));
    // shown() is the model's current record, and it already holds the typed maker before any save.
    QCOMPARE(f.vehicles.shown()[Hersteller], QStringLiteral("Opel"));
    QVERIFY(f.vehicles.edited());
    // Index 5 of the fuel list is "Elektro", following the order checked in
    // fuelListOffersEveryEnergy.
    f.window.findChild<QComboBox*>(QStringLiteral("ComboFuel"))->setCurrentIndex(5);
    QCOMPARE(f.vehicles.shown()[Kraftstoff], QStringLiteral("Elektro"));

    // raiseMileage for vehicle number "1" writes the file. The window shows the new km and turns
    // the service field red.
    QVERIFY(f.vehicles.raiseMileage(QStringLiteral("1"), 9500).written());
    QCOMPARE(f.edit("EditKmStand")->text(), QStringLiteral("9500"));
    QCOMPARE(f.edit("EditWartung")->palette().color(QPalette::Text), QColor(Qt::red));
    // The same write also stores the maker and fuel still pending from typing, and clears the
    // edited mark.
    QCOMPARE(f.fileLines().value(0).split(u';').value(3), QStringLiteral("Opel"));
    QCOMPARE(f.fileLines().value(0).split(u';').value(17), QStringLiteral("Elektro"));
    QVERIFY(!f.vehicles.edited());
    QVERIFY_PROMPTS(f.env.prompts);
}

// The fuels of electric, gas, plug-in hybrid and bi-fuel cars follow today's entries;
// one picked from the list is saved like any other.
void TestVehicleWindow::fuelListOffersEveryEnergy()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    auto* fuel = f.window.findChild<QComboBox*>(QStringLiteral("ComboFuel"));
    QStringList entries;
    for (int i = 0; i < fuel->count(); ++i)
        entries << fuel->itemText(i);
    // Twelve entries in this order; the file stores the entry's text, not its index.
    QCOMPARE(entries,
             (QStringList{"Benzin", "Super E5", "Super E10", "Diesel", "Autogas", "Elektro",
                          "Erdgas (CNG)", "Wasserstoff", "Plug-in-Hybrid Benzin",
                          "Plug-in-Hybrid Diesel", "Benzin/Autogas", "Benzin/Erdgas (CNG)"}));
    // The combo is editable, so a fuel that is not in the list can be typed as well.
    QVERIFY(fuel->isEditable());
    fuel->setCurrentIndex(fuel->findText(QStringLiteral("Plug-in-Hybrid Diesel")));
    f.trigger("ToolSave");
    // Field 17 holds the fuel.
    QCOMPARE(f.fileLines().value(0).split(u';').value(17), QStringLiteral("Plug-in-Hybrid Diesel"));
    fuel->setCurrentIndex(fuel->findText(QStringLiteral("Benzin/Erdgas (CNG)")));
    f.trigger("ToolSave");
    QCOMPARE(f.fileLines().value(0).split(u';').value(17), QStringLiteral("Benzin/Erdgas (CNG)"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::typingReachesTheModel_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("marksChanged");
    // The field goes into the data column as an int, and the row is named by the objectName.
    const auto row = [](const char* name, VehicleField field, const char* typed, bool marks) {
        QTest::newRow(name) << QString::fromLatin1(name) << int(field) << QString::fromUtf8(typed)
                            << marks;
    };
    row("EditKennzeichen", Kennzeichen, "B-OK 77", true);
    row("EditMonat", ErstzulMonat, "11", true);
    row("EditJahr", ErstzulJahr, "2019", true);
    row("EditSchlNr21", SchlNr21, "0005", true);
    row("EditSchlNr22", SchlNr22, "BKV", true);
    row("EditHersteller", Hersteller, "Skoda", true);
    row("EditTyp", Typ, "Octavia", true);
    // The displacement box and the three combos change the model without setting the edited mark.
    row("MaskEditHubraum", Hubraum, "1968", false);
    row("EditKW", LeistungKW, "110", true);
    row("EditPS", LeistungPS, "150", true);
    row("ComboAbgasnorm", Abgasnorm, "Euro 6", false);
    row("EditCO2", CO2Emission, "131", true);
    row("ComboFuel", Kraftstoff, "Super E10", false);
    row("ComboPlakette", Plakette, "Gelb", false);
    row("EditHU", NaechsteHU, "07/2027", true);
    row("EditKmStand", AktuellerKm, "43460", true);
    row("EditWartung", WartungKm, "60000", true);
}

// Whatever is typed into a box is the model's vehicle at once; typing into a
// text box marks it changed, a choice or the displacement does not.
void TestVehicleWindow::typingReachesTheModel()
{
    QFETCH(QString, objectName);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(bool, marksChanged);
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    QWidget* box = f.window.findChild<QWidget*>(objectName);
    QVERIFY(box);
    QLineEdit* typing = qobject_cast<QLineEdit*>(box);
    // A combo takes keys in its inner line edit, so that is where the keys go.
    if (auto* choice = qobject_cast<QComboBox*>(box))
        typing = choice->lineEdit();
    QVERIFY(typing);
    typing->selectAll();
    QTest::keyClicks(typing, typed);
    QCOMPARE(f.vehicles.shown()[VehicleField(field)], typed);
    // fieldText reads the same value back from the window.
    QCOMPARE(f.window.fieldText(VehicleField(field)), typed);
    QCOMPARE(f.vehicles.edited(), marksChanged);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::readOnlyModeWritesNothing()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    const QByteArray before = f.env.readData(QStringLiteral("Kfz.csv"));
    f.vehicles.setReadOnly(true);
    // In read-only mode the toolbar's new, save and delete and the booking entry are disabled. The
    // Daten menu entries stay enabled and answer with a warning.
    for (const char* name : {"ToolNew", "ToolSave", "ToolDelete", "ActionBuchenNeu"})
        QVERIFY2(!f.window.action(QLatin1String(name))->isEnabled(), name);
    // Typing is still possible; only writing is refused.
    f.type("EditHersteller", QStringLiteral("Opel"));
    f.env.prompts.expectMessage(
        MessageKind::Warning,
        QStringLiteral("Datei in Verwendung. Bitte warten oder Datei freigeben!"));
    f.trigger("ActionDatenSpeichern");
    f.env.prompts.expectMessage(
        MessageKind::Warning,
        QStringLiteral("Datei in Verwendung. Bitte warten oder Datei freigeben!"));
    f.trigger("ActionDatenNeu");
    // saveVehicle refuses without showing a message, since none is expected here.
    QVERIFY(!f.window.saveVehicle());
    QCOMPARE(f.env.readData(QStringLiteral("Kfz.csv")), before);
    f.vehicles.setReadOnly(false);
    // Leaving read-only mode enables the tools again.
    QVERIFY(f.window.action(QStringLiteral("ToolSave"))->isEnabled());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::exitAsksBeforeClosing_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("savedMaker");
    // answer is an int because it is a plain data column. The first row's Answer::Ok is never
    // used, since no question is expected when nothing was typed.
    QTest::newRow("nothing typed: no question") << false << int(Answer::Ok) << "VW";
    QTest::newRow("typed, Yes saves") << true << int(Answer::Yes) << "Opel";
    QTest::newRow("typed, No loses it") << true << int(Answer::No) << "VW";
}

void TestVehicleWindow::exitAsksBeforeClosing()
{
    QFETCH(bool, typed);
    QFETCH(int, answer);
    QFETCH(QString, savedMaker);
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    if (typed) {
        f.type("EditHersteller", QStringLiteral("Opel"));
        f.env.prompts.expectMessage(MessageKind::Confirmation,
                                    QStringLiteral("Daten vor dem Beenden speichern?"),
                                    Answer(answer));
    }
    f.trigger("ActionBeenden");
    // The window closes on each answer that is not Cancel.
    QVERIFY(!f.window.isVisible());
    // Field 3 holds the maker: the typed "Opel" only after Yes.
    QCOMPARE(f.fileLines().value(0).split(u';').value(3), savedMaker);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::garbageFileLoads()
{
    TestEnv env;
    // The explicit length 11 keeps the embedded zero bytes, which the C-string constructor would
    // cut off.
    QByteArray garbage("\x00\x01\xff\xfe;;\r\n\r\n\r\n", 11);
    garbage += QByteArray(999, ';') + "\r\nM-\xC4\xD6 1;03\nlast line without end";
    env.writeData(QStringLiteral("Kfz.csv"), garbage);
    VehicleModel vehicles(env.context.paths.dataDir);
    VehicleWindow window(env.context, vehicles);
    vehicles.startRun();
    window.loadVehicles();
    // The damaged file loads without failing, and six vehicles are counted. The last line has no
    // line end and still becomes a vehicle.
    QCOMPARE(vehicles.count(), 6);
    window.lastVehicle();
    QCOMPARE(window.fieldText(Kennzeichen), QStringLiteral("last line without end"));
    window.previousVehicle();
    QCOMPARE(window.fieldText(Kennzeichen), QStringLiteral("M-ÄÖ 1"));

    // The rewritten file starts with a UTF-8 byte-order mark.
    env.writeData(QStringLiteral("Kfz.csv"), "\xEF\xBB\xBFM-\xC3\x9C 5;04\r\n");
    window.firstVehicle();
    // Stepping to the first vehicle shows the rewritten content, so a step reads the file again,
    // and with the mark the text is taken as UTF-8.
    QCOMPARE(window.fieldText(Kennzeichen), QStringLiteral("M-Ü 5"));
    QVERIFY_PROMPTS(env.prompts);
}

void TestVehicleWindow::helpShowsTopic70()
{
    Fixture f;
    f.window.show();
    f.window.activateWindow();
    // F1 only reaches the action's shortcut in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.trigger("ActionHilfeInhalt");
    QTest::keyClick(f.edit("EditKennzeichen"), Qt::Key_F1);
    // The menu entry and the F1 key each request help topic 70.
    QCOMPARE(f.env.prompts.helpTopics, QList<int>({70, 70}));
    QCOMPARE(f.window.action("ActionHilfeInhalt")->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestVehicleWindow::cancelKeepsVehicleAndTyping_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("question");
    // The four steps share one question; exit has its own.
    for (const char* step : {"ToolFirst", "ToolBack", "ToolForward", "ToolLast"})
        QTest::newRow(step) << step << "Geänderte Daten speichern?";
    QTest::newRow("Beenden") << "ActionBeenden"
                             << "Daten vor dem Beenden speichern?";
}

// Abbrechen (or Esc) to a question about typed data: nothing is saved, nothing
// is thrown away, the window stays with the vehicle it showed.
void TestVehicleWindow::cancelKeepsVehicleAndTyping()
{
    QFETCH(QString, command);
    QFETCH(QString, question);
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1), vehicleLine(QStringLiteral("A-2"), 2),
               vehicleLine(QStringLiteral("A-3"), 3)});
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // From the middle vehicle each of the four steps would move, so a kept A-2 shows that the step
    // really stopped.
    f.trigger("ToolForward");
    const QByteArray before = f.env.readData(QStringLiteral("Kfz.csv"));
    f.type("EditHersteller", QStringLiteral("Opel"));
    f.env.prompts.expectMessage(MessageKind::Confirmation, question, Answer::Cancel);
    f.trigger(qPrintable(command));
    // The question offers Yes, No and Cancel; Cancel is what the test answers.
    QCOMPARE(f.env.prompts.lastButtons, MessageButtons::YesNoCancel);
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("A-2"));
    QCOMPARE(f.edit("EditHersteller")->text(), QStringLiteral("Opel"));
    QVERIFY(f.vehicles.edited());
    QCOMPARE(f.env.readData(QStringLiteral("Kfz.csv")), before);
    // Asked again, Yes saves what was kept.
    f.env.prompts.expectMessage(MessageKind::Confirmation, question, Answer::Yes);
    f.trigger(qPrintable(command));
    QCOMPARE(f.fileLines().value(1).split(u';').value(3), QStringLiteral("Opel"));
    QVERIFY_PROMPTS(f.env.prompts);
}

// The menus open with F10 and Alt+letter; the common commands have their keys.
void TestVehicleWindow::unreadableKmStopsTheStep_data()
{
    QTest::addColumn<QString>("command");
    for (const char* step : {"ToolFirst", "ToolBack", "ToolForward", "ToolLast"})
        QTest::newRow(step) << step;
}

// Yes to saving before a step, with a km text that is no number: the message,
// and the window stays with the vehicle and its typing, as after Abbrechen.
void TestVehicleWindow::unreadableKmStopsTheStep()
{
    QFETCH(QString, command);
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1), vehicleLine(QStringLiteral("A-2"), 2),
               vehicleLine(QStringLiteral("A-3"), 3)});
    f.trigger("ToolForward");
    const QByteArray before = f.env.readData(QStringLiteral("Kfz.csv"));
    f.type("EditKmStand", QStringLiteral("12,5 km"));
    // Yes comes first and then the error, in this order, because saving before the step fails on
    // the km text.
    f.env.prompts.expectMessage(MessageKind::Confirmation,
                                QStringLiteral("Geänderte Daten speichern?"), Answer::Yes);
    f.env.prompts.expectMessage(MessageKind::Error,
                                QStringLiteral("''12,5'' ist kein gültiger Integer-Wert"));
    f.trigger(qPrintable(command));
    QCOMPARE(f.edit("EditKennzeichen")->text(), QStringLiteral("A-2"));
    QCOMPARE(f.edit("EditKmStand")->text(), QStringLiteral("12,5 km"));
    // The model also stays on index 1, not just the window's fields.
    QCOMPARE(f.vehicles.currentIndex(), 1);
    QCOMPARE(f.env.readData(QStringLiteral("Kfz.csv")), before);
    QVERIFY_PROMPTS(f.env.prompts);
}

// "Buchen" > "Neu" opens the booking window, which the application wires: the
// vehicle window alone leaves it disabled.
void TestVehicleWindow::entriesWiredLaterStayDisabled()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    // The save tool is enabled in the same window, so the disabled entry is not a general
    // read-only state.
    QVERIFY(!f.window.action(QStringLiteral("ActionBuchenNeu"))->isEnabled());
    QVERIFY(f.window.action(QStringLiteral("ToolSave"))->isEnabled());
}

void TestVehicleWindow::menusByKeyboard()
{
    Fixture f({vehicleLine(QStringLiteral("A-1"), 1)});
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QStringList titles;
    for (const QAction* title : f.window.menuBar()->actions())
        titles << title->text();
    // The "&" marks the Alt letter of each menu.
    QCOMPARE(titles, (QStringList{"&Daten", "&Buchen", "&Auswertung", "&Extras", "&Hilfe"}));
    const std::pair<const char*, QKeySequence> keys[] = {
        {"ActionDatenNeu", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"ActionDatenSpeichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"ActionDatenDrucken", QKeySequence(Qt::CTRL | Qt::Key_P)}};
    for (const auto& [name, key] : keys)
        QCOMPARE(f.window.action(QLatin1String(name))->shortcut(), key);

    QLineEdit* maker = f.edit("EditHersteller");
    maker->setFocus();
    // F10 opens the first menu, "Daten", as the active popup; Escape closes it again.
    QTest::keyClick(maker, Qt::Key_F10);
    QMenu* daten = f.window.menuBar()->actions().first()->menu();
    QTRY_COMPARE(QApplication::activePopupWidget(), daten);
    QTest::keyClick(daten, Qt::Key_Escape);
    QTRY_VERIFY(!daten->isVisible());

    // Alt+H, then I: "Hilfe" > "Inhalt".
    QTest::keyClick(maker, Qt::Key_H, Qt::AltModifier);
    QMenu* hilfe = f.window.menuBar()->actions().last()->menu();
    QTRY_COMPARE(QApplication::activePopupWidget(), hilfe);
    QTest::keyClick(hilfe, Qt::Key_I);
    QTRY_COMPARE(f.env.prompts.helpTopics, QList<int>{70});

    // Ctrl+S saves what was typed.
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.type("EditHersteller", QStringLiteral("Opel"));
    QTest::keyClick(maker, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S saves the typed maker and clears the edited mark.
    QCOMPARE(f.fileLines().value(0).split(u';').value(3), QStringLiteral("Opel"));
    QVERIFY(!f.vehicles.edited());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleWindow::actionMembersCarryTheirObjectNames_data()
{
    QTest::addColumn<ActionMember>("member");
    QTest::addColumn<QString>("objectName");
    // Each row carries a pointer to a VehicleWindowActions member and the objectName that member's
    // action must have.
    for (const auto& [member, name] : kActionMembers)
        QTest::newRow(name) << member << QString::fromLatin1(name);
}

// The features are wired through the typed members: each is the one action of
// the window that carries its objectName.
void TestVehicleWindow::actionMembersCarryTheirObjectNames()
{
    QFETCH(ActionMember, member);
    QFETCH(QString, objectName);
    Fixture f;
    // ".*" applies the member pointer to the struct returned by actions().
    QAction* act = f.window.actions().*member;
    QVERIFY(act);
    QCOMPARE(act->objectName(), objectName);
    // Exactly one action of the window has this name, and it is the member's action.
    QCOMPARE(f.window.findChildren<QAction*>(objectName), QList<QAction*>{act});
}

// No toolbar button or menu entry is left to be found by its name only.
void TestVehicleWindow::everyNamedActionHasAMember()
{
    Fixture f;
    QStringList named;
    // Unnamed actions and those with the "qt_" prefix are left out; only actions the window named
    // itself count.
    for (const QAction* act : f.window.findChildren<QAction*>())
        if (!act->objectName().isEmpty() && !act->objectName().startsWith(u"qt_"))
            named << act->objectName();
    QStringList members;
    for (const auto& [member, name] : kActionMembers)
        members << QString::fromLatin1(name);
    // Both lists are sorted so that only their contents are compared. A duplicate name on either
    // side would still show up as a difference.
    named.sort();
    members.sort();
    QCOMPARE(named, members);
}

TARVO_TEST_MAIN(TestVehicleWindow)
#include "test_vehicle_window.moc"

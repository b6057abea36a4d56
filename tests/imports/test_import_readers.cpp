/*
 * Tests the import readers through readText, which takes a file's text, an optional format and an
 * optional column mapping and returns an ImportReading: the format it recognised, an error text,
 * the rows read, the source categories with their default targets, a cut-off notice and the
 * vehicle's name and plate. Most checks are data-driven: a slot's _data partner fills a QTest
 * table, and the slot fetches and checks each row. The helpers in the anonymous namespace do three
 * jobs: they turn a row into one pipe-separated text, they declare and check the columns shared by
 * the fill-up tables, and they look up a row's default category target. runImportReadersTests runs
 * the whole class under QTest::qExec.
 */
#include "import_fixtures.h"
#include "imports/category_defaults.h"
#include "store/vehicle_energy.h"
#include "test_suites.h"

#include <QtTest>

// The readers of the other apps' files: recognised by their header, columns
// found by name, cells read in the writer's culture, categories defaulted.
class TestImportReaders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest pairs each slot ending in _data with the slot of the same name and runs that slot
    // once per table row. Slots without such a partner run once.
    void recognisedByHeader_data();
    void recognisedByHeader();
    void notRecognised_data();
    void notRecognised();
    void spritmonitorCostTypes_data();
    void spritmonitorCostTypes();
    void spritmonitorGermanCosts();
    void spritmonitorFuelQuirks();
    void spritmonitorFillUps_data();
    void spritmonitorFillUps();
    void fuelioCategories_data();
    void fuelioCategories();
    void fuelioUnits();
    void fuelioOverflows();
    void fuelioSpreadsheetLog();
    void fuelioFillUps_data();
    void fuelioFillUps();
    void lubeLoggerFillUps_data();
    void lubeLoggerFillUps();
    void lubeLoggerCulture_data();
    void lubeLoggerCulture();
    void lubeLoggerRecordTypes_data();
    void lubeLoggerRecordTypes();
    void spreadsheetMapping();
    void spreadsheetNeedsDateAndAmount();
    void faultyRows_data();
    void faultyRows();
    void moneyReceivedAndPurchase_data();
    void moneyReceivedAndPurchase();
    void mileageColumnNames_data();
    void mileageColumnNames();
    void noMileageColumn_data();
    void noMileageColumn();
    void cutOffInData_data();
    void cutOffInData();
    void cutOffInHeader_data();
    void cutOffInHeader();
    void fuelioVehicle();
    void fuelioSourceIds_data();
    void fuelioSourceIds();
};

// These types are used as QTest table columns and fetched with QFETCH, so they must be known to
// the meta-type system or the table code does not compile.
Q_DECLARE_METATYPE(ImportFormat)
Q_DECLARE_METATYPE(std::optional<EnergyKind>)
Q_DECLARE_METATYPE(ChargingPlace)

namespace {

// One row's reading as a text, for compact comparisons.
QString rowText(const ImportRow& row)
{
    // An absent km or litres value prints as "-" so it can't be mistaken for zero. The amount
    // always gets two decimals, so 39.9 becomes "39.90". The date uses ISO order whatever culture
    // the file was written in.
    QStringList parts{row.date.toString(QStringLiteral("yyyy-MM-dd")),
                      row.km ? QString::number(*row.km) : QStringLiteral("-"),
                      QString::number(row.amount, 'f', 2),
                      row.litres ? QString::number(*row.litres, 'f', 2) : QStringLiteral("-"),
                      row.comment};
    // The pipe separates the five parts, so an expected text reads as
    // "2025-04-12|-|39.90|-|comment".
    return parts.join(u'|');
}

// The columns a fill-up row is checked by: its flags, energy and place, and
// its reading as rowText gives it (the quantity in the energy's unit).
void addFillUpColumns()
{
    // Each fill-up table's newRow must stream its values in exactly this column order, because
    // QTest assigns streamed values to columns by position.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<bool>("previousMissing");
    QTest::addColumn<std::optional<EnergyKind>>("energy");
    QTest::addColumn<bool>("secondTank");
    QTest::addColumn<ChargingPlace>("place");
    QTest::addColumn<QString>("row");
}

// Reads the row's text in `format` and compares its one row with the columns above.
void compareFillUp(ImportFormat format)
{
    QFETCH(QString, text);
    QFETCH(bool, partial);
    QFETCH(bool, previousMissing);
    QFETCH(std::optional<EnergyKind>, energy);
    QFETCH(bool, secondTank);
    QFETCH(ChargingPlace, place);
    QFETCH(QString, row);
    // No format is passed, so the reader has to recognise the file by itself. The format
    // comparison below confirms it chose the expected one.
    const ImportReading reading = readText(text);
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.format, format);
    // Exactly one row is required before front() is used. A failing QCOMPARE returns only from
    // this helper, which is harmless because the calling slots do nothing after the call.
    QCOMPARE(reading.rows.size(), 1);
    const ImportRow& read = reading.rows.front();
    QCOMPARE(read.issue, RowIssue::None);
    QCOMPARE(read.partial, partial);
    QCOMPARE(read.previousMissing, previousMissing);
    QCOMPARE(read.energy, energy);
    QCOMPARE(read.secondTank, secondTank);
    QCOMPARE(read.place, place);
    QCOMPARE(rowText(read), row);
}

// Finds the category whose key the row carries, by a linear search over the reading's categories.
QString targetOf(const ImportReading& reading, const ImportRow& row)
{
    for (const SourceCategory& category : reading.categories)
        if (category.key == row.categoryKey)
            return category.defaultTarget;
    // No matching key gives an empty string, so a check against a real target fails instead of
    // crashing.
    return {};
}

} // namespace

void TestImportReaders::recognisedByHeader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ImportFormat>("format");
    // Fixture files are loaded as bytes and decoded as UTF-8, so German letters in their headers
    // match.
    const auto sample = [](const char* name) { return QString::fromUtf8(fixtureBytes(name)); };
    QTest::newRow("Spritmonitor fuel, German")
        << sample("spritmonitor-tankvorgaenge.csv") << ImportFormat::SpritmonitorFuel;
    // A header line alone, with no data rows, is enough for recognition. This is the longer
    // English layout with its 20 column names.
    QTest::newRow("Spritmonitor fuel, English 20 columns")
        << "Date;Odometer;Trip;Quantity;Total price;Currency;Type;Tires;Roads;Driving style;Fuel;"
           "Note;Consumption;BC-Consumption;BC-Quantity;BC-Speed;Company;Country;Area;Location\n"
        << ImportFormat::SpritmonitorFuel;
    QTest::newRow("Spritmonitor costs, English")
        << sample("spritmonitor-kosten-en.csv") << ImportFormat::SpritmonitorCosts;
    QTest::newRow("Spritmonitor costs, German")
        << "Datum;Km-Stand;Kostenart;Bezeichnung;Kosten;Währung;Bemerkung\n"
        << ImportFormat::SpritmonitorCosts;
    QTest::newRow("Fuelio backup") << sample("vehicle-1-sync.csv") << ImportFormat::Fuelio;
    // The unquoted comma layout with "## " section lines and a vehicle section is still Fuelio.
    QTest::newRow("old Fuelio backup")
        << "## Vehicle,,,,\nName,DistUnit\nGolf,0\n## Log,,,,\n"
           "Data,Odo(km),Fuel(litres),Full,Price(optional)\n2020-01-01,8543.0,40.0,1,60.0\n"
        << ImportFormat::Fuelio;
    // The log header alone, with no "## Log" line before it, still identifies Fuelio.
    QTest::newRow("Fuelio log without its section line")
        << "Data,Odo(km),Fuel(litres),Full,Price(optional)\n2020-01-01,8543,40,1,60\n"
        << ImportFormat::Fuelio;
    QTest::newRow("LubeLogger fuel")
        << sample("lubelogger-gas-de.csv") << ImportFormat::LubeLoggerFuel;
    QTest::newRow("LubeLogger service")
        << sample("lubelogger-service-en.csv") << ImportFormat::LubeLoggerService;
    // Columns prefixed "extrafield_" and a different column order do not stop LubeLogger service
    // recognition.
    QTest::newRow("LubeLogger, early column order with extra fields")
        << "Date,Odometer,Description,Notes,Cost,Tags,extrafield_Garage\n"
        << ImportFormat::LubeLoggerService;
    QTest::newRow("LubeLogger tax")
        << sample("lubelogger-tax-de.csv") << ImportFormat::LubeLoggerTax;
    // The text starts with the UTF-8 byte order mark and ends its header with CRLF. The mark must
    // not stick to the first column name, or "Datum" would not be found.
    QTest::newRow("Tarvolo export")
        << "\xEF\xBB\xBF"
           "Datum;Kmstand;Kostenart;Betrag;Liter;Kommentar;Jahr;BuchungsNr\r\n"
        << ImportFormat::TarvoloExport;
}

void TestImportReaders::recognisedByHeader()
{
    QFETCH(QString, text);
    QFETCH(ImportFormat, format);
    const ImportReading reading = readText(text);
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.format, format);
}

void TestImportReaders::notRecognised_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ImportFormat>("format");
    QTest::addColumn<QString>("error");
    // An empty text gives the empty-file message when the format is left to recognition.
    QTest::newRow("empty") << "" << ImportFormat::Automatic
                           << "Dateiformat nicht erkannt. Die Datei ist leer.";
    // Lines of only spaces and line breaks also count as empty, even with the spreadsheet format
    // chosen.
    QTest::newRow("blank lines") << "\r\n  \r\n"
                                 << ImportFormat::Spreadsheet
                                 << "Dateiformat nicht erkannt. Die Datei ist leer.";
    // The header is close to Spritmonitor costs but lacks "Kosten". The message names that nearest
    // format and the one missing column, rather than a general failure.
    QTest::newRow("near Spritmonitor costs")
        << "Datum;Km-Stand;Kostenart;Währung\n1.1.2025;5;1;EUR\n"
        << ImportFormat::Automatic
        << "Dateiformat nicht erkannt. Für „Spritmonitor Kosten“ fehlt die Spalte „Kosten“.";
    // A header with no known column name at all gets the hint to use the column-mapping
    // spreadsheet import.
    QTest::newRow("no known column")
        << "Name,Wert\n1,2\n"
        << ImportFormat::Automatic
        << "Dateiformat nicht erkannt. Die erste Zeile nennt keine bekannten Spalten. Für eine "
           "andere Tabelle wählen Sie „Tabelle mit Spaltenzuordnung“.";
    // When the user picks a format the file does not match, the message lists the chosen format's
    // required columns that the header lacks.
    QTest::newRow("the wrong format chosen")
        << QString::fromUtf8(fixtureBytes("spritmonitor-kosten-en.csv"))
        << ImportFormat::LubeLoggerFuel
        << "Dateiformat nicht erkannt. Es fehlen die Spalten „Date“, „Odometer“, "
           "„FuelConsumed“, „Cost“.";
    // A Fuelio vehicle section without log or costs sections is refused, naming both absent
    // sections.
    QTest::newRow("Fuelio without log and costs")
        << "\"## Vehicle\"\n\"Name\"\n\"Golf\"\n"
        << ImportFormat::Automatic
        << "Dateiformat nicht erkannt. Es fehlen die Abschnitte „## Log“ und „## Costs“.";
    // A log section without an Odo column is refused with that column named.
    QTest::newRow("Fuelio log without odometer")
        << "\"## Log\"\n\"Data\",\"Price (optional)\"\n"
        << ImportFormat::Fuelio
        << "Dateiformat nicht erkannt. Im Abschnitt „## Log“ fehlt die Spalte „Odo“.";
}

void TestImportReaders::notRecognised()
{
    QFETCH(QString, text);
    QFETCH(ImportFormat, format);
    QFETCH(QString, error);
    const ImportReading reading = readText(text, format);
    QCOMPARE(reading.error, error);
    // A failed recognition yields no rows at all, not partly read ones.
    QVERIFY(reading.rows.isEmpty());
}

void TestImportReaders::spritmonitorCostTypes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("category");
    // Spritmonitor cost-type codes and their default targets. Several codes share a target: 1, 4
    // and 7 all give "Wartung", and 10 and 16 are proposed as "nicht importieren".
    const std::pair<int, const char*> defaults[] = {{1, "Wartung"},       {2, "Reparatur"},
                                                    {3, "Reifen"},        {4, "Wartung"},
                                                    {5, "Versicherung"},  {6, "Steuer"},
                                                    {7, "Wartung"},       {8, "Zubehör"},
                                                    {9, "Zubehör"},       {10, "nicht importieren"},
                                                    {11, "Sonstiges"},    {12, "Pflege/Waschen"},
                                                    {13, "Finanzierung"}, {14, "Sonstiges"},
                                                    {15, "Finanzierung"}, {16, "nicht importieren"},
                                                    {17, "Sonstiges"},    {18, "Sonstiges"},
                                                    {19, "Sonstiges"},    {20, "Reparatur"},
                                                    {21, "Sonstiges"},    {99, "Sonstiges"}};
    for (const auto& [code, category] : defaults)
        QTest::addRow("%d", code) << code << QString::fromUtf8(category);
}

void TestImportReaders::spritmonitorCostTypes()
{
    QFETCH(int, code);
    QFETCH(QString, category);
    QCOMPARE(spritmonitorCostCategory(code).target, category);
}

void TestImportReaders::spritmonitorGermanCosts()
{
    // The German header is undocumented: its columns are found by name, in any order.
    const ImportReading reading =
        readText("Kosten;Kostenart;Datum;Bezeichnung;Km-Stand;Währung;Bemerkung\n"
                 "39,90;4;12.04.2025;Ölwechsel 5W30;;EUR;Werkstatt Meier\n"
                 "8,00;18;02.04.2025;;12000;EUR;\n"
                 "120,00;7;01.04.2025;;11900;\"EUR\";\"\"\n");
    // Recognition works from column names, so the reordered German header still counts as
    // Spritmonitor costs.
    QCOMPARE(reading.format, ImportFormat::SpritmonitorCosts);
    QCOMPARE(reading.rows.size(), 3);
    // "39,90" is read with a decimal comma, and an empty Km-Stand prints as "-". The comment is
    // the Bezeichnung followed by the Bemerkung in parentheses.
    QCOMPARE(rowText(reading.rows[0]), "2025-04-12|-|39.90|-|Ölwechsel 5W30 (Werkstatt Meier)");
    // With Bezeichnung and Bemerkung both empty, the comment falls back to the cost type's own
    // name, here "Parken" for code 18.
    QCOMPARE(rowText(reading.rows[1]), "2025-04-02|12000|8.00|-|Parken");
    // Quoted cells such as "EUR" and an empty "" read like unquoted ones.
    QCOMPARE(rowText(reading.rows[2]), "2025-04-01|11900|120.00|-|TÜV/HU");
    QCOMPARE(targetOf(reading, reading.rows[0]), "Wartung");
    QCOMPARE(targetOf(reading, reading.rows[1]), "Sonstiges");
    QCOMPARE(targetOf(reading, reading.rows[2]), "Wartung");
    // Three rows with the codes 4, 18 and 7 give three categories. Codes 4 and 7 share the target
    // "Wartung" but remain separate categories.
    QCOMPARE(reading.categories.size(), 3);
    // The label is "Ölwechsel", not the full description "Ölwechsel 5W30".
    QCOMPARE(reading.categories[0].label, "Ölwechsel");
}

void TestImportReaders::spritmonitorFuelQuirks()
{
    // The old 13-column layout with km in two decimals; AdBlue, electricity,
    // an invalid fill-up (still paid), and a last row without a line break.
    const ImportReading reading = readText(
        "Datum;Km-Stand;Teil-Km;Spritmenge;Kosten;Währung;Tankart;Reifen;Strecken;Fahrweise;"
        "Kraftstoff;Bemerkung;Verbrauch\r\n"
        "03.03.2025;28023,00;0,00;10,00;9,90;EUR;1;1;1;1;21;\"\";\r\n"
        "02.03.2025;28000,49;300,00;41,20;18,54;EUR;1;1;1;1;19;\"Laden\";\r\n"
        "01.03.2025;27700,00;300,00;30,00;51,00;EUR;0;1;1;1;7;\"\";");
    // The old 13-column German layout is still recognised as Spritmonitor fuel.
    QCOMPARE(reading.format, ImportFormat::SpritmonitorFuel);
    QCOMPARE(reading.rows.size(), 3);
    // Fuel code 21 becomes the comment "AdBlue" and targets "Betriebsstoffe", not "Kraftstoff".
    // "28023,00" becomes the km 28023.
    QCOMPARE(rowText(reading.rows[0]), "2025-03-03|28023|9.90|10.00|AdBlue");
    QCOMPARE(targetOf(reading, reading.rows[0]), "Betriebsstoffe");
    // The km cell "28000,49" reads as 28000. The note "Laden" replaces the fuel's name as the
    // comment.
    QCOMPARE(rowText(reading.rows[1]), "2025-03-02|28000|18.54|41.20|Laden");
    QCOMPARE(targetOf(reading, reading.rows[1]), "Kraftstoff");
    // The last row has no line break and Tankart 0, yet it is still read, with fuel code 7 shown
    // as "Super".
    QCOMPARE(rowText(reading.rows[2]), "2025-03-01|27700|51.00|30.00|Super");
    // An invalid fill-up is not a faulty row; it only affects the previous-missing flag checked in
    // spritmonitorFillUps.
    QCOMPARE(reading.rows[2].issue, RowIssue::None);
}

void TestImportReaders::spritmonitorFillUps_data()
{
    addFillUpColumns();
    // %1 is the quantity, %2 the cost, %3 the Tankart and %4 the fuel code, all in German number
    // format.
    const QString file = QStringLiteral(
        "Datum;Km-Stand;Teil-Km;Spritmenge;Kosten;Währung;Tankart;Reifen;Strecken;Fahrweise;"
        "Kraftstoff;Bemerkung;Verbrauch\r\n"
        "02.03.2025;28000;300,00;%1;%2;EUR;%3;1;1;1;%4;\"\";\r\n");
    // The English header writes the fill-up type as a word in %1. Quantity 40,00, cost 70,00 and
    // fuel code 7 stay fixed.
    const QString englishFile = QStringLiteral(
        "Date;Odometer;Trip;Quantity;Total price;Currency;Type;Tires;Roads;Driving style;Fuel;"
        "Note;Consumption\r\n"
        "02.03.2025;28000;300,00;40,00;70,00;EUR;%1;1;1;1;7;\"\";\r\n");
    const std::optional<EnergyKind> liquid = EnergyKind::LiquidFuel;
    const auto unknown = ChargingPlace::Unknown;
    // The expected reading for fuel code 7 with 40 litres for 70 euros.
    const QString super = "2025-03-02|28000|70.00|40.00|Super";
    // Tankart 3 (the first fill-up) only opens a span, 0 (invalid) closes none:
    // both are booked as following a missing fill-up.
    QTest::newRow("1 full") << file.arg("40,00", "70,00", "1", "7") << false << false << liquid
                            << false << unknown << super;
    QTest::newRow("2 partial") << file.arg("40,00", "70,00", "2", "7") << true << false << liquid
                               << false << unknown << super;
    QTest::newRow("3 first") << file.arg("40,00", "70,00", "3", "7") << false << true << liquid
                             << false << unknown << super;
    QTest::newRow("0 invalid") << file.arg("40,00", "70,00", "0", "7") << false << true << liquid
                               << false << unknown << super;
    // An empty Tankart cell is read like a full fill-up: neither flag is set.
    QTest::newRow("empty type") << file.arg("40,00", "70,00", "", "7") << false << false << liquid
                                << false << unknown << super;
    // The English words map onto the German codes: "notfull" acts like 2, and "first" and
    // "invalid" act like 3 and 0.
    QTest::newRow("notfull") << englishFile.arg("notfull") << true << false << liquid << false
                             << unknown << super;
    QTest::newRow("first") << englishFile.arg("first") << false << true << liquid << false
                           << unknown << super;
    QTest::newRow("invalid") << englishFile.arg("invalid") << false << true << liquid << false
                             << unknown << super;
    // Each sort's quantity in its own unit, none of it in the comment.
    QTest::newRow("19 Strom in kWh") << file.arg("41,20", "18,54", "2", "19") << true << false
                                     << std::optional(EnergyKind::Electricity) << false << unknown
                                     << "2025-03-02|28000|18.54|41.20|Strom";
    QTest::newRow("24 Ökostrom in kWh") << file.arg("30,00", "9,00", "1", "24") << false << false
                                        << std::optional(EnergyKind::Electricity) << false
                                        << unknown << "2025-03-02|28000|9.00|30.00|Ökostrom";
    // Code 13 becomes natural gas, with the 12,50 kg kept as the quantity.
    QTest::newRow("13 CNG H in kg") << file.arg("12,50", "15,00", "1", "13") << false << false
                                    << std::optional(EnergyKind::NaturalGas) << false << unknown
                                    << "2025-03-02|28000|15.00|12.50|CNG H";
    QTest::newRow("23 Wasserstoff in kg") << file.arg("5,00", "69,25", "1", "23") << false << false
                                          << std::optional(EnergyKind::Hydrogen) << false << unknown
                                          << "2025-03-02|28000|69.25|5.00|Wasserstoff";
    // LPG counts as liquid fuel, so its quantity stays in litres.
    QTest::newRow("12 LPG in litres")
        << file.arg("40,00", "36,00", "1", "12") << false << false << liquid << false << unknown
        << "2025-03-02|28000|36.00|40.00|LPG";
}

void TestImportReaders::spritmonitorFillUps()
{
    compareFillUp(ImportFormat::SpritmonitorFuel);
}

void TestImportReaders::fuelioCategories_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    // Built-in categories by id, whatever the user's language calls them.
    QTest::newRow("1 Servizio") << 1 << "Servizio"
                                << "Wartung";
    QTest::newRow("2 Manutenzione") << 2 << "Manutenzione"
                                    << "Wartung";
    QTest::newRow("31 Assicurazione") << 31 << "Assicurazione"
                                      << "Versicherung";
    QTest::newRow("6 Lavaggio") << 6 << "Lavaggio"
                                << "Pflege/Waschen";
    QTest::newRow("5 Parking") << 5 << "Parking"
                               << "Sonstiges";
    // Id 4 gives "Sonstiges" even though its name is "Steuer": for a built-in id the name is not
    // consulted.
    QTest::newRow("4 Registration called Steuer") << 4 << "Steuer"
                                                  << "Sonstiges";
    // The user's own by name.
    QTest::newRow("Kfz-Steuer") << 35 << "Kfz-Steuer"
                                << "Steuer";
    QTest::newRow("Road tax") << 36 << "Road tax"
                              << "Steuer";
    // "Taxi" starts with the letters of "Tax" but is not taken as tax, so the name match is
    // stricter than a plain prefix test.
    QTest::newRow("Taxi is no tax") << 37 << "Taxi"
                                    << "Sonstiges";
    // The trailing space in "Service " does not prevent the match.
    QTest::newRow("Service") << 38 << "Service "
                             << "Wartung";
    QTest::newRow("Car wash") << 39 << "Car wash"
                              << "Pflege/Waschen";
    QTest::newRow("Insurance") << 40 << "Insurance"
                               << "Versicherung";
    // A name matching none of the known words falls to "Sonstiges".
    QTest::newRow("Garage") << 41 << "Garage"
                            << "Sonstiges";
}

void TestImportReaders::fuelioCategories()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, category);
    // fuelioCostCategory takes both id and name and returns the target text directly.
    QCOMPARE(fuelioCostCategory(id, name), category);
}

void TestImportReaders::fuelioUnits()
{
    // A car kept in miles and US gallons, with a second tank of natural gas in kg.
    const ImportReading reading = readText(
        "\"## Vehicle\"\n"
        "\"Name\",\"DistUnit\",\"FuelUnit\",\"FuelUnitTank2\"\n"
        "\"Bi-Fuel\",\"1\",\"1\",\"4\"\n"
        "\"## Log\"\n"
        "\"Data\",\"Odo (mi)\",\"Fuel (us gallons)\",\"Full\",\"Price (optional)\",\"Notes "
        "(optional)\",\"TankNumber\",\"FuelType\",\"VolumePrice\"\n"
        "\"2024-05-01 10:00\",\"1000.0\",\"10.0\",\"1\",\"35.00\",\"\",\"1\",\"110\",\"3.5\"\n"
        "\"2024-05-02\",\"1010.0\",\"8.5\",\"1\",,\"CNG\",\"2\",\"510\",\"1.2\"\n"
        "\"## Costs\"\n"
        "\"CostTitle\",\"Date\",\"Odo\",\"CostTypeID\",\"Notes\",\"Cost\",\"isIncome\"\n"
        "\"Oil\",\"2024-05-03\",\"1020\",\"2\",\"\",\"49.5\",\"0\"\n"
        "\"## FavStations\"\n"
        "\"Name\"\n\"Shell\"\n");
    // The header also lists "## FavStations"; that section adds no rows, so the count stays at two
    // fill-ups plus one cost.
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.rows.size(), 3);
    // 1000 mi × 1.609344 = 1609.3 km, shown as 1609. 10 US gallons × 3.785 = 37.85 litres.
    // FuelType 110 names the fuel "Benzin".
    QCOMPARE(rowText(reading.rows[0]), "2024-05-01|1609|35.00|37.85|Benzin");
    // The tank-2 row has no price, so its amount comes from the quantity times VolumePrice: 8.5 ×
    // 1.2 = 10.20. Its 8.5 kg stays unconverted, and its note "CNG" becomes the comment.
    QCOMPARE(rowText(reading.rows[1]), "2024-05-02|1625|10.20|8.50|CNG");
    // 1020 mi is 1641.5 km, which shows as 1642, so km are rounded, not cut off. A cost's
    // CostTitle becomes the row's comment.
    QCOMPARE(rowText(reading.rows[2]), "2024-05-03|1642|49.50|-|Oil");
    // A cost category is labelled by its CostTypeID, whatever the title; id 2 targets "Wartung" as
    // in fuelioCategories.
    QCOMPARE(reading.categories[2].label, "Kostenart 2");
    QCOMPARE(reading.categories[2].defaultTarget, "Wartung");
}

void TestImportReaders::fuelioOverflows()
{
    // Miles that make more km than an integer holds, and a price per unit times
    // a quantity beyond any number: both rows are refused, not wrapped round.
    const QString huge = QString(200, u'9') + QStringLiteral(".0");
    const ImportReading reading =
        readText("\"## Vehicle\"\n\"Name\",\"DistUnit\"\n\"X\",\"1\"\n\"## Log\"\n"
                 "\"Data\",\"Odo (mi)\",\"Fuel (litres)\",\"Price (optional)\",\"VolumePrice\"\n"
                 "\"2024-05-01\",\"2000000000\",\"10\",\"35.00\",\"3.5\"\n"
                 "\"2024-05-02\",\"1000\",\"" +
                 huge + "\",\"\",\"" + huge + "\"\n");
    // Both rows are still listed, each with its reason, rather than being dropped.
    QCOMPARE(reading.rows.size(), 2);
    // 2000000000 mi is about 3.2 billion km, above 2147483647, the largest 32-bit integer. The km
    // cell is therefore reported as unreadable.
    QCOMPARE(reading.rows[0].reason, "Kmstand „2000000000“ nicht lesbar");
    // With no price, the amount would be quantity × VolumePrice, about 10^400, which no double can
    // hold. The amount is treated as missing.
    QCOMPARE(reading.rows[1].reason, "Betrag fehlt");
}

void TestImportReaders::fuelioSpreadsheetLog()
{
    // Saved again by a spreadsheet: no section line, no quotes, shortened numbers.
    const ImportReading reading = readText("Data;Odo (km);Fuel (litres);Full;Price (optional)\n"
                                           "2020-01-01;8543;40;1;60,5\n");
    QCOMPARE(reading.format, ImportFormat::Fuelio);
    QCOMPARE(reading.rows.size(), 1);
    // The spreadsheet's "60,5" uses a decimal comma and becomes 60.50. Without a FuelType column
    // the comment is the plain "Kraftstoff".
    QCOMPARE(rowText(reading.rows[0]), "2020-01-01|8543|60.50|40.00|Kraftstoff");
}

void TestImportReaders::fuelioFillUps_data()
{
    addFillUpColumns();
    // A car with a petrol tank in litres and a second tank in kg.
    const QString file = QStringLiteral(
        "\"## Vehicle\"\n"
        "\"Name\",\"DistUnit\",\"FuelUnit\",\"FuelUnitTank2\"\n"
        "\"Zweitank\",\"0\",\"0\",\"4\"\n"
        "\"## Log\"\n"
        "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\",\"Notes "
        "(optional)\",\"Missed\",\"TankNumber\",\"FuelType\"\n"
        "\"2025-01-04 08:15\",\"61230.0\",\"%1\",%2,\"30.00\",\"\",%3,\"%4\",\"%5\"\n");
    const std::optional<EnergyKind> liquid = EnergyKind::LiquidFuel;
    const std::optional<EnergyKind> electricity = EnergyKind::Electricity;
    const auto unknown = ChargingPlace::Unknown;
    // The expected text for FuelType 110 on tank 1.
    const QString petrol = "2025-01-04|61230|30.00|20.00|Benzin";
    const QString charge = "2025-01-04|61230|30.00|40.00|Strom";
    // Full "1" with Missed "0" sets neither flag. Full "0" makes a partial fill-up, and Missed "1"
    // marks the previous one as missing.
    QTest::newRow("full") << file.arg("20.00", "\"1\"", "\"0\"", "1", "110") << false << false
                          << liquid << false << unknown << petrol;
    QTest::newRow("partial") << file.arg("20.00", "\"0\"", "\"0\"", "1", "110") << true << false
                             << liquid << false << unknown << petrol;
    QTest::newRow("missed") << file.arg("20.00", "\"1\"", "\"1\"", "1", "110") << false << true
                            << liquid << false << unknown << petrol;
    QTest::newRow("partial and missed") << file.arg("20.00", "\"0\"", "\"1\"", "1", "110") << true
                                        << true << liquid << false << unknown << petrol;
    // Empty, unquoted Full and Missed cells read as full and not missed.
    QTest::newRow("bare empty cells") << file.arg("20.00", "", "", "1", "110") << false << false
                                      << liquid << false << unknown << petrol;
    // TankNumber 2 sets secondTank. FuelType 510 on the second tank gives natural gas, with 8.50
    // kg as the quantity.
    QTest::newRow("second tank of natural gas in kg")
        << file.arg("8.50", "\"1\"", "\"0\"", "2", "510") << false << false
        << std::optional(EnergyKind::NaturalGas) << true << unknown
        << "2025-01-04|61230|30.00|8.50|Erdgas";
    // When the second tank's type is unset, no energy is known, so no quantity is kept. The
    // quantity moves into the comment in German form with the tank's unit, "20,00 kg".
    QTest::newRow("second tank, type unset")
        << file.arg("20.00", "\"1\"", "\"0\"", "2", "0") << false << false
        << std::optional<EnergyKind>() << true << unknown << "2025-01-04|61230|30.00|-|20,00 kg";
    // FuelType 601 marks an electricity charge at a public AC point, and 602 one at a public DC
    // point. Full "0" still makes a charge partial.
    QTest::newRow("601 AC charge")
        << file.arg("40.00", "\"0\"", "\"0\"", "1", "601") << true << false << electricity << false
        << ChargingPlace::PublicAc << charge;
    QTest::newRow("602 DC charge")
        << file.arg("40.00", "\"1\"", "\"0\"", "1", "602") << false << false << electricity << false
        << ChargingPlace::PublicDc << charge;
    // FuelType 600 is a charge without a known place.
    QTest::newRow("600 charge, place unknown")
        << file.arg("40.00", "\"1\"", "\"0\"", "1", "600") << false << false << electricity << false
        << unknown << charge;
}

void TestImportReaders::fuelioFillUps()
{
    compareFillUp(ImportFormat::Fuelio);
}

void TestImportReaders::lubeLoggerFillUps_data()
{
    addFillUpColumns();
    // Quantity, cost and economy carry decimal commas inside quotes, because the comma is the
    // separator. %1 is IsFillToFull and %2 is MissedFuelUp.
    const QString file =
        QStringLiteral("Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,"
                       "Notes,Tags\n"
                       "03.05.2025,40210,\"41,25\",\"72,19\",\"6,84\",%1,%2,,\n");
    const QString row = "2025-05-03|40210|72.19|41.25|Kraftstoff";
    // LubeLogger gives no fuel type, so every row expects no energy kind.
    const std::optional<EnergyKind> none;
    const auto unknown = ChargingPlace::Unknown;
    QTest::newRow("full") << file.arg("True", "False") << false << false << none << false << unknown
                          << row;
    QTest::newRow("partial") << file.arg("False", "False") << true << false << none << false
                             << unknown << row;
    QTest::newRow("missed") << file.arg("True", "True") << false << true << none << false << unknown
                            << row;
    // "false" and "true" in lower case are accepted like "False" and "True".
    QTest::newRow("partial and missed")
        << file.arg("false", "true") << true << true << none << false << unknown << row;
    // Empty flag cells mean full and not missed.
    QTest::newRow("empty cells") << file.arg("", "") << false << false << none << false << unknown
                                 << row;
}

void TestImportReaders::lubeLoggerFillUps()
{
    compareFillUp(ImportFormat::LubeLoggerFuel);
}

void TestImportReaders::lubeLoggerCulture_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    // The amount "1.234,56 €" with a dot as thousands separator and a euro sign becomes 1234.56.
    // Notes are appended to the description in parentheses.
    QTest::newRow("German server") << "Date,Description,Cost,Notes,Odometer,Tags\n"
                                      "03.02.2025,Reifen,\"1.234,56 €\",,40000,\n"
                                      "13.02.2025,Bremsen,\"23,07 €\",Vorne,40100,\n"
                                   << QStringList{"2025-02-03|40000|1234.56|-|Reifen",
                                                  "2025-02-13|40100|23.07|-|Bremsen (Vorne)"};
    // US form: "$1,234.56" reads as 1234.56, and "1/13/2025" is month-first.
    QTest::newRow("US server") << "Date,Description,Cost,Notes,Odometer,Tags\n"
                                  "1/13/2025,Tires,\"$1,234.56\",,40000,\n"
                                  "2/3/2025,Brakes,$23.07,,40100,\n"
                               << QStringList{"2025-01-13|40000|1234.56|-|Tires",
                                              "2025-02-03|40100|23.07|-|Brakes"};
    // "3/2/2025" could be either order. "25/2/2025" can only be day-first, since there is no month
    // 25, so the first row is also read as 3 February.
    QTest::newRow("day-first with slashes, decided by a later row")
        << "Date,Description,Cost,Notes,Odometer,Tags\n"
           "3/2/2025,A,10.00,,1,\n"
           "25/2/2025,B,10.00,,2,\n"
        << QStringList{"2025-02-03|1|10.00|-|A", "2025-02-25|2|10.00|-|B"};
}

void TestImportReaders::lubeLoggerCulture()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    const ImportReading reading = readText(text);
    QStringList texts;
    // Each row must read without an issue before the texts are compared as one list.
    for (const ImportRow& row : reading.rows) {
        QCOMPARE(row.issue, RowIssue::None);
        texts << rowText(row);
    }
    QCOMPARE(texts, rows);
}

void TestImportReaders::lubeLoggerRecordTypes_data()
{
    QTest::addColumn<ImportFormat>("format");
    QTest::addColumn<QString>("category");
    QTest::newRow("service") << ImportFormat::LubeLoggerService << "Wartung";
    QTest::newRow("repair") << ImportFormat::LubeLoggerRepair << "Reparatur";
    QTest::newRow("upgrade") << ImportFormat::LubeLoggerUpgrade << "Zubehör";
    QTest::newRow("tax") << ImportFormat::LubeLoggerTax << "Steuer";
}

void TestImportReaders::lubeLoggerRecordTypes()
{
    QFETCH(ImportFormat, format);
    QFETCH(QString, category);
    // The file does not say which record type it holds; the user does.
    const ImportReading reading =
        readText(QString::fromUtf8(fixtureBytes("lubelogger-service-en.csv")), format);
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.categories.size(), 1);
    QCOMPARE(reading.categories[0].defaultTarget, category);
    // The row count stays at two whatever record type is chosen.
    QCOMPARE(reading.rows.size(), 2);
}

void TestImportReaders::spreadsheetMapping()
{
    // German headers that none of the app formats use. "10.500" uses a dot as thousands separator,
    // and one amount carries a dollar sign.
    const QString text = QStringLiteral("Tag;Tacho;Art;Summe;Menge;Notiz\r\n"
                                        "03.01.2024;10.500;Tanken;\"65,50\";45,3;Aral\r\n"
                                        "04.01.2024;;Versicherung;480,00;;\r\n"
                                        "05.01.2024;10.600;Werkstatt;12,50 $;;\r\n");
    // The mapping is guessed from the header names alone.
    const ColumnMapping guessed = guessColumnMapping(spreadsheetHeader(text));
    ColumnMapping expected;
    expected.columns = {0, 1, 3, 4, 2, 5};
    // Every one of the six header columns is assigned once.
    QCOMPARE(guessed.columns, expected.columns);
    const ImportReading reading = readText(text, ImportFormat::Spreadsheet, guessed);
    QCOMPARE(reading.rows.size(), 3);
    // "10.500" becomes 10500 and "45,3" becomes 45.30. The Notiz cell "Aral" is the comment, and
    // the category "Tanken" targets fuel.
    QCOMPARE(rowText(reading.rows[0]), "2024-01-03|10500|65.50|45.30|Aral");
    QCOMPARE(targetOf(reading, reading.rows[0]), "Kraftstoff");
    // With the note empty, the comment falls back to the category cell "Versicherung".
    QCOMPARE(rowText(reading.rows[1]), "2024-01-04|-|480.00|-|Versicherung");
    QCOMPARE(targetOf(reading, reading.rows[1]), "Versicherung");
    // "12,50 $" is refused because of its currency. Its category "Werkstatt" still gets a target,
    // "Sonstiges".
    QCOMPARE(reading.rows[2].reason, "Währung „$“, nicht Euro");
    QCOMPARE(targetOf(reading, reading.rows[2]), "Sonstiges");

    // Without a category column all rows are one kind: fuel when litres are mapped.
    ColumnMapping noCategory = guessed;
    // Setting a field's column to -1 leaves that field unmapped.
    noCategory[SpreadsheetField::Kostenart] = -1;
    const ImportReading uniform = readText(text, ImportFormat::Spreadsheet, noCategory);
    QCOMPARE(uniform.categories.size(), 1);
    QCOMPARE(uniform.categories[0].label, "Alle Zeilen");
    QCOMPARE(uniform.categories[0].defaultTarget, "Kraftstoff");
    // The single category covers all three rows, and its target is fuel because the Menge column
    // is still mapped to litres.
    QCOMPARE(uniform.categories[0].rows, 3);
}

void TestImportReaders::spreadsheetNeedsDateAndAmount()
{
    ColumnMapping mapping;
    mapping[SpreadsheetField::Kmstand] = 0;
    // Only Kmstand has a column here. The error lists both fields a spreadsheet import needs,
    // Datum and Betrag, in one message.
    const ImportReading reading = readText("a;b\n1;2\n", ImportFormat::Spreadsheet, mapping);
    QCOMPARE(reading.error, "Bitte ordnen Sie den Feldern „Datum“, „Betrag“ eine Spalte zu.");
}

void TestImportReaders::faultyRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("reason");
    // The header has six columns, so a row with three cells is faulty and the message gives both
    // counts.
    QTest::newRow("cells missing") << "10.04.2025;12600;6"
                                   << "Zeile hat 3 statt 6 Zellen";
    // Extra cells that hold text make a row faulty; the trailing check below shows empty extra
    // cells do not.
    QTest::newRow("extra cells with text") << "10.04.2025;12600;6;1,00;EUR;x;y"
                                           << "Zeile hat 7 statt 6 Zellen";
    QTest::newRow("no date") << ";12600;6;1,00;EUR;x"
                             << "Datum fehlt";
    QTest::newRow("unreadable date") << "32.04.2025;12600;6;1,00;EUR;x"
                                     << "Datum „32.04.2025“ nicht lesbar";
    QTest::newRow("unreadable km") << "10.04.2025;zwölf;6;1,00;EUR;x"
                                   << "Kmstand „zwölf“ nicht lesbar";
    QTest::newRow("no amount") << "10.04.2025;12600;6;;EUR;x"
                               << "Betrag fehlt";
    // "1.5" is refused while "1,00" in the other rows reads, so a dot does not act as a decimal
    // mark here.
    QTest::newRow("unreadable amount") << "10.04.2025;12600;6;1.5;EUR;x"
                                       << "Betrag „1.5“ nicht lesbar";
    // Any currency other than EUR faults the row.
    QTest::newRow("another currency") << "10.04.2025;12600;6;1,00;CHF;x"
                                      << "Währung „CHF“, nicht Euro";
    // The last cell opens a quote that the line never closes.
    QTest::newRow("quote never closed") << "10.04.2025;12600;6;1,00;EUR;\"x"
                                        << "Anführungszeichen nicht geschlossen";
}

void TestImportReaders::faultyRows()
{
    QFETCH(QString, row);
    QFETCH(QString, reason);
    // A good row comes first, showing that one faulty row leaves the rows before it intact.
    const ImportReading reading = readText("Date;Odometer;Cost type;Total price;Currency;Note\n"
                                           "11.04.2025;12700;6;2,00;EUR;good\n" +
                                           row + "\n");
    // The faulty row is still listed, marked Faulty with its reason, not dropped.
    QCOMPARE(reading.rows.size(), 2);
    QCOMPARE(reading.rows[0].issue, RowIssue::None);
    QCOMPARE(reading.rows[1].issue, RowIssue::Faulty);
    QCOMPARE(reading.rows[1].reason, reason);
    // Extra cells that are empty do no harm.
    const ImportReading trailing = readText("Date;Odometer;Cost type;Total price;Currency;Note\n"
                                            "11.04.2025;12700;6;2,00;EUR;good;;\n");
    // The two empty cells after the sixth column are ignored.
    QCOMPARE(trailing.rows[0].issue, RowIssue::None);
}

void TestImportReaders::moneyReceivedAndPurchase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("moneyReceived");
    // %1 is the cost type, given either as a numeric code or as a name.
    const QString costs = QStringLiteral("Date;Odometer;Cost type;Total price;Currency;Note\n"
                                         "01.04.2025;12600;%1;15,00;EUR;x\n");
    // Code 16 is a refund, which is money received. Code 10 is the purchase price, skipped for a
    // different reason and not counted as money received.
    QTest::newRow("Spritmonitor refund by code") << costs.arg(16) << "Erstattung"
                                                 << "Erstattung, keine Kosten" << true;
    QTest::newRow("Spritmonitor purchase price by code")
        << costs.arg(10) << "Kaufpreis"
        << "Kaufpreis, keine laufenden Kosten" << false;
    // A cost type given by name keeps that name as the label.
    QTest::newRow("Spritmonitor refund by name") << costs.arg("Refund") << "Refund"
                                                 << "Erstattung, keine Kosten" << true;
    QTest::newRow("German costs, refund by name")
        << "Datum;Km-Stand;Kostenart;Bezeichnung;Kosten;Währung;Bemerkung\n"
           "01.04.2025;12600;Erstattung;Garantie;15,00;EUR;\n"
        << "Erstattung"
        << "Erstattung, keine Kosten" << true;
    QTest::newRow("spreadsheet income")
        << "Datum;Kmstand;Betrag;Kostenart\n01.04.2025;12600;15,00;Einnahme Verkauf\n"
        << "Einnahme Verkauf"
        << "Einnahme, keine Kosten" << true;
    // isIncome "1" adds "(Einnahme)" to the id-based label and marks the category as money
    // received.
    QTest::newRow("Fuelio income")
        << "\"## Costs\"\n\"CostTitle\",\"Date\",\"Odo\",\"CostTypeID\",\"Cost\",\"isIncome\"\n"
           "\"Dachbox\",\"2025-03-01\",\"62500\",\"2\",\"50.0\",\"1\"\n"
        << "Kostenart 2 (Einnahme)"
        << "Einnahme, keine Kosten" << true;
}

void TestImportReaders::moneyReceivedAndPurchase()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, reason);
    QFETCH(bool, moneyReceived);
    // Only the text starting "Datum;Kmstand" is read as a spreadsheet; the others are left to
    // recognition. The mapping guessed from the header is passed in every case.
    const ImportReading reading = readText(
        text,
        text.startsWith("Datum;Kmstand") ? ImportFormat::Spreadsheet : ImportFormat::Automatic,
        guessColumnMapping(spreadsheetHeader(text)));
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.rows.size(), 1);
    // Proposed not to be imported, but the row is read like any other.
    QCOMPARE(reading.rows[0].issue, RowIssue::None);
    QCOMPARE(reading.categories.size(), 1);
    const SourceCategory& category = reading.categories[0];
    QCOMPARE(category.label, label);
    // Each of these categories is proposed as "nicht importieren", with a skip reason that tells
    // refunds, income and purchase prices apart.
    QCOMPARE(category.defaultTarget, "nicht importieren");
    QCOMPARE(category.skipReason, reason);
    QCOMPARE(category.moneyReceived, moneyReceived);
}

void TestImportReaders::mileageColumnNames_data()
{
    QTest::addColumn<QString>("name");
    // Five spellings of the mileage column, German and English, each named after itself.
    for (const char* name : {"Kilometer", "Km-Stand", "Tachostand", "Odometer", "Mileage"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestImportReaders::mileageColumnNames()
{
    QFETCH(QString, name);
    const QString text = "Datum;Betrag;" + name + "\n03.01.2024;12,00;10500\n";
    const ColumnMapping mapping = guessColumnMapping(spreadsheetHeader(text));
    // Each spelling is guessed as the mileage column, at index 2 after Datum and Betrag.
    QCOMPARE(mapping[SpreadsheetField::Kmstand], 2);
    const ImportReading reading = readText(text, ImportFormat::Spreadsheet, mapping);
    // No comment column is mapped, so the row's text ends in an empty comment after the last pipe.
    QCOMPARE(rowText(reading.rows[0]), "2024-01-03|10500|12.00|-|");
    // With a mileage column found, the row carries no doubt.
    QCOMPARE(reading.rows[0].doubt, QString());
}

void TestImportReaders::noMileageColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ImportFormat>("format");
    // "Strecke" is a distance column, but it is not taken as the mileage.
    QTest::newRow("spreadsheet") << "Datum;Betrag;Strecke\n03.01.2024;12,00;300\n"
                                 << ImportFormat::Spreadsheet;
    QTest::newRow("Spritmonitor costs")
        << "Datum;Kostenart;Kosten;Währung\n03.01.2024;1;12,00;EUR\n"
        << ImportFormat::SpritmonitorCosts;
    QTest::newRow("Fuelio costs")
        << "\"## Costs\"\n\"Date\",\"CostTypeID\",\"Cost\"\n\"2024-01-03\",\"1\",\"12.0\"\n"
        << ImportFormat::Fuelio;
}

void TestImportReaders::noMileageColumn()
{
    QFETCH(QString, text);
    QFETCH(ImportFormat, format);
    const ImportReading reading =
        readText(text, format, guessColumnMapping(spreadsheetHeader(text)));
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.rows.size(), 1);
    QCOMPARE(reading.rows[0].issue, RowIssue::None);
    // A row without a mileage column is still read without an issue; it only carries the doubt as
    // a hint.
    QCOMPARE(reading.rows[0].doubt, "keine Spalte für den Kmstand gefunden");
    // A tax record has no mileage in any app: nothing to doubt there.
    const ImportReading tax = readText(QString::fromUtf8(fixtureBytes("lubelogger-tax-de.csv")));
    // The tax fixture has no mileage either, but for tax records the doubt is not raised.
    QCOMPARE(tax.rows[0].doubt, QString());
}

void TestImportReaders::cutOffInData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    const QString header = QStringLiteral("Date;Odometer;Cost type;Total price;Currency;Note\n"
                                          "11.04.2025;12700;6;2,00;EUR;good\n");
    // The file ends mid-row, after four of six cells.
    QTest::newRow("in the cells") << header + "12.04.2025;12800;6;2" << 3;
    // The file ends inside a quoted cell.
    QTest::newRow("inside a quote") << header + "12.04.2025;12800;6;2,00;EUR;\"Kfz-St" << 3;
    QTest::newRow("Fuelio log")
        << "\"## Log\"\n\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\"\n"
           "\"2025-01-04\",\"61230\",\"42.1\",\"1\",\"71.15\"\n\"2025-01-29\",\"618"
        << 4;
}

void TestImportReaders::cutOffInData()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    const ImportReading reading = readText(text);
    QCOMPARE(reading.error, QString());
    // The cut row is listed with its reason next to the intact row, and the reading gets a
    // file-wide cut-off notice naming the line.
    QCOMPARE(reading.rows.size(), 2);
    QCOMPARE(reading.rows[0].issue, RowIssue::None);
    QCOMPARE(reading.rows[1].reason, "unvollständig: die Datei endet mitten in der Zeile");
    QCOMPARE(
        reading.cutOff,
        QStringLiteral("Die Datei ist unvollständig: sie endet mitten in Zeile %1.").arg(line));
    // A whole last row without a line break is no cut.
    const ImportReading whole = readText(text.section(u'\n', 0, -2));
    QCOMPARE(whole.cutOff, QString());
    QCOMPARE(whole.rows.size(), 1);
}

void TestImportReaders::cutOffInHeader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ImportFormat>("format");
    // The header itself is cut, before recognition picks a format.
    QTest::newRow("recognising") << "Datum;Km-Stand;Teil-Km;Spritm" << ImportFormat::Automatic;
    // The header is cut even though the format was chosen by the user.
    QTest::newRow("format chosen")
        << "Date,Odometer,FuelConsumed,Co" << ImportFormat::LubeLoggerFuel;
    // In the Fuelio case the log header is cut, ending in a comma after the section line.
    QTest::newRow("Fuelio log") << "\"## Log\"\n\"Data\",\"Odo (km)\",\"Fuel (litres)\","
                                << ImportFormat::Automatic;
}

void TestImportReaders::cutOffInHeader()
{
    QFETCH(QString, text);
    QFETCH(ImportFormat, format);
    QCOMPARE(readText(text, format).error,
             "Dateiformat nicht erkannt. Die Datei ist unvollständig: sie endet mitten in der "
             "Kopfzeile.");
    // Ended by a line break, the same header is told by its missing columns.
    QVERIFY(readText(text + "\n", format).error.contains("fehl"));
}

void TestImportReaders::fuelioVehicle()
{
    const ImportReading reading = readText(QString::fromUtf8(fixtureBytes("vehicle-1-sync.csv")));
    // The plate and name come from the fixture's vehicle section.
    QCOMPARE(reading.vehiclePlate, "GÖ-TV 77");
    QCOMPARE(reading.vehicleName, "Golf");
    // Spritmonitor's exports name no vehicle.
    const ImportReading other =
        readText(QString::fromUtf8(fixtureBytes("spritmonitor-kosten-en.csv")));
    // A file without vehicle data gives empty strings, not a guess.
    QCOMPARE(other.vehiclePlate, QString());
    QCOMPARE(other.vehicleName, QString());
}

void TestImportReaders::fuelioSourceIds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("backup: fill-ups and costs")
        << QString::fromUtf8(fixtureBytes("vehicle-1-sync.csv"))
        << QStringList{"Log:1",    "Log:2",    "Log:3",    "Costs:11",
                       "Costs:12", "Costs:13", "Costs:14", "Costs:15"};
    // An empty id and a log without the column give no id: nothing to follow by.
    QTest::newRow("empty id") << QStringLiteral(
                                     "\"## Log\"\n\"Data\",\"Odo (km)\",\"Price\",\"UniqueId\"\n"
                                     "\"2024-05-01\",\"1000\",\"35.00\",\"\"\n"
                                     "\"2024-05-02\",\"1100\",\"36.00\",\" 1234 \"\n")
                              << QStringList{QString(), "Log:1234"};
    // The spreadsheet-saved log has no UniqueId column, so its one row gets an empty id.
    QTest::newRow("no id column") << QStringLiteral("Data;Odo (km);Fuel (litres);Price\n"
                                                    "2020-01-01;8543;40;60,5\n")
                                  << QStringList{QString()};
}

void TestImportReaders::fuelioSourceIds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, ids);
    const ImportReading reading = readText(text);
    // All three cases must be recognised as Fuelio before their ids are compared.
    QCOMPARE(reading.format, ImportFormat::Fuelio);
    QStringList read;
    for (const ImportRow& row : reading.rows)
        read.append(row.sourceId);
    // The ids are compared as one ordered list, so both the count and the row order are checked.
    QCOMPARE(read, ids);
}

int runImportReadersTests(int argc, char** argv)
{
    // Entry point called with the program's arguments. It returns what QTest::qExec returns, which
    // is non-zero when any check failed.
    TestImportReaders test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_import_readers.moc"

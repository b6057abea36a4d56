/*
 * Checks the multi-year total cost table, the depreciation figures and the CSV export built from
 * them. Each test writes booking or residual-value files into a fresh TestEnv data folder, or
 * reads the sample data. It then calls evaluateTotalCosts, ownershipCost or totalCostExportRows
 * and compares both the formatted cells, which use comma decimals, and the raw sums. The cells run
 * year, km, cost, fuel cost, cost per km, consumption, as the export header shows, and the total
 * row is labelled Gesamt.
 */
#include "chart_fixtures.h"
#include "charts/ownership_cost.h"
#include "charts/total_cost_export.h"
#include "charts/total_costs.h"
#include "common/conversions.h"
#include "evaluation/annual_evaluation.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

namespace {

// Two years whose small Wartung amounts round away in each year but not in the total.
void writeTwoYears(const TestEnv& env)
{
    // 2023: 10500 − 10000 = 500 km with 40 l for 50,00 €, which is 8,0 l/100 km. The Wartung line
    // moves the odometer no further, so it adds cost only.
    env.writeData("Buch2023Kfz3.csv",
                  fileLines({booking("10.01.2023", "Kraftstoff", "50,00", "40,0", "10500", "10000"),
                             booking("20.01.2023", "Wartung", "0,004", "", "10500", "10500")}));
    // The lower-case name is still found, as the 2024 row below shows: 11300 − 10500 = 800 km, 48
    // l for 66,00 €, 6,0 l/100 km.
    env.writeData("buch2024kfz3.csv",
                  fileLines({booking("10.01.2024", "Kraftstoff", "66,00", "48,0", "11300", "10500"),
                             booking("20.01.2024", "Wartung", "0,004", "", "11300", "11300")}));
}

// The varying fields sit at fixed places: month second, year third, odometer sixth and new price
// eighth. Every other field is the same in each file.
QStringList residualFile(const QString& month, const QString& year, const QString& odometer,
                         const QString& newPrice)
{
    return {"AB-C 123", month,    year,    "VW", "Golf", odometer, "77",
            newPrice,   "Diesel", "Euro6", "",   "",     "77",     "105"};
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the table whose rows QtTest runs
// through the slot of the same name.
class TestTotalCosts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyYearEqualsTheAnnualEvaluation_data();
    void everyYearEqualsTheAnnualEvaluation();
    void totalRowFromAllBookingsNotFromRoundedRows();
    void longColumnOfAmountsAddsUpToTheCent();
    void vehicleWithoutBookingFiles();
    void badLineStopsWithMessageAndFile();
    void ownership_data();
    void ownership();
    void exportRows();
};

void TestTotalCosts::everyYearEqualsTheAnnualEvaluation_data()
{
    QTest::addColumn<QString>("kfzNr");
    for (const char* number : {"1", "2", "3"})
        QTest::newRow(number) << QString::fromLatin1(number);
}

// Each year row of the total table must match what AnnualEvaluation computes from that year's
// booking file alone, so both must read the files the same way.
void TestTotalCosts::everyYearEqualsTheAnnualEvaluation()
{
    QFETCH(QString, kfzNr);
    const QString dir = sampleDataDir();
    const FixedClock clock;
    const TotalCosts costs = evaluateTotalCosts(dir, kfzNr, QString(), clock);
    QCOMPARE(costs.years.size(), 3);
    QStringList years;
    for (const TotalCostRow& row : costs.years) {
        years << row.year;
        // What the evaluation window shows for this vehicle and year.
        AnnualEvaluation evaluation(clock);
        evaluation.runVehicle(
            {dir + QStringLiteral("Buch%1Kfz%2.csv").arg(row.year, kfzNr), QString()});
        const EvaluationFigures& figures = evaluation.figures();
        QCOMPARE(row.km, figures.km);
        QCOMPARE(row.cost, evaluation.cell(13, 13));
        QCOMPARE(row.fuelCost, evaluation.cell(13, 1));
        QCOMPARE(row.costPerKm, figures.costPerKm);
        QCOMPARE(row.consumption, figures.consumption);
        // Without this check, a year that neither side managed to read would pass with matching
        // zeros.
        QVERIFY(row.cost != QStringLiteral("0,00"));
    }
    QCOMPARE(years, (QStringList{"2024", "2025", "2026"}));
    QCOMPARE(costs.total.year, QStringLiteral("Gesamt"));
    // The total km must be the plain sum of the year rows' km.
    int km = 0;
    for (const TotalCostRow& row : costs.years)
        km += row.km.toInt();
    QCOMPARE(costs.total.km, QString::number(km));
}

void TestTotalCosts::totalRowFromAllBookingsNotFromRoundedRows()
{
    TestEnv env;
    writeTwoYears(env);
    const TotalCosts costs =
        evaluateTotalCosts(env.context.paths.dataDir, QStringLiteral("3"), QString(), env.clock);
    QCOMPARE(costs.years.size(), 2);
    // 50,00 / 500 = 0,10 €/km. The 0,004 € of Wartung is below a cent, so the row's cost equals
    // its fuel cost.
    QCOMPARE(costs.years[0].cells(), (QStringList{"2023", "500", "50,00", "50,00", "0,10", "8,0"}));
    // 66,00 / 800 = 0,0825, shown as 0,08 €/km; 48 l / 800 km = 6,0 l/100 km.
    QCOMPARE(costs.years[1].cells(), (QStringList{"2024", "800", "66,00", "66,00", "0,08", "6,0"}));
    // 0,004 + 0,004 € round to 0,01 € once added: 116,01 €, not the rows' 116,00 €;
    // 116,01 € / 1300 km = 0,0892 €; 88 l / 1300 km = 6,77 l/100 km.
    QCOMPARE(costs.total.cells(),
             (QStringList{"Gesamt", "1300", "116,01", "116,00", "0,09", "6,8"}));
    // The raw sums are kept beside the cells. QCOMPARE on doubles compares fuzzily, so the rounded
    // 116.01 matches.
    QCOMPARE(costs.totalCost, 116.01);
    QCOMPARE(costs.totalKm, 1300);
    // kmByYear holds one entry per year row, in the rows' order.
    QCOMPARE(costs.kmByYear, (QList<int>{500, 800}));
    // rowTotalsByYear is indexed by year row, then by cost row. Row 0 holds 2024's 66,00 € of
    // fuel, and row 3 holds its 0,004 € of Wartung, which becomes 0,0 once rounded to the cent.
    QCOMPARE(costs.rowTotalsByYear[1][0], 66.0);
    QCOMPARE(costs.rowTotalsByYear[1][3], 0.0);
}

void TestTotalCosts::longColumnOfAmountsAddsUpToTheCent()
{
    TestEnv env;
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << booking("10.01.2024", "Kraftstoff", "999,99", "50,0", "10100", "10000");
    env.writeData("Buch2024Kfz3.csv", fileLines(lines));
    const TotalCosts costs =
        evaluateTotalCosts(env.context.paths.dataDir, QStringLiteral("3"), QString(), env.clock);
    // Added up in 32-bit floats, the hundred amounts came to 99999,02 €.
    QCOMPARE(costs.years[0].cells(),
             (QStringList{"2024", "100", "99999,00", "99999,00", "999,99", "5000,0"}));
    QCOMPARE(costs.rowTotalsByYear[0][0], 99999.0);
    QCOMPARE(costs.totalCost, 99999.0);
    QCOMPARE(costs.totalKm, 100);
}

// An empty data folder gives no year rows and an all-zero total row, not an error.
void TestTotalCosts::vehicleWithoutBookingFiles()
{
    TestEnv env;
    const TotalCosts costs =
        evaluateTotalCosts(env.context.paths.dataDir, QStringLiteral("3"), QString(), env.clock);
    QVERIFY(costs.years.isEmpty());
    QCOMPARE(costs.total.cells(), (QStringList{"Gesamt", "0", "0,00", "0,00", "0,00", "0,0"}));
}

void TestTotalCosts::badLineStopsWithMessageAndFile()
{
    TestEnv env;
    writeTwoYears(env);
    // The thousands dot in '1.234,00' is not accepted as an amount, so this file stops the whole
    // table even though the two earlier years are valid.
    env.writeData("Buch2025Kfz3.csv",
                  fileLines({booking("10.01.2025", "Kraftstoff", "1.234,00", "", "1", "0")}));
    try {
        evaluateTotalCosts(env.context.paths.dataDir, QStringLiteral("3"), QString(), env.clock);
        QFAIL("no error");
    } catch (const ConversionError& error) {
        // The message is the conversion text, a line break, then 'Datei: ' and the full path of
        // the file that failed.
        QCOMPARE(error.message(), QStringLiteral("'1.234,00' ist kein gültiger Gleitkommawert\n"
                                                 "Datei: ") +
                                      env.dataFile("Buch2025Kfz3.csv"));
    }
}

void TestTotalCosts::ownership_data()
{
    QTest::addColumn<QStringList>("file"); // empty: no file
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("km");
    QTest::addColumn<QStringList>("expected"); // note, then the three figures
    const QDate may2023(2023, 5, 15);
    const QString askForPrice =
        QStringLiteral("Für den Wertverlust bitte im Restwert-Rechner den Neupreis speichern.");
    // 30000 € new in 06/2020, 39000 km in May 2023: the calculator's 18823,53 €,
    // so 11176,47 € lost; with 10000,00 € of costs 21176,47 €, over 39000 km 0,54 €.
    QTest::newRow("calculated") << residualFile("06", "2020", "39000", "30000") << may2023 << 39000
                                << QStringList{"", "11176,47", "21176,47", "0,54"};
    // With 0 km the depreciation and the total still show, and the cost per km falls to 0,00
    // rather than dividing by zero.
    QTest::newRow("no km driven") << residualFile("06", "2020", "39000", "30000") << may2023 << 0
                                  << QStringList{"", "11176,47", "21176,47", "0,00"};
    // A missing file, a blank new price and a one-line file all give the same note asking for the
    // new price, with the figures left empty.
    QTest::newRow("no file") << QStringList{} << may2023 << 39000
                             << QStringList{askForPrice, "", "", ""};
    QTest::newRow("no new price") << residualFile("06", "2020", "39000", "  ") << may2023 << 39000
                                  << QStringList{askForPrice, "", "", ""};
    QTest::newRow("a single line")
        << QStringList{"AB-C 123"} << may2023 << 39000 << QStringList{askForPrice, "", "", ""};
    // A vehicle registered in 06/2010 is past 12 years by May 2023, so only the age note comes
    // back.
    QTest::newRow("older than 12 years")
        << residualFile("06", "2010", "39000", "30000") << may2023 << 39000
        << QStringList{"Es können nur Fahrzeuge bis zu einem Alter von 12 Jahren berechnet werden",
                       "", "", ""};
    // A month written as a word is not a number, so no calculation is made.
    QTest::newRow("registration no number")
        << residualFile("Juni", "2020", "39000", "30000") << may2023 << 39000
        << QStringList{"Baujahr/Monat ungültig. Keine Berechnung möglich!", "", "", ""};
}

// The residual-value file is written only for rows that list one; ownershipCost then gets fixed
// costs of 10000 € plus the row's km and day.
void TestTotalCosts::ownership()
{
    QFETCH(QStringList, file);
    QFETCH(QDate, today);
    QFETCH(int, km);
    QFETCH(QStringList, expected);
    TestEnv env;
    if (!file.isEmpty())
        env.writeData("RestWert3.txt", fileLines(file));
    const OwnershipCost cost =
        ownershipCost(env.context.paths.dataDir, QStringLiteral("3"), 10000.0, km, today);
    // In every row either the note or the three figures are filled, never both.
    QCOMPARE((QStringList{cost.note, cost.depreciation, cost.totalWithDepreciation,
                          cost.costPerKmWithDepreciation}),
             expected);
}

void TestTotalCosts::exportRows()
{
    TestEnv env;
    writeTwoYears(env);
    const TotalCosts costs =
        evaluateTotalCosts(env.context.paths.dataDir, QStringLiteral("3"), QString(), env.clock);
    const QList<QStringList> table{
        {"Jahr", "Gefahrene Km", "Kosten", "davon Kraftstoff", "Kosten/Km €", "Verbrauch L/100 Km"},
        {"2023", "500", "50,00", "50,00", "0,10", "8,0"},
        {"2024", "800", "66,00", "66,00", "0,08", "6,0"},
        {"Gesamt", "1300", "116,01", "116,00", "0,09", "6,8"}};
    // A note means there is no depreciation block: the export is only the header, the year rows
    // and the total row.
    QCOMPARE(totalCostExportRows(costs, {QStringLiteral("Hinweis"), {}, {}, {}}), table);
    // With figures and no note, an empty row and three label/value rows follow the table. Here
    // 11176,47 + 116,01 = 11292,48, and 11292,48 / 1300 km = 8,69 €/km.
    const OwnershipCost known{QString(), "11176,47", "11292,48", "8,69"};
    QCOMPARE(totalCostExportRows(costs, known),
             (table + QList<QStringList>{{},
                                         {"Wertverlust", "11176,47"},
                                         {"Gesamtkosten mit Wertverlust", "11292,48"},
                                         {"Kosten/Km mit Wertverlust", "8,69"}}));
    // The plate goes into the name as it stands; the next check shows '/' and ':' turned into '_'.
    QCOMPARE(totalCostExportName("AB-C 123"), QStringLiteral("Gesamtkosten_AB-C 123.csv"));
    // A plate cannot lead anywhere else.
    QCOMPARE(totalCostExportName("../x:y"), QStringLiteral("Gesamtkosten_.._x_y.csv"));
}

int runTotalCostsTests(int argc, char** argv)
{
    TestTotalCosts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_total_costs.moc"

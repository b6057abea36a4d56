/*
 * Tests AnnualEvaluation by writing booking files into a TestEnv data directory, running
 * runVehicle, runFleet or pass on them, and reading back grid cells and the figures as display
 * text. In the grid, column 0 and row 0 hold labels, columns 1 to 12 are months, row numbers pick
 * categories, and column 13 and row 13 hold totals. The helpers in the anonymous namespace build
 * booking lines and files and check many cells at once. The data-driven vehicleRun cases cover
 * category rows, date forms, km, CO2 units and rounding. The other tests cover the state left
 * after a missing file or a ConversionError, the month carried across files and runs, the detected
 * encoding and a large file.
 */
#include "common/conversions.h"
#include "evaluation/annual_evaluation.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

namespace {

// One booking line as the booking window writes it.
QString booking(const QString& date, const QString& category, const QString& amount,
                const QString& litres, const QString& km, const QString& previousKm)
{
    // Ten fields in a fixed layout: the variable ones are date (2), category (3), amount (4),
    // litres (7), km reading (8) and previous reading (9). The bad-line cases depend on this
    // layout when they cut a line short.
    return QStringList{"3", "AB-C 123", date, category, amount, "text", "1", litres, km, previousKm}
        .join(u';');
}

// Each line goes through ansi() and gets lineEnd appended, CRLF by default. An empty list gives an
// empty file, which the first vehicleRun case uses.
QByteArray bookingFile(const QStringList& lines, const char* lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ansi(line) + lineEnd;
    return bytes;
}

// The six figures and the CO2 unit, in the order the window shows them.
QStringList figuresOf(const AnnualEvaluation& evaluation)
{
    const EvaluationFigures& f = evaluation.figures();
    // vehicleRun compares the first five of these directly, then CO2 on its own, and the unit only
    // when the case gives one.
    return {f.km, f.costPerKm, f.consumption, f.litrePrice, f.litres, f.co2, evaluation.co2Unit()};
}

// Checks "column,row=text" entries against the grid.
void verifyCells(const AnnualEvaluation& evaluation, const QStringList& checks)
{
    for (const QString& check : checks) {
        // For "12,4=99,90" the text before the first '=' splits into column 12 and row 4.
        // Everything after it is the expected text, so the decimal comma in that text is never
        // split.
        const QStringList place = check.section(u'=', 0, 0).split(u',');
        const QString expected = check.section(u'=', 1);
        // QCOMPARE returns from this helper only, so a failing check ends the loop, and the caller
        // keeps running.
        QCOMPARE(evaluation.cell(place[0].toInt(), place[1].toInt()), expected);
    }
}

// Skips row 0 and column 0, which hold labels, but includes the total row and column 13. A run
// that was reset or failed must show the given text in all of them.
void verifyAllValueCells(const AnnualEvaluation& evaluation, const QString& text)
{
    for (int column = 1; column < kGridSize; ++column)
        for (int row = 1; row < kGridSize; ++row)
            QCOMPARE(evaluation.cell(column, row), text);
}

} // namespace

// QtTest runs these private slots as test functions. Each *_data slot supplies rows for the slot
// of the same name without the suffix.
class TestAnnualEvaluation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labels();
    void vehicleRun_data();
    void vehicleRun();
    void missingFileLeavesEverythingAtReset();
    void missingFilePassChangesNothing();
    void readsLfEndingsAndSkipsBlankLines();
    void badValueStopsTheRun_data();
    void badValueStopsTheRun();
    void badCo2KeepsKmButNotTotals();
    void fleetRunSumsVehicles();
    void monthCarriesAcrossFilesAndRuns();
    void exportEncodingFollowsLastFileRead();
    void fiveMegabyteFile();
};

void TestAnnualEvaluation::labels()
{
    // No file is read, so this checks the labels and the CO2 unit as construction leaves them.
    const FixedClock clock;
    const AnnualEvaluation evaluation(clock);
    QCOMPARE(evaluation.cell(0, 0), QStringLiteral("Kosten/Monat"));
    QCOMPARE(evaluation.cell(1, 0), QStringLiteral("  Jan"));
    QCOMPARE(evaluation.cell(3, 0), QStringLiteral("  März"));
    QCOMPARE(evaluation.cell(12, 0), QStringLiteral("  Dez"));
    QCOMPARE(evaluation.cell(13, 0), QStringLiteral("  Total"));
    QCOMPARE(evaluation.cell(0, 1), QStringLiteral(" Kraftstoff"));
    QCOMPARE(evaluation.cell(0, 2), QStringLiteral(" Betriebsstoffe"));
    QCOMPARE(evaluation.cell(0, 11), QStringLiteral(" Zubehör"));
    QCOMPARE(evaluation.cell(0, 12), QStringLiteral(" Sonstiges"));
    QCOMPARE(evaluation.cell(0, 13), QStringLiteral(" Total"));
    // The unit before any run is "g", while a run on a missing file leaves "kg" (see
    // missingFileLeavesEverythingAtReset).
    QCOMPARE(evaluation.co2Unit(), QStringLiteral("g"));
}

void TestAnnualEvaluation::vehicleRun_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("co2");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("figures");

    // A file that exists but is empty gives zero-formatted figures ("0", "0,00", "0,0"), unlike a
    // missing file, which leaves them empty.
    QTest::newRow("file without lines, CO2 set")
        << QStringList{} << "150" << QStringList{"1,1=0,00", "13,13=0,00", "12,12=0,00"}
        << QStringList{"0", "0,00", "0,0", "0,00", "0,0", "0,0", "g"};

    // January: Schmierstoffe 12,50 and Betriebsstoffe 7,50 both land in row 2, giving 20,00.
    // February: Maut, an empty category, Sonstiges and lowercase "kraftstoff" (3+4+5+6) land in
    // row 12 as 18,00, and row 1 stays 0,00. Grand total 20+18+8 = 46, over 1000−900 = 100 km,
    // gives 0,46 €/km.
    QTest::newRow("categories find their rows")
        << QStringList{booking("10.01.2024", "Schmierstoffe", "12,50", "1,0", "1000", "900"),
                       booking("10.01.2024", "Betriebsstoffe", "7,50", "", "1000", "900"),
                       booking("11.02.2024", "Maut", "3,00", "", "1000", "900"),
                       booking("11.02.2024", "", "4,00", "", "1000", "900"),
                       booking("11.02.2024", "Sonstiges", "5,00", "", "1000", "900"),
                       booking("11.02.2024", "kraftstoff", "6,00", "", "1000", "900"),
                       booking("20.03.2024", "Zubehör", "8,00", "", "1000", "900")}
        << "" << QStringList{"1,2=20,00",   "2,12=18,00", "2,1=0,00",   "3,11=8,00",  "13,2=20,00",
                             "13,12=18,00", "1,13=20,00", "2,13=18,00", "13,13=46,00"}
        << QStringList{"100", "0,46", "0,0", "0,00", "0,0", "", ""};

    // The 50,00 € for 10 l of fuel gives 5,00 €/l and 10,0 l/100 km over 100 km. The 5 l of
    // Betriebsstoffe add cost (70/100 = 0,70) but no litres. The second line, 1100 from 1100, adds
    // no km.
    QTest::newRow("litres of consumables do not count")
        << QStringList{booking("05.04.2024", "Kraftstoff", "50,00", "10,0", "1100", "1000"),
                       booking("06.04.2024", "Betriebsstoffe", "20,00", "5,0", "1100", "1100")}
        << "" << QStringList{"4,1=50,00", "4,2=20,00", "4,13=70,00", "13,1=50,00"}
        << QStringList{"100", "0,70", "10,0", "5,00", "10,0", "", ""};

    // Only the month counts: a 2020 booking fills December. 99,90 over 100 km is 0,999, shown as
    // 1,00.
    QTest::newRow("date of another year counts in its month")
        << QStringList{booking("15.12.2020", "Wartung", "99,90", "", "500", "400")} << ""
        << QStringList{"12,4=99,90", "1,4=0,00", "12,13=99,90", "13,4=99,90"}
        << QStringList{"100", "1,00", "0,0", "0,00", "0,0", "", ""};

    // "15.12", "3.4.", "5.6.7" and "1.2.24 8:15" fall in December, April, June and February.
    // Wartung, Reparatur, Zubehör and Steuer go to rows 4, 5, 11 and 7, and 100,00 over 100 km
    // gives 1,00.
    QTest::newRow("dates as people type them count in their month")
        << QStringList{booking("15.12", "Wartung", "10,00", "", "500", "400"),
                       booking("3.4.", "Reparatur", "20,00", "", "500", "500"),
                       booking("5.6.7", "Zubehör", "30,00", "", "500", "500"),
                       booking("1.2.24 8:15", "Steuer", "40,00", "", "500", "500")}
        << "" << QStringList{"12,4=10,00", "4,5=20,00", "6,11=30,00", "2,7=40,00", "13,13=100,00"}
        << QStringList{"100", "1,00", "0,0", "0,00", "0,0", "", ""};

    // The undated Reparatur takes March from the booking before it and lands in row 5 next to the
    // Wartung in row 4.
    QTest::newRow("undated booking falls into the month before it, time of day accepted")
        << QStringList{booking("15.03.2024 14:30", "Wartung", "10,00", "", "500", "400"),
                       booking("", "Reparatur", "20,00", "", "500", "500")}
        << "" << QStringList{"3,4=10,00", "3,5=20,00", "3,13=30,00"}
        << QStringList{"100", "0,30", "0,0", "0,00", "0,0", "", ""};

    // Readings 10000 → 10500 → 11000 give 1000 km.
    QTest::newRow("start and end of the year")
        << QStringList{booking("01.01.2024", "Wartung", "1,00", "", "10500", "10000"),
                       booking("02.01.2024", "Wartung", "1,00", "", "11000", "10500")}
        << "" << QStringList{} << QStringList{"1000", "0,00", "0,0", "0,00", "0,0", "", ""};
    // With a first previous reading of 0, the km come out as 11000 − 10500 = 500.
    QTest::newRow("reading before the first booking of 0")
        << QStringList{booking("01.01.2024", "Wartung", "1,00", "", "10500", "0"),
                       booking("02.01.2024", "Wartung", "1,00", "", "11000", "10500")}
        << "" << QStringList{} << QStringList{"500", "0,00", "0,0", "0,00", "0,0", "", ""};
    // With only one booking and a previous reading of 0, the whole 10500 counts.
    QTest::newRow("single booking from 0")
        << QStringList{booking("01.01.2024", "Wartung", "1,00", "", "10500", "0")} << ""
        << QStringList{} << QStringList{"10500", "0,00", "0,0", "0,00", "0,0", "", ""};
    // The second reading, 900, lies below 1000, and the km figure shows 0. The amounts 50 and −80
    // add to a negative −30,00.
    QTest::newRow("readings running backwards, negative amount")
        << QStringList{booking("01.01.2024", "Wartung", "50,00", "", "1000", "1000"),
                       booking("02.01.2024", "Wartung", "-80,00", "", "900", "1000")}
        << "" << QStringList{"1,4=-30,00", "13,13=-30,00"}
        << QStringList{"0", "0,00", "0,0", "0,00", "0,0", "", ""};

    // 12000 km × 150 g = 1 800 000 g, shown as 1,8 t.
    QTest::newRow("CO2 in tonnes")
        << QStringList{booking("01.01.2024", "Wartung", "1,00", "", "22000", "10000")} << "150"
        << QStringList{} << QStringList{"12000", "0,00", "0,0", "0,00", "0,0", "1,8", "t"};
    // 5 km × 150 g = 750 g, and 1,00/5 km = 0,20 €/km.
    QTest::newRow("CO2 in grams") << QStringList{booking("01.01.2024", "Wartung", "1,00", "",
                                                         "10005", "10000")}
                                  << "150" << QStringList{}
                                  << QStringList{"5", "0,20", "0,0", "0,00", "0,0", "750,0", "g"};
    // 10000 km × 100 g = 1 000 000 g exactly, which stays "1000,0" kg. Only amounts above it
    // switch to tonnes.
    QTest::newRow("exactly a million grams stays in kg")
        << QStringList{booking("01.01.2024", "Wartung", "1,00", "", "20000", "10000")} << "100"
        << QStringList{} << QStringList{"10000", "0,00", "0,0", "0,00", "0,0", "1000,0", "kg"};
    // 10 km × 100 g = 1000 g exactly stays "1000,0" g, just as the million stays in kg.
    QTest::newRow("exactly a thousand grams stays in g")
        << QStringList{booking("01.01.2024", "Wartung", "1,00", "", "10010", "10000")} << "100"
        << QStringList{} << QStringList{"10", "0,10", "0,0", "0,00", "0,0", "1000,0", "g"};
    // The blanks around the CO2 text are accepted: 1000 km × 120,5 g = 120 500 g, shown as 120,5
    // kg.
    QTest::newRow("CO2 with decimals and blanks")
        << QStringList{booking("01.01.2024", "Wartung", "1,00", "", "11000", "10000")} << " 120,5 "
        << QStringList{} << QStringList{"1000", "0,00", "0,0", "0,00", "0,0", "120,5", "kg"};

    // Each 0,004 shows 0,00. The two February ones share row 3: 0,008 → 0,01. The grand total sums
    // the rounded cells (0 + 0,01), giving 0,01 and not the 0,02 of the raw 0,016.
    QTest::newRow("totals add the rounded cells")
        << QStringList{booking("03.01.2024", "Wartung", "0,004", "", "100", "100"),
                       booking("03.01.2024", "Reparatur", "0,004", "", "100", "100"),
                       booking("03.02.2024", "Pflege/Waschen", "0,004", "", "100", "100"),
                       booking("04.02.2024", "Pflege/Waschen", "0,004", "", "100", "100")}
        << ""
        << QStringList{"1,4=0,00", "1,5=0,00", "1,13=0,00", "2,3=0,01", "2,13=0,01", "13,13=0,01"}
        << QStringList{"0", "0,00", "0,0", "0,00", "0,0", "", ""};

    // Without litres, consumption and litre price show zero, while cost per km is 60/500 = 0,12.
    QTest::newRow("fuel without litres")
        << QStringList{booking("01.05.2024", "Kraftstoff", "60,00", "", "10500", "10000")} << ""
        << QStringList{"5,1=60,00"} << QStringList{"500", "0,12", "0,0", "0,00", "0,0", "", ""};

    // Km run from 10000 to 11300, giving 1300. Litres 45,3+41,7 = 87,0 give 87/1300×100 = 6,69 →
    // 6,7. Fuel 135,60/87 = 1,5586 → 1,56 €/l, and 615,60/1300 = 0,4735 → 0,47 €/km.
    QTest::newRow("fuel figures over the year")
        << QStringList{booking("10.01.2024", "Kraftstoff", "65,50", "45,3", "10600", "10000"),
                       booking("10.02.2024", "Kraftstoff", "70,10", "41,7", "11300", "10600"),
                       booking("10.02.2024", "Versicherung", "480,00", "", "11300", "11300")}
        << "" << QStringList{"1,1=65,50",   "2,1=70,10",   "2,6=480,00",
                             "2,13=550,10", "13,1=135,60", "13,13=615,60"}
        << QStringList{"1300", "0,47", "6,7", "1,56", "87,0", "", ""};

    // 100 × 999,99 = 99999,00 in January fuel, its column total and the grand total.
    QStringList sameAmounts;
    for (int i = 0; i < 100; ++i)
        sameAmounts << booking("05.01.2024", "Kraftstoff", "999,99", "", "100", "100");
    // Added up in 32-bit floats, these came to 99999,02.
    QTest::newRow("a long column of amounts adds up to the cent")
        << sameAmounts << "" << QStringList{"1,1=99999,00", "1,13=99999,00", "13,13=99999,00"}
        << QStringList{"0", "0,00", "0,0", "0,00", "0,0", "", ""};
    // 1000 × 45,3 l = 45300,0 l, and 1000,00 €/45300 l = 0,022 → 0,02 €/l. Every line reads 100
    // from 100, so km stay 0 and consumption 0,0.
    QStringList fillUps;
    for (int i = 0; i < 1000; ++i)
        fillUps << booking("05.01.2024", "Kraftstoff", "1,00", "45,3", "100", "100");
    // Added up in 32-bit floats, these litres came to 45300,4.
    QTest::newRow("a long column of litres adds up exactly")
        << fillUps << "" << QStringList{"1,1=1000,00", "13,13=1000,00"}
        << QStringList{"0", "0,00", "0,0", "0,02", "45300,0", "", ""};
    // As a 32-bit float 2,675 lies below the half cent and counted as 2,67.
    QTest::newRow("amount with three decimals at a half cent rounds away from zero")
        << QStringList{booking("05.01.2024", "Wartung", "2,675", "", "100", "100")} << ""
        << QStringList{"1,4=2,68", "13,13=2,68"}
        << QStringList{"0", "0,00", "0,0", "0,00", "0,0", "", ""};
    // 1,005 €/km and 1,005 €/l: quotients of 32-bit floats lay below the half
    // and showed 1,00.
    QTest::newRow("cost per km and litre price at a half cent round away from zero")
        << QStringList{booking("10.01.2024", "Kraftstoff", "10,05", "10,0", "10200", "10000"),
                       booking("12.01.2024", "Wartung", "190,95", "", "10200", "10200")}
        << "" << QStringList{"1,1=10,05", "1,4=190,95", "13,13=201,00"}
        << QStringList{"200", "1,01", "5,0", "1,01", "10,0", "", ""};
    // 0,35 l/100 km and 0,005 €/km were shown 0,3 and 0,00 from 32-bit floats.
    QTest::newRow("consumption at a half tenth rounds away from zero")
        << QStringList{booking("10.01.2024", "Kraftstoff", "1,00", "0,7", "10200", "10000")} << ""
        << QStringList{"1,1=1,00"} << QStringList{"200", "0,01", "0,4", "1,43", "0,7", "", ""};
    // 1,15 kg as a double lies below the half and was shown 1,1.
    QTest::newRow("CO2 at a half tenth rounds away from zero")
        << QStringList{booking("05.01.2024", "Wartung", "10,00", "", "1150", "0")} << "1"
        << QStringList{"1,4=10,00"}
        << QStringList{"1150", "0,01", "0,0", "0,00", "0,0", "1,2", "kg"};

    // Leasing goes to row 8. Readings 1 from 1 give 0 km.
    QTest::newRow("amount beyond float precision")
        << QStringList{booking("10.01.2024", "Leasing", "131072,01", "", "1", "1")} << ""
        << QStringList{"1,8=131072,02"} << QStringList{"0", "0,00", "0,0", "0,00", "0,0", "", ""};
}

// Each row writes its lines to Buch2024Kfz3.csv in a fresh TestEnv, so no state carries over
// between rows.
void TestAnnualEvaluation::vehicleRun()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, co2);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, figures);
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv", bookingFile(lines));

    AnnualEvaluation evaluation(env.clock);
    evaluation.runVehicle({env.dataFile("Buch2024Kfz3.csv"), co2});

    verifyCells(evaluation, cells);
    QCOMPARE(figuresOf(evaluation).mid(0, 5), figures.mid(0, 5));
    // CO2 is compared on its own because most rows expect it empty when no CO2 value is given.
    QCOMPARE(evaluation.figures().co2, figures[5]);
    if (!figures[6].isEmpty())
        QCOMPARE(evaluation.co2Unit(), figures[6]);
}

// The second run names Buch2024Kfz3-style data for 2024 that was never written. That run wipes the
// 500 km of the first run: every value cell reads 0,00, the figures are empty, the unit is "kg"
// and highestKm is 0.
void TestAnnualEvaluation::missingFileLeavesEverythingAtReset()
{
    TestEnv env;
    env.writeData("Buch2023Kfz3.csv",
                  bookingFile({booking("01.01.2023", "Wartung", "1,00", "", "1500", "1000")}));
    AnnualEvaluation evaluation(env.clock);
    evaluation.runVehicle({env.dataFile("Buch2023Kfz3.csv"), "150"});
    QCOMPARE(evaluation.figures().km, QStringLiteral("500"));

    evaluation.runVehicle({env.dataFile("Buch2024Kfz3.csv"), "150"});
    verifyAllValueCells(evaluation, QStringLiteral("0,00"));
    QCOMPARE(figuresOf(evaluation), (QStringList{"", "", "", "", "", "", "kg"}));
    QCOMPARE(evaluation.highestKm(), 0);
}

// Unlike runVehicle, pass() on a missing file leaves everything from the earlier run: the figures,
// the June Wartung cell and highestKm 1500.
void TestAnnualEvaluation::missingFilePassChangesNothing()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv",
                  bookingFile({booking("01.06.2024", "Wartung", "5,00", "", "1500", "1000")}));
    AnnualEvaluation evaluation(env.clock);
    evaluation.runVehicle({env.dataFile("Buch2024Kfz3.csv"), "150"});
    const QStringList before = figuresOf(evaluation);

    evaluation.pass({env.dataFile("Buch2024Kfz4.csv"), "300"});
    QCOMPARE(figuresOf(evaluation), before);
    QCOMPARE(evaluation.cell(6, 4), QStringLiteral("5,00"));
    QCOMPARE(evaluation.highestKm(), 1500);
}

// LF endings are read, and the empty and blank lines in between are skipped. July Zubehör
// 19,99+0,01 = 20,00 and 1900 → 2100 = 200 km. An empty CO2 text is accepted.
void TestAnnualEvaluation::readsLfEndingsAndSkipsBlankLines()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv",
                  bookingFile({booking("01.07.2024", "Zubehör", "19,99", "", "2000", "1900"), "",
                               "   ", booking("02.07.2024", "Zubehör", "0,01", "", "2100", "2000")},
                              "\n"));
    AnnualEvaluation evaluation(env.clock);
    evaluation.runVehicle({env.dataFile("Buch2024Kfz3.csv"), ""});
    QCOMPARE(evaluation.cell(7, 11), QStringLiteral("20,00"));
    QCOMPARE(evaluation.figures().km, QStringLiteral("200"));
}

// Integer and date messages quote the value in doubled apostrophes, number messages in single
// ones. "1.000" fails as an integer, and "1.000,00" fails as a number with a thousands separator.
void TestAnnualEvaluation::badValueStopsTheRun_data()
{
    QTest::addColumn<QString>("badLine");
    QTest::addColumn<QString>("message");
    QTest::newRow("km not an integer") << booking("02.01.2024", "Wartung", "1,00", "", "12a", "100")
                                       << "''12a'' ist kein gültiger Integer-Wert";
    QTest::newRow("reading before not an integer")
        << booking("02.01.2024", "Wartung", "1,00", "", "120", "1.000")
        << "''1.000'' ist kein gültiger Integer-Wert";
    QTest::newRow("bad date") << booking("32.01.2024", "Wartung", "1,00", "", "120", "100")
                              << "''32.01.2024'' ist keine gültige Datums-/Zeitangabe";
    QTest::newRow("amount not a number")
        << booking("02.01.2024", "Wartung", "1,0x", "", "120", "100")
        << "'1,0x' ist kein gültiger Gleitkommawert";
    QTest::newRow("amount with thousands separator")
        << booking("02.01.2024", "Wartung", "1.000,00", "", "120", "100")
        << "'1.000,00' ist kein gültiger Gleitkommawert";
    QTest::newRow("fuel litres not a number")
        << booking("02.01.2024", "Kraftstoff", "1,00", "viel", "120", "100")
        << "'viel' ist kein gültiger Gleitkommawert";
    QTest::newRow("consumables litres are checked too")
        << booking("02.01.2024", "Betriebsstoffe", "1,00", "-", "120", "100")
        << "'-' ist kein gültiger Gleitkommawert";
    QTest::newRow("line cut off before the readings") << "3;AB-C 123;02.01.2024;Wartung;1,00"
                                                      << "'''' ist kein gültiger Integer-Wert";
    // The line has nine fields: km 120 is present, but the previous reading (field 9) is absent,
    // so the empty text fails.
    QTest::newRow("line without reading before") << "3;AB-C 123;02.01.2024;Wartung;1,00;x;2;;120"
                                                 << "'''' ist kein gültiger Integer-Wert";
}

// A bad line stops the pass: cells, totals and figures keep their reset state,
// but what the lines before it added stays in the tables, as a further pass shows.
void TestAnnualEvaluation::badValueStopsTheRun()
{
    // The bad line sits between a good January line (10,00) and one after it (20,00).
    QFETCH(QString, badLine);
    QFETCH(QString, message);
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv",
                  bookingFile({booking("01.01.2024", "Wartung", "10,00", "", "100", "100"), badLine,
                               booking("03.01.2024", "Wartung", "20,00", "", "500", "120")}));
    env.writeData("Buch2024Kfz4.csv",
                  bookingFile({booking("04.01.2024", "Wartung", "1,00", "", "100", "100")}));
    AnnualEvaluation evaluation(env.clock);
    try {
        evaluation.runVehicle({env.dataFile("Buch2024Kfz3.csv"), "150"});
        // Reaching this line means no ConversionError was thrown.
        QFAIL("the bad line was accepted");
    } catch (const ConversionError& e) {
        QCOMPARE(e.message(), message);
    }
    verifyAllValueCells(evaluation, QStringLiteral("0,00"));
    QCOMPARE(figuresOf(evaluation).mid(0, 6), (QStringList{"", "", "", "", "", ""}));

    // The second file adds 1,00 to January Wartung. 11,00 = 10,00 from the line before the bad one
    // plus this 1,00. The 20,00 after the bad line was never added.
    evaluation.pass({env.dataFile("Buch2024Kfz4.csv"), ""});
    QCOMPARE(evaluation.cell(1, 4), QStringLiteral("11,00"));
}

// "15O" ends in a letter and fails as a number. The February fuel cell (40,00) and the km (900 −
// 500 = 400) stay, but the column total, the row total and the other figures stay at their reset
// state.
void TestAnnualEvaluation::badCo2KeepsKmButNotTotals()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv", bookingFile({booking("01.02.2024", "Kraftstoff", "40,00",
                                                           "20,0", "900", "500")}));
    AnnualEvaluation evaluation(env.clock);
    try {
        evaluation.runVehicle({env.dataFile("Buch2024Kfz3.csv"), "15O"});
        QFAIL("the bad CO2 value was accepted");
    } catch (const ConversionError& e) {
        QCOMPARE(e.message(), QStringLiteral("'15O' ist kein gültiger Gleitkommawert"));
    }
    QCOMPARE(evaluation.cell(2, 1), QStringLiteral("40,00"));
    QCOMPARE(evaluation.cell(2, 13), QStringLiteral("0,00"));
    QCOMPARE(evaluation.cell(13, 1), QStringLiteral("0,00"));
    QCOMPARE(figuresOf(evaluation).mid(0, 6), (QStringList{"400", "", "", "", "", ""}));
}

// Vehicle 1 runs 20000 → 21000 (1000 km) and vehicle 2 runs 5000 → 8000 (3000 km), 4000 in all.
void TestAnnualEvaluation::fleetRunSumsVehicles()
{
    TestEnv env;
    env.writeData(
        "Buch2024Kfz1.csv",
        bookingFile({booking("01.03.2024", "Kraftstoff", "150,00", "60,0", "20600", "20000"),
                     booking("01.04.2024", "Kraftstoff", "100,00", "40,0", "21000", "20600")}));
    env.writeData(
        "Buch2024Kfz2.csv",
        bookingFile({booking("01.03.2024", "Kraftstoff", "210,00", "140,0", "8000", "5000"),
                     booking("01.03.2024", "Steuer", "140,00", "", "8000", "8000")}));
    AnnualEvaluation evaluation(env.clock);
    evaluation.runFleet(
        {{env.dataFile("Buch2024Kfz1.csv"), "100"}, {env.dataFile("Buch2024Kfz2.csv"), "200"}});

    // March fuel 150 + 210 = 360, and Steuer 140,00 lands in row 7. Total 150+100+210+140 = 600
    // over 4000 km gives 0,15 €/km. Litres 60+40+140 = 240 give 6,0 l/100 km, and fuel 460/240 =
    // 1,917 gives 1,92 €/l.
    QCOMPARE(evaluation.cell(3, 1), QStringLiteral("360,00"));
    QCOMPARE(evaluation.cell(3, 7), QStringLiteral("140,00"));
    QCOMPARE(evaluation.cell(13, 13), QStringLiteral("600,00"));
    // 1000 km × 100 g + 3000 km × 200 g = 700 kg.
    QCOMPARE(figuresOf(evaluation),
             (QStringList{"4000", "0,15", "6,0", "1,92", "240,0", "700,0", "kg"}));
    // highestKm is the largest reading over both vehicles.
    QCOMPARE(evaluation.highestKm(), 8000);
}

// The undated Kfz2 booking takes May from Kfz1 in the fleet run: 1+2 = 3,00.
void TestAnnualEvaluation::monthCarriesAcrossFilesAndRuns()
{
    TestEnv env;
    env.writeData("Buch2024Kfz1.csv",
                  bookingFile({booking("20.05.2024", "Wartung", "1,00", "", "100", "100")}));
    env.writeData("Buch2024Kfz2.csv",
                  bookingFile({booking("", "Wartung", "2,00", "", "100", "100")}));
    AnnualEvaluation evaluation(env.clock);
    evaluation.runFleet(
        {{env.dataFile("Buch2024Kfz1.csv"), ""}, {env.dataFile("Buch2024Kfz2.csv"), ""}});
    QCOMPARE(evaluation.cell(5, 4), QStringLiteral("3,00"));

    // A later runVehicle with Kfz2 alone still puts it in May, so the month outlives the run.
    evaluation.runVehicle({env.dataFile("Buch2024Kfz2.csv"), ""});
    QCOMPARE(evaluation.cell(5, 4), QStringLiteral("2,00"));

    // After restartMonth the same undated booking lands in January.
    evaluation.restartMonth();
    evaluation.runVehicle({env.dataFile("Buch2024Kfz2.csv"), ""});
    QCOMPARE(evaluation.cell(1, 4), QStringLiteral("2,00"));
    QCOMPARE(evaluation.cell(5, 4), QStringLiteral("0,00"));
}

// The file starts with the UTF-8 byte order mark. Before any read the encoding is Windows1252.
// Zubehör reaches row 11 only if its umlaut is decoded from UTF-8.
void TestAnnualEvaluation::exportEncodingFollowsLastFileRead()
{
    TestEnv env;
    env.writeData("Buch2024Kfz1.csv",
                  "\xEF\xBB\xBF" + booking("01.01.2024", "Zubehör", "1,00", "", "1", "1").toUtf8());
    AnnualEvaluation evaluation(env.clock);
    QCOMPARE(evaluation.lastReadEncoding(), TextEncoding::Windows1252);
    evaluation.runVehicle({env.dataFile("Buch2024Kfz1.csv"), ""});
    QCOMPARE(evaluation.lastReadEncoding(), TextEncoding::Utf8Bom);
    QCOMPARE(evaluation.cell(1, 11), QStringLiteral("1,00"));
}

void TestAnnualEvaluation::fiveMegabyteFile()
{
    TestEnv env;
    QByteArray bytes;
    int lines = 0;
    // Adds lines until the bytes reach 5 MiB. Days cycle 1–28 and months 1–12, so every date is
    // valid.
    while (bytes.size() < 5 * 1024 * 1024) {
        // Each line drives 1 km and buys 1 l, so km equal the line count and consumption is 100,0
        // l/100 km.
        const int km = 10000 + lines;
        bytes += ansi(booking(QStringLiteral("%1.%2.2024").arg(1 + lines % 28).arg(1 + lines % 12),
                              "Kraftstoff", "1,00", "1,0", QString::number(km + 1),
                              QString::number(km))) +
                 "\r\n";
        ++lines;
    }
    env.writeData("Buch2024Kfz3.csv", bytes);
    AnnualEvaluation evaluation(env.clock);
    evaluation.runVehicle({env.dataFile("Buch2024Kfz3.csv"), "100"});
    QCOMPARE(evaluation.figures().km, QString::number(lines));
    QCOMPARE(evaluation.figures().consumption, QStringLiteral("100,0"));
}

// Runs the suite with the given arguments. QTest::qExec returns the number of failed tests, 0 when
// all pass.
int runAnnualEvaluationTests(int argc, char** argv)
{
    TestAnnualEvaluation test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_annual_evaluation.moc"

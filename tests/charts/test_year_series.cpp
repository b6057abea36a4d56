/*
 * Checks the data behind the year charts: monthly costs per cost row, cost shares, consumption and
 * litre-price points with their averages, fleet costs per vehicle, error messages and the years a
 * data folder offers. Each test writes booking files into a fresh TestEnv folder and turns a
 * ChartSelection into sources with chartSources. It evaluates them with evaluateYearSeries or
 * fleetYearCosts and compares against hand-worked numbers or AnnualEvaluation's own figures.
 * monthlyCosts is indexed by cost row, then by month from 0 for January, while rowsWithCosts and
 * CostShare.row count rows from 1. A point's x is the zero-based month plus (day − 1) / days in
 * that month, so 10 February 2024 lies at 1 + 9/29.
 */
#include "chart_fixtures.h"
#include "charts/chart_sources.h"
#include "charts/year_series.h"
#include "common/conversions.h"
#include "test_env.h"
#include "test_suites.h"
#include "vehicle_lines.h"

#include <QtTest>

namespace {

// Selects vehicle 3 by number, with the plate the charts show and the year as text.
ChartSelection vehicle3(const QString& year = QStringLiteral("2024"))
{
    return {QStringLiteral("3"), QStringLiteral("AB-C 123"), year};
}

// An empty vehicle number stands for the whole fleet, which the fleet tests show as one fuel
// series per vehicle.
ChartSelection fleet(const QString& year = QStringLiteral("2024"))
{
    return {QString(), QStringLiteral("Fuhrpark"), year};
}

// Resolves the selection into booking files using the choices read from the vehicle file, then
// evaluates the selection's year parsed as a number.
YearSeries seriesOf(const TestEnv& env, const ChartSelection& selection)
{
    const QString dir = env.context.paths.dataDir;
    return evaluateYearSeries(chartSources(dir, selection, vehicleChoices(dir)),
                              selection.year.toInt(), env.clock);
}

// Returns the message of the ConversionError that work throws, or '(no error)' so that a run
// without one fails the comparison with a readable value. Other exceptions pass through.
QString conversionMessage(const std::function<void()>& work)
{
    try {
        work();
    } catch (const ConversionError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the rows for the slot of the same
// name.
class TestYearSeries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void costsAndAveragesOfHandWorkedYear();
    void fuelPointsOfHandWorkedYear();
    void costSharesLeaveOutRefundedCategories();
    void undatedFuelBookingStaysOutOfTheEnergyCharts();
    void averagesAreThoseOfThePoints_data();
    void averagesAreThoseOfThePoints();
    void fleetHasASeriesPerVehicle();
    void fleetCostsPerVehicle();
    void costsAddUpToTheCent();
    void badLineStopsWithEvaluationMessageAndFile_data();
    void badLineStopsWithEvaluationMessageAndFile();
    void fleetNamesTheFileItStoppedIn();
    void emptyFolderOneBookingAndTenThousand();
    void yearsAndPreset_data();
    void yearsAndPreset();
    void numberLeadingOutOfTheFolderHasNothing();
};

void TestYearSeries::costsAndAveragesOfHandWorkedYear()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv", handWorkedYear());
    const YearSeries series = seriesOf(env, vehicle3());
    // bookings counts the lines read, five here.
    QCOMPARE(series.bookings, 5);
    // Row 0 is fuel: 60, 55 and 48 € in January to March, 163,00 € for the year.
    QCOMPARE(series.monthlyCosts[0][0], 60.0);
    QCOMPARE(series.monthlyCosts[0][1], 55.0);
    QCOMPARE(series.monthlyCosts[0][2], 48.0);
    // Row 3 has 120,50 € in January; row 5 has 300,00 € in February and nothing in January.
    QCOMPARE(series.monthlyCosts[3][0], 120.5);
    QCOMPARE(series.monthlyCosts[5][1], 300.0);
    QCOMPARE(series.monthlyCosts[5][0], 0.0);
    QCOMPARE(series.rowTotals[0], 163.0);
    QCOMPARE(series.rowTotals[3], 120.5);
    QCOMPARE(series.rowTotals[5], 300.0);
    // 163 + 120,5 + 300 = 583,5, the sum of the three rows with costs.
    QCOMPARE(series.total, 583.5);
    QCOMPARE(series.year, 2024);
    // The points' 35 + 30 l over 500 + 400 km; 163,00 € over 105 l.
    QCOMPARE(series.averageConsumption(), 6500.0 / 900);
    QCOMPARE(series.averageUnitPrice(), 163.0 / 105);
    // These are indexes 0, 3 and 5, counted from 1.
    QCOMPARE(rowsWithCosts(series), (QList<int>{1, 4, 6}));
    const QList<CostShare> shares = costShares(series);
    QCOMPARE(shares.size(), 3);
    QCOMPARE(shares[0].row, 1);
    // Each share is its row's part of 583,5 €: 163 / 583,5 = 27,93 %, 120,5 / 583,5 = 20,65 %, 300
    // / 583,5 = 51,41 %.
    QVERIFY(qAbs(shares[0].percent - 27.9348757) < 1e-6);
    QVERIFY(qAbs(shares[1].percent - 20.6512425) < 1e-6);
    QVERIFY(qAbs(shares[2].percent - 51.4138817) < 1e-6);
}

void TestYearSeries::fuelPointsOfHandWorkedYear()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv", handWorkedYear());
    const YearSeries series = seriesOf(env, vehicle3());
    // A single vehicle still gets its own entry in vehicles.
    QCOMPARE(series.vehicles.size(), 1);
    const VehicleFuelSeries& fuel = series.vehicles.first();
    QCOMPARE(fuel.plate, QStringLiteral("AB-C 123"));
    QCOMPARE(fuel.vehicleNumber, QStringLiteral("3"));
    // Consumption points start at the second fill-up. The values 7,0 and 7,5 l/100 km sit at 1 +
    // 9/29 for 10.02. and at 2.0 for 01.03.
    QCOMPARE(fuel.consumption.points, (QList<YearPoint>{{1 + 9.0 / 29, 7.0, QDate(2024, 2, 10)},
                                                        {2.0, 7.5, QDate(2024, 3, 1)}}));
    // Every fill-up with litres gives a price point, the first one included; 10.01. lies at 9/31
    // with 1,50 €/l.
    const QList<YearPoint>& prices = fuel.unitPrice.points;
    QCOMPARE(prices.size(), 3);
    QCOMPARE(prices[0], (YearPoint{9.0 / 31, 1.5, QDate(2024, 1, 10)}));
    QCOMPARE(prices[1].value, 55.0 / 35);
    QCOMPARE(prices[2].value, 1.6);
}

void TestYearSeries::costSharesLeaveOutRefundedCategories()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv",
                  fileLines({booking("10.01.2024", "Kraftstoff", "75,00", "50,0", "100", "0"),
                             booking("11.01.2024", "Reparatur", "-40,00", "", "100", "100"),
                             booking("12.01.2024", "Steuer", "25,00", "", "100", "100")}));
    const QList<CostShare> shares = costShares(seriesOf(env, vehicle3()));
    // The −40,00 € Reparatur refund is left out with its row, and the base shrinks to the
    // remaining 100 €: 75 / 100 and 25 / 100. Steuer sits at row 7.
    QCOMPARE(shares.size(), 2);
    QCOMPARE(shares[0].row, 1);
    QCOMPARE(shares[0].percent, 75.0);
    QCOMPARE(shares[1].row, 7);
    QCOMPARE(shares[1].percent, 25.0);
}

// A fill-up without a date has no place among the spans: the charts draw
// what the evaluation window's consumption counts, which leaves it out.
// 10.01. 40 l at 1000 km, undated 20 l at 1300 km, 10.03. 30 l at 1500 km:
// the only span counts the 30 l of 10.03. over 500 km, 6,0 l/100 km.
void TestYearSeries::undatedFuelBookingStaysOutOfTheEnergyCharts()
{
    TestEnv env;
    env.writeData(
        "Buch2024Kfz3.csv",
        fileLines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", "1000", "0"),
                   booking("10.02.2024", "Wartung", "10,00", "", "1000", "1000"),
                   booking("", "Kraftstoff", "30,00", "20,0", "1300", "1000"),
                   booking("10.03.2024", "Kraftstoff", "45,00", "30,0", "1500", "1300")}));
    const YearSeries series = seriesOf(env, vehicle3());
    const VehicleFuelSeries& fuel = series.vehicles.first();
    QCOMPARE(fuel.consumption.points, (QList<YearPoint>{{2 + 9.0 / 31, 6.0, QDate(2024, 3, 10)}}));
    // Only the two dated fill-ups have prices; the undated one has no price point either.
    QCOMPARE(fuel.unitPrice.points.size(), 2);
    // The evaluation counts the undated booking in February, the month before it.
    QCOMPARE(series.monthlyCosts[0][1], 30.0);
}

void TestYearSeries::averagesAreThoseOfThePoints_data()
{
    QTest::addColumn<QStringList>("lines"); // of vehicle 3 in 2024
    QTest::addColumn<double>("consumption");
    QTest::addColumn<double>("litrePrice");
    // Whether the evaluation's figure, where the line was drawn before, lies
    // above every point of the chart.
    QTest::addColumn<bool>("consumptionFigureAbove");
    QTest::addColumn<bool>("litrePriceFigureAbove");
    // 50 l on the first day open the year's span; the evaluation counts them
    // over its 1100 km (10,0 l/100 km), the points are both 6,0 l/100 km.
    QTest::newRow("the year's first fill-up only opens the span")
        << QStringList{booking("10.01.2024", "Kraftstoff", "90,00", "50,0", "10100", "10000"),
                       booking("10.02.2024", "Kraftstoff", "54,00", "30,0", "10600", "10100"),
                       booking("10.03.2024", "Kraftstoff", "54,00", "30,0", "11100", "10600")}
        << 6.0 << 1.8 << true << false;
    // A fuel booking without litres counts in the evaluation's fuel costs
    // (135 € over 75 l: 1,80 €/l), but has no price of its own.
    QTest::newRow("fuel costs without litres")
        << QStringList{booking("10.01.2024", "Kraftstoff", "60,00", "40,0", "10600", "10000"),
                       booking("15.01.2024", "Kraftstoff", "20,00", "", "10600", "10600"),
                       booking("10.02.2024", "Kraftstoff", "55,00", "35,0", "11100", "10600")}
        << 7.0 << 115.0 / 75 << false << true;
    // No lines means the fixture year, whose averages are worked out in
    // costsAndAveragesOfHandWorkedYear.
    QTest::newRow("hand-worked year")
        << QStringList{} << 6500.0 / 900 << 163.0 / 105 << false << false;
    // The points are 10 l over 100 km (10,0) and 45 l over 900 km (5,0). Weighting by distance
    // gives 55 l over 1000 km, which is 5,5 l/100 km, not their mean of 7,5.
    QTest::newRow("a long span weighs more than a short one")
        << QStringList{booking("10.01.2024", "Kraftstoff", "60,00", "40,0", "10000", "9000"),
                       booking("10.02.2024", "Kraftstoff", "15,00", "10,0", "10100", "10000"),
                       booking("10.03.2024", "Kraftstoff", "67,50", "45,0", "11000", "10100")}
        << 5.5 << 1.5 << false << false;
}

void TestYearSeries::averagesAreThoseOfThePoints()
{
    QFETCH(QStringList, lines);
    QFETCH(double, consumption);
    QFETCH(double, litrePrice);
    QFETCH(bool, consumptionFigureAbove);
    QFETCH(bool, litrePriceFigureAbove);
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv", lines.isEmpty() ? handWorkedYear() : fileLines(lines));
    const YearSeries series = seriesOf(env, vehicle3());
    // The evaluation of the same file supplies the figure that is compared with the chart's
    // points.
    AnnualEvaluation evaluation(env.clock);
    evaluation.runVehicle({env.dataFile("Buch2024Kfz3.csv"), QString()});
    const VehicleFuelSeries& fuel = series.vehicles.first();
    // Checks that the average equals the expected value and lies between the lowest and highest
    // point. It also checks whether the evaluation's figure exceeds the highest point, as the row
    // says.
    const auto check = [](const QList<YearPoint>& points, double average, double expected,
                          double figure, bool figureAbove) {
        QVERIFY2(qAbs(average - expected) < 1e-9, qPrintable(QString::number(average)));
        // An average of the points lies among them.
        const auto [lowest, highest] = std::minmax_element(
            points.begin(), points.end(),
            [](const YearPoint& a, const YearPoint& b) { return a.value < b.value; });
        QVERIFY(average >= lowest->value - 1e-9 && average <= highest->value + 1e-9);
        QCOMPARE(figure > highest->value, figureAbove);
    };
    // strToFloat parses the evaluation's comma-decimal figure back into a number.
    check(fuel.consumption.points, series.averageConsumption(), consumption,
          strToFloat(evaluation.figures().consumption), consumptionFigureAbove);
    check(fuel.unitPrice.points, series.averageUnitPrice(), litrePrice,
          strToFloat(evaluation.figures().litrePrice), litrePriceFigureAbove);
}

void TestYearSeries::fleetHasASeriesPerVehicle()
{
    TestEnv env;
    env.writeData("Kfz.csv",
                  vehicleFile({bareVehicleLine("AB-C 123", 3), bareVehicleLine("X-Y 9", 9)}));
    env.writeData("Buch2024Kfz3.csv", handWorkedYear());
    env.writeData(
        "Buch2024Kfz9.csv",
        fileLines({booking("05.01.2024", "Kraftstoff", "80,00", "50,0", "2000", "1000", "9"),
                   booking("05.02.2024", "Kraftstoff", "40,00", "30,0", "2500", "2000", "9")}));
    const YearSeries series = seriesOf(env, fleet());
    QCOMPARE(series.vehicles.size(), 2);
    QCOMPARE(series.vehicles[0].plate, QStringLiteral("AB-C 123"));
    QCOMPARE(series.vehicles[0].vehicleNumber, QStringLiteral("3"));
    QCOMPARE(series.vehicles[0].consumption.points.size(), 2);
    QCOMPARE(series.vehicles[1].plate, QStringLiteral("X-Y 9"));
    QCOMPARE(series.vehicles[1].vehicleNumber, QStringLiteral("9"));
    // Vehicle 9 has 30 l over 2500 − 2000 = 500 km, which is 6,0 l/100 km on 05.02., at x = 1 +
    // 4/29.
    QCOMPARE(series.vehicles[1].consumption.points,
             (QList<YearPoint>{{1 + 4.0 / 29, 6.0, QDate(2024, 2, 5)}}));
    // Monthly costs add across vehicles: vehicle 3's 60 € plus vehicle 9's 80 € in January's fuel
    // row.
    QCOMPARE(series.monthlyCosts[0][0], 140.0);
    // The averages of all points: 35 + 30 + 30 l over 500 + 400 + 500 km;
    // 163 + 120 € over 105 + 80 l.
    QCOMPARE(series.averageConsumption(), 9500.0 / 1400);
    QCOMPARE(series.averageUnitPrice(), 283.0 / 185);
}

void TestYearSeries::fleetCostsPerVehicle()
{
    TestEnv env;
    env.writeData("Kfz.csv",
                  vehicleFile({bareVehicleLine("AB-C 123", 3), bareVehicleLine("AB-C 123", 4)}));
    env.writeData("Buch2024Kfz3.csv", handWorkedYear());
    env.writeData("Buch2024Kfz4.csv",
                  fileLines({booking("05.01.2024", "Steuer", "99,00", "", "2000", "2000", "4")}));
    env.writeData("Buch2024Kfz7.csv",
                  fileLines({booking("05.01.2024", "Wartung", "10,00", "", "100", "0", "7")}));
    const QString dir = env.context.paths.dataDir;
    const QList<VehicleYearCost> costs =
        fleetYearCosts(chartSources(dir, fleet(), vehicleChoices(dir)), env.clock);
    // There is one entry per vehicle with a booking file, here in the order 3, 4, 7, including a
    // vehicle the vehicle file does not list.
    QCOMPARE(costs.size(), 3);
    QCOMPARE(costs[0].plate, QStringLiteral("AB-C 123"));
    QCOMPARE(costs[0].vehicleNumber, QStringLiteral("3"));
    // The cost per km comes rounded to the cent.
    QCOMPARE(costs[0].cost, 583.5);
    QCOMPARE(costs[0].costPerKm, std::optional<double>(0.39));
    // One plate twice: the second is told apart by its number; no km, no cost per km.
    QCOMPARE(costs[1].plate, QStringLiteral("AB-C 123 (Kfz 4)"));
    QCOMPARE(costs[1].cost, 99.0);
    // Vehicle 4's only booking starts and ends at 2000 km, so there is no distance to divide by.
    QCOMPARE(costs[1].costPerKm, std::nullopt);
    // A vehicle missing from the vehicle file is named by its number.
    QCOMPARE(costs[2].plate, QStringLiteral("Kfz 7"));
    QCOMPARE(costs[2].vehicleNumber, QStringLiteral("7"));
    // 10,00 € over 100 − 0 = 100 km is 0,10 €/km.
    QCOMPARE(costs[2].costPerKm, std::optional<double>(0.1));
}

void TestYearSeries::costsAddUpToTheCent()
{
    TestEnv env;
    QStringList lines;
    // All hundred bookings share the span 10000 to 10200, so the year has 200 km.
    for (int i = 0; i < 100; ++i)
        lines << booking("10.03.2024", "Wartung", "999,99", "", "10200", "10000");
    env.writeData("Buch2024Kfz3.csv", fileLines(lines));
    // Added up in 32-bit floats, the hundred amounts came to 99999,02 €.
    const YearSeries series = seriesOf(env, vehicle3());
    // Wartung lands in row 3, and March in month 2.
    QCOMPARE(series.monthlyCosts[3][2], 99999.0);
    QCOMPARE(series.rowTotals[3], 99999.0);
    QCOMPARE(series.total, 99999.0);
    const QString dir = env.context.paths.dataDir;
    // The fleet cost must reach the same exact sum.
    const QList<VehicleYearCost> costs =
        fleetYearCosts(chartSources(dir, fleet(), vehicleChoices(dir)), env.clock);
    QCOMPARE(costs.size(), 1);
    QCOMPARE(costs[0].cost, 99999.0);
    // 99999,00 € over 200 km are 499,995 €/km, shown and charted as 500,00.
    QCOMPARE(costs[0].costPerKm, std::optional<double>(500.0));
}

void TestYearSeries::badLineStopsWithEvaluationMessageAndFile_data()
{
    // Each row puts one malformed field into the second line. Integer and date messages quote the
    // value in doubled single quotes, while float messages use single ones.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    // The thousands dot makes '11.100' no integer.
    QTest::newRow("km no number") << booking("10.02.2024", "Kraftstoff", "55,00", "35,0", "11.100",
                                             "10600")
                                  << QStringLiteral("''11.100'' ist kein gültiger Integer-Wert");
    // An empty odometer field is no integer either.
    QTest::newRow("km empty") << booking("10.02.2024", "Kraftstoff", "55,00", "35,0", "", "10600")
                              << QStringLiteral("'''' ist kein gültiger Integer-Wert");
    QTest::newRow("amount no number")
        << booking("10.02.2024", "Wartung", "55,0x", "", "11100", "10600")
        << QStringLiteral("'55,0x' ist kein gültiger Gleitkommawert");
    // A decimal point instead of a comma is rejected.
    QTest::newRow("litres no number")
        << booking("10.02.2024", "Kraftstoff", "55,00", "35.0", "11100", "10600")
        << QStringLiteral("'35.0' ist kein gültiger Gleitkommawert");
    // February 2024 has no 31st.
    QTest::newRow("date no date") << booking("31.02.2024", "Kraftstoff", "55,00", "35,0", "11100",
                                             "10600")
                                  << QStringLiteral(
                                         "''31.02.2024'' ist keine gültige Datums-/Zeitangabe");
}

void TestYearSeries::badLineStopsWithEvaluationMessageAndFile()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    TestEnv env;
    env.writeData(
        "Buch2024Kfz3.csv",
        fileLines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", "10600", "0"), line}));
    const QString file = env.dataFile("Buch2024Kfz3.csv");
    // The evaluation window shows the same message, without the file.
    QCOMPARE(conversionMessage([&env, &file] {
                 AnnualEvaluation(env.clock).runVehicle({file, QString()});
             }),
             message);
    QCOMPARE(conversionMessage([&env] { seriesOf(env, vehicle3()); }),
             message + QStringLiteral("\nDatei: ") + file);
    QCOMPARE(conversionMessage([&env] {
                 const QString dir = env.context.paths.dataDir;
                 // Without vehicle choices the fleet still finds vehicle 3's booking file in the
                 // folder.
                 fleetYearCosts(chartSources(dir, fleet(), {}), env.clock);
             }),
             message + QStringLiteral("\nDatei: ") + file);
}

void TestYearSeries::fleetNamesTheFileItStoppedIn()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv", handWorkedYear());
    env.writeData("Buch2024Kfz4.csv",
                  fileLines({booking("05.01.2024", "Steuer", "99,00", "", "abc", "0", "4")}));
    // Vehicle 3's file is valid, so the message must name vehicle 4's file, where 'abc' stands as
    // odometer.
    QCOMPARE(conversionMessage([&env] { seriesOf(env, fleet()); }),
             QStringLiteral("''abc'' ist kein gültiger Integer-Wert\nDatei: ") +
                 env.dataFile("Buch2024Kfz4.csv"));
}

void TestYearSeries::emptyFolderOneBookingAndTenThousand()
{
    TestEnv env;
    // An empty folder gives no bookings, vehicles, cost rows or shares, both for one vehicle and
    // for the fleet.
    const YearSeries none = seriesOf(env, vehicle3());
    QCOMPARE(none.bookings, 0);
    QVERIFY(none.vehicles.isEmpty());
    QVERIFY(rowsWithCosts(none).isEmpty());
    QVERIFY(costShares(none).isEmpty());
    QVERIFY(seriesOf(env, fleet()).vehicles.isEmpty());

    // A single fill-up opens a span but closes none.
    env.writeData("Buch2024Kfz3.csv", fileLines({booking("10.01.2024", "Kraftstoff", "60,00",
                                                         "40,0", "10600", "10000")}));
    const YearSeries one = seriesOf(env, vehicle3());
    QCOMPARE(one.bookings, 1);
    QVERIFY(one.vehicles.first().consumption.points.isEmpty());
    QCOMPARE(one.vehicles.first().unitPrice.points.size(), 1);
    // No point, no average: the fill-up only opens a span.
    QCOMPARE(one.averageConsumption(), 0.0);
    // The one price point, 60,00 € / 40 l = 1,50 €/l, is its own average.
    QCOMPARE(one.averageUnitPrice(), 1.5);

    // 10 000 fill-ups of 3 litres every 50 km over the year.
    QStringList lines;
    for (int i = 0; i < 10000; ++i) {
        // Integer arithmetic spreads the days over all 366 days of 2024, from 01.01. at i = 0 to
        // 31.12. at i = 9999, where 9999 × 366 / 10000 = 365.
        const QDate day = QDate(2024, 1, 1).addDays(i * 366 / 10000);
        lines << booking(day.toString("dd.MM.yyyy"), "Kraftstoff", "5,40", "3,0",
                         QString::number(10050 + 50 * i), QString::number(10000 + 50 * i));
    }
    env.writeData("Buch2024Kfz3.csv", fileLines(lines));
    const YearSeries many = seriesOf(env, vehicle3());
    QCOMPARE(many.bookings, 10000);
    const QList<YearPoint>& points = many.vehicles.first().consumption.points;
    // Every fill-up after the first closes a span of 50 km with 3 l, which is 6,0 l/100 km, giving
    // 9999 points.
    QCOMPARE(points.size(), 9999);
    QVERIFY(std::all_of(points.begin(), points.end(),
                        [](const YearPoint& p) { return qAbs(p.value - 6.0) < 1e-9; }));
    QCOMPARE(many.averageConsumption(), 6.0);
}

void TestYearSeries::yearsAndPreset_data()
{
    QTest::addColumn<QString>("kfzNr");
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QString>("preset");
    // Vehicle 3's files count whatever their case, and a year listed twice appears once. 2024 is
    // missing, so the preset falls on 2025.
    QTest::newRow("vehicle 3") << "3" << QStringList{"2022", "2023", "2025"} << "2025";
    QTest::newRow("vehicle 4, this year") << "4" << QStringList{"2023", "2024"} << "2024";
    // The fleet gathers the years of every vehicle's files.
    QTest::newRow("fleet") << "" << QStringList{"2022", "2023", "2024", "2025"} << "2024";
    // No files means no years and an empty preset.
    QTest::newRow("vehicle without files") << "8" << QStringList{} << "";
}

void TestYearSeries::yearsAndPreset()
{
    QFETCH(QString, kfzNr);
    QFETCH(QStringList, years);
    QFETCH(QString, preset);
    TestEnv env;
    // The names vary the case and add an extra prefix, a longer vehicle number and a year that is
    // no number. The files stay empty, since only their names matter here.
    for (const char* name : {"Buch2025Kfz3.csv", "buch2022kfz3.csv", "BUCH2023KFZ3.CSV",
                             "Buch2023Kfz3.csv", "Buch2024Kfz4.csv", "Buch2023Kfz4.csv",
                             "Buch2024Kfz34.csv", "Old_Buch2020Kfz3.csv", "Buch20x1Kfz3.csv"})
        env.writeData(name, QByteArray());
    // A folder named like a booking file must not add 2021.
    QVERIFY(QDir().mkpath(env.dataFile("Buch2021Kfz3.csv")));
    QCOMPARE(bookingYears(env.context.paths.dataDir, kfzNr), years);
    // 2024 is passed as this year and is taken when listed.
    QCOMPARE(presetYear(years, 2024), preset);
}

void TestYearSeries::numberLeadingOutOfTheFolderHasNothing()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv", handWorkedYear());
    // The sub folder is empty while its parent holds a booking file, so any result would have come
    // from outside the folder.
    const QString dir = env.context.paths.dataDir + QStringLiteral("sub/");
    QVERIFY(QDir().mkpath(dir));
    // A vehicle number holding '../' finds no years.
    QVERIFY(bookingYears(dir, QStringLiteral("../Buch2024Kfz3")).isEmpty());
    const ChartSelection outside{QStringLiteral("/../3"), QStringLiteral("X"),
                                 QStringLiteral("2024")};
    // A number starting with '/../' gives no sources either.
    QVERIFY(chartSources(dir, outside, {}).isEmpty());
    const ChartSelection badYear{QStringLiteral("3"), QStringLiteral("X"), QStringLiteral("../")};
    // A year of '../' gives no sources even in the folder that holds vehicle 3's 2024 file.
    QVERIFY(chartSources(env.context.paths.dataDir, badYear, {}).isEmpty());
}

int runYearSeriesTests(int argc, char** argv)
{
    TestYearSeries test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_year_series.moc"

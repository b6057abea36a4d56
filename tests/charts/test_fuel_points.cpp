/*
 * Checks the pure functions behind the fuel charts against hand-worked numbers. yearPosition maps
 * a date to a month-based position. consumptionPoints turns periodConsumption's full-to-full spans
 * of 2024 into litres-per-100-km points with a km-weighted average line. unitPricePoints gives
 * each 2024 fill-up its price per litre with a litre-weighted average. Every check is data-driven,
 * so a new case is one more row.
 */
#include "charts/fuel_points.h"
#include "test_suites.h"

#include <QPointF>
#include <QtTest>

namespace {

// A fill-up with its litres and euros; "T" in `marks` makes it partial, "F"
// says the fill-up before it was not booked.
EnergyFillUp fill(const QString& date, int km, double litres, double euros = 0,
                  const QString& marks = QString())
{
    // Litres go in as thousandths and euros as cents through qRound64, so 35 l gives 35000 and
    // 48,00 € gives 4800.
    return {QDate::fromString(date, QStringLiteral("dd.MM.yyyy")),
            km,
            qRound64(litres * 1000),
            qRound64(euros * 100),
            marks.contains(u'T'),
            marks.contains(u'F')};
}

// The year every test evaluates. Fill-ups dated in 2023 may open a span, but they get no point of
// their own.
const QDate kFirst(2024, 1, 1);
const QDate kLast(2024, 12, 31);

// Points as (position, value) pairs, to compare with what was worked out by hand.
QList<QPointF> pairs(const QList<YearPoint>& points)
{
    QList<QPointF> result;
    for (const YearPoint& point : points)
        result << QPointF(point.position, point.value);
    return result;
}

// Sizes are compared first; when they differ, QCOMPARE leaves the helper before the loop can index
// past the shorter list. The index is the failure message, so a bad point is found by its
// position.
void comparePoints(const QList<YearPoint>& actual, const QList<QPointF>& expected)
{
    const QList<QPointF> got = pairs(actual);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        QVERIFY2(qAbs(got[i].x() - expected[i].x()) < 1e-9, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(got[i].y() - expected[i].y()) < 1e-9, qPrintable(QString::number(i)));
    }
}

} // namespace

class TestFuelPoints : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yearPositions_data();
    void yearPositions();
    void consumption_data();
    void consumption();
    void unitPrices_data();
    void unitPrices();
};

// A position is the zero-based month plus elapsed days over the month's length, whatever the year:
// 16 January is 0 + 15/31 and the leap day is 1 + 28/29.
void TestFuelPoints::yearPositions_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("position");
    QTest::newRow("first of January") << QDate(2024, 1, 1) << 0.0;
    QTest::newRow("middle of January") << QDate(2024, 1, 16) << 15.0 / 31;
    QTest::newRow("leap day") << QDate(2024, 2, 29) << 1 + 28.0 / 29;
    QTest::newRow("first of March") << QDate(2023, 3, 1) << 2.0;
    QTest::newRow("New Year's Eve") << QDate(2023, 12, 31) << 11 + 30.0 / 31;
    QTest::newRow("another year's December") << QDate(2019, 12, 1) << 11.0;
}

void TestFuelPoints::yearPositions()
{
    QFETCH(QDate, date);
    QFETCH(double, position);
    QCOMPARE(yearPosition(date), position);
}

void TestFuelPoints::consumption_data()
{
    QTest::addColumn<QList<EnergyFillUp>>("history");
    QTest::addColumn<QList<QPointF>>("expected");
    // The litres of the points over their km: what the average line draws.
    QTest::addColumn<double>("average");
    // Points sit at the date of the fill-up closing a span; February 2024 has 29 days, hence 9/29.
    const double jan10 = 9.0 / 31;
    const double feb10 = 1 + 9.0 / 29;
    // 35 l over 500 km is 7,0 and 30 l over 500 km is 6,0; the line is 65 l over 1000 km, 6,5.
    QTest::newRow("three full fill-ups")
        << QList<EnergyFillUp>{fill("10.01.2024", 10000, 40), fill("10.02.2024", 10500, 35),
                               fill("01.03.2024", 11000, 30)}
        << QList<QPointF>{{feb10, 7.0}, {2.0, 6.0}} << 6.5;
    // 20 l partial and 15 l full after 40 l full: 35 l over 500 km, one point
    // where the full fill-up closes the span.
    QTest::newRow("a partial fill-up counts with the full one closing its span")
        << QList<EnergyFillUp>{fill("10.01.2024", 10000, 40), fill("25.01.2024", 10300, 20, 0, "T"),
                               fill("10.02.2024", 10500, 15)}
        << QList<QPointF>{{feb10, 7.0}} << 7.0;
    // 10 l over 100 km is 10,0 and 45 l over 900 km is 5,0, yet the line is 55 l over 1000 km,
    // 5,5, not the 7,5 mean of the points.
    QTest::newRow("long spans weigh more than short ones")
        << QList<EnergyFillUp>{fill("10.01.2024", 10000, 40), fill("10.02.2024", 10100, 10),
                               fill("01.03.2024", 11000, 45)}
        << QList<QPointF>{{feb10, 10.0}, {2.0, 5.0}} << 5.5;
    QTest::newRow("the first fill-up only opens a span")
        << QList<EnergyFillUp>{fill("10.01.2024", 10600, 40)} << QList<QPointF>{} << 0.0;
    // A span opened in December 2023 still gives a 2024 point: 30 l over 500 km is 6,0 at 9/31.
    QTest::newRow("a span from December closes in January")
        << QList<EnergyFillUp>{fill("20.12.2023", 9500, 40), fill("10.01.2024", 10000, 30)}
        << QList<QPointF>{{jan10, 6.0}} << 6.0;
    // The F mark drops the span that 10 February closes, but that fill-up still opens the next
    // one: 30 l over 500 km, 6,0.
    QTest::newRow("a span lacking an unbooked fill-up is left out")
        << QList<EnergyFillUp>{fill("10.01.2024", 10000, 40), fill("10.02.2024", 10500, 35, 0, "F"),
                               fill("01.03.2024", 11000, 30)}
        << QList<QPointF>{{2.0, 6.0}} << 6.0;
    // The reading 9500 after 10000 removes both spans touching it, including 25 l over 900 km to
    // 10 February; only 40 l over 500 km, 8,0, remains.
    QTest::newRow("km going backwards: none on either side")
        << QList<EnergyFillUp>{fill("10.01.2024", 10000, 40), fill("20.01.2024", 9500, 30),
                               fill("10.02.2024", 10400, 25), fill("01.03.2024", 10900, 40)}
        << QList<QPointF>{{2.0, 8.0}} << 8.0;
    // Same result as the first row: entry order does not matter.
    QTest::newRow("entered out of date order")
        << QList<EnergyFillUp>{fill("01.03.2024", 11000, 30), fill("10.02.2024", 10500, 35),
                               fill("10.01.2024", 10000, 40)}
        << QList<QPointF>{{feb10, 7.0}, {2.0, 6.0}} << 6.5;
    QTest::newRow("none at all") << QList<EnergyFillUp>{} << QList<QPointF>{} << 0.0;
}

void TestFuelPoints::consumption()
{
    QFETCH(QList<EnergyFillUp>, history);
    QFETCH(QList<QPointF>, expected);
    QFETCH(double, average);
    const PeriodConsumption year =
        periodConsumption(history, ConsumptionMethod::FullToFull, kFirst, kLast);
    const FuelPoints points = consumptionPoints(year);
    comparePoints(points.points, expected);
    QVERIFY2(qAbs(points.totals.average() - average) < 1e-9,
             qPrintable(QString::number(points.totals.average())));
    // The line is the year's consumption itself, in hundredths.
    if (year.per100KmHundredths)
        QCOMPARE(qRound64(points.totals.average() * 100), *year.per100KmHundredths);
    else
        QCOMPARE(points.totals.average(), 0.0);
}

void TestFuelPoints::unitPrices_data()
{
    QTest::addColumn<QList<EnergyFillUp>>("history");
    QTest::addColumn<QList<QPointF>>("expected");
    // The euros of the points over their quantity.
    QTest::addColumn<double>("average");
    // 48 € for 30 l is 1,6 and 15 € for 10 l is 1,5, output in date order; the average 63 € over
    // 40 l is 1,575, not the plain mean 1,55.
    QTest::newRow("each fill-up its price, weighed by its quantity")
        << QList<EnergyFillUp>{fill("01.03.2024", 11000, 30, 48), fill("10.01.2024", 10000, 10, 15)}
        << QList<QPointF>{{9.0 / 31, 1.5}, {2.0, 1.6}} << 63.0 / 40;
    QTest::newRow("km and marks do not matter")
        << QList<EnergyFillUp>{fill("01.03.2024", 0, 30, 48, "TF")} << QList<QPointF>{{2.0, 1.6}}
        << 1.6;
    QTest::newRow("only the year's own")
        << QList<EnergyFillUp>{fill("31.12.2023", 9000, 30, 60), fill("01.03.2024", 11000, 30, 48)}
        << QList<QPointF>{{2.0, 1.6}} << 1.6;
    // Zero litres, zero euros and a negative amount each give no point and an average of 0.
    QTest::newRow("no price without quantity, amount or with a refund")
        << QList<EnergyFillUp>{fill("02.03.2024", 11000, 0, 48), fill("03.03.2024", 11000, 30),
                               fill("04.03.2024", 11000, 30, -48)}
        << QList<QPointF>{} << 0.0;
}

void TestFuelPoints::unitPrices()
{
    QFETCH(QList<EnergyFillUp>, history);
    QFETCH(QList<QPointF>, expected);
    QFETCH(double, average);
    const FuelPoints points = unitPricePoints(history, kFirst, kLast);
    comparePoints(points.points, expected);
    QVERIFY2(qAbs(points.totals.average() - average) < 1e-9,
             qPrintable(QString::number(points.totals.average())));
}

// Returns QTest::qExec's result, which is non-zero when any test fails.
int runFuelPointsTests(int argc, char** argv)
{
    TestFuelPoints test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fuel_points.moc"

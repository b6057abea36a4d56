#include "charts/fuel_points.h"
#include "test_suites.h"

#include <QPointF>
#include <QtTest>

namespace {

FuelBooking fill(const QString& date, int km, std::optional<double> litres,
                 std::optional<double> amount = std::nullopt)
{
    return {QDate::fromString(date, QStringLiteral("dd.MM.yyyy")), amount, litres, km};
}

// Points as (position, value) pairs, to compare with what was worked out by hand.
QList<QPointF> pairs(const QList<YearPoint>& points)
{
    QList<QPointF> result;
    for (const YearPoint& point : points)
        result << QPointF(point.position, point.value);
    return result;
}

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
    void litrePrices_data();
    void litrePrices();
};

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
    QTest::addColumn<QList<FuelBooking>>("bookings");
    QTest::addColumn<QList<QPointF>>("expected");
    // The litres of the points over their km: what the average line draws.
    QTest::addColumn<double>("average");
    const double feb10 = 1 + 9.0 / 29;
    QTest::newRow("three fill-ups")
        << QList<FuelBooking>{fill("10.01.2024", 10000, 40), fill("10.02.2024", 10500, 35),
                              fill("01.03.2024", 11000, 30)}
        << QList<QPointF>{{feb10, 7.0}, {2.0, 6.0}} << 6.5;
    QTest::newRow("the year's first only opens the span")
        << QList<FuelBooking>{fill("10.01.2024", 10100, 90), fill("10.02.2024", 10600, 30)}
        << QList<QPointF>{{feb10, 6.0}} << 6.0;
    QTest::newRow("long spans weigh more than short ones")
        << QList<FuelBooking>{fill("10.01.2024", 10000, 40), fill("10.02.2024", 10100, 10),
                              fill("01.03.2024", 11000, 45)}
        << QList<QPointF>{{feb10, 10.0}, {2.0, 5.0}} << 5.5;
    QTest::newRow("the year's first has none before it")
        << QList<FuelBooking>{fill("10.01.2024", 10600, 40)} << QList<QPointF>{} << 0.0;
    QTest::newRow("without km: none, and none for the next")
        << QList<FuelBooking>{fill("10.01.2024", 10000, 40), fill("20.01.2024", 0, 30),
                              fill("10.02.2024", 10500, 35), fill("01.03.2024", 11000, 30)}
        << QList<QPointF>{{2.0, 6.0}} << 6.0;
    QTest::newRow("0 km since the one before: none, the next measures from there")
        << QList<FuelBooking>{fill("10.01.2024", 10000, 40), fill("10.01.2024", 10000, 20),
                              fill("10.02.2024", 10500, 35)}
        << QList<QPointF>{{feb10, 7.0}} << 7.0;
    QTest::newRow("km going backwards: none, and none for the next")
        << QList<FuelBooking>{fill("10.01.2024", 10000, 40), fill("20.01.2024", 9500, 30),
                              fill("10.02.2024", 10400, 25), fill("01.03.2024", 10900, 40)}
        << QList<QPointF>{{2.0, 8.0}} << 8.0;
    QTest::newRow("without litres: none, the next measures from it")
        << QList<FuelBooking>{fill("10.01.2024", 10000, 40),
                              fill("10.02.2024", 10500, std::nullopt),
                              fill("01.03.2024", 11000, 30)}
        << QList<QPointF>{{2.0, 6.0}} << 6.0;
    QTest::newRow("entered out of date order")
        << QList<FuelBooking>{fill("01.03.2024", 11000, 30), fill("10.02.2024", 10500, 35),
                              fill("10.01.2024", 10000, 40)}
        << QList<QPointF>{{feb10, 7.0}, {2.0, 6.0}} << 6.5;
    QTest::newRow("one day keeps the file's order")
        << QList<FuelBooking>{fill("10.01.2024", 10000, 40), fill("10.01.2024", 10400, 20)}
        << QList<QPointF>{{9.0 / 31, 5.0}} << 5.0;
    QTest::newRow("none at all") << QList<FuelBooking>{} << QList<QPointF>{} << 0.0;
}

void TestFuelPoints::consumption()
{
    QFETCH(QList<FuelBooking>, bookings);
    QFETCH(QList<QPointF>, expected);
    QFETCH(double, average);
    const FuelPoints points = consumptionPoints(bookings);
    comparePoints(points.points, expected);
    QVERIFY2(qAbs(points.totals.average() - average) < 1e-9,
             qPrintable(QString::number(points.totals.average())));
}

void TestFuelPoints::litrePrices_data()
{
    QTest::addColumn<QList<FuelBooking>>("bookings");
    QTest::addColumn<QList<QPointF>>("expected");
    // The euros of the points over their litres.
    QTest::addColumn<double>("average");
    QTest::newRow("each fill-up its price, weighed by its litres")
        << QList<FuelBooking>{fill("01.03.2024", 11000, 30, 48), fill("10.01.2024", 10000, 10, 15)}
        << QList<QPointF>{{9.0 / 31, 1.5}, {2.0, 1.6}} << 63.0 / 40;
    QTest::newRow("km do not matter")
        << QList<FuelBooking>{fill("01.03.2024", 0, 30, 48)} << QList<QPointF>{{2.0, 1.6}} << 1.6;
    QTest::newRow("no price without litres, amount or with a refund")
        << QList<FuelBooking>{fill("01.03.2024", 11000, std::nullopt, 48),
                              fill("02.03.2024", 11000, 0, 48),
                              fill("03.03.2024", 11000, 30, std::nullopt),
                              fill("04.03.2024", 11000, 30, -48)}
        << QList<QPointF>{} << 0.0;
}

void TestFuelPoints::litrePrices()
{
    QFETCH(QList<FuelBooking>, bookings);
    QFETCH(QList<QPointF>, expected);
    QFETCH(double, average);
    const FuelPoints points = litrePricePoints(bookings);
    comparePoints(points.points, expected);
    QVERIFY2(qAbs(points.totals.average() - average) < 1e-9,
             qPrintable(QString::number(points.totals.average())));
}

int runFuelPointsTests(int argc, char** argv)
{
    TestFuelPoints test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fuel_points.moc"

/*
 * Checks compareCompanyCar's monthly 1 % value and commute surcharge for an employee's car over a
 * whole year. employeeCar builds an input with the price, date and fuel under test and a 25 km
 * commute; each test then sets what differs, runs the comparison once, and reads month entries,
 * yearly totals and the explanation lines behind each figure. The worked examples follow one path:
 * the list price is rounded down to whole 100 €, reduced by acquisition date, fuel, CO2 and range,
 * and then 1 % per month is charged, plus 0,03 % per km for the commute.
 */
#include "company_car_suites.h"
#include "logbook/company_car_comparison.h"
#include "test_env.h"

#include <QtTest>

namespace {

// An employee's car, held the whole year, 25 km to work.
CompanyCarInput employeeCar(const QString& fuel, qint64 listPriceCents, const QDate& acquired,
                            int year)
{
    CompanyCarInput input;
    input.fuelText = fuel;
    input.settings.listPriceCents = listPriceCents;
    input.settings.acquired = acquired;
    input.settings.commuteKm = 25;
    input.settings.user = CarUser::Employee;
    // usage.year selects which year's months the comparison works out.
    input.usage.year = year;
    return input;
}

// Zero-based index of December among the twelve month entries.
const int kDecember = 11;

} // namespace

// The 1 % rule's monthly value and commute surcharge: the list price rounded
// and reduced for electric cars and plug-in hybrids, the two commute methods.
class TestCompanyCarPrice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedExamples_data();
    void workedExamples();
    void otherRoundingOrderIsNamed();
    void monthsBeforeAcquisitionAreFree();
    void perTripDay();
    void perTripDayStopsAt180Days();
};

void TestCompanyCarPrice::workedExamples_data()
{
    // Each row gives the expected December figures in cents, plus the first and the reduction
    // explanation lines; an empty reduction line means no reduction line may appear.
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<qint64>("listPrice");
    QTest::addColumn<QDate>("acquired");
    QTest::addColumn<int>("co2");   // -1 not given
    QTest::addColumn<int>("range"); // -1 not given
    QTest::addColumn<qint64>("onePercent");
    QTest::addColumn<qint64>("commute");
    QTest::addColumn<QString>("reductionLine");
    QTest::addColumn<QString>("roundingLine");

    // 45.678,00 € rounds down to 45.600,00 €. 1 % of that is 456,00 €, and 0,03 % × 45.600 € × 25
    // km is 342,00 €.
    QTest::newRow("petrol car")
        << QStringLiteral("Benzin") << qint64(4567800) << QDate(2022, 5, 1) << -1 << -1
        << qint64(45600) << qint64(34200) << QString()
        << QStringLiteral("Listenpreis 45.678,00 € abgerundet auf volle 100 €: 45.600,00 €");
    // A quarter of 68.000 € is 17.000 €, so 1 % is 170,00 €. The commute surcharge uses the
    // reduced price too: 0,03 % × 17.000 € × 25 km = 127,50 €.
    QTest::newRow("battery-electric 2025, under the cap")
        << QStringLiteral("Elektro") << qint64(6800000) << QDate(2025, 2, 1) << 0 << -1
        << qint64(17000) << qint64(12750)
        << QStringLiteral("Elektrofahrzeug, angeschafft am 01.02.2025, Listenpreis 68.000,00 € "
                          "nicht über der Grenze von 70.000,00 €: ein Viertel")
        << QStringLiteral("Listenpreis 68.000,00 € abgerundet auf volle 100 €: 68.000,00 €");
    // The price cap depends on the acquisition date. 84.000 € exceeds the 70.000 € cap for March
    // 2025, so half counts and 1 % is 420,00 €.
    QTest::newRow("battery-electric 84 000 €, acquired 1.3.2025")
        << QStringLiteral("Elektro") << qint64(8400000) << QDate(2025, 3, 1) << 0 << -1
        << qint64(42000) << qint64(31500)
        << QStringLiteral("Elektrofahrzeug, angeschafft am 01.03.2025, Listenpreis 84.000,00 € "
                          "über der Grenze von 70.000,00 €: die Hälfte")
        << QStringLiteral("Listenpreis 84.000,00 € abgerundet auf volle 100 €: 84.000,00 €");
    // For August 2025 the cap is 100.000 €, so the same price gets a quarter, 210,00 €; the
    // lower-case fuel name is still recognised.
    QTest::newRow("battery-electric 84 000 €, acquired 1.8.2025")
        << QStringLiteral("elektro") << qint64(8400000) << QDate(2025, 8, 1) << 0 << -1
        << qint64(21000) << qint64(15750)
        << QStringLiteral("Elektrofahrzeug, angeschafft am 01.08.2025, Listenpreis 84.000,00 € "
                          "nicht über der Grenze von 100.000,00 €: ein Viertel")
        << QStringLiteral("Listenpreis 84.000,00 € abgerundet auf volle 100 €: 84.000,00 €");
    // A hybrid qualifies through either CO2 or range. 28 g/km meets the 50 g/km limit with no
    // range given, halving 52.800 € to a 1 % value of 264,00 €.
    QTest::newRow("plug-in hybrid 2026, 28 g/km")
        << QStringLiteral("Plug-in-Hybrid Benzin") << qint64(5285000) << QDate(2026, 1, 15) << 28
        << -1 << qint64(26400) << qint64(19800)
        << QStringLiteral("Plug-in-Hybrid, angeschafft am 15.01.2026, CO2 28 g/km, elektrische "
                          "Reichweite nicht angegeben (höchstens 50 g/km oder mindestens 80 km): "
                          "die Hälfte")
        << QStringLiteral("Listenpreis 52.850,00 € abgerundet auf volle 100 €: 52.800,00 €");
    // With 60 g/km and 70 km, neither condition holds for 2026, so the full 52.800 € counts.
    QTest::newRow("plug-in hybrid 2026, 60 g/km, 70 km: condition not met")
        << QStringLiteral("Plug-in-Hybrid Diesel") << qint64(5285000) << QDate(2026, 1, 15) << 60
        << 70 << qint64(52800) << qint64(39600)
        << QStringLiteral("Plug-in-Hybrid, angeschafft am 15.01.2026, CO2 60 g/km, elektrische "
                          "Reichweite 70 km: weder höchstens 50 g/km noch mindestens 80 km, "
                          "keine Minderung")
        << QStringLiteral("Listenpreis 52.850,00 € abgerundet auf volle 100 €: 52.800,00 €");
    // For a 2022 acquisition the range threshold is 60 km, which this car's 60 km meets.
    QTest::newRow("plug-in hybrid 2022 with 60 km range")
        << QStringLiteral("Plug-in-Hybrid Benzin") << qint64(5285000) << QDate(2022, 6, 1) << 60
        << 60 << qint64(26400) << qint64(19800)
        << QStringLiteral("Plug-in-Hybrid, angeschafft am 01.06.2022, CO2 60 g/km, elektrische "
                          "Reichweite 60 km (höchstens 50 g/km oder mindestens 60 km): die "
                          "Hälfte")
        << QStringLiteral("Listenpreis 52.850,00 € abgerundet auf volle 100 €: 52.800,00 €");
    // Reductions apply only to acquisitions from 2019 to 2030, and 31.12.2018 falls outside that
    // span.
    QTest::newRow("battery-electric acquired 2018: no reduction")
        << QStringLiteral("Elektro") << qint64(4000000) << QDate(2018, 12, 31) << 0 << -1
        << qint64(40000) << qint64(30000)
        << QStringLiteral("Angeschafft am 31.12.2018, nicht zwischen 2019 und 2030: keine "
                          "Minderung")
        << QStringLiteral("Listenpreis 40.000,00 € abgerundet auf volle 100 €: 40.000,00 €");
}

void TestCompanyCarPrice::workedExamples()
{
    QFETCH(QString, fuel);
    QFETCH(qint64, listPrice);
    QFETCH(QDate, acquired);
    QFETCH(int, co2);
    QFETCH(int, range);
    QFETCH(qint64, onePercent);
    QFETCH(qint64, commute);
    QFETCH(QString, reductionLine);
    QFETCH(QString, roundingLine);
    // Every row compares 2026, when each example car is already held, so December and the
    // twelvefold totals apply.
    CompanyCarInput input = employeeCar(fuel, listPrice, acquired, 2026);
    if (co2 >= 0)
        input.settings.co2GramsPerKm = co2;
    if (range >= 0)
        input.settings.electricRangeKm = range;
    const CompanyCarComparison result = compareCompanyCar(input);
    const CompanyCarMonth& december = result.months[kDecember];
    QCOMPARE(december.onePercent.cents, onePercent);
    QCOMPARE(december.commute.cents, commute);
    // The yearly 1 % total is twelve monthly values, and onePercentTotalCents also adds the
    // commute surcharge for all twelve months.
    QCOMPARE(result.total.onePercent.cents, 12 * onePercent);
    QCOMPARE(result.onePercentTotalCents, 12 * (onePercent + commute));
    const QStringList& lines = december.onePercent.explanation;
    // The rounding line comes first, before any reduction. The last line gives 1 % in whole euros,
    // which fits because every expected value is a multiple of 100 cents.
    QCOMPARE(lines.first(), roundingLine);
    QCOMPARE(lines.contains(reductionLine), !reductionLine.isEmpty());
    QCOMPARE(lines.last(), QStringLiteral("1 % davon: %1,00 €").arg(onePercent / 100));
}

// A quarter of 85.000 € is 21.250 €, which is not a whole 100 €. The explanation therefore names
// the other order (a quarter first, then rounding down), which would give 21.200 € and 212,00 €
// instead of 212,50 €.
void TestCompanyCarPrice::otherRoundingOrderIsNamed()
{
    CompanyCarInput input =
        employeeCar(QStringLiteral("Elektro"), 8500000, QDate(2025, 8, 1), 2026);
    const QStringList lines = compareCompanyCar(input).months[0].onePercent.explanation;
    QCOMPARE(lines,
             (QStringList{QStringLiteral("Listenpreis 85.000,00 € abgerundet auf volle 100 €: "
                                         "85.000,00 €"),
                          QStringLiteral("Elektrofahrzeug, angeschafft am 01.08.2025, "
                                         "Listenpreis 85.000,00 € nicht über der Grenze von "
                                         "100.000,00 €: ein Viertel"),
                          QStringLiteral("Davon ein Viertel: 21.250,00 €"),
                          QStringLiteral("Die Reihenfolge ist nicht geklärt; erst ein Viertel, "
                                         "dann abgerundet ergäbe 21.200,00 € (1 % davon: "
                                         "212,00 €)"),
                          QStringLiteral("1 % davon: 212,50 €")}));

    // A quarter of 68.000 € is 17.000 €, already a whole 100 €, so both orders agree and no order
    // line appears.
    input.settings.listPriceCents = 6800000;
    const QStringList even = compareCompanyCar(input).months[0].onePercent.explanation;
    QVERIFY(!even.join(u'\n').contains(QStringLiteral("Reihenfolge")));
}

// For a car acquired on 1.3.2025, January and February cost nothing and carry one line naming the
// acquisition date. The year has 10 charged months: 10 × 456,00 € and 10 × 342,00 €.
void TestCompanyCarPrice::monthsBeforeAcquisitionAreFree()
{
    const CompanyCarInput input =
        employeeCar(QStringLiteral("Diesel"), 4567800, QDate(2025, 3, 1), 2025);
    const CompanyCarComparison result = compareCompanyCar(input);
    for (int m : {0, 1}) {
        QCOMPARE(result.months[m].onePercent.cents, 0);
        QCOMPARE(result.months[m].commute.cents, 0);
    }
    QCOMPARE(result.months[0].onePercent.explanation,
             QStringList{QStringLiteral(
                 "Im Januar 2025 war das Fahrzeug noch nicht angeschafft (am 01.03.2025)")});
    QCOMPARE(result.months[2].onePercent.cents, 45600);
    QCOMPARE(result.total.onePercent.cents, 10 * 45600);
    QCOMPARE(result.total.onePercent.explanation.last(),
             QStringLiteral("1 % davon für 10 Monate: 4.560,00 €"));
    QCOMPARE(result.total.commute.explanation,
             QStringList{QStringLiteral("0,03 % je km und Monat, 10 Monate: 3.420,00 €")});
}

// With the per-trip-day method the surcharge is 0,002 % × 45.600 € × 25 km = 22,80 € per day.
// March's 15 days give 342,00 €, and April, with none, gives 0.
void TestCompanyCarPrice::perTripDay()
{
    CompanyCarInput input = employeeCar(QStringLiteral("Benzin"), 4567800, QDate(2022, 5, 1), 2026);
    input.settings.commuteMethod = CommuteMethod::PerTripDay;
    input.usage.months[2].commuteDays = 15;
    const CompanyCarComparison result = compareCompanyCar(input);
    QCOMPARE(result.months[2].commute.cents, 34200);
    QCOMPARE(result.months[3].commute.cents, 0);
    const QStringList march = result.months[2].commute.explanation;
    QVERIFY(march.contains(QStringLiteral("0,002 % × 45.600,00 € × 25 km: 22,80 € je Fahrtag")));
    QVERIFY(march.contains(QStringLiteral("Fahrtage im März: 15")));
    QCOMPARE(march.last(), QStringLiteral("15 × 22,80 €: 342,00 €"));
    QCOMPARE(result.total.commute.cents, 34200);
}

// Days count until the yearly 180 are used up: 9 × 19 = 171 by the end of September, so October
// counts only 9 more, and November and December count none. The year totals 180 × 22,80 € =
// 4.104,00 €.
void TestCompanyCarPrice::perTripDayStopsAt180Days()
{
    CompanyCarInput input = employeeCar(QStringLiteral("Benzin"), 4567800, QDate(2022, 5, 1), 2026);
    input.settings.commuteMethod = CommuteMethod::PerTripDay;
    for (MonthUsage& month : input.usage.months)
        month.commuteDays = 19;
    const CompanyCarComparison result = compareCompanyCar(input);
    QCOMPARE(result.months[8].commute.cents, 19 * 2280); // 171 days by September
    QCOMPARE(result.months[9].commute.cents, 9 * 2280);
    QVERIFY(result.months[9].commute.explanation.contains(
        QStringLiteral("Fahrtage im Oktober: 19, davon gezählt 9 (höchstens 180 im Jahr)")));
    QCOMPARE(result.months[10].commute.cents, 0);
    QCOMPARE(result.total.commute.cents, 180 * 2280);
    QCOMPARE(result.total.commute.explanation,
             QStringList{QStringLiteral("0,002 % je km und Fahrtag, 180 Fahrtage (höchstens 180 "
                                        "im Jahr): 4.104,00 €")});
}

// Called by the shared test executable to run this class with the command-line arguments.
int runCompanyCarPriceTests(int argc, char** argv)
{
    return runTestClass<TestCompanyCarPrice>(argc, argv);
}

#include "test_company_car_price.moc"

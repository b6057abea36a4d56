/*
 * Checks compareCompanyCar on whole years worked from booked costs. Each test writes a booking CSV
 * into the TestEnv data directory, reads it back with readBookedCosts into a CompanyCarInput, and
 * compares the logbook and 1 % results in cents with their German explanation and verdict lines.
 * businessYear is the shared setup, and its bookings file must exist before readBookedCosts runs.
 * The businessOwner rows cover the cheaper method, the cap at the actual costs and the 50 %
 * business-use limit. The other tests vary the chosen categories, the user, the financing, a year
 * without trips and a booking that fails to convert.
 */
#include "common/conversions.h"
#include "company_car_suites.h"
#include "logbook/company_car_comparison.h"
#include "test_env.h"

#include <QtTest>

namespace {

// A small business's year 2025 with vehicle 1: fuel 80,00 €, insurance
// 600,00 €, parking 15,00 € ("Sonstiges"), a service 320,00 €.
const QByteArray kBookings2025 = "1;M-AB 1;15.01.2025;Kraftstoff;80,00;;1;50,0;10000;9500\r\n"
                                 "1;M-AB 1;20.01.2025;Versicherung;600,00;;2;;10100;10000\r\n"
                                 "1;M-AB 1;10.02.2025;Sonstiges;15,00;Parken;3;;10200;10100\r\n"
                                 "1;M-AB 1;05.06.2025;Wartung;320,00;;4;;14000;10200\r\n";

// The business owner's petrol car, bought for 24 000 € on 1.4.2024 (6 years:
// 333,33 € a month), its km the same every month.
CompanyCarInput businessYear(const TestEnv& env, qint64 listPriceCents, qint64 businessKm,
                             qint64 privateKm)
{
    // Written first because readBookedCosts at the end of this function reads this very file from
    // the data directory.
    env.writeData(QStringLiteral("Buch2025Kfz1.csv"), kBookings2025);
    CompanyCarInput input;
    input.fuelText = QStringLiteral("Benzin");
    input.settings.keepLogbook = true;
    input.settings.user = CarUser::BusinessOwner;
    input.settings.listPriceCents = listPriceCents;
    input.settings.acquired = QDate(2024, 4, 1);
    input.settings.purchasePriceCents = 2400000;
    input.usage.year = 2025;
    // The same km in all twelve months, so each month's private share equals the year's: 1 000
    // business and 250 private km give 3 000 of 15 000 km, which is 20 %.
    for (MonthUsage& month : input.usage.months) {
        month.businessKm = businessKm;
        month.privateKm = privateKm;
    }
    // The result depends on vehicle "1" and year 2025 matching the file name Buch2025Kfz1.csv
    // written above.
    input.booked = readBookedCosts(env.context.paths.dataDir, QStringLiteral("1"), 2025, env.clock);
    return input;
}

} // namespace

// A year worked by hand: booked costs of the chosen categories, depreciation,
// the private share, the cap at the actual costs and the 50 % condition.
class TestCompanyCarYear : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void businessOwner_data();
    void businessOwner();
    void monthOfTheLogbook();
    void otherCategoriesCanBeChosen();
    void employeeCommuteIsPrivate();
    void electricLeaseIsQuartered();
    void yearWithoutTrips();
    void faultyBookingStops();
};

// Each row gives the list price in cents, monthly business and private km, the expected 1 % and
// logbook totals in cents and the verdict lines. The actual costs are 4 999,96 € in every row,
// because the booked costs and depreciation do not depend on the row.
void TestCompanyCarYear::businessOwner_data()
{
    QTest::addColumn<qint64>("listPrice");
    QTest::addColumn<qint64>("businessKm");
    QTest::addColumn<qint64>("privateKm");
    QTest::addColumn<qint64>("onePercent");
    QTest::addColumn<qint64>("logbook");
    QTest::addColumn<QStringList>("verdict");

    // Costs 1 000,00 € booked + 12 × 333,33 € = 4 999,96 €; 20 % private.
    QTest::newRow("logbook lower")
        << qint64(3000000) << qint64(1000) << qint64(250) << qint64(360000) << qint64(99999)
        << QStringList{QStringLiteral("Betriebliche Nutzung 80,00 % (über 50 %): die 1 %-Regel ist "
                                      "zulässig."),
                       QStringLiteral("Das Fahrtenbuch ist günstiger: 999,99 € statt 3.600,00 €, "
                                      "2.600,01 € weniger.")};
    // 12 × 600 € = 7 200 € capped at 4 999,96 €.
    QTest::newRow("1 % capped at the actual costs")
        << qint64(6000000) << qint64(100) << qint64(1100) << qint64(499996) << qint64(458330)
        << QStringList{QStringLiteral("Die 1 %-Regel ist nicht zulässig: betriebliche Nutzung "
                                      "8,33 % (nicht über 50 %)."),
                       QStringLiteral("Es bleibt das Fahrtenbuch: 4.583,30 €.")};
    // 58,33 % business use allows the 1 % rule, but 7 200 € is still capped at 4 999,96 €. The
    // private 500 of 1 200 km give 4 999,96 × 500 ÷ 1 200 = 2 083,32 €.
    QTest::newRow("cap with business use above 50 %")
        << qint64(6000000) << qint64(700) << qint64(500) << qint64(499996) << qint64(208332)
        << QStringList{QStringLiteral("Betriebliche Nutzung 58,33 % (über 50 %): die 1 %-Regel ist "
                                      "zulässig."),
                       QStringLiteral("Das Fahrtenbuch ist günstiger: 2.083,32 € statt 4.999,96 €, "
                                      "2.916,64 € weniger.")};
    // 50 % exactly is not above 50 %.
    QTest::newRow("business use of exactly 50 %")
        << qint64(3000000) << qint64(600) << qint64(600) << qint64(360000) << qint64(249998)
        << QStringList{QStringLiteral("Die 1 %-Regel ist nicht zulässig: betriebliche Nutzung "
                                      "50,00 % (nicht über 50 %)."),
                       QStringLiteral("Es bleibt das Fahrtenbuch: 2.499,98 €.")};
}

// Besides the totals, checks that a business owner gets no commute amount. It also checks the last
// line of the 1 % explanation, which depends on whether the cap applied.
void TestCompanyCarYear::businessOwner()
{
    QFETCH(qint64, listPrice);
    QFETCH(qint64, businessKm);
    QFETCH(qint64, privateKm);
    QFETCH(qint64, onePercent);
    QFETCH(qint64, logbook);
    QFETCH(QStringList, verdict);
    TestEnv env;
    const CompanyCarComparison result =
        compareCompanyCar(businessYear(env, listPrice, businessKm, privateKm));
    // Row "logbook lower" gives 1 % of 30 000 € = 300 € × 12 = 3 600 €, which is below 4 999,96 €
    // and so stays uncapped.
    QCOMPARE(result.onePercentTotalCents, onePercent);
    QCOMPARE(result.total.commute.cents, 0);
    QCOMPARE(result.logbookTotalCents, logbook);
    QCOMPARE(result.verdict, verdict);
    // The cap applies exactly when the expected total falls short of twelve times 1 % of the list
    // price. For the first row 360 000 < 360 000 is false, so that row is not capped.
    const bool capped = onePercent < 12 * (listPrice / 100);
    QCOMPARE(result.total.onePercent.explanation.last(),
             capped ? QStringLiteral("Gedeckelt auf die tatsächlichen Gesamtkosten des Jahres: "
                                     "4.999,96 €")
                    : QStringLiteral("1 % davon für 12 Monate: 3.600,00 €"));
    // Sonstiges is reported as not counted because it is not in the default categories.
    // Depreciation is 12 × 333,33 € = 3 999,96 €, not 4 000 €, because each month is rounded to
    // the cent first.
    const QStringList costs = result.total.logbook.explanation;
    for (const QString& line :
         {QStringLiteral("Kraftstoff: 80,00 €"), QStringLiteral("Wartung: 320,00 €"),
          QStringLiteral("Versicherung: 600,00 €"),
          QStringLiteral("Nicht gezählt: Sonstiges 15,00 €"),
          QStringLiteral("Abschreibung für 12 Monate: 3.999,96 €"),
          QStringLiteral("Gesamtkosten 2025: 4.999,96 €")})
        QVERIFY2(costs.contains(line), qPrintable(costs.join(u'\n')));
}

// Checks one month's logbook value: the month's costs times the year's private share, not the
// month's own km share.
void TestCompanyCarYear::monthOfTheLogbook()
{
    TestEnv env;
    const CompanyCarComparison result = compareCompanyCar(businessYear(env, 3000000, 1000, 250));
    // 80,00 + 600,00 + 333,33 = 1 013,33 €, 20 % of it.
    QCOMPARE(result.months[0].logbook.cents, 20267);
    // Only bookings dated in January appear here. The 15,00 € parking was booked in February.
    QCOMPARE(result.months[0].logbook.explanation,
             (QStringList{
                 QStringLiteral("Kraftstoff: 80,00 €"), QStringLiteral("Versicherung: 600,00 €"),
                 QStringLiteral("Abschreibung: Kaufpreis 24.000,00 € ÷ 6 Jahre ÷ 12 Monate: "
                                "333,33 €"),
                 QStringLiteral("Kosten im Januar: 1.013,33 €"),
                 QStringLiteral("Privatanteil des Jahres: private Fahrten 3.000 km von 15.000 km "
                                "= 20,00 %"),
                 QStringLiteral("Privatanteil von 1.013,33 €: 202,67 €")}));
    // February has only the uncounted parking booking, so its explanation starts with the note
    // that no chosen category was booked. Only the first two lines are compared.
    QCOMPARE(result.months[1].logbook.explanation.mid(0, 2),
             (QStringList{QStringLiteral("Keine Buchungen der gewählten Kostenarten"),
                          QStringLiteral("Nicht gezählt: Sonstiges 15,00 €")}));
}

// Categories are appended to the presets, or replaced. Depreciation is counted whatever the
// categories are.
void TestCompanyCarYear::otherCategoriesCanBeChosen()
{
    TestEnv env;
    CompanyCarInput input = businessYear(env, 3000000, 1000, 250);
    input.settings.costCategories << QStringLiteral("Sonstiges");
    const CompanyCarComparison withOther = compareCompanyCar(input);
    QVERIFY(withOther.total.logbook.explanation.contains(QStringLiteral("Sonstiges: 15,00 €")));
    QVERIFY(withOther.total.logbook.explanation.contains(
        QStringLiteral("Gesamtkosten 2025: 5.014,96 €")));
    // 5 014,96 € × 20 % = 1 002,992 €, which rounds to 100 299 cents.
    QCOMPARE(withOther.logbookTotalCents, 100299);

    // With only fuel left: 80,00 € + 3 999,96 € = 4 079,96 €. Every other booked category is
    // listed in one "Nicht gezählt" line, in booking order.
    input.settings.costCategories = {QStringLiteral("Kraftstoff")};
    const CompanyCarComparison fuelOnly = compareCompanyCar(input);
    QVERIFY(fuelOnly.total.logbook.explanation.contains(QStringLiteral(
        "Nicht gezählt: Wartung 320,00 €, Versicherung 600,00 €, Sonstiges 15,00 €")));
    QVERIFY(fuelOnly.total.logbook.explanation.contains(
        QStringLiteral("Gesamtkosten 2025: 4.079,96 €")));
}

// For an employee, commute km count as private in the logbook share, and the 1 % value gains 0,03
// % of the list price per km of commute distance each month.
void TestCompanyCarYear::employeeCommuteIsPrivate()
{
    TestEnv env;
    CompanyCarInput input = businessYear(env, 3000000, 550, 250);
    input.settings.user = CarUser::Employee;
    // The distance that drives the 0,03 % part, as opposed to the 200 km driven to work each month
    // set below.
    input.settings.commuteKm = 10;
    for (MonthUsage& month : input.usage.months)
        month.commuteKm = 200;
    const CompanyCarComparison result = compareCompanyCar(input);
    QVERIFY(result.total.logbook.explanation.contains(
        QStringLiteral("Privatanteil des Jahres: private Fahrten 3.000 km + Arbeitsweg 2.400 km "
                       "von 12.000 km = 45,00 %")));
    // 45 % of 4 999,96 €; no 50 % condition and no cap for employees.
    QCOMPARE(result.logbookTotalCents, 224998);
    // 300,00 € and 0,03 % × 30 000 € × 10 km = 90,00 € a month.
    QCOMPARE(result.onePercentTotalCents, 12 * (30000 + 9000));
    QCOMPARE(result.verdict, QStringList{QStringLiteral(
                                 "Das Fahrtenbuch ist günstiger: 2.249,98 € statt 4.680,00 €, "
                                 "2.430,02 € weniger.")});
}

// A lease with a down payment: the monthly rate plus the down payment spread over the term are
// quartered, as the list price is for electric cars.
void TestCompanyCarYear::electricLeaseIsQuartered()
{
    TestEnv env;
    // The booked Leasing entry is reported as not counted, while the lease amount comes from the
    // settings.
    env.writeData(QStringLiteral("Buch2026Kfz1.csv"),
                  "1;E-V 1;02.01.2026;Leasing;400,00;;1;;100;0\r\n"
                  "1;E-V 1;03.01.2026;Kraftstoff;50,00;Strom;2;120,0;200;100\r\n");
    CompanyCarInput input;
    input.fuelText = QStringLiteral("Elektro");
    input.settings.listPriceCents = 5000000;
    input.settings.acquired = QDate(2025, 12, 1);
    input.settings.financing = Financing::Lease;
    input.settings.leaseRateCents = 40000;
    input.settings.leaseDownPaymentCents = 360000;
    input.settings.leaseMonths = 36;
    input.usage.year = 2026;
    // Only January has trips, 100 business and 100 private km, so the year's private share is 50
    // %. The lease quarter is still counted for all twelve months.
    input.usage.months[0] = {100, 100, 0, 0};
    input.booked = readBookedCosts(env.context.paths.dataDir, QStringLiteral("1"), 2026, env.clock);
    const CompanyCarComparison result = compareCompanyCar(input);
    // (400,00 € + 3 600,00 € ÷ 36) ÷ 4 = 125,00 €, plus 50,00 € fuel, gives 175,00 € for January.
    QCOMPARE(result.months[0].logbook.explanation.mid(0, 6),
             (QStringList{QStringLiteral("Kraftstoff: 50,00 €"),
                          QStringLiteral("Nicht gezählt: Leasing 400,00 €"),
                          QStringLiteral("Leasingrate: 400,00 €"),
                          QStringLiteral("Sonderzahlung 3.600,00 € ÷ 36 Monate Laufzeit: 100,00 €"),
                          QStringLiteral("Leasing davon ein Viertel (wie beim Listenpreis): "
                                         "125,00 €"),
                          QStringLiteral("Kosten im Januar: 175,00 €")}));
    // 50,00 € + 12 × 125,00 €, half of it private.
    QCOMPARE(result.logbookTotalCents, (5000 + 12 * 12500) / 2);
    QVERIFY(result.total.logbook.explanation.contains(
        QStringLiteral("Leasing für 12 Monate, je Monat ein Viertel: 1.500,00 €")));
}

// With no km, the logbook value cannot be computed, so no method is chosen as lower. The verdict
// also notes that logbook keeping is switched off for this vehicle.
void TestCompanyCarYear::yearWithoutTrips()
{
    TestEnv env;
    CompanyCarInput input = businessYear(env, 3000000, 0, 0);
    input.settings.keepLogbook = false;
    const CompanyCarComparison result = compareCompanyCar(input);
    QCOMPARE(result.lower, LowerMethod::None);
    QCOMPARE(result.logbookTotalCents, 0);
    QCOMPARE(result.verdict,
             (QStringList{QStringLiteral("„Fahrtenbuch führen“ ist für dieses Fahrzeug nicht "
                                         "eingeschaltet: ohne ordnungsgemäßes Fahrtenbuch gilt "
                                         "die 1 %-Regel."),
                          QStringLiteral("Keine Fahrten im Jahr 2025: der Wert nach dem "
                                         "Fahrtenbuch ist nicht zu berechnen.")}));
}

// An amount that is not a number makes readBookedCosts throw ConversionError rather than skip the
// line. QFAIL is reached only if nothing is thrown.
void TestCompanyCarYear::faultyBookingStops()
{
    TestEnv env;
    env.writeData(QStringLiteral("Buch2025Kfz1.csv"),
                  "1;M-AB 1;15.01.2025;Kraftstoff;achtzig;;1;50,0;10000;9500\r\n");
    try {
        readBookedCosts(env.context.paths.dataDir, QStringLiteral("1"), 2025, env.clock);
        QFAIL("no error");
    } catch (const ConversionError& error) {
        QCOMPARE(error.message(), floatErrorMessage(QStringLiteral("achtzig")));
    }
}

// Entry point called by the suite runner to run this class's slots.
int runCompanyCarYearTests(int argc, char** argv)
{
    return runTestClass<TestCompanyCarYear>(argc, argv);
}

#include "test_company_car_year.moc"

#include "evaluation/energy_consumption.h"
#include "test_env.h"

#include <QtTest>
#include <algorithm>

// Quantities below are thousandths of the unit (40 000 is 40 l, 40 kWh or
// 40 kg), consumptions hundredths of the unit per 100 km (615 is 6,15 l/100 km),
// prices cents per unit. Rounding is half away from zero throughout.

// The figures of a period that do not come as lists.
struct Figures {
    qint64 countedQuantity = 0;
    qint64 countedKm = 0;
    std::optional<qint64> per100Km;
    qint64 boughtQuantity = 0;
    qint64 cents = 0;
    std::optional<qint64> centsPerUnit;

    bool operator==(const Figures&) const = default;
};

namespace {

QString optionalText(const std::optional<qint64>& value)
{
    return value ? QString::number(*value) : QStringLiteral("none");
}

Figures figuresOf(const PeriodConsumption& period)
{
    return {period.countedQuantity, period.countedKm, period.per100KmHundredths,
            period.boughtQuantity,  period.cents,     period.centsPerUnit};
}

EnergyFillUp full(QDate date, int km, qint64 quantity, qint64 cents = 0)
{
    return {date, km, quantity, cents, false, false, ChargingPlace::Unknown};
}
EnergyFillUp partial(QDate date, int km, qint64 quantity, qint64 cents = 0)
{
    return {date, km, quantity, cents, true, false, ChargingPlace::Unknown};
}
EnergyFillUp afterMissed(EnergyFillUp fillUp)
{
    fillUp.missedBefore = true;
    return fillUp;
}
EnergyFillUp charge(QDate date, int km, qint64 quantity, qint64 cents,
                    ChargingPlace place = ChargingPlace::Unknown)
{
    return {date, km, quantity, cents, false, false, place};
}

QDate day(int year, int month, int dayOfMonth)
{
    return QDate(year, month, dayOfMonth);
}

// A year of a petrol car.
//   05.01. 10 000 km  40,00 l full    71,60 €   opens the first span
//   10.02. 10 300 km  15,00 l partial 27,15 €
//   20.02. 10 600 km  27,00 l full    48,33 €   15 + 27 = 42 l over 600 km: 7,00
//   01.04. 11 200 km  45,50 l full, a fill-up before it missing
//                                     81,90 €   span not counted; opens the next
//   01.05. 11 900 km  48,30 l full    85,97 €   48,3 l over 700 km: 6,90
//   01.06. 12 400 km  20,00 l partial 35,80 €
//   15.06. 12 900 km  31,25 l full    55,94 €   20 + 31,25 = 51,25 l over 1000 km: 5,125 → 5,13
//   20.12. 13 300 km  22,00 l partial 39,38 €   closed by no full one: not counted
// The year: 42 + 48,3 + 51,25 = 141,55 l over 600 + 700 + 1000 = 2300 km,
// 6,154… → 6,15 l/100 km (the spans' average would be 6,34). Bought: 249,05 l
// for 446,07 €, 1,791… → 1,79 €/l.
QList<EnergyFillUp> petrolYear()
{
    return {full(day(2024, 1, 5), 10000, 40000, 7160),
            partial(day(2024, 2, 10), 10300, 15000, 2715),
            full(day(2024, 2, 20), 10600, 27000, 4833),
            afterMissed(full(day(2024, 4, 1), 11200, 45500, 8190)),
            full(day(2024, 5, 1), 11900, 48300, 8597),
            partial(day(2024, 6, 1), 12400, 20000, 3580),
            full(day(2024, 6, 15), 12900, 31250, 5594),
            partial(day(2024, 12, 20), 13300, 22000, 3938)};
}

// The same year as the booking file holds it when the February fill-ups were
// booked last, after the others.
QList<EnergyFillUp> petrolYearBookedLate()
{
    QList<EnergyFillUp> fillUps = petrolYear();
    std::rotate(fillUps.begin() + 1, fillUps.begin() + 3, fillUps.end());
    return fillUps;
}

// March of a battery-electric car.
//   25.02. 19 850 km  28,0 kWh  home          before the month: not counted
//   02.03. 20 000 km  30,0 kWh  home   9,00 € the month's first charge: only opens
//   09.03. 20 180 km  25,5 kWh  DC    14,28 € 25,5 kWh over 180 km: 14,166… → 14,17
//   16.03. 20 400 km  40,0 kWh  home  12,00 € 40 kWh over 220 km: 18,18
//   23.03. 20 550 km  20,0 kWh  AC     9,80 € 20 kWh over 150 km: 13,33
//   01.04. 20 700 km  22,0 kWh  home          after the month
// March: 25,5 + 40 + 20 = 85,5 kWh over 20 550 − 20 000 = 550 km: 15,545… →
// 15,55 kWh/100 km. Bought: 115,5 kWh for 45,08 €, 0,390… → 0,39 €/kWh; at
// home 70 kWh for 21,00 € (0,30), public AC 20 kWh for 9,80 € (0,49), public
// DC 25,5 kWh for 14,28 € (0,56).
QList<EnergyFillUp> electricMarch()
{
    return {charge(day(2024, 2, 25), 19850, 28000, 840, ChargingPlace::Home),
            charge(day(2024, 3, 2), 20000, 30000, 900, ChargingPlace::Home),
            charge(day(2024, 3, 9), 20180, 25500, 1428, ChargingPlace::PublicDc),
            charge(day(2024, 3, 16), 20400, 40000, 1200, ChargingPlace::Home),
            charge(day(2024, 3, 23), 20550, 20000, 980, ChargingPlace::PublicAc),
            charge(day(2024, 4, 1), 20700, 22000, 660, ChargingPlace::Home)};
}

// The same month as an import brings it from an app that marks charges as not
// to full: the flag does not change how charges are measured.
QList<EnergyFillUp> electricMarchMarkedPartial()
{
    QList<EnergyFillUp> charges = electricMarch();
    for (EnergyFillUp& charge : charges)
        charge.partial = true;
    return charges;
}

// May of a plug-in hybrid: one odometer, two energies, each measured between
// its own fill-ups.
// Petrol:
//   20.04. 29 400 km  30,0 l full           opens, in April
//   10.05. 30 000 km  10,0 l partial 18,50 €
//   28.05. 30 900 km  12,6 l full    23,20 € 22,6 l over 1500 km: 1,506… → 1,51
// May: 1,51 l/100 km; bought 22,6 l for 41,70 €, 1,845… → 1,85 €/l.
QList<EnergyFillUp> hybridPetrolMay()
{
    return {full(day(2024, 4, 20), 29400, 30000, 5400),
            partial(day(2024, 5, 10), 30000, 10000, 1850),
            full(day(2024, 5, 28), 30900, 12600, 2320)};
}

// Electricity:
//   28.04. 29 650 km   9,0 kWh home           in April
//   02.05. 29 700 km   9,0 kWh home     2,70 € the month's first charge: only opens
//   06.05. 29 800 km   8,5 kWh home     2,55 €
//   12.05. 30 050 km  10,0 kWh employer 0,00 €
//   20.05. 30 400 km   9,8 kWh no place 3,92 €
//   30.05. 30 950 km   8,8 kWh home     2,64 €
// May: 8,5 + 10 + 9,8 + 8,8 = 37,1 kWh over 30 950 − 29 700 = 1250 km: 2,968 →
// 2,97 kWh/100 km. Bought: 46,1 kWh for 11,81 €, 0,256… → 0,26 €/kWh; without
// a place 9,8 kWh for 3,92 € (0,40), at home 26,3 kWh for 7,89 € (0,30), at
// the employer 10 kWh for nothing (0,00).
QList<EnergyFillUp> hybridElectricityMay()
{
    return {charge(day(2024, 4, 28), 29650, 9000, 270, ChargingPlace::Home),
            charge(day(2024, 5, 2), 29700, 9000, 270, ChargingPlace::Home),
            charge(day(2024, 5, 6), 29800, 8500, 255, ChargingPlace::Home),
            charge(day(2024, 5, 12), 30050, 10000, 0, ChargingPlace::Employer),
            charge(day(2024, 5, 20), 30400, 9800, 392),
            charge(day(2024, 5, 30), 30950, 8800, 264, ChargingPlace::Home)};
}

// January of a car with a petrol and a natural-gas tank, each full to full.
// CNG:
//   03.01. 50 000 km  12,5 kg full    14,75 € opens
//   10.01. 50 400 km  14,2 kg full    16,76 € 14,2 kg over 400 km: 3,55
//   20.01. 50 700 km   5,0 kg partial  5,90 €
//   25.01. 50 850 km  11,3 kg full    13,34 € 16,3 kg over 450 km: 3,62
// January: 30,5 kg over 850 km: 3,588… → 3,59 kg/100 km; bought 43 kg for
// 50,75 €, 1,180… → 1,18 €/kg.
QList<EnergyFillUp> bifuelGasJanuary()
{
    return {full(day(2024, 1, 3), 50000, 12500, 1475), full(day(2024, 1, 10), 50400, 14200, 1676),
            partial(day(2024, 1, 20), 50700, 5000, 590),
            full(day(2024, 1, 25), 50850, 11300, 1334)};
}

// Petrol, used to start and when the gas runs out:
//   15.12.2023 49 700 km  38,0 l full           opens
//   02.01.     49 990 km   4,1 l full    7,30 € 4,1 l over 290 km: 1,41
//   28.01.     50 900 km   3,2 l full    5,75 € 3,2 l over 910 km: 0,35
// January: 7,3 l over 1200 km: 0,608… → 0,61 l/100 km; bought 7,3 l for
// 13,05 €, 1,787… → 1,79 €/l.
QList<EnergyFillUp> bifuelPetrolJanuary()
{
    return {full(day(2023, 12, 15), 49700, 38000, 6650), full(day(2024, 1, 2), 49990, 4100, 730),
            full(day(2024, 1, 28), 50900, 3200, 575)};
}

// A span that opens in one year and closes in the next:
//   01.11.2023  7 500 km  38 l full    68,40 € opens
//   20.11.2023  8 000 km  32 l full    57,60 € 32 l over 500 km: 6,40
//   28.12.2023  8 400 km  20 l partial 35,60 €
//   08.01.2024  8 700 km  25 l full    44,25 € 20 + 25 = 45 l over 700 km: 6,428… → 6,43
// 2023 counts only its closed span: 6,40 l/100 km; bought 90 l for 161,60 €,
// 1,795… → 1,80 €/l. 2024 counts the span across the border: 6,43 l/100 km;
// bought 25 l for 44,25 €, 1,77 €/l. Both years: 77 l over 1200 km, 6,416… →
// 6,42 l/100 km; 115 l for 205,85 €, 1,79 €/l.
QList<EnergyFillUp> acrossNewYear()
{
    return {full(day(2023, 11, 1), 7500, 38000, 6840), full(day(2023, 11, 20), 8000, 32000, 5760),
            partial(day(2023, 12, 28), 8400, 20000, 3560),
            full(day(2024, 1, 8), 8700, 25000, 4425)};
}

// Two fill-ups on one day of a long trip, the full one booked first:
//   01.07.  1 000 km  40 l full    72,00 € opens
//   02.07.  1 500 km  30 l full    54,00 €
//   02.07.  1 200 km  10 l partial 18,00 € filled before the full one
// In km order: 10 + 30 = 40 l over 500 km: 8,00 l/100 km; bought 80 l for
// 144,00 €, 1,80 €/l.
QList<EnergyFillUp> oneDayBookedInReverse()
{
    return {full(day(2024, 7, 1), 1000, 40000, 7200), full(day(2024, 7, 2), 1500, 30000, 5400),
            partial(day(2024, 7, 2), 1200, 10000, 1800)};
}

} // namespace

char* toString(const Figures& figures)
{
    return QTest::toString(QStringLiteral("counted %1 over %2 km: %3, bought %4 for %5: %6")
                               .arg(figures.countedQuantity)
                               .arg(figures.countedKm)
                               .arg(optionalText(figures.per100Km))
                               .arg(figures.boughtQuantity)
                               .arg(figures.cents)
                               .arg(optionalText(figures.centsPerUnit)));
}

char* toString(const ConsumptionPoint& point)
{
    return QTest::toString(QStringLiteral("%1: %2 over %3 km: %4")
                               .arg(point.date.toString(Qt::ISODate))
                               .arg(point.quantity)
                               .arg(point.km)
                               .arg(point.per100KmHundredths));
}

char* toString(const PlacePrice& price)
{
    return QTest::toString(QStringLiteral("place %1: %2 for %3: %4")
                               .arg(int(price.place))
                               .arg(price.quantity)
                               .arg(price.cents)
                               .arg(optionalText(price.centsPerUnit)));
}

class TestEnergyConsumption : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void periodFigures_data();
    void periodFigures();
    void chartPoints_data();
    void chartPoints();
    void pricesByChargingPlace_data();
    void pricesByChargingPlace();
    void badInput_data();
    void badInput();
};

void TestEnergyConsumption::periodFigures_data()
{
    QTest::addColumn<QList<EnergyFillUp>>("history");
    QTest::addColumn<ConsumptionMethod>("method");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<Figures>("expected");

    const auto fullToFull = ConsumptionMethod::FullToFull;
    const auto charging = ConsumptionMethod::Charging;
    const QDate january1 = day(2024, 1, 1);
    const QDate december31 = day(2024, 12, 31);
    const Figures petrol{141550, 2300, 615, 249050, 44607, 179};
    QTest::newRow("petrol car, partial and missed fill-ups")
        << petrolYear() << fullToFull << january1 << december31 << petrol;
    QTest::newRow("petrol car, fill-ups booked out of date order")
        << petrolYearBookedLate() << fullToFull << january1 << december31 << petrol;
    QTest::newRow("two fill-ups of one day booked in reverse km order")
        << oneDayBookedInReverse() << fullToFull << day(2024, 7, 1) << day(2024, 7, 31)
        << Figures{40000, 500, 800, 80000, 14400, 180};
    const Figures electric{85500, 550, 1555, 115500, 4508, 39};
    QTest::newRow("battery-electric car, a month")
        << electricMarch() << charging << day(2024, 3, 1) << day(2024, 3, 31) << electric;
    QTest::newRow("battery-electric car, charges marked partial")
        << electricMarchMarkedPartial() << charging << day(2024, 3, 1) << day(2024, 3, 31)
        << electric;
    QTest::newRow("plug-in hybrid, a month of petrol")
        << hybridPetrolMay() << fullToFull << day(2024, 5, 1) << day(2024, 5, 31)
        << Figures{22600, 1500, 151, 22600, 4170, 185};
    QTest::newRow("plug-in hybrid, a month of electricity")
        << hybridElectricityMay() << charging << day(2024, 5, 1) << day(2024, 5, 31)
        << Figures{37100, 1250, 297, 46100, 1181, 26};
    QTest::newRow("bi-fuel car, a month of natural gas")
        << bifuelGasJanuary() << fullToFull << january1 << day(2024, 1, 31)
        << Figures{30500, 850, 359, 43000, 5075, 118};
    QTest::newRow("bi-fuel car, a month of petrol")
        << bifuelPetrolJanuary() << fullToFull << january1 << day(2024, 1, 31)
        << Figures{7300, 1200, 61, 7300, 1305, 179};
    QTest::newRow("year before a span crossing the new year")
        << acrossNewYear() << fullToFull << day(2023, 1, 1) << day(2023, 12, 31)
        << Figures{32000, 500, 640, 90000, 16160, 180};
    QTest::newRow("year after a span crossing the new year")
        << acrossNewYear() << fullToFull << january1 << december31
        << Figures{45000, 700, 643, 25000, 4425, 177};
    QTest::newRow("both years of a span crossing the new year")
        << acrossNewYear() << fullToFull << day(2023, 1, 1) << december31
        << Figures{77000, 1200, 642, 115000, 20585, 179};
}

void TestEnergyConsumption::periodFigures()
{
    QFETCH(QList<EnergyFillUp>, history);
    QFETCH(ConsumptionMethod, method);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(Figures, expected);

    QCOMPARE(figuresOf(periodConsumption(history, method, first, last)), expected);
}

void TestEnergyConsumption::chartPoints_data()
{
    QTest::addColumn<QList<EnergyFillUp>>("history");
    QTest::addColumn<ConsumptionMethod>("method");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QList<ConsumptionPoint>>("expected");

    // The counted spans worked out beside each history, at their closing fill-ups.
    QTest::newRow("petrol car") << petrolYear() << ConsumptionMethod::FullToFull << day(2024, 1, 1)
                                << day(2024, 12, 31)
                                << QList<ConsumptionPoint>{{day(2024, 2, 20), 42000, 600, 700},
                                                           {day(2024, 5, 1), 48300, 700, 690},
                                                           {day(2024, 6, 15), 51250, 1000, 513}};
    QTest::newRow("battery-electric car")
        << electricMarch() << ConsumptionMethod::Charging << day(2024, 3, 1) << day(2024, 3, 31)
        << QList<ConsumptionPoint>{{day(2024, 3, 9), 25500, 180, 1417},
                                   {day(2024, 3, 16), 40000, 220, 1818},
                                   {day(2024, 3, 23), 20000, 150, 1333}};
    QTest::newRow("span crossing the new year")
        << acrossNewYear() << ConsumptionMethod::FullToFull << day(2024, 1, 1) << day(2024, 12, 31)
        << QList<ConsumptionPoint>{{day(2024, 1, 8), 45000, 700, 643}};
}

void TestEnergyConsumption::chartPoints()
{
    QFETCH(QList<EnergyFillUp>, history);
    QFETCH(ConsumptionMethod, method);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QList<ConsumptionPoint>, expected);

    QCOMPARE(periodConsumption(history, method, first, last).points, expected);
}

void TestEnergyConsumption::pricesByChargingPlace_data()
{
    QTest::addColumn<QList<EnergyFillUp>>("history");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QList<PlacePrice>>("expected");

    // Worked out beside each history; every place charged at in the month, in
    // a fixed order, whatever the order of the charges.
    QTest::newRow("at home and in public")
        << electricMarch() << day(2024, 3, 1) << day(2024, 3, 31)
        << QList<PlacePrice>{{ChargingPlace::Home, 70000, 2100, 30},
                             {ChargingPlace::PublicAc, 20000, 980, 49},
                             {ChargingPlace::PublicDc, 25500, 1428, 56}};
    QTest::newRow("at home, at work and without a place")
        << hybridElectricityMay() << day(2024, 5, 1) << day(2024, 5, 31)
        << QList<PlacePrice>{{ChargingPlace::Unknown, 9800, 392, 40},
                             {ChargingPlace::Home, 26300, 789, 30},
                             {ChargingPlace::Employer, 10000, 0, 0}};
    QTest::newRow("a charge of 0 kWh has no price")
        << QList<EnergyFillUp>{charge(day(2024, 3, 1), 1000, 0, 500, ChargingPlace::PublicDc)}
        << day(2024, 3, 1) << day(2024, 3, 31)
        << QList<PlacePrice>{{ChargingPlace::PublicDc, 0, 500, std::nullopt}};
}

void TestEnergyConsumption::pricesByChargingPlace()
{
    QFETCH(QList<EnergyFillUp>, history);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QList<PlacePrice>, expected);

    QCOMPARE(periodConsumption(history, ConsumptionMethod::Charging, first, last).places, expected);
}

void TestEnergyConsumption::badInput_data()
{
    QTest::addColumn<QList<EnergyFillUp>>("history");
    QTest::addColumn<ConsumptionMethod>("method");
    QTest::addColumn<qint64>("countedQuantity");
    QTest::addColumn<qint64>("countedKm");
    QTest::addColumn<std::optional<qint64>>("per100Km");

    // All in 2024, the period. Where a sound span follows the bad one, it is
    // the only one counted: 35 l over 500 km is 7,00, 30 l over 500 km 6,00.
    const auto fullToFull = ConsumptionMethod::FullToFull;
    const auto charging = ConsumptionMethod::Charging;
    const std::optional<qint64> none;
    const QDate d1 = day(2024, 1, 1), d2 = day(2024, 1, 10), d3 = day(2024, 1, 20),
                d4 = day(2024, 2, 1);
    QTest::newRow("km backwards inside a span")
        << QList<EnergyFillUp>{full(d1, 1000, 40000), partial(d2, 900, 10000),
                               full(d3, 1500, 30000), full(d4, 2000, 35000)}
        << fullToFull << qint64(35000) << qint64(500) << std::optional<qint64>(700);
    // 900 or 1000 is the slip: neither 1000 → 900 nor 900 → 1300 is measured.
    QTest::newRow("full fill-up with km backwards")
        << QList<EnergyFillUp>{full(d1, 1000, 40000), full(d2, 900, 30000), full(d3, 1300, 30000),
                               full(d4, 1800, 35000)}
        << fullToFull << qint64(35000) << qint64(500) << std::optional<qint64>(700);
    QTest::newRow("km missing inside a span")
        << QList<EnergyFillUp>{full(d1, 1000, 40000), partial(d2, 0, 10000), full(d3, 1500, 30000),
                               full(d4, 2000, 35000)}
        << fullToFull << qint64(35000) << qint64(500) << std::optional<qint64>(700);
    // 0 km to 50 000 km would be 50 000 km driven.
    QTest::newRow("km missing where a span opens")
        << QList<EnergyFillUp>{full(d1, 0, 40000), full(d2, 50000, 30000), full(d3, 50500, 35000)}
        << fullToFull << qint64(35000) << qint64(500) << std::optional<qint64>(700);
    QTest::newRow("no km at all") << QList<EnergyFillUp>{full(d1, 0, 40000), full(d2, 0, 30000),
                                                         full(d3, 0, 20000)}
                                  << fullToFull << qint64(0) << qint64(0) << none;
    QTest::newRow("same km at both ends of a span")
        << QList<EnergyFillUp>{full(d1, 1000, 40000), full(d2, 1000, 30000)} << fullToFull
        << qint64(0) << qint64(0) << none;
    QTest::newRow("quantity 0 closing a span")
        << QList<EnergyFillUp>{full(d1, 1000, 40000), full(d2, 1500, 0), full(d3, 2000, 30000)}
        << fullToFull << qint64(30000) << qint64(500) << std::optional<qint64>(600);
    QTest::newRow("quantity 0 inside a span")
        << QList<EnergyFillUp>{full(d1, 1000, 40000), partial(d2, 1200, 0), full(d3, 1500, 30000),
                               full(d4, 2000, 35000)}
        << fullToFull << qint64(35000) << qint64(500) << std::optional<qint64>(700);
    QTest::newRow("partial fill-up last of the period")
        << QList<EnergyFillUp>{full(d1, 1000, 40000), full(d2, 1500, 30000),
                               partial(d3, 1800, 15000)}
        << fullToFull << qint64(30000) << qint64(500) << std::optional<qint64>(600);
    QTest::newRow("partial fill-ups before the first full one")
        << QList<EnergyFillUp>{partial(d1, 800, 10000), full(d2, 1000, 40000),
                               full(d3, 1500, 30000)}
        << fullToFull << qint64(30000) << qint64(500) << std::optional<qint64>(600);
    QTest::newRow("partial fill-ups only")
        << QList<EnergyFillUp>{partial(d1, 1000, 10000), partial(d2, 1500, 20000)} << fullToFull
        << qint64(0) << qint64(0) << none;
    QTest::newRow("one fill-up") << QList<EnergyFillUp>{full(d1, 1000, 40000)} << fullToFull
                                 << qint64(0) << qint64(0) << none;
    QTest::newRow("no fill-ups") << QList<EnergyFillUp>{} << fullToFull << qint64(0) << qint64(0)
                                 << none;
    QTest::newRow("fill-up missing before a partial one")
        << QList<EnergyFillUp>{full(d1, 1000, 40000), afterMissed(partial(d2, 1200, 10000)),
                               full(d3, 1500, 20000), full(d4, 2000, 35000)}
        << fullToFull << qint64(35000) << qint64(500) << std::optional<qint64>(700);
    QTest::newRow("fill-up missing before a full one")
        << QList<EnergyFillUp>{full(d1, 1000, 40000), afterMissed(full(d2, 1500, 30000)),
                               full(d3, 2000, 35000)}
        << fullToFull << qint64(35000) << qint64(500) << std::optional<qint64>(700);
    // The charge of the year before only opened a span; the year's one opens again.
    QTest::newRow("one charge in the period")
        << QList<EnergyFillUp>{charge(day(2023, 12, 30), 900, 20000, 600),
                               charge(d1, 1000, 20000, 600)}
        << charging << qint64(0) << qint64(0) << none;
    // Where sound spans remain: 30 kWh over 200 km is 15,00.
    QTest::newRow("charge of 0 kWh")
        << QList<EnergyFillUp>{charge(d1, 1000, 20000, 600), charge(d2, 1100, 0, 0),
                               charge(d3, 1300, 30000, 900)}
        << charging << qint64(30000) << qint64(200) << std::optional<qint64>(1500);
    QTest::newRow("charge missing before a charge")
        << QList<EnergyFillUp>{charge(d1, 1000, 20000, 600),
                               afterMissed(charge(d2, 1100, 15000, 450)),
                               charge(d3, 1300, 30000, 900)}
        << charging << qint64(30000) << qint64(200) << std::optional<qint64>(1500);
    QTest::newRow("charge with km backwards")
        << QList<EnergyFillUp>{charge(d1, 1000, 20000, 600), charge(d2, 900, 15000, 450),
                               charge(d3, 1300, 30000, 900), charge(d4, 1500, 30000, 900)}
        << charging << qint64(30000) << qint64(200) << std::optional<qint64>(1500);
    QTest::newRow("charges without km")
        << QList<EnergyFillUp>{charge(d1, 0, 20000, 600), charge(d2, 0, 15000, 450)} << charging
        << qint64(0) << qint64(0) << none;
}

void TestEnergyConsumption::badInput()
{
    QFETCH(QList<EnergyFillUp>, history);
    QFETCH(ConsumptionMethod, method);
    QFETCH(qint64, countedQuantity);
    QFETCH(qint64, countedKm);
    QFETCH(std::optional<qint64>, per100Km);

    const PeriodConsumption period =
        periodConsumption(history, method, day(2024, 1, 1), day(2024, 12, 31));
    QCOMPARE(period.countedQuantity, countedQuantity);
    QCOMPARE(period.countedKm, countedKm);
    QCOMPARE(period.per100KmHundredths, per100Km);
    QCOMPARE(period.points.size(), per100Km ? 1 : 0);
}

TARVO_TEST_GUILESS_MAIN(TestEnergyConsumption)
#include "test_energy_consumption.moc"

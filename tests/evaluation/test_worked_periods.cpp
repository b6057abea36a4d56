// Whole periods of real vehicles, worked out by hand: their booking files as
// the booking window writes them (or as an import writes them), read by the
// annual evaluation and the consumption of each energy as the evaluation
// window reads them, and the figures the window shows.

#include "bookings/booking_file.h"
#include "evaluation/annual_evaluation.h"
#include "evaluation/energy_view.h"
#include "imports/import_session.h"
#include "test_env.h"

#include <QDir>
#include <QtTest>

namespace {

// A booking "date;category;amount;quantity;km" with, after it, the fields
// after the tenth of its line ("2;;Zuhause", ";T"). The comment is the
// category's, or follows it after a "|" ("Sonstiges|THG-Quote 2025").
using Entries = QStringList;

// The booking file of one year of a vehicle: numbered in order, the comment
// the category, the reading before each booking the one of the booking
// before it (the first one's its own).
void writeYear(const TestEnv& env, int vehicle, const QString& plate, int year,
               const Entries& entries)
{
    QByteArray bytes;
    QString previousKm;
    int number = 0;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u';');
        const QString km = parts.value(4);
        const QStringList category = parts.value(1).split(u'|');
        QStringList fields{QString::number(vehicle),
                           plate,
                           parts.value(0),
                           category.value(0),
                           parts.value(2),
                           category.value(category.size() - 1),
                           QString::number(++number),
                           parts.value(3),
                           km,
                           previousKm.isEmpty() ? km : previousKm};
        fields += parts.mid(5);
        bytes += ansi(fields.join(u';')) + "\r\n";
        previousKm = km;
    }
    env.writeData(QStringLiteral("Buch%1Kfz%2.csv").arg(year).arg(vehicle), bytes);
}

QString bookingFileOf(const TestEnv& env, int vehicle, int year)
{
    return env.dataFile(QStringLiteral("Buch%1Kfz%2.csv").arg(year).arg(vehicle));
}

// A petrol car in 2025: partial fill-ups and one after a fill-up not booked.
//   08.01. 20 000 km  42,0 l full    73,50 €  opens the first span
//   02.02. 20 350 km  20,0 l partial 35,20 €
//   14.02. 20 700 km  25,0 l full    43,75 €  20 + 25 = 45 l over 700 km
//   10.03. 21 000 km  service       250,00 €
//   20.03. 21 300 km  38,5 l full, a fill-up before it missing
//                                    67,76 €  span left out; opens the next
//   22.04. 21 900 km  39,0 l full    68,25 €  39 l over 600 km
//   30.05. 22 400 km  18,0 l partial 31,50 €  closed by no full one: not counted
// "Voll zu voll": 45 + 39 = 84 l over 700 + 600 = 1300 km, 6,461… → 6,46,
// shown as 6,5 l/100 Km. The annual evaluation counts every litre: 182,5 l
// over 22 400 − 20 000 = 2400 km, 7,60… → 7,6 l/100 km; fuel 319,96 €, with
// the service 569,96 €, 0,237… → 0,24 €/km.
const Entries kPetrolYear{
    "08.01.2025;Kraftstoff;73,50;42,0;20000",    "02.02.2025;Kraftstoff;35,20;20,0;20350;;T",
    "14.02.2025;Kraftstoff;43,75;25,0;20700",    "10.03.2025;Wartung;250,00;;21000",
    "20.03.2025;Kraftstoff;67,76;38,5;21300;;F", "22.04.2025;Kraftstoff;68,25;39,0;21900",
    "30.05.2025;Kraftstoff;31,50;18,0;22400;;T"};

// A battery-electric car in 2025, charged at home and in public, and its
// greenhouse-gas quota received.
//   02.01.  9 800 km  insurance              420,00 €
//   03.03. 10 000 km  40 kWh at home          12,00 €  the year's first charge: only opens
//   10.03. 10 250 km  45 kWh public DC        26,55 €
//   15.03. 10 300 km  "THG-Quote 2025"      −300,00 €
//   18.03. 10 500 km  35 kWh at home          10,50 €
//   27.03. 10 700 km  30 kWh public AC        14,70 €
// Consumption: 45 + 35 + 30 = 110 kWh over 10 700 − 10 000 = 700 km, 15,71… →
// 15,7 kWh/100 Km. Bought: 150 kWh for 63,75 €, 0,425 → 0,43 €/kWh; at home
// 75 kWh for 22,50 € (0,30), public AC 30 kWh for 14,70 € (0,49), public DC
// 45 kWh for 26,55 € (0,59). The quota is income: the year costs
// 63,75 + 420,00 − 300,00 = 183,75 € over 10 700 − 9800 = 900 km, 0,204… →
// 0,20 €/km.
const Entries kElectricYear{"02.01.2025;Versicherung;420,00;;9800",
                            "03.03.2025;Kraftstoff;12,00;40,0;10000;;;Zuhause",
                            "10.03.2025;Kraftstoff;26,55;45,0;10250;;;öffentlich DC",
                            "15.03.2025;Sonstiges|THG-Quote 2025;-300,00;;10300",
                            "18.03.2025;Kraftstoff;10,50;35,0;10500;;;Zuhause",
                            "27.03.2025;Kraftstoff;14,70;30,0;10700;;;öffentlich AC"};

// June 2025 of a plug-in hybrid, its only month.
// Petrol:
//   01.06. 30 000 km  35,0 l full  61,25 €  opens
//   29.06. 31 400 km  14,0 l full  24,50 €  14 l over 1400 km: 1,00 l/100 Km
//   bought 49 l for 85,75 €: 1,75 €/l
// Electricity:
//   02.06. 30 050 km  10,0 kWh at home      3,00 €  the first charge: only opens
//   09.06. 30 400 km   9,0 kWh at home      2,70 €
//   16.06. 30 750 km   9,5 kWh employer     0,00 €
//   23.06. 31 100 km   8,5 kWh public AC    4,25 €
//   9 + 9,5 + 8,5 = 27 kWh over 31 100 − 30 050 = 1050 km, 2,571… → 2,6
//   kWh/100 Km; bought 37 kWh for 9,95 €, 0,268… → 0,27 €/kWh
const Entries kHybridJune{"01.06.2025;Kraftstoff;61,25;35,0;30000",
                          "02.06.2025;Kraftstoff;3,00;10,0;30050;2;;Zuhause",
                          "09.06.2025;Kraftstoff;2,70;9,0;30400;2;;Zuhause",
                          "16.06.2025;Kraftstoff;0,00;9,5;30750;2;;Arbeitgeber",
                          "23.06.2025;Kraftstoff;4,25;8,5;31100;2;;öffentlich AC",
                          "29.06.2025;Kraftstoff;24,50;14,0;31400"};

// July 2025 of a bi-fuel car of petrol and LPG, both in litres.
// Petrol:
//   01.07. 50 000 km  30,0 l full  52,50 €  opens
//   31.07. 51 500 km   6,0 l full  10,50 €  6 l over 1500 km: 0,40 l/100 Km
//   bought 36 l for 63,00 €: 1,75 €/l
// LPG:
//   02.07. 50 100 km  40,0 l full  32,00 €  opens
//   15.07. 50 700 km  48,0 l full  38,40 €  48 l over 600 km
//   28.07. 51 300 km  45,0 l full  36,00 €  45 l over 600 km
//   93 l over 1200 km: 7,75 l/100 Km, shown 7,8; bought 133 l for 106,40 €: 0,80 €/l
const Entries kLpgJuly{
    "01.07.2025;Kraftstoff;52,50;30,0;50000", "02.07.2025;Kraftstoff;32,00;40,0;50100;2",
    "15.07.2025;Kraftstoff;38,40;48,0;50700;2", "28.07.2025;Kraftstoff;36,00;45,0;51300;2",
    "31.07.2025;Kraftstoff;10,50;6,0;51500"};

EnergyFigureRow figures(const QString& unitConsumption, const QString& consumption,
                        const QString& price, const QString& quantity)
{
    const EnergyUnit unit = unitConsumption == QStringLiteral("kWh")  ? EnergyUnit::KilowattHour
                            : unitConsumption == QStringLiteral("kg") ? EnergyUnit::Kilogram
                                                                      : EnergyUnit::Litre;
    EnergyFigureRow row = unitCaptions(unit);
    row.consumption = consumption;
    row.price = price;
    row.quantity = quantity;
    return row;
}

QString describe(const EnergyFigureRow& row)
{
    return QStringList{row.consumptionCaption, row.consumption, row.priceCaption, row.price,
                       row.quantityCaption,    row.quantity}
        .join(QStringLiteral(" | "));
}

QStringList describeAll(const QList<EnergyFigureRow>& rows)
{
    QStringList texts;
    for (const EnergyFigureRow& row : rows)
        texts << describe(row);
    return texts;
}

VehicleEnergyYear energyYear(const TestEnv& env, int vehicle, const QString& fuel)
{
    return vehicleEnergyYear(env.context.paths.dataDir, QString::number(vehicle), fuel, 2025);
}

// The annual evaluation of the vehicle's 2025, as the window runs it.
EvaluationResult evaluatedYear(const TestEnv& env, int vehicle)
{
    AnnualEvaluation evaluation(env.clock);
    evaluation.runVehicle({bookingFileOf(env, vehicle, 2025), QString()});
    return evaluation.result();
}

} // namespace

class TestWorkedPeriods : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void petrolCarWithPartialAndMissedFillUps();
    void electricCarChargedAtHomeAndInPublic();
    void plugInHybridMonthOfBothEnergies();
    void biFuelCarImportedFromTwoTanks();
    void biFuelCarOfTwoLiquidsNamesBoth();
    void fleetAddsMoneyAndKmButNoMixedUnits();
    void badInputLeavesSpansOut_data();
    void badInputLeavesSpansOut();
};

void TestWorkedPeriods::petrolCarWithPartialAndMissedFillUps()
{
    TestEnv env;
    writeYear(env, 1, QStringLiteral("M-PK 100"), 2025, kPetrolYear);
    const EnergyView view = vehicleEnergyView(energyYear(env, 1, QStringLiteral("Super E10")));
    QVERIFY(view.keepsLitreFigures);
    QCOMPARE(view.fullToFull, QStringLiteral("6,5 l/100 Km"));
    QCOMPARE(energyYear(env, 1, QStringLiteral("Super E10")).periods[0].per100KmHundredths,
             std::optional<qint64>(646));

    const EvaluationResult result = evaluatedYear(env, 1);
    QCOMPARE(result.km, 2400);
    QCOMPARE(result.fuelMillilitresTotal, qint64(182500));
    QCOMPARE(result.consumptionTenths, qint64(76));
    QCOMPARE(result.total, qint64(56996));
    QCOMPARE(result.costPerKmCents, qint64(24));
}

void TestWorkedPeriods::electricCarChargedAtHomeAndInPublic()
{
    TestEnv env;
    writeYear(env, 2, QStringLiteral("M-EL 200"), 2025, kElectricYear);
    const VehicleEnergyYear energies = energyYear(env, 2, QStringLiteral("Elektro"));
    const EnergyView view = vehicleEnergyView(energies);
    QVERIFY(!view.keepsLitreFigures);
    QCOMPARE(describeAll(view.rows), describeAll({figures("kWh", "15,7", "0,43", "150,0")}));
    QCOMPARE(energies.periods[0].places,
             (QList<PlacePrice>{{ChargingPlace::Home, 75000, 2250, 30},
                                {ChargingPlace::PublicAc, 30000, 1470, 49},
                                {ChargingPlace::PublicDc, 45000, 2655, 59}}));

    const EvaluationResult result = evaluatedYear(env, 2);
    QCOMPARE(result.km, 900);
    QCOMPARE(result.total, qint64(18375));
    QCOMPARE(result.costPerKmCents, qint64(20));
    // "Sonstiges" is the twelfth cost row; the quota lowers it below nothing.
    QCOMPARE(result.cellCents(13, 12), qint64(-30000));
}

void TestWorkedPeriods::plugInHybridMonthOfBothEnergies()
{
    TestEnv env;
    writeYear(env, 3, QStringLiteral("M-PH 300"), 2025, kHybridJune);
    const EnergyView view =
        vehicleEnergyView(energyYear(env, 3, QStringLiteral("Plug-in-Hybrid Benzin")));
    QVERIFY(!view.keepsLitreFigures);
    QCOMPARE(describeAll(view.rows), describeAll({figures("l", "1,0", "1,75", "49,0"),
                                                  figures("kWh", "2,6", "0,27", "37,0")}));
}

// A car with a petrol and a natural-gas tank, imported from the fuel-log
// app's backup of January 2025 (fixtures/fuelio-bifuel-cng.csv): the second
// tank's fill-ups are the gas, in kg.
// Petrol (tank 1):
//   20.12.2024 40 000 km  35,0 l full  61,25 €  opens, in the year before
//   15.01.     40 900 km   5,0 l full   8,75 €  5 l over 900 km
//   30.01.     41 600 km   4,2 l full   7,35 €  4,2 l over 700 km
//   9,2 l over 1600 km: 0,575 → 0,58, shown 0,6 l/100 Km; bought 9,2 l for
//   16,10 €: 1,75 €/l
// Natural gas (tank 2):
//   02.01. 40 100 km  15,0 kg full     18,00 €  opens
//   12.01. 40 700 km  14,4 kg full     17,28 €  14,4 kg over 600 km
//   20.01. 41 000 km   6,0 kg partial   7,20 €
//   28.01. 41 500 km  10,5 kg full     12,60 €  6 + 10,5 = 16,5 kg over 800 km
//   30,9 kg over 1400 km: 2,207… → 2,21, shown 2,2 kg/100 Km; bought 45,9 kg
//   for 55,08 €: 1,20 €/kg
void TestWorkedPeriods::biFuelCarImportedFromTwoTanks()
{
    TestEnv env;
    const QString fuel = QStringLiteral("Benzin/Erdgas (CNG)");
    ImportSession session(2025);
    session.setVehicle(env.context.paths.dataDir,
                       ImportVehicle(QStringLiteral("4"), QStringLiteral("M-BF 400"), {}, fuel));
    session.loadFile(QDir(QStringLiteral(EVALUATION_TESTS_DIR))
                         .filePath(QStringLiteral("fixtures/fuelio-bifuel-cng.csv")));
    QVERIFY2(session.canImport(), qPrintable(session.problem()));
    const ImportWriteResult written = session.write();
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(written.written, 7);

    const VehicleEnergyYear energies = energyYear(env, 4, fuel);
    QCOMPARE(energies.energies,
             (QList<EnergyKind>{EnergyKind::LiquidFuel, EnergyKind::NaturalGas}));
    QCOMPARE(energies.periods[0].per100KmHundredths, std::optional<qint64>(58));
    QCOMPARE(energies.periods[1].per100KmHundredths, std::optional<qint64>(221));
    QCOMPARE(
        describeAll(vehicleEnergyView(energies).rows),
        describeAll({figures("l", "0,6", "1,75", "9,2"), figures("kg", "2,2", "1,20", "45,9")}));
}

// Petrol and LPG are both in litres: their rows are named by the fuel's two parts.
void TestWorkedPeriods::biFuelCarOfTwoLiquidsNamesBoth()
{
    TestEnv env;
    writeYear(env, 6, QStringLiteral("M-LP 600"), 2025, kLpgJuly);
    const EnergyView view = vehicleEnergyView(energyYear(env, 6, QStringLiteral("Benzin/Autogas")));
    QVERIFY(!view.keepsLitreFigures);
    QCOMPARE(
        describeAll(view.rows),
        (QStringList{"Benzin L/100 Km | 0,4 | Benzin €/L | 1,75 | Benzin L total | 36,0",
                     "Autogas L/100 Km | 7,8 | Autogas €/L | 0,80 | Autogas L total | 133,0"}));
}

// The petrol car and the electric car above as a fleet: money and km add up;
// litres and kWh are never added into one consumption.
void TestWorkedPeriods::fleetAddsMoneyAndKmButNoMixedUnits()
{
    TestEnv env;
    writeYear(env, 1, QStringLiteral("M-PK 100"), 2025, kPetrolYear);
    writeYear(env, 2, QStringLiteral("M-EL 200"), 2025, kElectricYear);
    AnnualEvaluation evaluation(env.clock);
    evaluation.runFleet(
        {{bookingFileOf(env, 1, 2025), QString(), QStringLiteral("1"), QStringLiteral("Super E10")},
         {bookingFileOf(env, 2, 2025), QString(), QStringLiteral("2"), QStringLiteral("Elektro")}});
    // 569,96 + 183,75 = 753,71 € over 2400 + 900 = 3300 km: 0,228… → 0,23 €/km.
    const EvaluationResult& result = evaluation.result();
    QCOMPARE(result.km, 3300);
    QCOMPARE(result.total, qint64(75371));
    QCOMPARE(result.costPerKmCents, qint64(23));

    const EnergyView view = fleetEnergyView({energyYear(env, 1, QStringLiteral("Super E10")),
                                             energyYear(env, 2, QStringLiteral("Elektro"))});
    QVERIFY(!view.keepsLitreFigures);
    QCOMPARE(describeAll(view.rows),
             QStringList{"Verbr/100 Km | – | Preis/Einheit | – | Menge gesamt | –"});
    QCOMPARE(view.note, QStringLiteral("Fuhrpark: Verbrauch nur bei Fahrzeugen einer Einheit, nie "
                                       "Liter und kWh zusammen."));
}

void TestWorkedPeriods::badInputLeavesSpansOut_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("fullToFull");
    QTest::addColumn<qint64>("countedKm");

    // A petrol car; where a sound span remains, 30 l over 500 km: 6,0.
    QTest::newRow("a charge booked for a petrol-only car")
        << Entries{"01.02.2025;Kraftstoff;70,00;40,0;1000",
                   "05.02.2025;Kraftstoff;9,90;22,0;1200;2;;Zuhause",
                   "10.02.2025;Kraftstoff;52,50;30,0;1500"}
        << "6,0 l/100 Km" << qint64(500);
    QTest::newRow("a partial fill-up last of the period")
        << Entries{"01.02.2025;Kraftstoff;70,00;40,0;1000", "10.02.2025;Kraftstoff;52,50;30,0;1500",
                   "20.02.2025;Kraftstoff;26,25;15,0;1800;;T"}
        << "6,0 l/100 Km" << qint64(500);
    QTest::newRow("km going backwards inside a span")
        << Entries{"01.02.2025;Kraftstoff;70,00;40,0;1000",
                   "05.02.2025;Kraftstoff;17,50;10,0;900;;T",
                   "10.02.2025;Kraftstoff;52,50;30,0;1500"}
        << "–" << qint64(0);
    QTest::newRow("a quantity of 0")
        << Entries{"01.02.2025;Kraftstoff;70,00;40,0;1000", "10.02.2025;Kraftstoff;52,50;0,0;1500"}
        << "–" << qint64(0);
}

void TestWorkedPeriods::badInputLeavesSpansOut()
{
    QFETCH(Entries, entries);
    QFETCH(QString, fullToFull);
    QFETCH(qint64, countedKm);
    TestEnv env;
    writeYear(env, 5, QStringLiteral("M-BI 500"), 2025, entries);
    const VehicleEnergyYear energies = energyYear(env, 5, QStringLiteral("Benzin"));
    QCOMPARE(energies.periods[0].countedKm, countedKm);
    QCOMPARE(vehicleEnergyView(energies).fullToFull, fullToFull);
}

TARVO_TEST_GUILESS_MAIN(TestWorkedPeriods)
#include "test_worked_periods.moc"

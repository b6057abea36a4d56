/*
 * Table-driven tests of vehicleEnergies, which turns a typed fuel name into the list of energies a
 * vehicle uses, and of energyNames, which gives the labels for a vehicle with two energies. Names
 * are matched without regard to case or surrounding blanks. A name that is not recognised,
 * including an empty one, falls back to one liquid fuel. energiesOfFuel also maps each energy
 * found through unitOf and unitText, so every row checks the units shown as well.
 */
#include "store/vehicle_energy.h"
#include "store_suites.h"

#include <QtTest>

using Energies = QList<EnergyKind>;
// Lets QTest hold a list of EnergyKind in a data column.
Q_DECLARE_METATYPE(Energies)

class TestVehicleEnergy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void energiesOfFuel_data();
    void energiesOfFuel();
    void namesOfTwoEnergies_data();
    void namesOfTwoEnergies();
};

void TestVehicleEnergy::energiesOfFuel_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<Energies>("energies");
    QTest::addColumn<QStringList>("units");

    // One liquid fuel measured in litres, the result for every plain liquid fuel and for every
    // fallback below.
    const Energies liquid{EnergyKind::LiquidFuel};
    const QStringList litres{"l"};
    QTest::newRow("Benzin") << "Benzin" << liquid << litres;
    QTest::newRow("Super E5") << "Super E5" << liquid << litres;
    QTest::newRow("Super E10") << "Super E10" << liquid << litres;
    QTest::newRow("Diesel") << "Diesel" << liquid << litres;
    QTest::newRow("Autogas") << "Autogas" << liquid << litres;
    QTest::newRow("Erdgas (CNG)") << "Erdgas (CNG)" << Energies{EnergyKind::NaturalGas}
                                  << QStringList{"kg"};
    QTest::newRow("Wasserstoff") << "Wasserstoff" << Energies{EnergyKind::Hydrogen}
                                 << QStringList{"kg"};
    QTest::newRow("Elektro") << "Elektro" << Energies{EnergyKind::Electricity}
                             << QStringList{"kWh"};
    // A plug-in hybrid uses two energies, liquid fuel first and electricity second, giving l and
    // kWh.
    const Energies hybrid{EnergyKind::LiquidFuel, EnergyKind::Electricity};
    QTest::newRow("Plug-in-Hybrid Benzin")
        << "Plug-in-Hybrid Benzin" << hybrid << QStringList{"l", "kWh"};
    QTest::newRow("Plug-in-Hybrid Diesel")
        << "Plug-in-Hybrid Diesel" << hybrid << QStringList{"l", "kWh"};
    // Case and surrounding blanks are ignored when the name is matched.
    QTest::newRow("typed with other case and blanks")
        << "  elektro " << Energies{EnergyKind::Electricity} << QStringList{"kWh"};
    // An unknown fuel, an empty text and a hybrid without plug all fall back to one liquid fuel.
    QTest::newRow("typed unknown fuel") << "Rapsöl" << liquid << litres;
    QTest::newRow("empty") << "" << liquid << litres;
    QTest::newRow("hybrid without plug") << "Hybrid Benzin" << liquid << litres;
    // Autogas counts as a liquid fuel, so petrol with LPG yields two liquid entries, both in
    // litres.
    const Energies petrolAndLpg{EnergyKind::LiquidFuel, EnergyKind::LiquidFuel};
    const Energies petrolAndCng{EnergyKind::LiquidFuel, EnergyKind::NaturalGas};
    QTest::newRow("Benzin/Autogas") << "Benzin/Autogas" << petrolAndLpg << QStringList{"l", "l"};
    QTest::newRow("Benzin/Erdgas (CNG)")
        << "Benzin/Erdgas (CNG)" << petrolAndCng << QStringList{"l", "kg"};
    // Even with the gas typed first, the liquid fuel comes first in the result.
    QTest::newRow("bi-fuel typed gas first, blanks, other case")
        << " cng / Super E10 " << petrolAndCng << QStringList{"l", "kg"};
    QTest::newRow("bi-fuel typed as LPG") << "Super/LPG" << petrolAndLpg << QStringList{"l", "l"};
    // Two liquid fuels, diesel with gas, and three names do not form a recognised pair, so they
    // fall back to one liquid fuel.
    QTest::newRow("two liquid fuels") << "Super/Super Plus" << liquid << litres;
    QTest::newRow("diesel and gas") << "Diesel/Autogas" << liquid << litres;
    QTest::newRow("three names") << "Benzin/Autogas/Erdgas" << liquid << litres;
}

void TestVehicleEnergy::energiesOfFuel()
{
    QFETCH(QString, fuel);
    QFETCH(Energies, energies);
    QFETCH(QStringList, units);
    // Each energy found is turned into its unit text, which is then compared with the row's units.
    const Energies found = vehicleEnergies(fuel);
    QCOMPARE(found, energies);
    QStringList unitTexts;
    for (EnergyKind kind : found)
        unitTexts << unitText(unitOf(kind));
    QCOMPARE(unitTexts, units);
}

void TestVehicleEnergy::namesOfTwoEnergies_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QStringList>("names");

    // A plug-in hybrid is labelled with the generic words "Kraftstoff" and "Strom", not with the
    // typed name.
    QTest::newRow("plug-in hybrid")
        << "Plug-in-Hybrid Diesel" << QStringList{"Kraftstoff", "Strom"};
    QTest::newRow("petrol and LPG") << "Benzin/Autogas" << QStringList{"Benzin", "Autogas"};
    // For a bi-fuel vehicle the labels are the typed parts without blanks, with the liquid fuel
    // first whatever order they were typed in.
    QTest::newRow("petrol and CNG, gas named first")
        << "Erdgas (CNG) / Super E5" << QStringList{"Super E5", "Erdgas (CNG)"};
    // A single energy, or a slash that does not form a recognised pair, gives no names.
    QTest::newRow("one energy") << "Erdgas (CNG)" << QStringList{};
    QTest::newRow("typed fuel with a slash") << "Super/Super Plus" << QStringList{};
}

// The booking window names a choice of two energies by these.
void TestVehicleEnergy::namesOfTwoEnergies()
{
    QFETCH(QString, fuel);
    QFETCH(QStringList, names);
    QCOMPARE(energyNames(fuel), names);
}

int runVehicleEnergyTests(int argc, char** argv)
{
    TestVehicleEnergy test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_vehicle_energy.moc"

#include "store/vehicle_energy.h"
#include "store_suites.h"

#include <QtTest>

using Energies = QList<EnergyKind>;
Q_DECLARE_METATYPE(Energies)

class TestVehicleEnergy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void energiesOfFuel_data();
    void energiesOfFuel();
};

void TestVehicleEnergy::energiesOfFuel_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<Energies>("energies");
    QTest::addColumn<QStringList>("units");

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
    const Energies hybrid{EnergyKind::LiquidFuel, EnergyKind::Electricity};
    QTest::newRow("Plug-in-Hybrid Benzin")
        << "Plug-in-Hybrid Benzin" << hybrid << QStringList{"l", "kWh"};
    QTest::newRow("Plug-in-Hybrid Diesel")
        << "Plug-in-Hybrid Diesel" << hybrid << QStringList{"l", "kWh"};
    QTest::newRow("typed with other case and blanks")
        << "  elektro " << Energies{EnergyKind::Electricity} << QStringList{"kWh"};
    QTest::newRow("typed unknown fuel") << "Rapsöl" << liquid << litres;
    QTest::newRow("empty") << "" << liquid << litres;
    QTest::newRow("hybrid without plug") << "Hybrid Benzin" << liquid << litres;
}

void TestVehicleEnergy::energiesOfFuel()
{
    QFETCH(QString, fuel);
    QFETCH(Energies, energies);
    QFETCH(QStringList, units);
    const Energies found = vehicleEnergies(fuel);
    QCOMPARE(found, energies);
    QStringList unitTexts;
    for (EnergyKind kind : found)
        unitTexts << unitText(unitOf(kind));
    QCOMPARE(unitTexts, units);
}

int runVehicleEnergyTests(int argc, char** argv)
{
    TestVehicleEnergy test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_vehicle_energy.moc"

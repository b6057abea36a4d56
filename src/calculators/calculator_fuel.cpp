/*
 * Maps a vehicle's fuel text onto the calculators' fuel entries by asking vehicleEnergies which
 * energies the text names; taxCalculatorFuel starts from the result of combustionFuel.
 */
#include "calculators/calculator_fuel.h"

#include "store/vehicle_energy.h"

QString combustionFuel(const QString& vehicleFuel)
{
    const QString fuel = vehicleFuel.trimmed();
    const QList<EnergyKind> energies = vehicleEnergies(fuel);
    if (energies.size() < 2)
        return fuel;
    // Electricity as the second energy marks a plug-in hybrid. Only a text ending in Diesel, in
    // any case, becomes Diesel.
    if (energies[1] == EnergyKind::Electricity)
        return fuel.endsWith(QStringLiteral("Diesel"), Qt::CaseInsensitive)
                   ? QStringLiteral("Diesel")
                   : QStringLiteral("Benzin");
    // Other pairs keep the first energy's name, or the whole text when no name is found.
    return energyNames(fuel).value(0, fuel);
}

QString taxCalculatorFuel(const QString& vehicleFuel)
{
    const QString fuel = combustionFuel(vehicleFuel);
    if (fuel.contains(QStringLiteral("Super"), Qt::CaseInsensitive))
        return QStringLiteral("Benzin");
    switch (vehicleEnergies(fuel).value(0)) {
    case EnergyKind::NaturalGas:
        return QStringLiteral("Autogas");
    case EnergyKind::Hydrogen:
        return QStringLiteral("Benzin");
    case EnergyKind::LiquidFuel:
    case EnergyKind::Electricity:
        break;
    }
    return fuel;
}

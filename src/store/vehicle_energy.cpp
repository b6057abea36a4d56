/*
 * Turns a vehicle's fuel text into the ordered list of energies it runs on, and into the two names
 * the booking window uses for a vehicle with two energies; it also maps each energy to its unit
 * and each unit to its short text. vehicleEnergies first checks the names of single energies, then
 * plug-in hybrids, then a "petrol/gas" text through biFuelOf, and otherwise falls back to one
 * liquid fuel. energyNames runs the same hybrid and bi-fuel tests, so both functions agree on
 * which texts have two energies.
 */
#include "store/vehicle_energy.h"

#include <QStringList>
#include <optional>

namespace {

// Matches the whole text against the names, ignoring case; it does not trim, so callers trim
// first.
bool isAnyOf(const QString& text, const QStringList& names)
{
    return names.contains(text, Qt::CaseInsensitive);
}

// Both vehicleEnergies and energyNames use this one list, so they recognise the same hybrids.
const QStringList kPlugInHybrids{QStringLiteral("Plug-in-Hybrid Benzin"),
                                 QStringLiteral("Plug-in-Hybrid Diesel")};

// True for "Benzin" itself or for any name that begins with "Super", ignoring case.
bool isPetrol(const QString& name)
{
    return name.compare(QStringLiteral("Benzin"), Qt::CaseInsensitive) == 0 ||
           name.startsWith(QStringLiteral("Super"), Qt::CaseInsensitive);
}

// The gas of a bi-fuel car: LPG is bought in litres like petrol, natural gas
// in kilograms.
std::optional<EnergyKind> gasEnergy(const QString& name)
{
    if (isAnyOf(name, {QStringLiteral("Autogas"), QStringLiteral("LPG")}))
        return EnergyKind::LiquidFuel;
    if (isAnyOf(name,
                {QStringLiteral("Erdgas (CNG)"), QStringLiteral("Erdgas"), QStringLiteral("CNG")}))
        return EnergyKind::NaturalGas;
    return std::nullopt;
}

struct BiFuel {
    QString petrol;
    QString gas;
    EnergyKind gasKind = EnergyKind::LiquidFuel;
};

// A fuel text of exactly two names, one petrol and one gas.
std::optional<BiFuel> biFuelOf(const QString& fuel)
{
    // "Benzin/Autogas" splits into two parts; a text without "/" or with two of them is rejected
    // here.
    const QStringList parts = fuel.split(u'/');
    if (parts.size() != 2)
        return std::nullopt;
    // Each part is tried as the petrol side, so "Autogas / Benzin" matches on the second pass; the
    // result always lists petrol first and gas second, whatever the text's order.
    for (int petrol = 0; petrol < 2; ++petrol) {
        const QString petrolName = parts[petrol].trimmed();
        const QString gasName = parts[1 - petrol].trimmed();
        if (!isPetrol(petrolName))
            continue;
        // "Super / LPG" gives petrol "Super", gas "LPG" and the kind LiquidFuel, because both
        // names are trimmed.
        if (const auto gas = gasEnergy(gasName))
            return BiFuel{petrolName, gasName, *gas};
    }
    return std::nullopt;
}

} // namespace

EnergyUnit unitOf(EnergyKind kind)
{
    switch (kind) {
    case EnergyKind::LiquidFuel:
        return EnergyUnit::Litre;
    case EnergyKind::NaturalGas:
    // Natural gas and hydrogen are both bought by weight.
    case EnergyKind::Hydrogen:
        return EnergyUnit::Kilogram;
    case EnergyKind::Electricity:
        return EnergyUnit::KilowattHour;
    }
    return EnergyUnit::Litre; // every kind is handled above
}

QString unitText(EnergyUnit unit)
{
    switch (unit) {
    case EnergyUnit::Litre:
        return QStringLiteral("l");
    case EnergyUnit::Kilogram:
        return QStringLiteral("kg");
    case EnergyUnit::KilowattHour:
        return QStringLiteral("kWh");
    }
    return QString(); // every unit is handled above
}

QList<EnergyKind> vehicleEnergies(const QString& fuelText)
{
    const QString fuel = fuelText.trimmed();
    // These names must match the whole trimmed text, so only a plain "Erdgas (CNG)" is natural gas
    // alone; a text with "/" goes on to the bi-fuel test.
    if (isAnyOf(fuel, {QStringLiteral("Elektro")}))
        return {EnergyKind::Electricity};
    if (isAnyOf(fuel, {QStringLiteral("Erdgas (CNG)")}))
        return {EnergyKind::NaturalGas};
    if (isAnyOf(fuel, {QStringLiteral("Wasserstoff")}))
        return {EnergyKind::Hydrogen};
    if (isAnyOf(fuel, kPlugInHybrids))
        return {EnergyKind::LiquidFuel, EnergyKind::Electricity};
    // LPG gives LiquidFuel again, so "Benzin/Autogas" yields LiquidFuel twice and "Benzin/CNG"
    // yields LiquidFuel then NaturalGas.
    if (const auto biFuel = biFuelOf(fuel))
        return {EnergyKind::LiquidFuel, biFuel->gasKind};
    // Diesel, plain petrol, empty text and any unknown name all land here.
    return {EnergyKind::LiquidFuel};
}

QStringList energyNames(const QString& fuelText)
{
    const QString fuel = fuelText.trimmed();
    if (isAnyOf(fuel, kPlugInHybrids))
        return {QStringLiteral("Kraftstoff"), QStringLiteral("Strom")};
    if (const auto biFuel = biFuelOf(fuel))
        return {biFuel->petrol, biFuel->gas};
    // An electric, hydrogen or other single-energy vehicle gets no names.
    return {};
}

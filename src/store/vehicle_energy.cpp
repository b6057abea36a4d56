#include "store/vehicle_energy.h"

#include <QStringList>

namespace {

bool isAnyOf(const QString& text, const QStringList& names)
{
    return names.contains(text, Qt::CaseInsensitive);
}

} // namespace

EnergyUnit unitOf(EnergyKind kind)
{
    switch (kind) {
    case EnergyKind::LiquidFuel:
        return EnergyUnit::Litre;
    case EnergyKind::NaturalGas:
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
    if (isAnyOf(fuel, {QStringLiteral("Elektro")}))
        return {EnergyKind::Electricity};
    if (isAnyOf(fuel, {QStringLiteral("Erdgas (CNG)")}))
        return {EnergyKind::NaturalGas};
    if (isAnyOf(fuel, {QStringLiteral("Wasserstoff")}))
        return {EnergyKind::Hydrogen};
    if (isAnyOf(fuel,
                {QStringLiteral("Plug-in-Hybrid Benzin"), QStringLiteral("Plug-in-Hybrid Diesel")}))
        return {EnergyKind::LiquidFuel, EnergyKind::Electricity};
    return {EnergyKind::LiquidFuel};
}

/*
 * Sorts imported fill-ups by energy and books their quantities. Spritmonitor and Fuelio fuel
 * codes, and kWh units, are mapped to an EnergyKind. placeQuantity then turns the quantity into
 * that energy's unit, so the row's energy must be set before it is called. The planner uses
 * importedEnergyIndex to find the row's place among the vehicle's energies and energyMismatchText
 * when it has none, then builds the FillUp with importedFillUp.
 */
#include "imports/import_energy.h"

#include "imports/category_defaults.h"

std::optional<EnergyKind> spritmonitorFuelEnergy(int code)
{
    switch (code) {
    case 0:
    case 21:
        return std::nullopt;
    case 19:
    case 24:
        return EnergyKind::Electricity;
    case 13:
    case 14:
        return EnergyKind::NaturalGas;
    case 23:
        return EnergyKind::Hydrogen;
    default:
        return EnergyKind::LiquidFuel;
    }
}

std::optional<EnergyKind> fuelioFuelEnergy(int fuelType)
{
    // Only the hundreds count: 602 / 100 = 6 gives electricity and 150 gives liquid fuel, while 0,
    // 700 or -150 (which divides to -1) give nothing.
    switch (fuelType / 100) {
    case 1:
    case 2:
    case 3:
    case 4:
        return EnergyKind::LiquidFuel;
    case 5:
        return EnergyKind::NaturalGas;
    case 6:
        return EnergyKind::Electricity;
    default:
        return std::nullopt;
    }
}

ChargingPlace fuelioChargingPlace(int fuelType)
{
    switch (fuelType) {
    case 601:
        return ChargingPlace::PublicAc;
    case 602:
        return ChargingPlace::PublicDc;
    default:
        return ChargingPlace::Unknown;
    }
}

std::optional<EnergyKind> energyOfUnit(QuantityUnit unit)
{
    if (unit == QuantityUnit::KilowattHour)
        return EnergyKind::Electricity;
    return std::nullopt;
}

std::optional<double> quantityIn(double quantity, QuantityUnit unit,
                                 std::optional<EnergyKind> energy)
{
    // A row whose energy is unknown is taken as liquid fuel, so its quantity goes through
    // litresOf.
    const EnergyUnit wanted = unitOf(energy.value_or(EnergyKind::LiquidFuel));
    switch (wanted) {
    case EnergyUnit::Litre:
        return litresOf(quantity, unit);
    case EnergyUnit::Kilogram:
        // Mass is kept only as it stands; any other unit for a kilogram energy yields nothing, so
        // placeQuantity moves it to the comment.
        return unit == QuantityUnit::Kilogram ? std::optional(quantity) : std::nullopt;
    case EnergyUnit::KilowattHour:
        return unit == QuantityUnit::KilowattHour ? std::optional(quantity) : std::nullopt;
    }
    return std::nullopt; // every unit is handled above
}

std::optional<int> importedEnergyIndex(const ImportRow& row, const QList<EnergyKind>& energies)
{
    // A bi-fuel car's petrol and LPG are both liquid fuels: the tank tells them apart.
    if (row.secondTank && energies.size() > 1 && (!row.energy || *row.energy == energies[1]))
        return 1;
    // With the second-tank case settled above, a row naming no energy goes to the vehicle's first
    // energy.
    if (!row.energy)
        return 0;
    // With energies {LiquidFuel, Electricity}, an electricity row gives 1 and a hydrogen row gives
    // nothing.
    const qsizetype index = energies.indexOf(*row.energy);
    if (index < 0)
        return std::nullopt;
    return int(index);
}

QString energyMismatchText(EnergyKind energy, const QString& vehicleFuel)
{
    QString name;
    switch (energy) {
    case EnergyKind::LiquidFuel:
        name = QStringLiteral("Kraftstoff");
        break;
    case EnergyKind::NaturalGas:
        name = QStringLiteral("Erdgas");
        break;
    case EnergyKind::Hydrogen:
        name = QStringLiteral("Wasserstoff");
        break;
    case EnergyKind::Electricity:
        name = QStringLiteral("Strom");
        break;
    }
    // A blank fuel field still gives a readable sentence, with "Kraftstoff" in its place.
    const QString fuel = vehicleFuel.trimmed();
    return QStringLiteral("%1, aber das Fahrzeug fährt mit %2")
        .arg(name, fuel.isEmpty() ? QStringLiteral("Kraftstoff") : fuel);
}

FillUp importedFillUp(const ImportRow& row, int energyIndex)
{
    FillUp fillUp;
    // The index comes from importedEnergyIndex; the planner passes 0 when the vehicle does not run
    // on the row's energy.
    fillUp.energyIndex = energyIndex;
    fillUp.partial = row.partial;
    fillUp.previousMissing = row.previousMissing;
    fillUp.place = row.place;
    return fillUp;
}

QString placeQuantity(ImportRow& row, std::optional<double> quantity, QuantityUnit unit)
{
    // Without a quantity the row's litres and flag stay as they were.
    if (!quantity)
        return QString();
    row.litres = quantityIn(*quantity, unit, row.energy);
    // The flag and litres always disagree, so exactly one of them is set for a placed quantity.
    row.quantityNotLitres = !row.litres;
    return row.litres ? QString() : quantityText(*quantity, unit);
}

#pragma once
// The energies a vehicle runs on, as its fuel ("Kraftstoffart", field 18 of
// "Kfz.csv") tells them, and the unit each one is bought in. Bookings, the
// evaluation and the charts ask here instead of comparing fuel texts.

#include <QList>
#include <QString>
#include <QStringList>

enum class EnergyKind {
    LiquidFuel, // petrol, diesel, LPG ("Autogas") and every fuel typed by the user
    NaturalGas, // CNG
    Hydrogen,
    Electricity,
};

enum class EnergyUnit { Litre, Kilogram, KilowattHour };

// Where a charge of electricity was made; Unknown when not given (and for
// every fill-up of fuel or gas).
enum class ChargingPlace { Unknown, Home, Employer, PublicAc, PublicDc };

EnergyUnit unitOf(EnergyKind kind);
// The unit's short text: "l", "kg", "kWh".
QString unitText(EnergyUnit unit);

// The energies of a vehicle in their order: the first is what a booking
// without an energy field is; a plug-in hybrid has its fuel first and
// electricity second. A bi-fuel car, whose fuel names petrol and a gas with a
// "/" between them ("Benzin/Autogas", "Benzin/Erdgas (CNG)", in either order),
// has petrol first and the gas second. The fuel text is matched trimmed and
// without regard to case; an unknown or empty text is a liquid fuel, as every
// fuel was before vehicles had energies.
QList<EnergyKind> vehicleEnergies(const QString& fuelText);

// What the booking window calls the energies of a vehicle that has two, in
// their order: "Kraftstoff" and "Strom" for a plug-in hybrid, the petrol and
// the gas as the fuel text names them for a bi-fuel car ("Benzin",
// "Autogas"); empty for a vehicle of one energy.
QStringList energyNames(const QString& fuelText);

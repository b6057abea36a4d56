#pragma once
// Which of the chosen vehicle's energies an imported fill-up is, and what it
// is booked as after the tenth field of its line.

#include "bookings/fill_up.h"
#include "imports/category_defaults.h"
#include "imports/import_row.h"

#include <optional>

// The energy of Spritmonitor's fuel codes (19 and 24 electricity, 13 and 14
// natural gas, 23 hydrogen, the rest liquid fuels); nothing for 0 (unknown)
// and AdBlue (21), which is no fuel.
std::optional<EnergyKind> spritmonitorFuelEnergy(int code);
// The energy of Fuelio's fuel type codes by their hundreds (5xx natural gas
// and biogas, 6xx electricity, 1xx–4xx liquid fuels); nothing for 0 (unset).
std::optional<EnergyKind> fuelioFuelEnergy(int fuelType);
// Fuelio's 601 is an AC charge, 602 a DC charge; other codes say no place.
ChargingPlace fuelioChargingPlace(int fuelType);

// The energy a quantity unit stands for when the file names no fuel: kWh are
// electricity; every other unit tells nothing certain (kg may be gas or hydrogen).
std::optional<EnergyKind> energyOfUnit(QuantityUnit unit);

// The quantity as the booking keeps it, in the unit of `energy` (litres of a
// volume, kWh, kg); nothing when the unit is not the energy's.
std::optional<double> quantityIn(double quantity, QuantityUnit unit,
                                 std::optional<EnergyKind> energy);

// Puts the quantity into the row in the unit of the row's energy. A quantity
// in a unit that is not its energy's (a volume of gas) is not taken: its text
// is returned for the row's comment.
QString placeQuantity(ImportRow& row, std::optional<double> quantity, QuantityUnit unit);

// The index of the row's energy among `energies` (those of the vehicle);
// nothing when the vehicle does not run on it. A row of the second tank is the
// vehicle's second energy when it has two and the row names no other energy
// (a bi-fuel car's LPG is a liquid fuel like its petrol); a row without an
// energy is else the first.
std::optional<int> importedEnergyIndex(const ImportRow& row, const QList<EnergyKind>& energies);

// "Strom, aber das Fahrzeug fährt mit Benzin": why a row's energy does not fit
// the vehicle of fuel `vehicleFuel`.
QString energyMismatchText(EnergyKind energy, const QString& vehicleFuel);

// The fill-up a row is booked as, with the energy index found.
FillUp importedFillUp(const ImportRow& row, int energyIndex);

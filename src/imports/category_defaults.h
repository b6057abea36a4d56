#pragma once
// Where the categories of other apps go among the program's twelve cost
// categories unless the user decides otherwise, and their German names.

#include "imports/import_format.h"
#include "imports/import_row.h"

#include <QString>
#include <optional>

// Spritmonitor's cost types (1 Wartung … 21 Ladegrundgebühr); the purchase
// price (10) and refunds (16) are proposed not to be imported.
QString spritmonitorCostTypeName(int code);
CategoryDefault spritmonitorCostCategory(int code);

// Spritmonitor's fuel codes (1 Diesel … 26 HVO100).
QString spritmonitorFuelName(int code);
// AdBlue is an operating fluid, booked as "Betriebsstoffe"; all else is fuel.
QString spritmonitorFuelCategory(int code);
// Electricity is bought in kWh, natural gas and hydrogen in kg: no litres.
enum class QuantityUnit { Litre, UsGallon, ImperialGallon, Kilogram, KilowattHour, Unknown };
QuantityUnit spritmonitorFuelUnit(int code);

// Fuelio's built-in cost categories by id; the user's own (32 and up) by name.
QString fuelioCostCategory(int id, const QString& name);
// Fuelio's fuel type codes by their hundreds: 1xx petrol … 6xx electricity.
QString fuelioFuelName(int fuelType);

// The category of a LubeLogger record type.
QString lubeLoggerCategory(ImportFormat format);

// A category named by text, as in a spreadsheet or the program's own export:
// one of the twelve (regardless of case) is itself; otherwise a few words tell
// ("Kfz-Steuer", "Tax", "Service", "Insurance", "Wash", "Tanken"; "Erstattung",
// "Einnahme", "Kaufpreis" are not imported); else "Sonstiges".
CategoryDefault categoryForName(const QString& name);

// Money received: refunds and income, proposed not to be imported.
CategoryDefault refundCategory();
CategoryDefault incomeCategory();

// The quantity and its unit for the comment: "41,2 kWh".
QString quantityText(double quantity, QuantityUnit unit);
// Litres of a quantity in a volume unit; nothing for other units.
std::optional<double> litresOf(double quantity, QuantityUnit unit);

#pragma once
// The fuel a calculator is handed for the vehicle shown. The calculators know
// combustion fuels and "Elektro"; a vehicle's fuel can name more.

#include <QString>

// The fuel the engine burns: "Benzin" for a "Plug-in-Hybrid Benzin", "Diesel"
// for a "Plug-in-Hybrid Diesel", the petrol of a bi-fuel car ("Super E10" of
// "Super E10/Autogas"); every other fuel as it is, trimmed.
QString combustionFuel(const QString& vehicleFuel);

// The entry of the tax calculator's fuel list ("Diesel", "Benzin", "Autogas",
// "Elektro") the vehicle is taxed by: the combustion fuel, every petrol
// ("Super …") as "Benzin", natural gas ("Erdgas (CNG)") as the gas the
// calculator knows, "Autogas", which it taxes like petrol, and hydrogen
// ("Wasserstoff") as "Benzin" by displacement and CO2, since the calculator
// has no rule for fuel-cell cars. Any other text as it is.
QString taxCalculatorFuel(const QString& vehicleFuel);

#pragma once
// Opening the two calculators from the vehicle window: hand over the vehicle
// shown, show the calculator modally, and take back what it returns.

#include "common/app_context.h"

class ResidualValueWindow;
class TaxCalculatorWindow;
class VehicleModel;
struct VehicleRecord;

// A CO2 emission calculated in the tax calculator goes into the vehicle shown;
// it is stored when the user saves the vehicle.
void openTaxCalculator(AppContext& context, VehicleModel& vehicles,
                       TaxCalculatorWindow& calculator);
void openResidualCalculator(AppContext& context, const VehicleRecord& shown,
                            ResidualValueWindow& calculator);

/*
 * Hands the shown vehicle and the data directory to a calculator and runs it modally. After the
 * tax calculator closes, its CO2 result goes into the shown vehicle's field.
 */
#include "calculators/calculator_opener.h"

#include "calculators/residual_value_window.h"
#include "calculators/tax_calculator_window.h"
#include "store/vehicle_model.h"

void openTaxCalculator(AppContext& context, VehicleModel& vehicles, TaxCalculatorWindow& calculator)
{
    calculator.takeVehicle(vehicles.shown(), context.paths.dataDir);
    context.prompts.execModal(calculator);
    const QString co2 = calculator.co2Result();
    // An empty result leaves the vehicle's CO2 unchanged.
    if (!co2.isEmpty())
        vehicles.setShownField(VehicleField::CO2Emission, co2);
}

void openResidualCalculator(AppContext& context, const VehicleRecord& shown,
                            ResidualValueWindow& calculator)
{
    calculator.takeVehicle(shown, context.paths.dataDir);
    context.prompts.execModal(calculator);
}

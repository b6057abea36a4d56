/*
 * Runs a calculator modally on the record the vehicle window shows. Once the tax calculator
 * closes, a non-empty CO2 result replaces the text of that window's CO2 field.
 */
#include "calculators/calculator_openers.h"

#include "calculators/residual_value_window.h"
#include "calculators/tax_calculator_window.h"
#include "ui/vehicle_window.h"

void openTaxCalculator(AppContext& context, VehicleWindow& vehicleWindow,
                       TaxCalculatorWindow& calculator)
{
    calculator.takeVehicle(vehicleWindow.shownRecord(), context.paths.dataDir);
    context.prompts.execModal(calculator);
    const QString co2 = calculator.co2Result();
    if (!co2.isEmpty())
        vehicleWindow.setFieldText(VehicleField::CO2Emission, co2);
}

void openResidualCalculator(AppContext& context, VehicleWindow& vehicleWindow,
                            ResidualValueWindow& calculator)
{
    calculator.takeVehicle(vehicleWindow.shownRecord(), context.paths.dataDir);
    context.prompts.execModal(calculator);
}

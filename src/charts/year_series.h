#pragma once
// The numbers behind the charts of one year, for one vehicle or the fleet:
// the cost cells of one run of the annual evaluation, as the evaluation
// window shows them, and per energy of each vehicle the consumption and
// prices the evaluation window computes from its fill-ups and charges.

#include "charts/chart_sources.h"
#include "charts/fuel_points.h"
#include "evaluation/cost_rows.h"

#include <array>
#include <optional>

// The points of one energy of one vehicle.
struct VehicleFuelSeries {
    QString vehicleNumber;
    QString plate;
    EnergyUnit unit = EnergyUnit::Litre;
    // The counted spans ("voll zu voll", or charge to charge) closed in the year.
    FuelPoints consumption;
    // Every fill-up or charge of the year with an amount and a quantity.
    FuelPoints unitPrice;
};

struct YearSeries {
    int year = 0;
    int bookings = 0; // lines counted
    // The cost cells by cost row (index 0 = row 1) and month (index 0 = January).
    std::array<std::array<double, kMonths>, kCostKinds> monthlyCosts{};
    // Each cost row's total, as the grid's total column shows it.
    std::array<double, kCostKinds> rowTotals{};
    double total = 0;
    // One per energy of each vehicle whose booking file of the year exists,
    // in the order of the files.
    QList<VehicleFuelSeries> vehicles;

    // The averages of the points of all series in `unit`: the counted
    // quantity over the counted km, which for one vehicle is the year's
    // consumption as the evaluation window shows it (per 100 km), and the
    // euros of the priced fill-ups over their quantity. 0 without points.
    // Quantities of different units are never added.
    double averageConsumption(EnergyUnit unit = EnergyUnit::Litre) const;
    double averageUnitPrice(EnergyUnit unit = EnergyUnit::Litre) const;

private:
    double averageOf(FuelPoints VehicleFuelSeries::*points, EnergyUnit unit) const;
};

// Evaluates the files of one year once, and reads each vehicle's fill-ups of
// the year and the year before. Throws ConversionError as runEvaluation.
YearSeries evaluateYearSeries(const QList<ChartSource>& sources, int year, const Clock& clock);

// The cost rows (1..12) with a cost in any month, in row order.
QList<int> rowsWithCosts(const YearSeries& series);

// A cost row's part of the year's costs.
struct CostShare {
    int row = 0;
    double amount = 0;
    double percent = 0;
};

// Rows with a positive total and their per cent of the sum of those totals (a
// row whose refunds exceed its costs has no place in a ring).
QList<CostShare> costShares(const YearSeries& series);

// One vehicle's year in the fleet chart.
struct VehicleYearCost {
    QString vehicleNumber;
    QString plate;
    double cost = 0;
    std::optional<double> costPerKm; // none when no km were driven
};

// One evaluation per file, as the evaluation window shows each vehicle: its
// total costs and cost per km. Throws ConversionError as runEvaluation.
QList<VehicleYearCost> fleetYearCosts(const QList<ChartSource>& sources, const Clock& clock);

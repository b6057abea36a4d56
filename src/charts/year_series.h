#pragma once
// The numbers behind the charts of one year, for one vehicle or the fleet,
// taken from one run of the annual evaluation: its cost cells as the
// evaluation window shows them, and the fuel bookings it counted with the
// averages of their points.

#include "charts/chart_sources.h"
#include "charts/fuel_points.h"
#include "evaluation/cost_rows.h"

#include <array>
#include <optional>

// The fuel points of one vehicle.
struct VehicleFuelSeries {
    QString vehicleNumber;
    QString plate;
    FuelPoints consumption;
    FuelPoints litrePrice;
};

struct YearSeries {
    int year = 0;
    int bookings = 0; // lines counted
    // The cost cells by cost row (index 0 = row 1) and month (index 0 = January).
    std::array<std::array<double, kMonths>, kCostKinds> monthlyCosts{};
    // Each cost row's total, as the grid's total column shows it.
    std::array<double, kCostKinds> rowTotals{};
    double total = 0;
    // The averages of the fuel charts' points, of all vehicles together: the
    // litres of the fill-ups that have a point over the km they measure
    // (l/100 km), and the euros of the fill-ups with a price over their litres
    // (€/l). Not the evaluation's figures, which count every fill-up of the
    // year, the first one's litres as well, over all km driven: their line
    // could lie above every point. 0 without points.
    double averageConsumption = 0;
    double averageLitrePrice = 0;
    QList<VehicleFuelSeries> vehicles; // one per booking file that exists
};

// Evaluates the files of one year once. Throws ConversionError as runEvaluation.
// `year` places a first booking without a date on 1 January.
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

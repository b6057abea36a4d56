#pragma once
// The charts of costs, built from the numbers of year_series and total_costs.
// Each builder returns a new chart for the caller to own, or nullptr when
// there is nothing to draw. Its columns and slices show their values as tooltips.

#include "charts/total_costs.h"
#include "charts/year_series.h"

class QChart;

// Stacked columns per month, one set per cost category with costs.
QChart* monthlyCostChart(const YearSeries& series, const QString& title);
// A ring of the categories' shares, the year's total in the title.
QChart* costShareChart(const YearSeries& series, const QString& title);
// Costs per vehicle as columns in the vehicles' colours, cost per km as
// points on a second axis; `year` names the year in the tooltips.
QChart* fleetChart(const QList<VehicleYearCost>& costs, const QString& title, const QString& year);
// Costs per year stacked by category, km per year as a line on a second axis.
QChart* totalCostChart(const TotalCosts& costs, const QString& title);

#pragma once
// The charts themselves, built from the numbers of year_series and
// total_costs. Each builder returns a new chart for the caller to own, or
// nullptr when there is nothing to draw. Its columns, slices and points show
// their values as tooltips.

#include "charts/chart_texts.h"
#include "charts/total_costs.h"
#include "charts/year_series.h"

class QChart;

// Stacked columns per month, one set per cost category with costs.
QChart* monthlyCostChart(const YearSeries& series, const QString& title);
// A ring of the categories' shares, the year's total in the title.
QChart* costShareChart(const YearSeries& series, const QString& title);
// Litres per 100 km per fuel booking, one series per vehicle, and the average.
QChart* consumptionChart(const YearSeries& series, const QString& title);
// The price per litre of every fuel booking, one series per vehicle, and the average.
QChart* litrePriceChart(const YearSeries& series, const QString& title);
// Costs per vehicle as columns in the vehicles' colours, cost per km as
// points on a second axis; `year` names the year in the tooltips.
QChart* fleetChart(const QList<VehicleYearCost>& costs, const QString& title, const QString& year);
// Costs per year stacked by category, km per year as a line on a second axis.
QChart* totalCostChart(const TotalCosts& costs, const QString& title);

// The chart of `kind` for the selection's files: evaluated once, then built.
// Throws ConversionError as the evaluation does.
QChart* yearChart(ChartKind kind, const QList<ChartSource>& sources, int year, const QString& title,
                  const Clock& clock);

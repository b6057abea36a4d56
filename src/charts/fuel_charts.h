#pragma once
// The charts of the fuel bookings' points, one series per vehicle and the
// average as a line. Each builder returns a new chart for the caller to own,
// or nullptr when there is nothing to draw. Its points show their values as tooltips.

#include "charts/year_series.h"

class QChart;

// Litres per 100 km per fuel booking, one series per vehicle, and the average.
QChart* consumptionChart(const YearSeries& series, const QString& title);
// The price per litre of every fuel booking, one series per vehicle, and the average.
QChart* litrePriceChart(const YearSeries& series, const QString& title);

#pragma once
// The charts of one energy's points, one series per vehicle and the average
// as a line, captioned in the energy's unit. Each builder returns a new chart
// for the caller to own, or nullptr when there is nothing to draw. Its points
// show their values as tooltips. Only the series in the unit asked for are
// drawn, so litres, kilograms and kWh never meet in one chart.

#include "charts/year_series.h"

class QChart;

// The unit per 100 km of every counted span ("l/100 km", "kWh/100 km",
// "kg/100 km"), one series per vehicle, and the year's consumption.
QChart* consumptionChart(const YearSeries& series, EnergyUnit unit, const QString& title);
// The price per unit of every fill-up or charge ("€/l", "€/kWh", "€/kg"), one
// series per vehicle, and the average.
QChart* unitPriceChart(const YearSeries& series, EnergyUnit unit, const QString& title);

// The units' captions: "l/100 km" and "€/l" for litres, likewise for the others.
QString consumptionUnitText(EnergyUnit unit);
QString priceUnitText(EnergyUnit unit);

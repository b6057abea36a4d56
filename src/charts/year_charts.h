#pragma once
// The chart of a year the charts window shows, evaluated once and built by
// the cost or fuel chart builders.

#include "charts/chart_sources.h"
#include "charts/chart_texts.h"
#include "common/clock.h"
#include "store/vehicle_energy.h"

class QChart;

// The chart of `kind` for the selection's files: evaluated once, then built;
// the consumption and price charts show the energies in `unit`.
// A new chart for the caller to own, or nullptr when there is nothing to draw.
// Throws ConversionError as the evaluation does.
QChart* yearChart(ChartKind kind, const QList<ChartSource>& sources, int year, const QString& title,
                  const Clock& clock, EnergyUnit unit);

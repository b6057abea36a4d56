#include "charts/year_charts.h"

#include "charts/cost_charts.h"
#include "charts/fuel_charts.h"

// Builds the chart of one kind for one year: the fleet chart evaluates each file on its own, and
// every other kind builds from one shared evaluateYearSeries.
QChart* yearChart(ChartKind kind, const QList<ChartSource>& sources, int year, const QString& title,
                  const Clock& clock, EnergyUnit unit)
{
    // Handled first, so no year series is evaluated for the fleet chart.
    if (kind == ChartKind::Fleet)
        return fleetChart(fleetYearCosts(sources, clock), title, QString::number(year));
    const YearSeries series = evaluateYearSeries(sources, year, clock);
    switch (kind) {
    case ChartKind::MonthlyCosts:
        return monthlyCostChart(series, title);
    case ChartKind::CostShares:
        return costShareChart(series, title);
    case ChartKind::Consumption:
        return consumptionChart(series, unit, title);
    case ChartKind::UnitPrice:
        return unitPriceChart(series, unit, title);
    case ChartKind::Fleet:
        break;
    }
    // Reached only for a kind outside the cases above.
    return nullptr;
}

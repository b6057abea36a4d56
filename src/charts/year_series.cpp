/*
 * Turns one year's booking files into the numbers the charts draw. A single annual evaluation over
 * all sources gives the cost cells, converted from cents to euros, while a BookingCounter
 * observing the same run counts the booking lines. Each source whose booking file exists adds one
 * series per energy of its vehicle, with consumption and unit-price points. The fleet costs run a
 * separate evaluation for each source instead. rowsWithCosts and costShares number the cost rows
 * from 1, while the arrays they read start at 0.
 */
#include "charts/year_series.h"

#include "charts/evaluation_run.h"
#include "evaluation/energy_history.h"
#include "evaluation/energy_view.h"

#include <QFileInfo>

namespace {

// Counts the bookings the evaluation reads.
class BookingCounter : public BookingObserver {
public:
    // Only counted bookings matter; the start of a pass is ignored.
    void passStarted(const PassSource&) override {}
    void bookingCounted(const CountedBooking&) override { ++bookings; }

    int bookings = 0;
};

// The series of each energy of the source's vehicle in the year.
QList<VehicleFuelSeries> energySeries(const ChartSource& source, int year)
{
    const QList<EnergyKind> energies = vehicleEnergies(source.fuel);
    // The year's consumption comes from the energy histories, and the unit-price points are
    // limited to 1 January through 31 December of the year.
    const QList<QList<EnergyFillUp>> histories =
        energyHistories(source.dataDir, source.vehicleNumber, year, int(energies.size()));
    const VehicleEnergyYear energyYear = energyYearOf(histories, source.fuel, year);
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    QList<VehicleFuelSeries> series;
    for (qsizetype i = 0; i < energies.size(); ++i)
        series.append({source.vehicleNumber, source.plate, unitOf(energies[i]),
                       consumptionPoints(energyYear.periods[i]),
                       unitPricePoints(histories[i], first, last)});
    return series;
}

double euros(qint64 cents)
{
    return double(cents) / 100;
}

} // namespace

YearSeries evaluateYearSeries(const QList<ChartSource>& sources, int year, const Clock& clock)
{
    AnnualEvaluation evaluation(clock);
    BookingCounter counter;
    runEvaluation(evaluation, passSources(sources), &counter);
    YearSeries series;
    series.year = year;
    series.bookings = counter.bookings;
    // A source without a booking file for the year adds no series.
    for (const ChartSource& source : sources)
        if (QFileInfo::exists(source.pass.bookingFile))
            series.vehicles << energySeries(source, year);
    const EvaluationResult& result = evaluation.result();
    for (int row = 0; row < kCostKinds; ++row) {
        for (int month = 0; month < kMonths; ++month)
            series.monthlyCosts[row][month] = euros(result.costs[row][month]);
        series.rowTotals[row] = euros(result.rowTotals[row]);
    }
    series.total = euros(result.total);
    return series;
}

// Only series in the asked unit are added, so litres, kWh and kilograms are never summed together;
// the average of the added totals is returned.
double YearSeries::averageOf(FuelPoints VehicleFuelSeries::*points, EnergyUnit unit) const
{
    PointTotals totals;
    for (const VehicleFuelSeries& vehicle : vehicles)
        if (vehicle.unit == unit)
            totals += (vehicle.*points).totals;
    return totals.average();
}

double YearSeries::averageConsumption(EnergyUnit unit) const
{
    return averageOf(&VehicleFuelSeries::consumption, unit);
}

double YearSeries::averageUnitPrice(EnergyUnit unit) const
{
    return averageOf(&VehicleFuelSeries::unitPrice, unit);
}

QList<int> rowsWithCosts(const YearSeries& series)
{
    QList<int> rows;
    // Row numbers start at 1 and index the arrays from 0; row 3, for example, reads
    // monthlyCosts[2].
    for (int row = 1; row <= kCostKinds; ++row) {
        const auto& months = series.monthlyCosts[row - 1];
        if (std::any_of(months.begin(), months.end(), [](double cost) { return cost != 0; }))
            rows.append(row);
    }
    return rows;
}

QList<CostShare> costShares(const YearSeries& series)
{
    QList<CostShare> shares;
    double sum = 0;
    // Only positive totals count, and the percentages are of their sum. For example, totals of
    // 300, 100 and −50 give 75 % and 25 %. With no positive row the list is empty and nothing is
    // divided.
    for (int row = 1; row <= kCostKinds; ++row)
        if (series.rowTotals[row - 1] > 0) {
            shares.append({row, series.rowTotals[row - 1], 0});
            sum += series.rowTotals[row - 1];
        }
    for (CostShare& share : shares)
        share.percent = share.amount / sum * 100;
    return shares;
}

QList<VehicleYearCost> fleetYearCosts(const QList<ChartSource>& sources, const Clock& clock)
{
    QList<VehicleYearCost> costs;
    for (const ChartSource& source : sources) {
        // A fresh evaluation, as the evaluation window starts one when it opens.
        AnnualEvaluation evaluation(clock);
        runEvaluation(evaluation, {source.pass});
        const EvaluationResult& result = evaluation.result();
        VehicleYearCost cost{source.vehicleNumber, source.plate, euros(result.total), std::nullopt};
        // Without km, costPerKm stays empty instead of holding a meaningless figure.
        if (result.km > 0)
            cost.costPerKm = euros(result.costPerKmCents);
        costs.append(cost);
    }
    return costs;
}

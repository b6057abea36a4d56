#include "charts/year_series.h"

#include "charts/evaluation_run.h"

namespace {

// Collects each file's fuel bookings and turns them into points when the next
// file starts or the run ends.
class FuelCollector : public BookingObserver {
public:
    FuelCollector(const QList<ChartSource>& sources, int year)
        : m_sources(sources), m_yearStart(year, 1, 1)
    {
    }

    void passStarted(const PassSource& source) override
    {
        finishFile();
        m_vehicle = {};
        for (const ChartSource& candidate : m_sources)
            if (candidate.pass.bookingFile == source.bookingFile)
                m_vehicle = candidate;
        m_inFile = true;
        m_lastDate = m_yearStart;
    }
    void bookingCounted(const CountedBooking& booking) override
    {
        ++m_bookings;
        if (booking.date.isValid())
            m_lastDate = booking.date;
        if (booking.row == kFuelRow)
            m_fuel.append(
                {m_lastDate, euros(booking.amount), litres(booking.millilitres), booking.km});
    }

    // Ends the last file.
    QList<VehicleFuelSeries> finish()
    {
        finishFile();
        return m_vehicles;
    }
    int bookings() const { return m_bookings; }

private:
    static std::optional<double> euros(std::optional<qint64> amount)
    {
        constexpr double kUnitsPerEuro = 1e6; // kAmountDigits
        return amount ? std::optional<double>(double(*amount) / kUnitsPerEuro) : std::nullopt;
    }
    static std::optional<double> litres(std::optional<qint64> millilitres)
    {
        return millilitres ? std::optional<double>(double(*millilitres) / 1000) : std::nullopt;
    }

    void finishFile()
    {
        if (!m_inFile)
            return;
        m_vehicles.append({m_vehicle.vehicleNumber, m_vehicle.plate, consumptionPoints(m_fuel),
                           litrePricePoints(m_fuel)});
        m_fuel.clear();
        m_inFile = false;
    }

    const QList<ChartSource>& m_sources;
    QDate m_yearStart;
    QDate m_lastDate;
    ChartSource m_vehicle;
    QList<FuelBooking> m_fuel;
    QList<VehicleFuelSeries> m_vehicles;
    int m_bookings = 0;
    bool m_inFile = false;
};

double euros(qint64 cents)
{
    return double(cents) / 100;
}

} // namespace

YearSeries evaluateYearSeries(const QList<ChartSource>& sources, int year, const Clock& clock)
{
    AnnualEvaluation evaluation(clock);
    FuelCollector collector(sources, year);
    runEvaluation(evaluation, passSources(sources), &collector);
    YearSeries series;
    series.year = year;
    series.bookings = collector.bookings();
    series.vehicles = collector.finish();
    const EvaluationResult& result = evaluation.result();
    for (int row = 0; row < kCostKinds; ++row) {
        for (int month = 0; month < kMonths; ++month)
            series.monthlyCosts[row][month] = euros(result.costs[row][month]);
        series.rowTotals[row] = euros(result.rowTotals[row]);
    }
    series.total = euros(result.total);
    PointTotals consumption;
    PointTotals litrePrice;
    for (const VehicleFuelSeries& vehicle : std::as_const(series.vehicles)) {
        consumption += vehicle.consumption.totals;
        litrePrice += vehicle.litrePrice.totals;
    }
    series.averageConsumption = consumption.average();
    series.averageLitrePrice = litrePrice.average();
    return series;
}

QList<int> rowsWithCosts(const YearSeries& series)
{
    QList<int> rows;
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
        if (result.km > 0)
            cost.costPerKm = euros(result.costPerKmCents);
        costs.append(cost);
    }
    return costs;
}

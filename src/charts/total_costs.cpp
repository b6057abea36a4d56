#include "charts/total_costs.h"

#include "bookings/booking_file.h"
#include "charts/chart_sources.h"
#include "charts/chart_texts.h"
#include "charts/evaluation_run.h"
#include "common/fixed_point.h"

namespace {

TotalCostRow rowOf(const QString& label, const AnnualEvaluation& evaluation)
{
    const EvaluationFigures& figures = evaluation.figures();
    // A run without any booking file leaves the figures empty; the total row
    // of a vehicle without bookings shows the zeros they are.
    const auto orZero = [](const QString& text, const QString& zero) {
        return text.isEmpty() ? zero : text;
    };
    return {label,
            orZero(figures.km, QStringLiteral("0")),
            evaluation.cell(kTotalIndex, kTotalIndex),
            evaluation.cell(kTotalIndex, kFuelRow),
            orZero(figures.costPerKm, formatCents(0)),
            orZero(figures.consumption, formatFixedPoint(0, 1, 1))};
}

} // namespace

QStringList TotalCostRow::shownCells() const
{
    QStringList shown{year};
    for (const QString& number : {km, cost, fuelCost, costPerKm, consumption})
        shown << withThousandsSeparators(number);
    return shown;
}

const QStringList& totalCostHeaders()
{
    static const QStringList headers{
        "Jahr", "Gefahrene Km", "Kosten", "davon Kraftstoff", "Kosten/Km €", "Verbrauch L/100 Km"};
    return headers;
}

TotalCosts evaluateTotalCosts(const QString& dataDir, const QString& vehicleNumber,
                              const Clock& clock)
{
    TotalCosts result;
    QList<PassSource> allYears;
    for (const QString& year : bookingYears(dataDir, vehicleNumber)) {
        const PassSource source{existingBookingFile(dataDir, year, vehicleNumber), QString()};
        allYears.append(source);
        AnnualEvaluation evaluation(clock);
        runEvaluation(evaluation, {source});
        result.years.append(rowOf(year, evaluation));
        std::array<double, kCostKinds> rowTotals{};
        for (int row = 0; row < kCostKinds; ++row)
            rowTotals[row] = double(evaluation.result().rowTotals[row]) / 100;
        result.rowTotalsByYear.append(rowTotals);
        result.kmByYear.append(evaluation.result().km);
    }
    AnnualEvaluation evaluation(clock);
    runEvaluation(evaluation, allYears);
    result.total = rowOf(kTotalRowLabel, evaluation);
    result.totalCost = double(evaluation.result().total) / 100;
    result.totalKm = evaluation.result().km;
    return result;
}

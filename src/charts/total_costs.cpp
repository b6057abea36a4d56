/*
 * Builds the total-cost table of a vehicle from its booking files. Each booking year is evaluated
 * alone to make its row, and all years' files are evaluated together in one run to make the total
 * row. For a vehicle that does not run on liquid fuel alone, each year's energy periods give that
 * year's per-energy figures, and they are also summed across years for the total row. Each year's
 * cost-row totals in euros and its km are kept as numbers for the chart. Which cell layout
 * TotalCostRow::cells uses follows from whether energyFigures is filled, which matches the
 * condition totalCostHeaders tests.
 */
#include "charts/total_costs.h"

#include "bookings/booking_file.h"
#include "charts/chart_sources.h"
#include "charts/chart_texts.h"
#include "charts/evaluation_run.h"
#include "common/fixed_point.h"
#include "evaluation/energy_view.h"

namespace {

TotalCostRow rowOf(const QString& label, const AnnualEvaluation& evaluation)
{
    const EvaluationFigures& figures = evaluation.figures();
    // A run without any booking file leaves the figures empty; the total row
    // of a vehicle without bookings shows the zeros they are.
    const auto orZero = [](const QString& text, const QString& zero) {
        return text.isEmpty() ? zero : text;
    };
    // The cost is the grid's total cell, and the fuel cost is the fuel row's cell in the total
    // column.
    return {label,
            orZero(figures.km, QStringLiteral("0")),
            evaluation.cell(kTotalIndex, kTotalIndex),
            evaluation.cell(kTotalIndex, kFuelRow),
            orZero(figures.costPerKm, formatCents(0)),
            orZero(figures.consumption, formatFixedPoint(0, 1, 1))};
}

// What one energy cost and used over some years, added up year by year.
struct EnergySums {
    qint64 cents = 0;
    qint64 countedQuantity = 0;
    qint64 countedKm = 0;

    // Adds one period's cents, counted quantity and counted km, so one type serves both a single
    // year and the sum of all years.
    void add(const PeriodConsumption& period)
    {
        cents += period.cents;
        countedQuantity += period.countedQuantity;
        countedKm += period.countedKm;
    }
};

// Cost, cost per km and consumption of one energy, as the table shows them.
QStringList energyFigures(const EnergySums& sums, int km)
{
    // In tenths of a cent: a plug-in hybrid's electricity is often less than a cent a km.
    const QString perKm = formatFixedPoint(km > 0 ? roundedQuotient(sums.cents * 10, km) : 0, 3, 3);
    // Without counted km there is no consumption value, rather than a division by zero.
    const std::optional<qint64> per100Km =
        sums.countedKm > 0
            ? std::optional(roundedQuotient(sums.countedQuantity * 10, sums.countedKm))
            : std::nullopt;
    // perKm is in tenths of a cent, that is thousandths of a euro. For example, 3456 cents over
    // 1200 km gives 34560 / 1200 = 28.8, which rounds to 29, or 0.029 €. With no km it is 0.
    return {formatCents(sums.cents), perKm, consumptionText(per100Km)};
}

} // namespace

QStringList TotalCostRow::cells() const
{
    // The six cells of the liquid-fuel layout. Otherwise the four common cells are followed by
    // three per energy, in the same order as totalCostHeaders.
    if (energyFigures.isEmpty())
        return {year, km, cost, fuelCost, costPerKm, consumption};
    return QStringList{year, km, cost, costPerKm} + energyFigures;
}

QStringList TotalCostRow::shownCells() const
{
    QStringList shown = cells();
    // Index 0, the year or "Gesamt", is left as it is; only the number cells get separators.
    for (qsizetype i = 1; i < shown.size(); ++i)
        shown[i] = withThousandsSeparators(shown[i]);
    return shown;
}

QStringList totalCostHeaders(const QList<EnergyKind>& energies)
{
    // This is the same test evaluateTotalCosts uses for byEnergy, so the headers always match the
    // cells.
    if (onlyLiquidFuel(energies))
        return {"Jahr",        "Gefahrene Km",      "Kosten", "davon Kraftstoff",
                "Kosten/Km €", "Verbrauch L/100 Km"};
    QStringList headers{"Jahr", "Gefahrene Km", "Kosten", "Kosten/Km €"};
    for (const EnergyKind kind : energies)
        headers << QStringLiteral("davon ") + energyName(kind)
                << energyName(kind) + QStringLiteral("/Km €")
                << unitCaptions(unitOf(kind)).consumptionCaption;
    return headers;
}

TotalCosts evaluateTotalCosts(const QString& dataDir, const QString& vehicleNumber,
                              const QString& fuel, const Clock& clock)
{
    TotalCosts result;
    const QList<EnergyKind> energies = vehicleEnergies(fuel);
    const bool byEnergy = !onlyLiquidFuel(energies);
    result.headers = totalCostHeaders(energies);
    // One running sum per energy, in the order of vehicleEnergies, filled year by year for the
    // total row.
    QList<EnergySums> allYearsEnergies(energies.size());
    QList<PassSource> allYears;
    for (const QString& year : bookingYears(dataDir, vehicleNumber)) {
        const PassSource source{existingBookingFile(dataDir, year, vehicleNumber), QString()};
        allYears.append(source);
        // A fresh evaluation for each year, so no year's bookings carry over into the next.
        AnnualEvaluation evaluation(clock);
        runEvaluation(evaluation, {source});
        TotalCostRow row = rowOf(year, evaluation);
        if (byEnergy) {
            const VehicleEnergyYear energyYear =
                vehicleEnergyYear(dataDir, vehicleNumber, fuel, year.toInt());
            for (qsizetype i = 0; i < energies.size(); ++i) {
                EnergySums sums;
                // QList::value gives a default period, with all zeros, when the year has fewer
                // periods than the vehicle has energies.
                sums.add(energyYear.periods.value(i));
                allYearsEnergies[i].add(energyYear.periods.value(i));
                // The energy's cost per km is divided by all km of that year's evaluation.
                row.energyFigures << energyFigures(sums, evaluation.result().km);
            }
        }
        result.years.append(row);
        std::array<double, kCostKinds> rowTotals{};
        // The evaluation's totals are in cents; for example, 12345 becomes 123.45 €.
        for (int row = 0; row < kCostKinds; ++row)
            rowTotals[row] = double(evaluation.result().rowTotals[row]) / 100;
        result.rowTotalsByYear.append(rowTotals);
        result.kmByYear.append(evaluation.result().km);
    }
    AnnualEvaluation evaluation(clock);
    // One run over every year's file together for the total row; the per-energy totals below are
    // divided by this run's km.
    runEvaluation(evaluation, allYears);
    result.total = rowOf(kTotalRowLabel, evaluation);
    if (byEnergy)
        for (const EnergySums& sums : std::as_const(allYearsEnergies))
            result.total.energyFigures << energyFigures(sums, evaluation.result().km);
    result.totalCost = double(evaluation.result().total) / 100;
    result.totalKm = evaluation.result().km;
    return result;
}

/*
 * Turns counted consumption spans and priced fill-ups into points placed on the year. Each point's
 * value is the quotient of its own PointTotals, and those totals are summed into the ones whose
 * average is the chart's line. Quantities arrive as thousandths and amounts as cents.
 */
#include "charts/fuel_points.h"

#include <algorithm>

namespace {

// Quantities are thousandths of their unit, amounts cents.
constexpr double kThousandths = 1000;
constexpr double kCentsPerEuro = 100;

} // namespace

double yearPosition(const QDate& date)
{
    if (!date.isValid())
        return 0;
    // For example, 15 March in a 31-day month gives 2 + 14/31 ≈ 2.45, and 31 December gives 11 +
    // 30/31, just under 12.
    return date.month() - 1 + double(date.day() - 1) / date.daysInMonth();
}

PointTotals& PointTotals::operator+=(const PointTotals& other)
{
    measured += other.measured;
    base += other.base;
    return *this;
}

double PointTotals::average() const
{
    // A base of zero or below, such as a span of 0 km, gives 0 instead of a quotient.
    return base > 0 ? measured / base : 0;
}

FuelPoints consumptionPoints(const PeriodConsumption& period)
{
    FuelPoints result;
    for (const ConsumptionPoint& span : period.points) {
        // Units per 100 km: thousandths over km, times 100.
        const PointTotals counted{double(span.quantity) / 10, double(span.km)};
        result.points.append({yearPosition(span.date), counted.average(), span.date});
        result.totals += counted;
    }
    return result;
}

FuelPoints unitPricePoints(const QList<EnergyFillUp>& history, QDate first, QDate last)
{
    QList<EnergyFillUp> priced;
    std::copy_if(history.cbegin(), history.cend(), std::back_inserter(priced),
                 [&](const EnergyFillUp& fillUp) {
                     return fillUp.date >= first && fillUp.date <= last && fillUp.cents > 0 &&
                            fillUp.quantity > 0;
                 });
    std::stable_sort(priced.begin(), priced.end(),
                     [](const EnergyFillUp& a, const EnergyFillUp& b) { return a.date < b.date; });
    FuelPoints result;
    for (const EnergyFillUp& fillUp : std::as_const(priced)) {
        // For example, 4500 cents for 30000 thousandths is 45.00 € over 30 l, which is 1.50 €/l.
        const PointTotals bought{double(fillUp.cents) / kCentsPerEuro,
                                 double(fillUp.quantity) / kThousandths};
        result.points.append({yearPosition(fillUp.date), bought.average(), fillUp.date});
        result.totals += bought;
    }
    return result;
}

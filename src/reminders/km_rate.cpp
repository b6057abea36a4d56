#include "reminders/km_rate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRateWindowDays = 365;
// A few fills in one week say little about a year's driving.
constexpr int kMinimumSpanDays = 30;
constexpr double kHorizonDays = 3650;

} // namespace

std::optional<double> kmPerDay(const QList<KmReading>& readings, const QDate& today)
{
    const QDate from = today.addDays(-kRateWindowDays);
    std::optional<KmReading> first;
    std::optional<KmReading> last;
    for (const KmReading& r : readings) {
        if (r.date < from || r.date > today)
            continue;
        // On the first day the lowest reading counts, on the last day the highest.
        if (!first || r.date < first->date || (r.date == first->date && r.km < first->km))
            first = r;
        if (!last || r.date > last->date || (r.date == last->date && r.km > last->km))
            last = r;
    }
    if (!first)
        return std::nullopt;
    const qint64 days = first->date.daysTo(last->date);
    const int distance = last->km - first->km;
    if (days < kMinimumSpanDays || distance <= 0)
        return std::nullopt;
    return double(distance) / double(days);
}

std::optional<QDate> expectedDay(int remainingKm, double perDay, const QDate& today)
{
    const double days = std::ceil(remainingKm / perDay);
    if (!(perDay > 0) || days > kHorizonDays)
        return std::nullopt;
    return today.addDays(qint64(std::max(0.0, days)));
}

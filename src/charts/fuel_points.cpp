#include "charts/fuel_points.h"

#include <algorithm>
#include <vector>

namespace {

struct PlacedBooking {
    double position;
    const FuelBooking* booking;
};

// The bookings with their places on the year's axis, in the order of those
// places; a date's place is worked out once, not in every comparison.
std::vector<PlacedBooking> inDateOrder(const QList<FuelBooking>& bookings)
{
    std::vector<PlacedBooking> placed;
    placed.reserve(size_t(bookings.size()));
    for (const FuelBooking& booking : bookings)
        placed.push_back({yearPosition(booking.date), &booking});
    std::stable_sort(
        placed.begin(), placed.end(),
        [](const PlacedBooking& a, const PlacedBooking& b) { return a.position < b.position; });
    return placed;
}

bool positive(const std::optional<double>& value)
{
    return value && *value > 0;
}

} // namespace

double yearPosition(const QDate& date)
{
    if (!date.isValid())
        return 0;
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
    return base > 0 ? measured / base : 0;
}

FuelPoints consumptionPoints(const QList<FuelBooking>& bookings)
{
    FuelPoints result;
    // The km of the last fill-up a distance can be measured from.
    std::optional<int> lastKm;
    for (const auto& [position, placed] : inDateOrder(bookings)) {
        const FuelBooking& booking = *placed;
        if (booking.km <= 0 || (lastKm && booking.km < *lastKm)) {
            lastKm.reset();
            continue;
        }
        // Two bookings at one reading (two receipts of one stop) measure the
        // next distance from the same place.
        if (lastKm && booking.km > *lastKm && positive(booking.litres)) {
            const PointTotals span{*booking.litres * 100, double(booking.km - *lastKm)};
            result.points.append({position, span.average(), booking.date});
            result.totals += span;
        }
        lastKm = booking.km;
    }
    return result;
}

FuelPoints litrePricePoints(const QList<FuelBooking>& bookings)
{
    FuelPoints result;
    for (const auto& [position, booking] : inDateOrder(bookings))
        if (positive(booking->amount) && positive(booking->litres)) {
            const PointTotals fill{*booking->amount, *booking->litres};
            result.points.append({position, fill.average(), booking->date});
            result.totals += fill;
        }
    return result;
}

#include "charts/fuel_points.h"

#include <algorithm>

namespace {

QList<FuelBooking> inDateOrder(QList<FuelBooking> bookings)
{
    std::stable_sort(bookings.begin(), bookings.end(),
                     [](const FuelBooking& a, const FuelBooking& b) {
                         return yearPosition(a.date) < yearPosition(b.date);
                     });
    return bookings;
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

QList<YearPoint> consumptionPoints(const QList<FuelBooking>& bookings)
{
    QList<YearPoint> points;
    // The km of the last fill-up a distance can be measured from.
    std::optional<int> lastKm;
    for (const FuelBooking& booking : inDateOrder(bookings)) {
        if (booking.km <= 0 || (lastKm && booking.km < *lastKm)) {
            lastKm.reset();
            continue;
        }
        // Two bookings at one reading (two receipts of one stop) measure the
        // next distance from the same place.
        if (lastKm && booking.km > *lastKm && positive(booking.litres))
            points.append({yearPosition(booking.date),
                           *booking.litres * 100 / (booking.km - *lastKm), booking.date});
        lastKm = booking.km;
    }
    return points;
}

QList<YearPoint> litrePricePoints(const QList<FuelBooking>& bookings)
{
    QList<YearPoint> points;
    for (const FuelBooking& booking : inDateOrder(bookings))
        if (positive(booking.amount) && positive(booking.litres))
            points.append(
                {yearPosition(booking.date), *booking.amount / *booking.litres, booking.date});
    return points;
}

/*
 * Builds a booking year for benchmarks: count formatted booking lines for one vehicle, dated
 * evenly across the year, where three bookings in four are fuel and every fourth is a cost of
 * another category.
 */
#include "booking_year.h"

#include "bookings/booking_file.h"
#include "common/conversions.h"
#include "common/number_format.h"

#include <QDate>

QStringList bookingYearLines(int vehicle, int year, int count)
{
    const QStringList& categories = costCategories();
    const QDate first(year, 1, 1);
    QStringList lines;
    lines.reserve(count);
    // Each vehicle starts at its own reading: vehicle 3 starts at 60000 km.
    int km = 20000 * vehicle;
    for (int i = 0; i < count; ++i) {
        const bool fuel = i % 4 != 3;
        const int previousKm = km;
        // Only fuel bookings add 45 km, so after eight bookings (six of them fuel) the reading is
        // 270 km above the start.
        km += fuel ? 45 : 0;
        BookingRecord booking;
        booking.KfzNr = QString::number(vehicle);
        booking.Kennzeichen = QStringLiteral("K-BM %1").arg(vehicle);
        // The product is taken in 64 bits so i * 365 cannot overflow int; with count 10000,
        // booking 5000 falls 182 days after 1 January.
        booking.Datum = formatDate(first.addDays(qint64(i) * 365 / count));
        // Entry 0 is never picked, and at least two categories are needed or the modulo divides by
        // zero; with ten categories, i = 3 picks entry 4.
        booking.Kostenart = fuel ? kFuelCategory : categories[1 + i % (categories.size() - 1)];
        // Fuel amounts run from 4.20 to 22.33 and other costs from 19.90 to 318.90.
        booking.Betrag = format2(fuel ? 4.2 + (i % 50) * 0.37 : 19.9 + i % 300);
        booking.Kommentar = fuel ? QStringLiteral("Tankstelle Süd") : QStringLiteral("Werkstatt");
        booking.BuchNr = QString::number(i + 1);
        booking.Liter = fuel ? format1(2.5 + (i % 40) * 0.21) : QString();
        // Other costs carry the odometer reading at the time, as the booking window stores it.
        booking.Km = QString::number(km);
        booking.AltKm = QString::number(previousKm);
        lines << formatBooking(booking);
    }
    return lines;
}

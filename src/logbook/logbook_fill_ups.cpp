/*
 * Collects the odometer readings of one vehicle's fuel bookings for one year from that year's
 * booking file.
 */
#include "logbook/logbook_fill_ups.h"

#include "bookings/booking_file.h"
#include "common/conversions.h"

QList<FillUpReading> fillUpReadings(const QString& dataDir, const QString& vehicleNumber, int year)
{
    QList<FillUpReading> readings;
    // No usable vehicle number, no file is read and no readings are returned.
    if (!usableVehicleNumber(vehicleNumber))
        return readings;
    TextFile file;
    if (!readBookingLines(existingBookingFile(dataDir, QString::number(year), vehicleNumber), file))
        return readings;
    for (const QString& line : file.lines) {
        if (isBlankLine(line))
            continue;
        const BookingRecord booking = parseBooking(line);
        int km = 0;
        const auto date = tryStrToDate(booking.Datum, year);
        // Only bookings whose trimmed cost type is the fuel category count, and readings of 0 or
        // below are dropped.
        if (booking.Kostenart.trimmed() == kFuelCategory && date && tryKmValue(booking.Km, km) &&
            km > 0)
            readings.append({*date, km});
    }
    return readings;
}

#include "reminders/vehicle_bookings.h"

#include "bookings/booking_file.h"
#include "bookings/booking_years.h"
#include "bookings/thg_quota.h"
#include "common/conversions.h"
#include "common/safe_names.h"

#include <optional>

namespace {

// Only what the reminders use is converted: a vehicle has thousands of
// bookings a year, and most are neither a payment of a recurring cost nor in
// a year the km rate looks at.
void addBooking(QStringView line, int fileYear, bool readingsWanted, const QDate& today,
                VehicleBookings& result)
{
    const BookingFieldViews fields = bookingFieldViews(line);
    const QStringView category = fields[3];
    if (isThgQuotaBooking(category, fields[5], fileYear))
        result.thgQuotaYears.insert(fileYear);
    const bool payment = remembersLastAmount(category);
    int km = 0;
    const bool reading = readingsWanted && tryStrToInt(fields[8], km) && km > 0;
    if (!payment && !reading)
        return;
    const std::optional<QDate> date = tryStrToDate(fields[2], today.year());
    if (!date)
        return;
    if (reading)
        result.readings.append({*date, km});
    double amount = 0;
    if (payment && tryStrToFloat(fields[4].toString(), amount))
        result.payments[category.toString()].append({*date, amount});
}

} // namespace

VehicleBookings readVehicleBookings(const QString& dataDir, const QString& vehicleNumber,
                                    int firstYear, const QDate& today)
{
    VehicleBookings result;
    if (!isPlainPositiveInteger(vehicleNumber))
        return result;
    QStringList years = findBookingYears(dataDir, bookingYearMask(vehicleNumber));
    // Names that differ only in case are one booking file to the program.
    years.removeDuplicates();
    for (const QString& year : years) {
        if (!isFourDigitYear(year) || year.toInt() < firstYear)
            continue;
        TextFile file;
        readBookingLines(existingBookingFile(dataDir, year, vehicleNumber), file);
        // The km rate looks back one year, into this year's file and the one before.
        const bool readingsWanted = year.toInt() >= today.year() - 1;
        for (const QString& line : file.lines)
            if (!isBlankLine(line))
                addBooking(line, year.toInt(), readingsWanted, today, result);
    }
    return result;
}

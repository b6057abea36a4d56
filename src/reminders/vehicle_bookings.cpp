#include "reminders/vehicle_bookings.h"

#include "bookings/booking_file.h"
#include "bookings/booking_years.h"
#include "common/conversions.h"
#include "common/safe_names.h"

#include <array>
#include <optional>

namespace {

// The fields of a booking line the reminders read, cut as parseBooking cuts
// them but without copying: a vehicle has thousands of bookings a year, and
// most are neither a payment of a recurring cost nor in a year the km rate
// looks at.
struct BookingFields {
    QStringView date;
    QStringView category;
    QStringView amount;
    QStringView km;
};

BookingFields bookingFields(QStringView line)
{
    std::array<QStringView, kBookingFieldCount> fields{};
    qsizetype start = 0;
    for (QStringView& field : fields) {
        const qsizetype end = line.indexOf(u';', start);
        field = line.sliced(start, (end < 0 ? line.size() : end) - start);
        if (end < 0)
            break;
        start = end + 1;
    }
    return {fields[2], fields[3], fields[4], fields[8]};
}

// Only what the reminders use is converted.
void addBooking(QStringView line, bool readingsWanted, const QDate& today, VehicleBookings& result)
{
    const BookingFields booking = bookingFields(line);
    const bool payment = remembersLastAmount(booking.category);
    int km = 0;
    const bool reading = readingsWanted && tryStrToInt(booking.km.toString(), km) && km > 0;
    if (!payment && !reading)
        return;
    const std::optional<QDate> date = tryStrToDate(booking.date.toString(), today.year());
    if (!date)
        return;
    if (reading)
        result.readings.append({*date, km});
    double amount = 0;
    if (payment && tryStrToFloat(booking.amount.toString(), amount))
        result.payments[booking.category.toString()].append({*date, amount});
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
                addBooking(line, readingsWanted, today, result);
    }
    return result;
}

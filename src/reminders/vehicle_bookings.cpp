#include "reminders/vehicle_bookings.h"

#include "bookings/booking_file.h"
#include "bookings/booking_years.h"
#include "common/conversions.h"
#include "common/safe_names.h"

namespace {

void addBooking(const BuchRecord& booking, const QDate& today, VehicleBookings& result)
{
    QDate date;
    if (!tryStrToDate(booking.Datum, date, today.year()))
        return;
    int km = 0;
    if (tryStrToInt(booking.Km, km) && km > 0)
        result.readings.append({date, km});
    double amount = 0;
    if (RemembersLastAmount(booking.Kostenart) && tryStrToFloat(booking.Betrag, amount))
        result.payments[booking.Kostenart].append({date, amount});
}

} // namespace

VehicleBookings readVehicleBookings(const QString& dataDir, const QString& kfzNr, int firstYear,
                                    const QDate& today)
{
    VehicleBookings result;
    if (!isPlainPositiveInteger(kfzNr))
        return result;
    QStringList years = FindBookingYears(dataDir, BookingYearMask(kfzNr));
    // Names that differ only in case are one booking file to the program.
    years.removeDuplicates();
    for (const QString& year : years) {
        if (!isFourDigitYear(year) || year.toInt() < firstYear)
            continue;
        TextFile file;
        ReadBookingLines(ExistingBookingFile(dataDir, year, kfzNr), file);
        for (const QString& line : file.lines)
            if (!IsBlankLine(line))
                addBooking(ParseBooking(line), today, result);
    }
    return result;
}

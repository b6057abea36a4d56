// A booking file as the booking window reads it: the lines, each booking's
// fields and fill-up, the search for a booking number and the next number.

#include "bookings/booking_file.h"
#include "bookings/fill_up.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextFile file;
    if (!readBookingLines(inputAsFile(data, size), file))
        return 0;
    for (const QString& line : file.lines) {
        if (isBlankLine(line))
            continue;
        const QString stored = formatBooking(parseBooking(line));
        fuzzCheck(formatBooking(parseBooking(stored)) == stored,
                  "a stored booking line reads back as itself");
        storedCategory(parseBooking(line).Kostenart);
        // A fill-up written as the window writes it reads back as itself, and
        // one that says nothing beyond the tenth field is a line of ten.
        BookingRecord booking = parseBooking(line);
        booking.Weitere.clear();
        setFillUp(booking, fillUpOf(parseBooking(line)));
        const QString written = formatBooking(booking);
        fuzzCheck(fillUpOf(parseBooking(written)) == fillUpOf(booking),
                  "a fill-up reads back as it was written");
        fuzzCheck(fillUpOf(booking) != FillUp{} || written.count(u';') == kBookingFieldCount - 1,
                  "a full fill-up of the first energy is written with ten fields");
    }
    allowingConversionErrors([&file] { highestBookingNumber(file.lines); });
    allowingConversionErrors([&file] { findBookingLine(file.lines, 1); });
    return 0;
}

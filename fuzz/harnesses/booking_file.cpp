// A booking file as the booking window reads it: the lines, each booking's
// fields, the search for a booking number and the next number.

#include "bookings/booking_file.h"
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
    }
    allowingConversionErrors([&file] { highestBookingNumber(file.lines); });
    allowingConversionErrors([&file] { findBookingLine(file.lines, 1); });
    return 0;
}

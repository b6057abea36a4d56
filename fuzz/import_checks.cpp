/*
 * Shared checks for the import fuzz harnesses. Raw input is decoded as import text, and
 * checkImport tests a reading: a failed one must have no rows, and a readable one has its rows
 * checked, is planned into an empty vehicle, and each planned new line must read back as itself.
 * The row counts of the plan are matched against the reading.
 */
#include "import_checks.h"

#include "bookings/fill_up.h"
#include "common/conversions.h"
#include "fuzz_support.h"
#include "imports/import_plan.h"

#include <cmath>

ImportText importTextOf(const uint8_t* data, size_t size)
{
    return decodeImportText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

void checkImport(const ImportReading& reading)
{
    // A failed reading may hold no rows, and nothing is planned for it.
    if (!reading.error.isEmpty()) {
        fuzzCheck(reading.rows.isEmpty(), "a file that cannot be read gives no rows");
        return;
    }
    for (const ImportRow& row : reading.rows) {
        // Faulty rows only need a reason; the date, amount and reading checks apply to every other
        // row, and a row without a reading passes.
        if (row.issue == RowIssue::Faulty) {
            fuzzCheck(!row.reason.isEmpty(), "a faulty row says why");
            continue;
        }
        fuzzCheck(row.date.isValid(), "a row taken has a date");
        fuzzCheck(std::isfinite(row.amount), "a row taken has a finite amount");
        fuzzCheck(!row.km || *row.km >= 0, "a reading is never negative");
    }
    // The stored bookings carry only vehicle number "1", so no row can count as already present.
    StoredBookings empty;
    empty.vehicleNumber = QStringLiteral("1");
    const ImportPlan plan =
        planImport(reading, {}, empty, QStringLiteral("AB-CD 123"), QString(), 2025);
    // Each row must fall under exactly one of the six counts, so together they equal the number of
    // rows.
    fuzzCheck(plan.newCount + plan.presentCount + plan.notACostCount + plan.skippedCount +
                      plan.doubtfulCount + plan.faultyCount ==
                  reading.rows.size(),
              "every row has one status");
    fuzzCheck(plan.presentCount == 0, "nothing is there already in an empty vehicle");
    qsizetype lines = 0;
    for (const QStringList& year : newLinesByYear(plan)) {
        for (const QString& line : year) {
            const BookingRecord booking = parseBooking(line);
            fuzzCheck(formatBooking(booking) == line, "a new booking line reads back as itself");
            // The fields after the tenth carry a fill-up, and only when it is not a
            // full one of the first energy.
            const bool fillUpFields = line.count(u';') > kBookingFieldCount - 1;
            fuzzCheck(line.count(u';') <= kBookingFieldCount + kBookingExtraFieldCount - 1,
                      "a booking line has at most thirteen fields");
            fuzzCheck(!fillUpFields ||
                          (booking.Kostenart == kFuelCategory && fillUpOf(booking) != FillUp{}),
                      "only a fuel booking that is no plain full fill-up has more than ten fields");
            // An amount written as 0,00 must never reach a booking line.
            fuzzCheck(booking.Betrag != QStringLiteral("0,00"), "no booking of 0 is written");
            fuzzCheck(tryStrToDate(booking.Datum, 2025).has_value(), "a booking's date reads back");
        }
        lines += year.size();
    }
    // The lines over all years must match newCount, so each new row yields exactly one line.
    fuzzCheck(lines == plan.newCount, "every new row becomes one line");
}

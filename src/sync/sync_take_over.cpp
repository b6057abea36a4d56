/*
 * Applies a listed change to the booking it became, in the booking file of the year it was booked
 * in, then settles the change in the records.
 */
#include "sync/sync_take_over.h"

#include "bookings/booking_file.h"
#include "common/conversions.h"
#include "common/fixed_point.h"
#include "common/number_format.h"

#include <algorithm>

namespace {

bool bookedAs(const BookingRecord& booking, const SyncContent& content)
{
    // Date, km and amount are compared, the amount in cents so that float rounding cannot differ;
    // an entry with no km matches the km "0".
    return booking.Datum.trimmed() == formatDate(content.date) &&
           booking.Km.trimmed() == (content.km.isEmpty() ? QStringLiteral("0") : content.km) &&
           tryParseCents(booking.Betrag.trimmed()) == centsOfEuros(content.amount);
}

// The booking's texts, as the import writes them: the amount "0.00" and the
// litres "0.0" of the 32-bit float.
QString amountText(double amount)
{
    return format2(float(amount));
}

} // namespace

bool takeOverChange(const QString& dataDir, const QString& vehicleNumber, const SyncChange& change,
                    SyncRecords& records, QString* error)
{
    // For a changed entry the records still hold the booked fingerprint, since runSyncRound leaves
    // them as they were.
    const SyncContent booked =
        contentOf(change.kind == SyncChange::Kind::Deleted ? change.fingerprint
                                                           : records.value(change.sourceId));
    const QString year = QString::number(booked.date.year());
    const QString path = existingBookingFile(dataDir, year, vehicleNumber);
    TextFile file;
    if (!readBookingLines(path, file, error))
        return false;
    const auto line = std::find_if(file.lines.begin(), file.lines.end(), [&](const QString& text) {
        // When several lines match, the first non-blank one is taken.
        return !isBlankLine(text) && bookedAs(parseBooking(text), booked);
    });
    // error must not be null, here and in the year check, because both write to it directly.
    if (line == file.lines.end()) {
        *error = QStringLiteral("Die Buchung vom %1 ist nicht mehr so, wie sie gebucht wurde: "
                                "bitte von Hand ändern.")
                     .arg(formatDate(booked.date));
        return false;
    }
    if (change.kind == SyncChange::Kind::Deleted) {
        file.lines.erase(line);
    } else {
        const SyncContent now = contentOf(change.fingerprint);
        // The changed booking would belong to another year's file.
        if (now.date.year() != booked.date.year()) {
            *error = QStringLiteral("Der Eintrag wechselt das Jahr: bitte von Hand ändern.");
            return false;
        }
        BookingRecord booking = parseBooking(*line);
        booking.Datum = formatDate(now.date);
        booking.Km = now.km.isEmpty() ? QStringLiteral("0") : now.km;
        booking.Betrag = amountText(now.amount);
        // A booking without litres keeps none.
        if (now.quantity != booked.quantity && !booking.Liter.trimmed().isEmpty())
            booking.Liter = format1(float(now.quantity.toDouble()));
        *line = formatBooking(booking);
    }
    if (!writeBookingLines(path, file, error))
        return false;
    // Reached only after the write, so a failure leaves the change listed; only the in-memory
    // records change, and the state file is not written here.
    ignoreChange(records, change);
    return true;
}

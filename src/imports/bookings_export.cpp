/*
 * Gathers every booking of one vehicle into export bytes. Each booking file from
 * vehicleBookingFiles is read in turn, and each non-blank line becomes eleven cells in header
 * order plus a date to sort by. Once all files are read, the rows are stably sorted by that date
 * and passed with the header to exportFileBytes.
 */
#include "imports/bookings_export.h"

#include "bookings/booking_file.h"
#include "common/conversions.h"
#include "common/csv_export.h"
#include "common/number_format.h"
#include "imports/stored_bookings.h"

#include <algorithm>

namespace {

// The sort date is kept apart from the cells because the date text may not be readable as a date.
struct ExportedBooking {
    QDate sortDate;
    QStringList cells;
};

// Stored numbers are written as the program formats them; a text that is no
// number is kept as it stands, so nothing of the user's data is lost.
QString numberCell(const QString& text, int decimals)
{
    double value = 0;
    if (text.trimmed().isEmpty() || !tryStrToFloat(text, value))
        return text;
    // The value goes through float and is written with the given decimals, two for amounts and one
    // for litres; a blank text stays blank.
    return formatFixed(float(value), decimals);
}

} // namespace

const QStringList& bookingsExportHeader()
{
    static const QStringList header{
        QStringLiteral("Datum"),    QStringLiteral("Kmstand"),    QStringLiteral("Kostenart"),
        QStringLiteral("Betrag"),   QStringLiteral("Liter"),      QStringLiteral("Kommentar"),
        QStringLiteral("Jahr"),     QStringLiteral("BuchungsNr"), QStringLiteral("Energie"),
        QStringLiteral("Merkmale"), QStringLiteral("Ladeort")};
    return header;
}

BookingsExport exportBookings(const QString& dataDir, const QString& vehicleNumber, int currentYear)
{
    BookingsExport result;
    QList<ExportedBooking> bookings;
    for (const auto& [year, path] : vehicleBookingFiles(dataDir, vehicleNumber)) {
        TextFile file;
        QString reason;
        if (!readBookingLines(path, file, &reason)) {
            // The first unreadable file ends the export with only the error, leaving bytes empty
            // and count zero.
            result.error = unreadableFileMessage(path, reason);
            return result;
        }
        // A date that cannot be read sorts to the end of its file's year.
        const QDate yearEnd(year.toInt(), 12, 31);
        for (const QString& line : std::as_const(file.lines)) {
            if (isBlankLine(line))
                continue;
            const BookingRecord r = parseBooking(line);
            // A date text without a year is read in currentYear, not in the year of the file it
            // comes from.
            const QDate date = tryStrToDate(r.Datum, currentYear).value_or(yearEnd);
            bookings.append({date,
                             {r.Datum.trimmed(), r.Km.trimmed(), r.Kostenart.trimmed(),
                              numberCell(r.Betrag.trimmed(), 2), numberCell(r.Liter.trimmed(), 1),
                              r.Kommentar.trimmed(), year, r.BuchNr.trimmed(), r.Energie.trimmed(),
                              r.Merkmale.trimmed(), r.Ladeort.trimmed()}});
        }
    }
    // Stable sorting keeps bookings of equal date in the order the files and their lines gave
    // them, including all unreadable dates of one year.
    std::stable_sort(
        bookings.begin(), bookings.end(),
        [](const ExportedBooking& a, const ExportedBooking& b) { return a.sortDate < b.sortDate; });
    QList<QStringList> rows{bookingsExportHeader()};
    for (const ExportedBooking& booking : std::as_const(bookings))
        rows << booking.cells;
    result.bytes = exportFileBytes(rows);
    // The count covers bookings only, without the header row.
    result.count = int(bookings.size());
    return result;
}

/*
 * Folds the flat list of logbook records into one LoggedTrip per trip record. A trip record opens
 * an entry, a correction appends a version, and a cancellation marks the trip. Closed months are
 * remembered as the loop goes, so a later correction touching one is flagged. A correction or
 * cancellation whose number matches no earlier trip is skipped. closedMonths and tripsOfYear only
 * read the records or the folded trips.
 */
#include "logbook/logbook_trips.h"

#include <QHash>
#include <algorithm>

QList<LoggedTrip> loggedTrips(const QList<LogbookRecord>& records, int firstUnfitting)
{
    QList<LoggedTrip> trips;
    // Maps a trip number to its index in trips. The indices hold because trips is only appended to
    // until the final sort.
    QHash<int, qsizetype> byNumber;
    QSet<QDate> closedSoFar;
    const auto monthOf = [](const QDate& date) { return QDate(date.year(), date.month(), 1); };
    for (qsizetype i = 0; i < records.size(); ++i) {
        const LogbookRecord& r = records[i];
        // -1 marks nothing. Otherwise every record at or after that index is suspect.
        const bool suspect = firstUnfitting >= 0 && i >= firstUnfitting;
        if (r.kind == LogbookEntryKind::Trip) {
            byNumber.insert(r.number, trips.size());
            LoggedTrip trip;
            trip.number = r.number;
            trip.versions.append({r.trip, r.written, false});
            trip.suspect = suspect;
            trips.append(trip);
            continue;
        }
        // Holds only months closed by earlier records, so afterClosing depends on the order in the
        // file.
        if (r.kind == LogbookEntryKind::MonthClosed)
            closedSoFar.insert(r.month);
        const auto found = byNumber.constFind(r.refersTo);
        if (found == byNumber.cend())
            continue;
        LoggedTrip& trip = trips[*found];
        // A suspect correction or cancellation makes the whole trip suspect, even when its trip
        // record fits.
        trip.suspect = trip.suspect || suspect;
        if (r.kind == LogbookEntryKind::Correction)
            trip.versions.append({r.trip, r.written,
                                  closedSoFar.contains(monthOf(trip.current().date)) ||
                                      closedSoFar.contains(monthOf(r.trip.date))});
        else if (r.kind == LogbookEntryKind::Cancellation) {
            trip.cancelled = true;
            trip.cancelledAt = r.written;
        }
    }
    // Stable, so trips with equal date and start km keep their entry order.
    std::stable_sort(trips.begin(), trips.end(), [](const LoggedTrip& a, const LoggedTrip& b) {
        const TripContent& x = a.current();
        const TripContent& y = b.current();
        return std::pair(x.date, x.kmStart) < std::pair(y.date, y.kmStart);
    });
    return trips;
}

QSet<QDate> closedMonths(const QList<LogbookRecord>& records)
{
    QSet<QDate> months;
    for (const LogbookRecord& r : records)
        if (r.kind == LogbookEntryKind::MonthClosed)
            months.insert(r.month);
    return months;
}

QList<LoggedTrip> tripsOfYear(const QList<LoggedTrip>& trips, int year)
{
    QList<LoggedTrip> result;
    std::copy_if(trips.cbegin(), trips.cend(), std::back_inserter(result),
                 [year](const LoggedTrip& t) { return t.current().date.year() == year; });
    return result;
}

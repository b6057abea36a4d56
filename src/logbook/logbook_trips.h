#pragma once
// The trips of a logbook as they stand: every trip with its corrections
// applied (the versions kept for the record), cancelled ones marked, in date
// order, with what the checks found about each.

#include "logbook/logbook_record.h"

#include <QList>
#include <QSet>

// One wording of a trip: the trip record or one of its corrections.
struct TripVersion {
    TripContent content;
    QDateTime written;
    // A correction written when the trip's month had already been closed.
    bool afterClosing = false;
};

// A fill-up's odometer reading from a "Kraftstoff" booking.
struct FillUpReading {
    QDate date;
    int km = 0;
};

struct LoggedTrip {
    int number = 0;              // the trip record's number
    QList<TripVersion> versions; // the trip first, then its corrections
    bool cancelled = false;
    QDateTime cancelledAt;
    // A record of this trip lies at or after the first that does not fit the chain.
    bool suspect = false;

    // What the checks found (logbook_checks.h).
    bool late = false;       // entered more than 7 days after its date
    int kmFromPrevious = 0;  // start minus the end of the trip before: + gap, - overlap
    bool incomplete = false; // business trip without purpose or partner
    QDate completedLate;     // completed by a correction more than 7 days after the trip
    QList<int> unfitFillUps; // readings of fill-ups that do not fit the trips

    const TripContent& current() const { return versions.last().content; }
    const QDateTime& entered() const { return versions.first().written; }
    bool corrected() const { return versions.size() > 1; }
    bool counts() const { return !cancelled; }
};

// All trips of the records in date order (then by start km, then entry order).
// Records from `firstUnfitting` on mark their trips as suspect.
QList<LoggedTrip> loggedTrips(const QList<LogbookRecord>& records, int firstUnfitting = -1);

// The months closed, each as its first day.
QSet<QDate> closedMonths(const QList<LogbookRecord>& records);

// The trips whose (current) date lies in that year.
QList<LoggedTrip> tripsOfYear(const QList<LoggedTrip>& trips, int year);

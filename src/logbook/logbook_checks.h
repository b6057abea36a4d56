#pragma once
// What makes a logbook orderly, checked trip by trip: entered promptly,
// continuous from one trip's end to the next one's start, business trips with
// purpose and partner, fill-ups at readings the trips pass through. Flags are
// shown, never enforced; only an impossible odometer and a new trip in a
// closed month are refused.

#include "logbook/logbook_trips.h"

#include <QStringList>

// More days than this between a trip and its entry (or its completion) are late.
inline constexpr int kPromptDays = 7;

inline const QString kKmEndBelowStartMessage =
    QStringLiteral("Der Km-Stand am Ende liegt unter dem am Beginn.");
// "Der Monat MM.yyyy ist abgeschlossen; nur noch Korrekturen sind möglich."
QString closedMonthMessage(const QDate& month);

// The message a trip is refused with; empty when it may be written. A new
// trip may not lie in a closed month, a correction may (it is documented).
QString tripRefusal(const TripContent& trip, const QSet<QDate>& closed, bool correction);

// Sets the flags of every trip; cancelled trips are skipped by the checks.
void checkTrips(QList<LoggedTrip>& trips, const QList<FillUpReading>& fillUps);

// The marks and flags of a trip as short German texts, for the table, the
// printout and the export.
QStringList tripFlagTexts(const LoggedTrip& trip);

struct LogbookFlagCounts {
    int late = 0;
    int gaps = 0;
    int overlaps = 0;
    int incomplete = 0;
    int completedLate = 0;
    int fillUps = 0; // fill-up readings that do not fit the trips

    int total() const { return late + gaps + overlaps + incomplete + completedLate + fillUps; }
    bool operator==(const LogbookFlagCounts&) const = default;
};
// The flags of the trips that count (not cancelled).
LogbookFlagCounts countFlags(const QList<LoggedTrip>& trips);

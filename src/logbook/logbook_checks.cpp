/*
 * Sets the flags of logbook trips and words the refusals of impossible entries. checkTrips walks
 * the trips in list order, resets and recomputes each trip's lateness and completeness, measures
 * the km gap to the previous counting trip and then tests every fill-up reading against the
 * counting trips. tripFlagTexts, countFlags and the export only read these flags, so checkTrips
 * has to run again after trips or fill-ups change.
 */
#include "logbook/logbook_checks.h"

#include "common/conversions.h"

#include <QLocale>
#include <algorithm>

namespace {

// Closed months are looked up by their first day, so any date of March maps to 1 March.
QDate monthOf(const QDate& date)
{
    return QDate(date.year(), date.month(), 1);
}

// Private and commute trips are never incomplete.
bool isIncomplete(const TripContent& trip)
{
    return trip.kind == TripKind::Business &&
           (trip.purpose.trimmed().isEmpty() || trip.partner.trimmed().isEmpty());
}

bool isLate(const QDate& entered, const QDate& tripDate)
{
    // A trip on the 1st entered on the 8th is not late (1 + 7 = 8 is not exceeded); entered on the
    // 9th it is.
    return entered > tripDate.addDays(kPromptDays);
}

void checkCompleteness(LoggedTrip& trip)
{
    trip.incomplete = isIncomplete(trip.current());
    trip.completedLate = QDate();
    // completedLate is only set when the current version is complete but the first version was
    // not.
    if (trip.incomplete || !isIncomplete(trip.versions.first().content))
        return;
    // The first complete version is the completion; it is late when written more than kPromptDays
    // after the trip's current date.
    for (const TripVersion& version : trip.versions)
        if (!isIncomplete(version.content)) {
            if (isLate(version.written.date(), trip.current().date))
                trip.completedLate = version.written.date();
            return;
        }
}

// A reading fits when the odometer passed it on that day: within a trip of
// the day, or between the end of one trip and the start of the next with the
// day between their dates (the car stood while it was filled).
bool readingFits(const QList<LoggedTrip*>& counting, const FillUpReading& reading)
{
    // i runs to size inclusive, so the reading is tried before the first trip, between each
    // neighbouring pair and after the last; a missing neighbour puts no bound on that side.
    for (qsizetype i = 0; i <= counting.size(); ++i) {
        const TripContent* before = i > 0 ? &counting[i - 1]->current() : nullptr;
        const TripContent* after = i < counting.size() ? &counting[i]->current() : nullptr;
        if (after && after->date == reading.date && after->kmStart <= reading.km &&
            reading.km <= after->kmEnd)
            return true;
        const bool dayBetween =
            (!before || before->date <= reading.date) && (!after || reading.date <= after->date);
        const bool kmBetween =
            (!before || before->kmEnd <= reading.km) && (!after || reading.km <= after->kmStart);
        if (dayBetween && kmBetween)
            return true;
    }
    return false;
}

// The trip a reading is shown at: the first of its day, else the last before it.
LoggedTrip* tripOfReading(const QList<LoggedTrip*>& counting, const QDate& date)
{
    // A reading before every trip is shown at the first trip; without counting trips it has no
    // trip and is dropped.
    LoggedTrip* at = counting.isEmpty() ? nullptr : counting.first();
    for (LoggedTrip* trip : counting) {
        if (trip->current().date == date)
            return trip;
        // Later trips overwrite earlier ones here, so with trips in date order this is the last
        // trip before the date.
        if (trip->current().date < date)
            at = trip;
    }
    return at;
}

QString kmText(int km)
{
    // Formatted with the default locale's digit grouping.
    return QLocale().toString(km);
}

} // namespace

QString closedMonthMessage(const QDate& month)
{
    return QStringLiteral("Der Monat %1 ist abgeschlossen; nur noch Korrekturen sind möglich.")
        .arg(month.toString(QStringLiteral("MM.yyyy")));
}

QString tripRefusal(const TripContent& trip, const QSet<QDate>& closed, bool correction)
{
    // Checked before the closed month, so corrections are refused for an impossible odometer too.
    if (trip.kmEnd < trip.kmStart)
        return kKmEndBelowStartMessage;
    if (!correction && closed.contains(monthOf(trip.date)))
        return closedMonthMessage(trip.date);
    return {};
}

void checkTrips(QList<LoggedTrip>& trips, const QList<FillUpReading>& fillUps)
{
    QList<LoggedTrip*> counting;
    for (LoggedTrip& trip : trips) {
        // Lateness and completeness are set for every trip, cancelled ones included; gaps and
        // fill-ups only for counting trips.
        trip.late = isLate(trip.entered().date(), trip.current().date);
        checkCompleteness(trip);
        // Reset first so that a repeated run keeps no value from an earlier one.
        trip.kmFromPrevious = 0;
        trip.unfitFillUps.clear();
        if (!trip.counts())
            continue;
        if (!counting.isEmpty())
            trip.kmFromPrevious = trip.current().kmStart - counting.last()->current().kmEnd;
        counting.append(&trip);
    }
    for (const FillUpReading& reading : fillUps)
        if (!readingFits(counting, reading))
            if (LoggedTrip* trip = tripOfReading(counting, reading.date))
                trip->unfitFillUps.append(reading.km);
}

QStringList tripFlagTexts(const LoggedTrip& trip)
{
    QStringList texts;
    if (trip.suspect)
        texts << QStringLiteral("außerhalb verändert");
    if (trip.cancelled)
        texts << QStringLiteral("storniert am %1").arg(formatDate(trip.cancelledAt.date()));
    if (trip.corrected()) {
        // The mark is added when any version of the trip was written after its month was closed.
        const bool afterClosing = std::any_of(trip.versions.cbegin(), trip.versions.cend(),
                                              [](const TripVersion& v) { return v.afterClosing; });
        texts << QStringLiteral("korrigiert am %1%2")
                     .arg(formatDate(trip.versions.last().written.date()),
                          afterClosing ? QStringLiteral(" nach Monatsabschluss") : QString());
    }
    if (trip.late)
        texts << QStringLiteral("nachgetragen am %1").arg(formatDate(trip.entered().date()));
    // The sign of kmFromPrevious chooses gap or overlap; the overlap is shown as a positive
    // number.
    if (trip.kmFromPrevious > 0)
        texts << QStringLiteral("Lücke %1 km").arg(kmText(trip.kmFromPrevious));
    else if (trip.kmFromPrevious < 0)
        texts << QStringLiteral("Überschneidung %1 km").arg(kmText(-trip.kmFromPrevious));
    if (trip.incomplete)
        texts << QStringLiteral("unvollständig");
    if (trip.completedLate.isValid())
        texts << QStringLiteral("ergänzt am %1").arg(formatDate(trip.completedLate));
    for (int km : trip.unfitFillUps)
        texts << QStringLiteral("Tankung bei %1 km passt nicht").arg(kmText(km));
    return texts;
}

LogbookFlagCounts countFlags(const QList<LoggedTrip>& trips)
{
    LogbookFlagCounts counts;
    for (const LoggedTrip& trip : trips) {
        // Cancelled trips carry late and completeness flags but are not counted.
        if (!trip.counts())
            continue;
        counts.late += trip.late ? 1 : 0;
        counts.gaps += trip.kmFromPrevious > 0 ? 1 : 0;
        counts.overlaps += trip.kmFromPrevious < 0 ? 1 : 0;
        counts.incomplete += trip.incomplete ? 1 : 0;
        counts.completedLate += trip.completedLate.isValid() ? 1 : 0;
        counts.fillUps += int(trip.unfitFillUps.size());
    }
    return counts;
}

/*
 * Sums a year's km per month and kind of trip from the trips as they stand. logbookYearUsage folds
 * a loaded journal's records into trips. storedYearUsage first loads the vehicle's journal and
 * turns a load failure into the user's message. yearUsageOf does the counting.
 */
#include "logbook/logbook_usage.h"

#include <QSet>

YearUsage logbookYearUsage(const LogbookJournal& journal, int year)
{
    return yearUsageOf(loggedTrips(journal.records()), year);
}

std::optional<YearUsage> storedYearUsage(const QString& dataDir, const QString& vehicleNumber,
                                         int year, QString* error)
{
    LogbookJournal journal(logbookFilePath(dataDir, vehicleNumber));
    QString reason;
    // error is written without a check, so callers must pass one.
    if (!journal.load(&reason)) {
        *error = logbookUnreadableMessage(reason);
        return std::nullopt;
    }
    return logbookYearUsage(journal, year);
}

YearUsage yearUsageOf(const QList<LoggedTrip>& trips, int year)
{
    YearUsage usage;
    usage.year = year;
    // Counts dates across the whole year, so two commute trips on one day add one commute day. A
    // trip there and back on 3 March gives one.
    QSet<QDate> commuteDays;
    for (const LoggedTrip& trip : trips) {
        const TripContent& t = trip.current();
        if (!trip.counts() || t.date.year() != year)
            continue;
        // A trip is booked to the month of its current date, index month minus one.
        MonthUsage& month = usage.months[size_t(t.date.month() - 1)];
        switch (t.kind) {
        case TripKind::Business:
            month.businessKm += t.km();
            break;
        case TripKind::Private:
            month.privateKm += t.km();
            break;
        case TripKind::Commute:
            month.commuteKm += t.km();
            if (!commuteDays.contains(t.date)) {
                commuteDays.insert(t.date);
                ++month.commuteDays;
            }
            break;
        }
    }
    return usage;
}

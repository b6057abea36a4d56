#pragma once
// A logbook's km of one calendar year by month and kind of trip: the trips as
// they stand (corrections applied), cancelled trips left out.

#include "logbook/logbook_journal.h"
#include "logbook/logbook_trips.h"
#include "logbook/year_usage.h"

#include <optional>

// The journal as read by load(), e.g. LogbookJournal(logbookFilePath(dataDir,
// vehicleNumber)) and load(); a missing file gives a year without km.
YearUsage logbookYearUsage(const LogbookJournal& journal, int year);
// The logbook file of the vehicle in the data folder; nothing when it cannot
// be read, with the message for the user in `error`.
std::optional<YearUsage> storedYearUsage(const QString& dataDir, const QString& vehicleNumber,
                                         int year, QString* error);
YearUsage yearUsageOf(const QList<LoggedTrip>& trips, int year);

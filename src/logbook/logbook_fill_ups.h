#pragma once
// The odometer readings of a year's fill-ups ("Km" of the "Kraftstoff"
// bookings), which the logbook's trips must pass through.

#include "logbook/logbook_trips.h"

// Bookings without a reading or with a date that is no date are left out; a
// booking file that is missing or cannot be read gives none.
QList<FillUpReading> fillUpReadings(const QString& dataDir, const QString& vehicleNumber, int year);

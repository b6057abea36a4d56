#pragma once
// How far a vehicle goes per day, from the odometer readings of its bookings,
// and when it will reach a given mileage at that rate.

#include "reminders/vehicle_bookings.h"

#include <QDate>
#include <QList>
#include <optional>

// Km per day from the readings of the last 365 days up to today: the distance
// between the earliest and the latest reading over the days between them.
// Nothing when the readings span less than a month or show no distance.
std::optional<double> kmPerDay(const QList<KmReading>& readings, const QDate& today);

// The day `remainingKm` are driven at `perDay`, counted from today; nothing
// when that lies beyond any useful horizon (ten years).
std::optional<QDate> expectedDay(int remainingKm, double perDay, const QDate& today);

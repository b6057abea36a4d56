#pragma once
// The greenhouse-gas quota ("THG-Quote") a battery-electric car earns once a
// year: money received, booked as a negative amount of "Sonstiges" with the
// comment "THG-Quote <Jahr>". The booking window fills such a booking in, and
// "Fälligkeiten" reminds of the year's quota until it is booked.

#include "store/vehicle_energy.h"

#include <QList>
#include <QString>
#include <QStringView>

// "THG-Quote 2026".
QString thgQuotaComment(int year);

// Only a car that runs on electricity alone earns the quota.
bool earnsThgQuota(const QList<EnergyKind>& energies);

// A booking of the quota of `year`: category "Sonstiges" and the comment
// "THG-Quote <year>", both trimmed, the comment without regard to case.
bool isThgQuotaBooking(QStringView category, QStringView comment, int year);

#pragma once
// What a vehicle's logbook says about one calendar year, by kind of trip: the
// figures the comparison of the 1 % rule with the logbook method works from.
// Odometer distances are whole km.

#include <QtGlobal>
#include <array>

struct MonthUsage {
    qint64 businessKm = 0;
    qint64 privateKm = 0;
    // Trips between home and the first place of work.
    qint64 commuteKm = 0;
    // Days of the month with at least one commute trip (for the per-day method).
    int commuteDays = 0;

    qint64 totalKm() const { return businessKm + privateKm + commuteKm; }
    bool operator==(const MonthUsage&) const = default;
};

struct YearUsage {
    int year = 0;
    // January first.
    std::array<MonthUsage, 12> months{};

    // The twelve months added up.
    MonthUsage total() const
    {
        MonthUsage sum;
        for (const MonthUsage& m : months) {
            sum.businessKm += m.businessKm;
            sum.privateKm += m.privateKm;
            sum.commuteKm += m.commuteKm;
            sum.commuteDays += m.commuteDays;
        }
        return sum;
    }

    bool operator==(const YearUsage&) const = default;
};

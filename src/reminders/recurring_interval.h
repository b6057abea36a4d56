#pragma once
// The usual interval of a recurring cost (insurance, tax, leasing, financing)
// from the dates it was booked on, and the date the next payment is expected.

#include "reminders/vehicle_bookings.h"

#include <QDate>
#include <QList>
#include <optional>

struct ExpectedPayment {
    QDate date;         // the last booking's date plus the usual interval
    double amount = 0;  // the last booking's amount
    int intervalMonths; // 1, 3, 6 or 12
};

// 1 (monthly), 3 (quarterly), 6 (half-yearly) or 12 (yearly) months from the
// dates of the payments, in any order; nothing for fewer than two payments
// or gaps that fit none of these.
std::optional<int> usualIntervalMonths(QList<QDate> dates);

// The next payment of a recurring cost. Refunds (negative amounts) are no
// payments. Nothing when the interval is unknown, or when the expected date
// lies more than one interval before today: the contract has ended.
std::optional<ExpectedPayment> expectedPayment(const QList<Payment>& payments, const QDate& today);

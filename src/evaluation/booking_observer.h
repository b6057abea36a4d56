#pragma once
// Views that need the single bookings of an evaluation (the charts) watch its
// passes instead of reading the booking files a second time, so they see the
// same lines, converted the same way, and stop at the same faults.

#include "evaluation/evaluation_result.h"

#include <QDate>
#include <QtGlobal>
#include <optional>

struct PassSource;

// One booking as a pass counted it; reported only after all its values converted.
struct CountedBooking {
    QDate date;                        // invalid when the booking has none
    int month = 1;                     // the month it was counted in
    int row = 1;                       // its cost row, 1..12
    std::optional<qint64> amount;      // in millionths of a euro (kAmountDigits)
    std::optional<qint64> millilitres; // converted for fuel and consumables only
    int km = 0;
    int previousKm = 0;
};

class BookingObserver {
public:
    virtual ~BookingObserver() = default;
    // A pass is about to read this booking file, which exists.
    virtual void passStarted(const PassSource& source) = 0;
    virtual void bookingCounted(const CountedBooking& booking) = 0;
};

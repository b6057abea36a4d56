#include "reminders/recurring_interval.h"

#include <algorithm>

namespace {

// Payments are booked when they are made, a few days or weeks either side of
// the contract's date; so a gap counts for an interval within these bounds,
// in days.
struct IntervalBounds {
    int months;
    int minDays;
    int maxDays;
};
constexpr IntervalBounds kIntervals[] = {{1, 20, 45}, {3, 75, 120}, {6, 150, 240}, {12, 290, 450}};

// Only the latest gaps count, so that a change of plan (yearly to monthly)
// is seen after a few payments.
constexpr qsizetype kGapsConsidered = 4;

// Bookings closer together than this are one payment booked in parts, or
// booked and corrected.
constexpr qint64 kSamePaymentDays = 14;

double median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 == 1 ? double(values[middle])
                                  : (values[middle - 1] + values[middle]) / 2.0;
}

} // namespace

std::optional<int> usualIntervalMonths(QList<QDate> dates)
{
    std::sort(dates.begin(), dates.end());
    QList<qint64> gaps;
    for (qsizetype i = 1, last = 0; i < dates.size(); ++i) {
        const qint64 gap = dates[last].daysTo(dates[i]);
        if (gap <= kSamePaymentDays)
            continue;
        gaps.append(gap);
        last = i;
    }
    if (gaps.isEmpty())
        return std::nullopt;
    const double usual = median(gaps.mid(std::max<qsizetype>(0, gaps.size() - kGapsConsidered)));
    for (const IntervalBounds& interval : kIntervals)
        if (usual >= interval.minDays && usual <= interval.maxDays)
            return interval.months;
    return std::nullopt;
}

std::optional<ExpectedPayment> expectedPayment(const QList<Payment>& payments, const QDate& today)
{
    QList<Payment> paid;
    std::copy_if(payments.begin(), payments.end(), std::back_inserter(paid),
                 [](const Payment& p) { return p.amount > 0; });
    // The latest date wins; among bookings of one day the one entered last.
    std::stable_sort(paid.begin(), paid.end(),
                     [](const Payment& a, const Payment& b) { return a.date < b.date; });
    QList<QDate> dates;
    for (const Payment& p : paid)
        dates.append(p.date);
    const std::optional<int> months = usualIntervalMonths(dates);
    if (!months)
        return std::nullopt;
    const QDate next = paid.last().date.addMonths(*months);
    if (next.addMonths(*months) < today)
        return std::nullopt;
    return ExpectedPayment{next, paid.last().amount, *months};
}

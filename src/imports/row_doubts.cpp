/*
 * Plausibility checks that flag rows for a look before booking. fuelDoubt tests a fuel row's price
 * per litre. mileageDrops finds rows whose reading is lower than the one before them in time.
 * highestFarAbove compares a file's readings with the vehicle's booked history to tell when the
 * file belongs to another vehicle. Only rows with a valid date and a positive reading take part in
 * the mileage check.
 */
#include "imports/row_doubts.h"

#include "common/fixed_point.h"
#include "common/number_format.h"

#include <algorithm>
#include <tuple>

namespace {

// A litre of fuel costs between these, in cents.
constexpr double kLowestLitreCents = 30;
// 30 and 500 cents per litre are the 0,30–5,00 € of the message.
constexpr double kHighestLitreCents = 500;
// Readings this far below the vehicle's booked ones are another vehicle's.
constexpr int kFarBelowKm = 1000;

bool hasReading(const ImportRow& row)
{
    // Faulty rows, invalid dates and missing or zero readings are left out of the mileage order.
    return row.issue != RowIssue::Faulty && row.date.isValid() && row.km && *row.km > 0;
}

} // namespace

QString fuelDoubt(const ImportRow& row, double amount, EnergyUnit bookedUnit)
{
    // The bounds are those of a litre.
    if (bookedUnit != EnergyUnit::Litre)
        return {};
    const double litres = row.litres.value_or(0);
    // A row without litres is doubted only when its quantity was not recorded in another unit.
    if (litres <= 0)
        return row.quantityNotLitres ? QString() : QStringLiteral("Kraftstoff ohne Litermenge");
    // The amount in whole cents, as the booking file will hold it.
    const qint64 cents = centsOfEuros(amount).value_or(0);
    // A zero or unconvertible amount skips the check. Example: 40 litres allow 1200 to 20000
    // cents. 7000 cents passes; 700000 cents fails at 175 € per litre.
    if (cents > 0 && (cents < litres * kLowestLitreCents || cents > litres * kHighestLitreCents))
        return QStringLiteral("Literpreis %1 € außerhalb 0,30–5,00 €")
            .arg(format2(double(cents) / 100 / litres));
    return {};
}

QHash<qsizetype, qsizetype> mileageDrops(const QList<ImportRow>& rows,
                                         const QList<qsizetype>& chronological)
{
    QList<qsizetype> order;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (hasReading(rows[i]))
            order.append(i);
    // Rows of one date keep the order given by chronological.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return std::tie(rows[a].date, chronological[a]) < std::tie(rows[b].date, chronological[b]);
    });
    QHash<qsizetype, qsizetype> drops;
    // Each row is compared only with its direct predecessor, e.g. 12410 followed by 11000 maps the
    // 11000 row's index to the 12410 row's index.
    for (qsizetype k = 1; k < order.size(); ++k)
        if (*rows[order[k]].km < *rows[order[k - 1]].km)
            drops.insert(order[k], order[k - 1]);
    return drops;
}

QString mileageDropText(const ImportRow& row, const ImportRow& before)
{
    return QStringLiteral("Kmstand %1 kleiner als %2 in Zeile %3")
        .arg(row.km.value_or(0))
        .arg(before.km.value_or(0))
        .arg(before.line);
}

std::optional<int> highestFarAbove(QList<DatedReading> booked, const QList<DatedReading>& read)
{
    const auto byDate = [](const DatedReading& a, const DatedReading& b) {
        return a.date < b.date;
    };
    // After the sort, highestBy[e] is the highest reading booked up to and including e, e.g.
    // 10000, 15000, 12000 give 10000, 15000, 15000.
    std::stable_sort(booked.begin(), booked.end(), byDate);
    QList<int> highestBy(booked.size());
    for (qsizetype e = 0; e < booked.size(); ++e)
        highestBy[e] = std::max(booked[e].km, e > 0 ? highestBy[e - 1] : 0);
    int compared = 0;
    int farBelow = 0;
    for (const DatedReading& reading : read) {
        // upper_bound finds the first booking dated after the reading, so bookings on the same day
        // count as before it. A reading older than every booking is neither compared nor counted.
        const auto after = std::upper_bound(booked.cbegin(), booked.cend(), reading, byDate);
        if (after == booked.cbegin())
            continue;
        ++compared;
        // Example: booked high 15000 and read 13500; 14500 is below 15000, so the reading is far
        // below.
        if (reading.km + kFarBelowKm < highestBy[after - booked.cbegin() - 1])
            ++farBelow;
    }
    // At least half of the compared readings must be far below, and the result is the highest
    // booking overall, not the one at any reading's date.
    if (farBelow > 0 && farBelow * 2 >= compared)
        return highestBy.back();
    return std::nullopt;
}

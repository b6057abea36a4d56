#include "evaluation/energy_consumption.h"

#include "common/fixed_point.h"

#include <algorithm>
#include <array>

namespace {

constexpr qint64 kThousandths = 1000;
constexpr int kPlaceCount = int(ChargingPlace::PublicDc) + 1;

QList<EnergyFillUp> inDateOrder(const QList<EnergyFillUp>& history)
{
    QList<EnergyFillUp> ordered;
    std::copy_if(history.cbegin(), history.cend(), std::back_inserter(ordered),
                 [](const EnergyFillUp& fillUp) { return fillUp.date.isValid(); });
    // Stable: fill-ups of one day at one reading (two receipts of one stop)
    // keep the order they were booked in.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const EnergyFillUp& a, const EnergyFillUp& b) {
                         return a.date != b.date ? a.date < b.date : a.km < b.km;
                     });
    return ordered;
}

// Thousandths of a unit over km, as the unit per 100 km in hundredths.
qint64 per100KmHundredths(qint64 quantity, qint64 km)
{
    return roundedQuotient(quantity * 10, km);
}

// Cents over thousandths of a unit, as cents per unit; none without a quantity.
std::optional<qint64> centsPerUnit(qint64 cents, qint64 quantity)
{
    if (quantity <= 0)
        return std::nullopt;
    return roundedQuotient(cents * kThousandths, quantity);
}

// The spans of `fillUps` (in date order) that can be counted, each as the point
// of the fill-up that closes it. A full fill-up (with Charging every charge)
// closes the span before it and opens the next one.
QList<ConsumptionPoint> countedSpans(const QList<EnergyFillUp>& fillUps, ConsumptionMethod method)
{
    QList<ConsumptionPoint> spans;
    bool open = false;
    bool countable = false;
    int openingKm = 0;
    int previousKm = 0;
    qint64 quantity = 0;
    for (const EnergyFillUp& fillUp : fillUps) {
        // Which of two readings is the slip when one goes backwards is unknown,
        // so the spans on both sides of the lower one are left out.
        const bool readingSound = fillUp.km > 0 && fillUp.km >= previousKm;
        previousKm = fillUp.km;
        if (open) {
            quantity += fillUp.quantity;
            // An unrecorded fill-up's quantity is missing from the span; a
            // quantity of 0 is a slip that would give a wrong figure.
            if (fillUp.missedBefore || fillUp.quantity <= 0 || !readingSound)
                countable = false;
        }
        const bool closes = method == ConsumptionMethod::Charging || !fillUp.partial;
        if (!closes)
            continue;
        if (open && countable && fillUp.km > openingKm) {
            const qint64 km = fillUp.km - openingKm;
            spans.append({fillUp.date, quantity, km, per100KmHundredths(quantity, km)});
        }
        // A full tank opens the next span whatever became of this one, but
        // without a sound reading there is nothing to measure it from.
        open = true;
        countable = readingSound;
        openingKm = fillUp.km;
        quantity = 0;
    }
    return spans;
}

QList<PlacePrice> pricesByPlace(const QList<EnergyFillUp>& charges)
{
    std::array<std::optional<PlacePrice>, kPlaceCount> byPlace;
    for (const EnergyFillUp& charge : charges) {
        std::optional<PlacePrice>& place = byPlace[size_t(charge.place)];
        if (!place)
            place = PlacePrice{charge.place, 0, 0, std::nullopt};
        place->quantity += charge.quantity;
        place->cents += charge.cents;
    }
    QList<PlacePrice> places;
    for (std::optional<PlacePrice>& place : byPlace)
        if (place) {
            place->centsPerUnit = centsPerUnit(place->cents, place->quantity);
            places.append(*place);
        }
    return places;
}

} // namespace

PeriodConsumption periodConsumption(const QList<EnergyFillUp>& history, ConsumptionMethod method,
                                    QDate first, QDate last)
{
    const auto inPeriod = [&](const QDate& date) { return date >= first && date <= last; };
    const QList<EnergyFillUp> ordered = inDateOrder(history);
    QList<EnergyFillUp> bought;
    std::copy_if(ordered.cbegin(), ordered.cend(), std::back_inserter(bought),
                 [&](const EnergyFillUp& fillUp) { return inPeriod(fillUp.date); });

    PeriodConsumption result;
    // Full-to-full spans reach back before the period; charges are measured
    // from the period's own first one.
    const bool charging = method == ConsumptionMethod::Charging;
    for (const ConsumptionPoint& span : countedSpans(charging ? bought : ordered, method)) {
        if (!inPeriod(span.date))
            continue;
        result.points.append(span);
        result.countedQuantity += span.quantity;
        result.countedKm += span.km;
    }
    if (result.countedKm > 0)
        result.per100KmHundredths = per100KmHundredths(result.countedQuantity, result.countedKm);

    for (const EnergyFillUp& fillUp : bought) {
        result.boughtQuantity += fillUp.quantity;
        result.cents += fillUp.cents;
    }
    result.centsPerUnit = centsPerUnit(result.cents, result.boughtQuantity);
    if (charging)
        result.places = pricesByPlace(bought);
    return result;
}

/*
 * Works out the list price the 1 % rule starts from. The fuel text decides the car kind, and
 * priceReduction picks a divisor of 1, 2 or 4 with a reason line from the acquisition date, CO2,
 * electric range and list price. reducedListPrice then rounds the price down to full 100 €,
 * divides it and collects the explanation lines. The tax year only matters for battery-electric
 * cars.
 */
#include "logbook/company_car_price.h"

#include "common/conversions.h"
#include "logbook/company_car_text.h"
#include "store/vehicle_energy.h"

namespace {

constexpr qint64 kHundredEuros = 10000; // cents
constexpr int kPlugInCo2Limit = 50;     // g/km

// The reductions are for cars acquired in these years only.
const QDate kFirstReducedAcquisition(2019, 1, 1);
const QDate kLastReducedAcquisition(2030, 12, 31);

// The quarter is for battery-electric cars whose list price is within a cap,
// which depends on when the car was acquired.
qint64 electricCapCents(const QDate& acquired)
{
    // Compared by acquisition date, not by tax year: a car acquired on 1 July 2025 already falls
    // under the last cap.
    if (acquired <= QDate(2023, 12, 31))
        return 60000 * 100;
    if (acquired <= QDate(2025, 6, 30))
        return 70000 * 100;
    return 100000 * 100;
}

// The electric range a plug-in hybrid needs for the half, by acquisition year.
int requiredRangeKm(const QDate& acquired)
{
    // Only the acquisition year counts: a hybrid acquired in 2023 needs 60 km.
    if (acquired.year() <= 2021)
        return 40;
    if (acquired.year() <= 2024)
        return 60;
    return 80;
}

PriceReduction electricReduction(const LogbookSettings& s, int year)
{
    const QString acquired = formatDate(s.acquired);
    // Before 2020 the half applies whatever the list price.
    if (year < 2020)
        return {2, QStringLiteral("Elektrofahrzeug, angeschafft am %1: vor 2020 gilt die Hälfte")
                       .arg(acquired)};
    const qint64 cap = electricCapCents(s.acquired);
    // The cap is checked against the unrounded list price, not the one rounded to 100 €.
    if (s.listPriceCents <= cap)
        return {4, QStringLiteral("Elektrofahrzeug, angeschafft am %1, Listenpreis %2 nicht über "
                                  "der Grenze von %3: ein Viertel")
                       .arg(acquired, euroText(s.listPriceCents), euroText(cap))};
    return {2, QStringLiteral("Elektrofahrzeug, angeschafft am %1, Listenpreis %2 über der Grenze "
                              "von %3: die Hälfte")
                   .arg(acquired, euroText(s.listPriceCents), euroText(cap))};
}

QString optionalValue(const std::optional<int>& value, const QString& unit)
{
    return value ? QString::number(*value) + u' ' + unit : QStringLiteral("nicht angegeben");
}

PriceReduction plugInReduction(const LogbookSettings& s)
{
    const int range = requiredRangeKm(s.acquired);
    const QString facts =
        QStringLiteral("Plug-in-Hybrid, angeschafft am %1, CO2 %2, elektrische Reichweite %3")
            .arg(formatDate(s.acquired), optionalValue(s.co2GramsPerKm, QStringLiteral("g/km")),
                 optionalValue(s.electricRangeKm, QStringLiteral("km")));
    // A value that is not entered counts as not met, and either condition alone gives the half.
    const bool lowCo2 = s.co2GramsPerKm && *s.co2GramsPerKm <= kPlugInCo2Limit;
    const bool longRange = s.electricRangeKm && *s.electricRangeKm >= range;
    if (lowCo2 || longRange)
        return {2, facts + QStringLiteral(" (höchstens %1 g/km oder mindestens %2 km): die Hälfte")
                               .arg(kPlugInCo2Limit)
                               .arg(range)};
    return {1, facts + QStringLiteral(": weder höchstens %1 g/km noch mindestens %2 km, keine "
                                      "Minderung")
                           .arg(kPlugInCo2Limit)
                           .arg(range)};
}

} // namespace

CarKind carKindOf(const QString& fuelText)
{
    const QList<EnergyKind> energies = vehicleEnergies(fuelText);
    // A list without electricity, an empty one included, is a combustion car; electricity alone is
    // battery-electric, and electricity with anything else is a plug-in hybrid.
    if (!energies.contains(EnergyKind::Electricity))
        return CarKind::Combustion;
    return energies.size() == 1 ? CarKind::BatteryElectric : CarKind::PlugInHybrid;
}

PriceReduction priceReduction(CarKind kind, const LogbookSettings& s, int year)
{
    // Combustion cars get the default, divisor 1 with an empty reason, so reducedListPrice adds no
    // reason line for them.
    if (kind == CarKind::Combustion)
        return {};
    if (!s.acquired.isValid())
        return {1, QStringLiteral("Kein Anschaffungsdatum eingetragen: keine Minderung für "
                                  "Elektro- und Hybridfahrzeuge")};
    // Both bounds are inclusive: acquisitions on 1 January 2019 and on 31 December 2030 still
    // qualify.
    if (s.acquired < kFirstReducedAcquisition || s.acquired > kLastReducedAcquisition)
        return {1,
                QStringLiteral("Angeschafft am %1, nicht zwischen 2019 und 2030: keine Minderung")
                    .arg(formatDate(s.acquired))};
    return kind == CarKind::BatteryElectric ? electricReduction(s, year) : plugInReduction(s);
}

QString fractionName(int divisor)
{
    switch (divisor) {
    case 2:
        return QStringLiteral("die Hälfte");
    case 4:
        return QStringLiteral("ein Viertel");
    default:
        return QString();
    }
}

ReducedListPrice reducedListPrice(CarKind kind, const LogbookSettings& s, int year)
{
    ReducedListPrice price;
    price.reduction = priceReduction(kind, s, year);
    // Integer division drops everything below 100 €: 4,567,890 cents (45,678.90 €) become
    // 4,560,000 cents.
    const qint64 rounded = s.listPriceCents / kHundredEuros * kHundredEuros;
    price.explanation << QStringLiteral("Listenpreis %1 abgerundet auf volle 100 €: %2")
                             .arg(euroText(s.listPriceCents), euroText(rounded));
    if (!price.reduction.reason.isEmpty())
        price.explanation << price.reduction.reason;
    const int divisor = price.reduction.divisor;
    price.cents = rounded / divisor;
    // For the whole price, the rounding line and any reason are all the explanation there is.
    if (divisor == 1)
        return price;
    price.explanation
        << QStringLiteral("Davon %1: %2").arg(fractionName(divisor), euroText(price.cents));
    // This reading divides first and rounds afterwards. Example: 45,990 € quartered is 45,900 / 4
    // = 11,475 € here, but 11,497.50 € rounded down to 11,400 € there, so the line naming 11,400 €
    // and its 1 % of 114 € is added.
    const qint64 otherReading = s.listPriceCents / divisor / kHundredEuros * kHundredEuros;
    if (otherReading != price.cents)
        price.explanation << QStringLiteral("Die Reihenfolge ist nicht geklärt; erst %1, dann "
                                            "abgerundet ergäbe %2 (1 % davon: %3)")
                                 .arg(fractionName(divisor), euroText(otherReading),
                                      euroText(otherReading / 100));
    return price;
}

/*
 * Turns the typed inputs into a residual value. calculateResidualValue checks the fields in a
 * fixed order and returns the first refusal it meets. Otherwise depreciatedValue writes the new
 * price down by age, and adjustmentPercent sums the mileage, emission and two condition
 * percentages. That percentage is then applied to the written-down value. On any refusal the
 * outcome's value stays 0.
 */
#include "calculators/residual_value.h"

#include "common/conversions.h"

#include <algorithm>

namespace {

// These must match the rating lists' texts exactly; any other text counts 0.
const QString kTop = QStringLiteral("Topzustand");
const QString kSlightFaults = QStringLiteral("Leichte Mängel");
const QString kSeriousFaults = QStringLiteral("Erhebliche Mängel");

constexpr int kMaxAge = 12;
constexpr float kKmPerYear = 13000.0f;

CalculationMessage warning(const char* text)
{
    return {CalculationMessage::Kind::Warning, QString::fromUtf8(text)};
}

// The value lost in the months of the first year and in each full year since,
// each year losing 1/153 of the new price less than the one before (17 + 16 + … + 1 = 153).
double depreciatedValue(double newPrice, int age, int month, int currentMonth)
{
    if (age < 0)
        return 0;
    // With a new price of 15300, the first year loses 1800 (2/17) and each later year loses 100
    // (1/153) less than the year before.
    const float firstYearAmount = float(newPrice / 17 * 2);
    const double yearlyDecrease = newPrice / 153;
    // Age 0 counts this year's months. Age 1 counts the rest of the registration year plus this
    // year's months, and later ages only the rest of the registration year. Example: age 2, month
    // 10, price 15300: 2 months cost 300, then years 1 and 2 cost 1700 and 1600, leaving 11700.
    const int months = age == 0 ? currentMonth : age == 1 ? 12 - month + currentMonth : 12 - month;
    const float fraction = float(months) / 12.0f;
    double value = newPrice - double(firstYearAmount) * double(fraction);
    float yearAmount = firstYearAmount;
    // Ages above 12 are refused first, so the yearly amount stays positive: 2/17 less 12/153 is
    // 6/153 of the price.
    for (int year = 1; year <= age; ++year) {
        yearAmount = float(yearAmount - yearlyDecrease);
        value -= yearAmount;
    }
    return value;
}

// More kilometres than 13000 a year lower the value, fewer raise it.
float mileagePercent(int age, float km)
{
    // Age 0 expects one year's 13000 km. Age 3 with 45000 km gives (39000 − 45000) / 39000 × 10 ≈
    // −1.54; a reading of 0 gives +10.
    const float expected = age >= 1 ? kKmPerYear * float(age) : kKmPerYear;
    const float percent = (expected - km) / expected * 10.0f;
    return std::clamp(percent, -25.0f, 15.0f);
}

float emissionPercent(int age, const QString& emissionClass)
{
    if (age <= 4)
        return 0;
    if (emissionClass == QLatin1String("Euro4"))
        return 2;
    if (emissionClass == QLatin1String("Euro5") || emissionClass == QLatin1String("Euro6"))
        return 10;
    if (emissionClass == QLatin1String("Euro1") || emissionClass == QLatin1String("Euro2"))
        return -15;
    return 0;
}

// One condition rating (technical or visual).
float conditionPercent(int age, const QString& rating)
{
    if (rating == kTop)
        return age > 4 ? float(age) : 0.0f;
    if (rating == kSlightFaults)
        return age < 4 ? -10.0f : age >= 8 ? 5.0f : 0.0f;
    if (rating == kSeriousFaults)
        return age < 10 ? -15.0f : -5.0f;
    return 0;
}

bool fitOnlyForParts(const ResidualInputs& in)
{
    return in.technical == QLatin1String("Zum Ausschlachten") ||
           in.visual == QStringLiteral("Schwere Rost-/Unfallschäden");
}

float adjustmentPercent(int age, float km, const ResidualInputs& in)
{
    float percent = mileagePercent(age, km) + emissionPercent(age, in.emissionClass) +
                    conditionPercent(age, in.technical) + conditionPercent(age, in.visual);
    if (fitOnlyForParts(in))
        percent = age < 11 ? -60.0f : -40.0f;
    return std::clamp(percent, -60.0f, 25.0f);
}

} // namespace

ResidualOutcome calculateResidualValue(const ResidualInputs& in, const QDate& today)
{
    ResidualOutcome outcome;
    if (in.newPrice.trimmed().isEmpty()) {
        outcome.refusal = warning("Bitte Neupreis angeben, sonst ist keine Berechnung möglich!");
        return outcome;
    }
    if (in.year.trimmed().isEmpty() || in.month.trimmed().isEmpty()) {
        outcome.refusal =
            warning("Bitte Baujahr und Monat angeben, sonst ist keine Berechnung möglich!");
        return outcome;
    }
    if (in.odometer.trimmed().isEmpty()) {
        outcome.refusal =
            warning("Bitte aktuellen Kmstand angeben, sonst ist keine Berechnung möglich!");
        return outcome;
    }
    double newPrice = 0;
    if (!tryStrToFloat(in.newPrice, newPrice)) {
        outcome.refusal = warning("Neupreisangabe ungültig. Keine Berechnung möglich!");
        return outcome;
    }
    // The new price is set as soon as it parses, so it is kept even if a later check refuses.
    outcome.newPrice = newPrice;
    int year = 0;
    int month = 0;
    // A month outside 1 … 12 would count more than a year's or negative months
    // and could raise the value above the new price.
    if (!tryStrToInt(in.year, year) || !tryStrToInt(in.month, month) || month < 1 || month > 12) {
        outcome.refusal = warning("Baujahr/Monat ungültig. Keine Berechnung möglich!");
        return outcome;
    }
    // The age counts calendar years only and ignores the registration month. A car from 12 years
    // before this year passes; one from 13 years before does not.
    const int age = today.year() - year;
    if (age > kMaxAge) {
        outcome.refusal = CalculationMessage{
            CalculationMessage::Kind::Information,
            QStringLiteral(
                "Es können nur Fahrzeuge bis zu einem Alter von 12 Jahren berechnet werden")};
        return outcome;
    }
    double km = 0;
    if (!tryStrToFloat(in.odometer, km)) {
        outcome.refusal = CalculationMessage{
            CalculationMessage::Kind::Plain,
            QStringLiteral("Ungültige Werte. Überpüfen Sie Preis und Baujahrangaben!")};
        return outcome;
    }
    const double value = depreciatedValue(newPrice, age, month, today.month());
    const double percent = adjustmentPercent(age, float(km), in);
    double result = value;
    // Example: age 2, value 11700, percent −10 gives 11700 − 1170 − 1170 = 9360. Before the second
    // year, a positive percentage changes nothing and a negative one counts once.
    if (age >= 2)
        result += value * percent / 100;
    // A negative percentage counts once more: twice from the second year on.
    if (percent < 0)
        result += value * percent / 100;
    // The percentage can reach −60, which counted twice is −120 %, so the result can fall below
    // zero before this floor.
    outcome.value = std::max(0.0, result);
    return outcome;
}

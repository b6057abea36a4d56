/*
 * Builds the costs that the logbook method shares out: for each month of one year, the bookings of
 * the chosen categories plus that month's depreciation or lease share, and the same for the whole
 * year. readBookedCosts supplies the bookings per category and month by running the annual
 * evaluation on the year's booking file. vehicleCosts reduces only the capital part, by the list
 * price's divisor, and writes German lines explaining each figure. Months are compared as one
 * running index, so terms and acquisitions can cross year ends.
 */
#include "logbook/company_car_costs.h"

#include "bookings/booking_file.h"
#include "common/fixed_point.h"
#include "common/month_names.h"
#include "evaluation/annual_evaluation.h"
#include "logbook/company_car_text.h"

namespace {

int monthIndex(int year, int month)
{
    // Consecutive months differ by one across year ends: December 2023 gives 24287, January 2024
    // gives 24288.
    return year * 12 + month - 1;
}

// Whether `month` of `year` lies in the `months` months from the acquisition
// on; with no acquisition date every month does.
bool withinTerm(const QDate& acquired, int months, int year, int month)
{
    if (!acquired.isValid())
        return true;
    const int from = monthIndex(acquired.year(), acquired.month());
    const int at = monthIndex(year, month);
    // A 36-month term from October 2022 covers October 2022 to September 2025; months before the
    // acquisition lie outside it.
    return at >= from && at < from + months;
}

const QString kLeaseCategory = QStringLiteral("Leasing");

// With a lease given in the settings, bookings of "Leasing" would count the
// rates twice.
bool countsCategory(const LogbookSettings& s, const QString& category)
{
    // Only with a lease set; under a purchase, "Leasing" bookings count if the category is chosen.
    if (s.financing == Financing::Lease && category == kLeaseCategory)
        return false;
    return s.costCategories.contains(category);
}

struct CapitalCost {
    qint64 cents = 0; // before the reduction
    QStringList explanation;
};

CapitalCost capitalCostOfMonth(const LogbookSettings& s, int year, int month)
{
    if (s.financing == Financing::Purchase) {
        // Straight-line depreciation: 3600000 cents over 6 years, or 72 months, gives 50000 cents
        // each month of the term.
        const int months = s.usefulLifeYears * 12;
        if (s.purchasePriceCents == 0 || !withinTerm(s.acquired, months, year, month))
            return {};
        const qint64 cents = roundedQuotient(s.purchasePriceCents, months);
        return {cents,
                {QStringLiteral("Abschreibung: Kaufpreis %1 ÷ %2 Jahre ÷ 12 Monate: %3")
                     .arg(euroText(s.purchasePriceCents))
                     .arg(s.usefulLifeYears)
                     .arg(euroText(cents))}};
    }
    // Every financing other than Purchase is treated as a lease here.
    if (!withinTerm(s.acquired, s.leaseMonths, year, month))
        return {};
    // The down payment is spread evenly over the term and added to each month's rate.
    const qint64 downPayment = roundedQuotient(s.leaseDownPaymentCents, s.leaseMonths);
    CapitalCost cost{s.leaseRateCents + downPayment, {}};
    cost.explanation << QStringLiteral("Leasingrate: %1").arg(euroText(s.leaseRateCents));
    if (s.leaseDownPaymentCents != 0)
        cost.explanation << QStringLiteral("Sonderzahlung %1 ÷ %2 Monate Laufzeit: %3")
                                .arg(euroText(s.leaseDownPaymentCents))
                                .arg(s.leaseMonths)
                                .arg(euroText(downPayment));
    return cost;
}

// The bookings of a month or the year, the counted categories with their
// amounts and the ones left out.
qint64 explainBooked(const std::array<qint64, kCostKinds>& byCategory, const LogbookSettings& s,
                     QStringList& lines)
{
    qint64 counted = 0;
    QStringList left;
    for (int i = 0; i < kCostKinds; ++i) {
        const QString& category = costCategories().at(i);
        // Categories with no amount appear in neither the counted nor the left-out line.
        if (byCategory[i] == 0)
            continue;
        if (countsCategory(s, category)) {
            counted += byCategory[i];
            lines << QStringLiteral("%1: %2").arg(category, euroText(byCategory[i]));
        } else {
            left << QStringLiteral("%1 %2").arg(category, euroText(byCategory[i]));
        }
    }
    if (counted == 0)
        lines << QStringLiteral("Keine Buchungen der gewählten Kostenarten");
    if (!left.isEmpty())
        lines << QStringLiteral("Nicht gezählt: %1").arg(left.join(QStringLiteral(", ")));
    return counted;
}

std::array<qint64, kCostKinds> ofMonth(const BookedCosts& booked, int monthIndex0)
{
    std::array<qint64, kCostKinds> byCategory{};
    // BookedCosts is indexed by category, then month from 0.
    for (int i = 0; i < kCostKinds; ++i)
        byCategory[i] = booked[i][monthIndex0];
    return byCategory;
}

std::array<qint64, kCostKinds> ofYear(const BookedCosts& booked)
{
    std::array<qint64, kCostKinds> byCategory{};
    for (int i = 0; i < kCostKinds; ++i)
        for (qint64 cents : booked[i])
            byCategory[i] += cents;
    return byCategory;
}

QString capitalName(const LogbookSettings& s)
{
    return s.financing == Financing::Purchase ? QStringLiteral("Abschreibung")
                                              : QStringLiteral("Leasing");
}

} // namespace

BookedCosts readBookedCosts(const QString& dataDir, const QString& vehicleNumber, int year,
                            const Clock& clock)
{
    // Evaluates only this vehicle's booking file for the year, the file that existingBookingFile
    // picks.
    AnnualEvaluation evaluation(clock);
    evaluation.runVehicle(
        {existingBookingFile(dataDir, QString::number(year), vehicleNumber), QString()});
    return evaluation.result().costs;
}

bool heldInMonth(const QDate& acquired, int year, int month)
{
    // With no date, every month is held; otherwise every month from the acquisition month on, with
    // no end.
    return !acquired.isValid() ||
           monthIndex(year, month) >= monthIndex(acquired.year(), acquired.month());
}

VehicleCosts vehicleCosts(const BookedCosts& booked, const LogbookSettings& s,
                          const PriceReduction& reduction, int year)
{
    VehicleCosts costs;
    qint64 capitalOfYear = 0;
    int capitalMonths = 0;
    for (int m = 1; m <= kMonths; ++m) {
        CompanyCarFigure& month = costs.months[m - 1];
        const qint64 bookedCents = explainBooked(ofMonth(booked, m - 1), s, month.explanation);
        CapitalCost capital = capitalCostOfMonth(s, year, m);
        month.explanation << capital.explanation;
        qint64 capitalCents = capital.cents;
        // The reduction applies to capital only, never to bookings; divisor 1 means no reduction.
        // With divisor 4, 50000 cents become 12500.
        if (capital.cents != 0 && reduction.divisor != 1) {
            capitalCents = roundedQuotient(capital.cents, reduction.divisor);
            month.explanation << QStringLiteral("%1 davon %2 (wie beim Listenpreis): %3")
                                     .arg(capitalName(s), fractionName(reduction.divisor),
                                          euroText(capitalCents));
        }
        // Months are counted by capital before the reduction, so a reduced share rounded to 0
        // still counts.
        if (capital.cents != 0)
            ++capitalMonths;
        capitalOfYear += capitalCents;
        month.cents = bookedCents + capitalCents;
        month.explanation
            << QStringLiteral("Kosten im %1: %2").arg(monthName(m), euroText(month.cents));
    }
    // The year's bookings come from yearly sums per category; the capital part is the sum of the
    // rounded monthly values.
    const qint64 bookedOfYear = explainBooked(ofYear(booked), s, costs.year.explanation);
    if (capitalMonths > 0) {
        QString line = QStringLiteral("%1 für %2 Monate").arg(capitalName(s)).arg(capitalMonths);
        if (reduction.divisor != 1)
            line += QStringLiteral(", je Monat %1").arg(fractionName(reduction.divisor));
        costs.year.explanation << line + QStringLiteral(": %1").arg(euroText(capitalOfYear));
    }
    // Both parts are sums of the same integers as the months, so the year equals the sum of the
    // twelve monthly figures.
    costs.year.cents = bookedOfYear + capitalOfYear;
    costs.year.explanation
        << QStringLiteral("Gesamtkosten %1: %2").arg(year).arg(euroText(costs.year.cents));
    return costs;
}

/*
 * Works out one year's 1 % value, commute surcharge and logbook value month by month, then the
 * totals and a verdict. The constructor derives everything fixed: the reduced list price, the
 * costs per month and year, the year's km and the private share. run fills January to December in
 * order, sums the months and judges. The per-day commute surcharge depends on that order, because
 * m_daysCounted carries the days already counted into later months and into the total line. Each
 * Comparison is therefore run once, and compareCompanyCar builds a fresh one per call.
 */
#include "logbook/company_car_comparison.h"
#include "common/month_names.h"

#include "common/conversions.h"
#include "common/fixed_point.h"
#include "logbook/company_car_text.h"

#include <algorithm>

namespace {

// Yearly limit on the commute days counted by the per-day method.
constexpr int kMaxCommuteDays = 180;

// The km whose share of all km is the value of private use: an employee's
// commute counts as private, a business owner's as business use.
struct PrivateShare {
    qint64 km = 0;
    qint64 ofKm = 0;
    QString line;

    // Costs times km/ofKm, rounded: with 100000 cents of costs and 3000 of 10000 km, the share is
    // 30000 cents. With no km at all, every share is 0.
    qint64 of(qint64 cents) const { return ofKm == 0 ? 0 : roundedQuotient(cents * km, ofKm); }
};

PrivateShare privateShare(const MonthUsage& km, CarUser user)
{
    // The share starts with the private km only; a business owner's commute km stay in the total
    // but never in the share.
    PrivateShare share{km.privateKm, km.totalKm(), {}};
    if (km.totalKm() == 0) {
        share.line = QStringLiteral("Keine Fahrten im Jahr: kein Privatanteil");
        return share;
    }
    QString privateKm = QStringLiteral("private Fahrten %1 km").arg(groupedNumber(km.privateKm));
    if (user == CarUser::Employee) {
        share.km += km.commuteKm;
        privateKm += QStringLiteral(" + Arbeitsweg %1 km").arg(groupedNumber(km.commuteKm));
    }
    share.line =
        QStringLiteral("Privatanteil des Jahres: %1 von %2 km = %3")
            .arg(privateKm, groupedNumber(km.totalKm()), percentText(share.km, share.ofKm));
    return share;
}

class Comparison {
public:
    // Members are built in declaration order: m_costs needs m_price's reduction, and m_share needs
    // m_km. Reordering the declarations would use them before they exist.
    explicit Comparison(const CompanyCarInput& input)
        : m_in(input), m_s(input.settings), m_year(input.usage.year),
          m_price(reducedListPrice(carKindOf(input.fuelText), m_s, m_year)),
          m_costs(vehicleCosts(input.booked, m_s, m_price.reduction, m_year)),
          m_km(input.usage.total()), m_share(privateShare(m_km, m_s.user))
    {
    }

    CompanyCarComparison run()
    {
        CompanyCarComparison result;
        result.year = m_year;
        // Months must run in calendar order: commuteOf spends the 180-day allowance from January
        // on.
        for (int m = 1; m <= kMonths; ++m) {
            CompanyCarMonth& month = result.months[m - 1];
            month.onePercent = onePercentOf(m);
            month.commute = commuteOf(m);
            month.logbook = logbookOf(m_costs.months[m - 1]);
        }
        result.total = totals(result.months);
        // For a business owner the commute is always 0, and total.onePercent was already capped in
        // totals.
        result.onePercentTotalCents = result.total.onePercent.cents + result.total.commute.cents;
        result.logbookTotalCents = result.total.logbook.cents;
        judge(result);
        return result;
    }

private:
    bool employee() const { return m_s.user == CarUser::Employee; }

    CompanyCarFigure notHeld(int month) const
    {
        return {0,
                {QStringLiteral("Im %1 %2 war das Fahrzeug noch nicht angeschafft (am %3)")
                     .arg(monthName(month))
                     .arg(m_year)
                     .arg(formatDate(m_s.acquired))}};
    }

    CompanyCarFigure onePercentOf(int month) const
    {
        if (!heldInMonth(m_s.acquired, m_year, month))
            return notHeld(month);
        // Integer division truncates: a reduced price of 4530050 cents gives 45300 cents.
        CompanyCarFigure figure{m_price.cents / 100, m_price.explanation};
        figure.explanation << QStringLiteral("1 % davon: %1").arg(euroText(figure.cents));
        return figure;
    }

    CompanyCarFigure commuteOf(int month)
    {
        if (!employee())
            return {0, {QStringLiteral("Unternehmer: kein Zuschlag für den Arbeitsweg")}};
        if (!heldInMonth(m_s.acquired, m_year, month))
            return notHeld(month);
        if (m_s.commuteKm == 0)
            return {0, {QStringLiteral("Keine Entfernung zum Arbeitsplatz eingetragen")}};
        CompanyCarFigure figure{0, m_price.explanation};
        const QString km = QStringLiteral("%1 km").arg(m_s.commuteKm);
        if (m_s.commuteMethod == CommuteMethod::PerMonth) {
            // 0,03 % per km as price × 3 × km / 10000: 4000000 cents and 20 km give 24000 cents,
            // that is 240 €.
            figure.cents = roundedQuotient(m_price.cents * 3 * m_s.commuteKm, 10000);
            figure.explanation << QStringLiteral("0,03 % × %1 × %2: %3 (auch ohne Fahrten)")
                                      .arg(euroText(m_price.cents), km, euroText(figure.cents));
            return figure;
        }
        // 0,002 % per km as price × 2 × km / 100000: 4000000 cents and 20 km give 1600 cents per
        // day.
        const qint64 perDay = roundedQuotient(m_price.cents * 2 * m_s.commuteKm, 100000);
        const int days = m_in.usage.months[month - 1].commuteDays;
        // Only what is left of the 180 days counts: with 170 already counted and 15 days this
        // month, 10 count. Once 180 are reached, later months get 0.
        const int counted = std::min(days, kMaxCommuteDays - m_daysCounted);
        m_daysCounted += counted;
        // The rounded per-day value is multiplied, so the month matches the figures its
        // explanation shows.
        figure.cents = perDay * counted;
        figure.explanation << QStringLiteral("0,002 % × %1 × %2: %3 je Fahrtag")
                                  .arg(euroText(m_price.cents), km, euroText(perDay));
        QString daysLine = QStringLiteral("Fahrtage im %1: %2").arg(monthName(month)).arg(days);
        if (counted != days)
            daysLine += QStringLiteral(", davon gezählt %1 (höchstens %2 im Jahr)")
                            .arg(counted)
                            .arg(kMaxCommuteDays);
        figure.explanation << daysLine
                           << QStringLiteral("%1 × %2: %3")
                                  .arg(counted)
                                  .arg(euroText(perDay), euroText(figure.cents));
        return figure;
    }

    CompanyCarFigure logbookOf(const CompanyCarFigure& costs) const
    {
        // Each month uses the year's private share, not the km of that month.
        CompanyCarFigure figure{m_share.of(costs.cents), costs.explanation};
        figure.explanation << m_share.line
                           << QStringLiteral("Privatanteil von %1: %2")
                                  .arg(euroText(costs.cents), euroText(m_share.of(costs.cents)));
        return figure;
    }

    CompanyCarMonth totals(const std::array<CompanyCarMonth, kMonths>& months) const
    {
        CompanyCarMonth total;
        // Held months come from the acquisition date, so a month with a 1 % value of 0 (no list
        // price) still counts.
        int heldMonths = 0;
        for (int m = 1; m <= kMonths; ++m) {
            total.onePercent.cents += months[m - 1].onePercent.cents;
            total.commute.cents += months[m - 1].commute.cents;
            heldMonths += heldInMonth(m_s.acquired, m_year, m) ? 1 : 0;
        }
        total.onePercent.explanation = m_price.explanation;
        total.onePercent.explanation << QStringLiteral("1 % davon für %1 Monate: %2")
                                            .arg(heldMonths)
                                            .arg(euroText(total.onePercent.cents));
        // Only the year's total is capped; the monthly 1 % figures stay as they are.
        if (!employee())
            capAtCosts(total.onePercent);
        total.commute.explanation << commuteTotalLine(total.commute.cents, heldMonths);
        // The year's logbook value applies the share to the year's costs once, so it can differ by
        // rounding from the sum of the monthly values.
        total.logbook = logbookOf(m_costs.year);
        return total;
    }

    QString commuteTotalLine(qint64 cents, int heldMonths) const
    {
        if (!employee())
            return QStringLiteral("Unternehmer: kein Zuschlag für den Arbeitsweg");
        if (m_s.commuteMethod == CommuteMethod::PerMonth)
            return QStringLiteral("0,03 % je km und Monat, %1 Monate: %2")
                .arg(heldMonths)
                .arg(euroText(cents));
        // totals runs after all twelve months, so m_daysCounted is the year's final count here.
        return QStringLiteral("0,002 % je km und Fahrtag, %1 Fahrtage (höchstens %2 im Jahr): %3")
            .arg(m_daysCounted)
            .arg(kMaxCommuteDays)
            .arg(euroText(cents));
    }

    // A business owner's flat value is at most what the car actually cost.
    void capAtCosts(CompanyCarFigure& onePercent) const
    {
        // Compared with the year's total costs, in which the capital part is already reduced like
        // the list price.
        if (onePercent.cents <= m_costs.year.cents)
            return;
        onePercent.cents = m_costs.year.cents;
        onePercent.explanation << QStringLiteral(
                                      "Gedeckelt auf die tatsächlichen Gesamtkosten des Jahres: %1")
                                      .arg(euroText(m_costs.year.cents));
    }

    void judge(CompanyCarComparison& result) const
    {
        QStringList& verdict = result.verdict;
        // These notes only inform; they leave result.lower unchanged.
        if (!m_s.keepLogbook)
            verdict << QStringLiteral("„Fahrtenbuch führen“ ist für dieses Fahrzeug nicht "
                                      "eingeschaltet: ohne ordnungsgemäßes Fahrtenbuch gilt die "
                                      "1 %-Regel.");
        if (m_s.listPriceCents == 0)
            verdict << QStringLiteral("Kein Bruttolistenpreis eingetragen: der 1 %-Wert ist 0.");
        // With no km there is no logbook value to compare, so lower stays None.
        if (m_km.totalKm() == 0) {
            verdict << QStringLiteral("Keine Fahrten im Jahr %1: der Wert nach dem Fahrtenbuch "
                                      "ist nicht zu berechnen.")
                           .arg(m_year);
            return;
        }
        // A business owner without business use above 50 % gets Logbook whatever the amounts.
        if (!employee() && !onePercentAllowed(verdict)) {
            result.lower = LowerMethod::Logbook;
            verdict << QStringLiteral("Es bleibt das Fahrtenbuch: %1.")
                           .arg(euroText(result.logbookTotalCents));
            return;
        }
        const qint64 onePercent = result.onePercentTotalCents;
        const qint64 logbook = result.logbookTotalCents;
        if (onePercent == logbook) {
            result.lower = LowerMethod::Equal;
            verdict << QStringLiteral("Beide Wege ergeben %1.").arg(euroText(logbook));
            return;
        }
        const bool logbookLower = logbook < onePercent;
        result.lower = logbookLower ? LowerMethod::Logbook : LowerMethod::OnePercent;
        verdict << QStringLiteral("%1 ist günstiger: %2 statt %3, %4 weniger.")
                       .arg(logbookLower ? QStringLiteral("Das Fahrtenbuch")
                                         : QStringLiteral("Die 1 %-Regel"),
                            euroText(std::min(onePercent, logbook)),
                            euroText(std::max(onePercent, logbook)),
                            euroText(std::abs(onePercent - logbook)));
    }

    // A business owner may use the 1 % rule only with business use above 50 %;
    // trips between home and business count as business use.
    bool onePercentAllowed(QStringList& verdict) const
    {
        // Here the owner's commute counts as business use, matching its absence from the private
        // share.
        const qint64 businessKm = m_km.businessKm + m_km.commuteKm;
        const QString share = percentText(businessKm, m_km.totalKm());
        // Doubling avoids division and keeps "above 50 %" strict: 5000 of 10000 km is not allowed,
        // 5001 is.
        if (businessKm * 2 > m_km.totalKm()) {
            verdict << QStringLiteral("Betriebliche Nutzung %1 (über 50 %): die 1 %-Regel ist "
                                      "zulässig.")
                           .arg(share);
            return true;
        }
        verdict << QStringLiteral("Die 1 %-Regel ist nicht zulässig: betriebliche Nutzung %1 "
                                  "(nicht über 50 %).")
                       .arg(share);
        return false;
    }

    // m_in and m_s refer into the caller's input, so a Comparison must not outlive it.
    const CompanyCarInput& m_in;
    const LogbookSettings& m_s;
    const int m_year;
    const ReducedListPrice m_price;
    const VehicleCosts m_costs;
    const MonthUsage m_km;
    const PrivateShare m_share;
    // The only state that run changes: commute days counted so far, capped at kMaxCommuteDays.
    int m_daysCounted = 0;
};

} // namespace

CompanyCarComparison compareCompanyCar(const CompanyCarInput& input)
{
    return Comparison(input).run();
}

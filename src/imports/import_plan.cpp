#include "imports/import_plan.h"

#include "common/conversions.h"
#include "common/number_format.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QString kNew = QStringLiteral("neu");
const QString kPresent = QStringLiteral("schon vorhanden");

// Amounts and litres beyond these are slips (a price typed in cents of cents);
// the booking file could not hold them exactly anyway.
constexpr double kLargestAmount = 1e8;
constexpr double kLargestLitres = 1e6;

// A booking already in the vehicle's files, as far as the comparison needs it.
struct Existing {
    std::optional<int> km;
    bool taken = false;
};

QString matchKey(const QDate& date, const QString& category, const QString& amount)
{
    return QString::number(date.toJulianDay()) + u'|' + category + u'|' + amount;
}

std::optional<int> readingOf(const QString& kmText)
{
    int km = 0;
    if (!tryStrToInt(kmText, km) || km <= 0)
        return std::nullopt;
    return km;
}

// One booking on the vehicle's time line: existing ones first on a day, in the
// order of their files; then the new ones in the order they happened.
struct Event {
    QDate date;
    int group = 0; // 0 existing, 1 new
    qsizetype order = 0;
    std::optional<int> km;
    qsizetype row = -1; // index of the new row
    std::optional<int> highestBefore;
    std::optional<int> nextAfter;

    bool operator<(const Event& other) const
    {
        return std::tie(date, group, order) < std::tie(other.date, other.group, other.order);
    }
};

class Planner {
public:
    Planner(const ImportReading& reading, const CategoryTargets& targets,
            const VehicleBookings& bookings, const QString& plate)
        : m_reading(reading), m_targets(targets), m_bookings(bookings), m_plate(plate)
    {
        for (const SourceCategory& category : reading.categories)
            m_defaults.insert(category.key, category.defaultTarget);
    }

    ImportPlan run()
    {
        indexExisting();
        const qsizetype n = m_reading.rows.size();
        m_plan.rows.resize(n);
        m_targetOf.resize(n);
        m_chronological.resize(n);
        const bool newestFirst = isNewestFirst();
        for (qsizetype i = 0; i < n; ++i) {
            m_chronological[i] = newestFirst ? n - 1 - i : i;
            classify(i);
        }
        placeOnTimeLine();
        numberAndWrite();
        count();
        return std::move(m_plan);
    }

private:
    QString targetOf(const ImportRow& row) const
    {
        const auto chosen = m_targets.constFind(row.categoryKey);
        return StoredCategory(chosen != m_targets.constEnd() ? *chosen
                                                             : m_defaults.value(row.categoryKey));
    }

    void indexExisting()
    {
        const int referenceYear = QDate::currentDate().year();
        qsizetype order = 0;
        for (const BookingYearFile& year : m_bookings.years) {
            for (const QString& line : year.file.lines) {
                if (IsBlankLine(line))
                    continue;
                const BuchRecord r = ParseBooking(line);
                QDate date;
                double amount = 0;
                if (!tryStrToDate(r.Datum, date, referenceYear))
                    continue;
                const std::optional<int> km = readingOf(r.Km.trimmed());
                m_timeLine.append(Event{date, 0, order++, km, -1, std::nullopt, std::nullopt});
                if (tryStrToFloat(r.Betrag.trimmed(), amount))
                    m_existing[matchKey(date, r.Kostenart.trimmed(), format2(float(amount)))]
                        .append(Existing{km});
            }
        }
    }

    // Spritmonitor writes the newest row first; bookings of one day then came
    // in the reverse order of the file.
    bool isNewestFirst() const
    {
        QDate first;
        QDate last;
        for (const ImportRow& row : m_reading.rows) {
            if (!row.date.isValid())
                continue;
            if (!first.isValid())
                first = row.date;
            last = row.date;
        }
        return first.isValid() && first > last;
    }

    void classify(qsizetype i)
    {
        const ImportRow& row = m_reading.rows[i];
        PlannedRow& planned = m_plan.rows[i];
        const QString target = targetOf(row);
        m_targetOf[i] = target;
        planned.line = row.line;
        planned.datum = row.date.isValid() ? formatDate(row.date) : QString();
        planned.kmstand = row.km && *row.km > 0 ? QString::number(*row.km) : QString();
        planned.kostenart =
            row.issue == RowIssue::Faulty && row.categoryKey.isEmpty() ? QString() : target;
        planned.kommentar = row.comment;
        // A 32-bit float could not hold such a number: it is never converted.
        const bool tooLarge = std::fabs(row.amount) >= kLargestAmount ||
                              (row.litres && std::fabs(*row.litres) >= kLargestLitres);
        if (!tooLarge && row.issue != RowIssue::Faulty)
            planned.betrag = format2(float(row.amount));
        if (!tooLarge && row.litres && KeepsLitres(target))
            planned.liter = format1(float(*row.litres));
        if (row.issue != RowIssue::None) {
            setStatus(planned,
                      row.issue == RowIssue::Faulty ? RowStatus::Faulty : RowStatus::NotACost,
                      row.reason);
            return;
        }
        if (tooLarge) {
            setStatus(planned, RowStatus::Faulty, QStringLiteral("Betrag oder Menge zu groß"));
            return;
        }
        if (planned.betrag == format2(0.0)) {
            setStatus(planned, RowStatus::NotACost, QStringLiteral("Betrag ist 0"));
            return;
        }
        if (takeExisting(matchKey(row.date, target, planned.betrag), row.km)) {
            setStatus(planned, RowStatus::Present, kPresent);
            return;
        }
        const QString year = QString::number(row.year.value_or(row.date.year()));
        const BookingYearFile* file = m_bookings.year(year);
        if (file && !file->highestNumber) {
            setStatus(planned, RowStatus::Faulty,
                      QStringLiteral("%1 (%2)").arg(file->numberProblem,
                                                    QFileInfo(file->path).fileName()));
            return;
        }
        setStatus(planned, RowStatus::New, kNew);
        m_timeLine.append(Event{row.date, 1, m_chronological[i],
                                row.km && *row.km > 0 ? row.km : std::nullopt, i, std::nullopt,
                                std::nullopt});
    }

    static void setStatus(PlannedRow& planned, RowStatus status, const QString& text)
    {
        planned.status = status;
        planned.statusText = text;
    }

    // Each booking already there stands for one row of the file: a file that
    // books the same thing twice on one day gets its second booking too.
    bool takeExisting(const QString& key, const std::optional<int>& km)
    {
        const auto found = m_existing.find(key);
        if (found == m_existing.end())
            return false;
        const std::optional<int> reading = km && *km > 0 ? km : std::nullopt;
        for (const bool exact : {true, false}) {
            for (Existing& existing : *found) {
                if (existing.taken)
                    continue;
                const bool sameKm = reading && existing.km == reading;
                const bool either = !reading || !existing.km;
                if (exact ? sameKm : either) {
                    existing.taken = true;
                    return true;
                }
            }
        }
        return false;
    }

    // The mileage before each new booking: the highest reading of the bookings
    // before it. A row without a reading takes that too, or the next reading
    // after it when none came before, so the year's distance stays right.
    void placeOnTimeLine()
    {
        std::sort(m_timeLine.begin(), m_timeLine.end());
        std::optional<int> highest;
        for (Event& event : m_timeLine) {
            event.highestBefore = highest;
            if (event.km && (!highest || *event.km > *highest))
                highest = event.km;
        }
        std::optional<int> next;
        for (auto it = m_timeLine.rbegin(); it != m_timeLine.rend(); ++it) {
            it->nextAfter = next;
            if (it->km)
                next = it->km;
        }
    }

    void numberAndWrite()
    {
        QHash<QString, int> nextNumber;
        for (const Event& event : std::as_const(m_timeLine)) {
            if (event.row < 0)
                continue;
            const ImportRow& row = m_reading.rows[event.row];
            PlannedRow& planned = m_plan.rows[event.row];
            const QString year = QString::number(row.year.value_or(row.date.year()));
            if (!nextNumber.contains(year)) {
                const BookingYearFile* file = m_bookings.year(year);
                nextNumber.insert(year, file ? *file->highestNumber + 1 : 1);
            }
            const int km =
                event.km.value_or(event.highestBefore.value_or(event.nextAfter.value_or(0)));
            const int altKm = event.highestBefore.value_or(km);
            const QString& target = m_targetOf[event.row];
            const BuchRecord booking{m_bookings.kfzNr,
                                     m_plate,
                                     planned.datum,
                                     target,
                                     planned.betrag,
                                     row.comment,
                                     QString::number(nextNumber[year]++),
                                     KeepsLitres(target) ? format1(float(row.litres.value_or(0)))
                                                         : QString(),
                                     QString::number(km),
                                     QString::number(altKm)};
            planned.kmstand = booking.Km;
            planned.liter = booking.Liter;
            m_plan.linesByYear[year].append(FormatBooking(booking));
            if (event.km && (!m_plan.highestKm || *event.km > *m_plan.highestKm))
                m_plan.highestKm = event.km;
        }
    }

    void count()
    {
        for (const PlannedRow& row : std::as_const(m_plan.rows)) {
            switch (row.status) {
            case RowStatus::New:
                ++m_plan.newCount;
                break;
            case RowStatus::Present:
                ++m_plan.presentCount;
                break;
            case RowStatus::NotACost:
                ++m_plan.notACostCount;
                break;
            case RowStatus::Faulty:
                ++m_plan.faultyCount;
                break;
            }
        }
    }

    const ImportReading& m_reading;
    const CategoryTargets& m_targets;
    const VehicleBookings& m_bookings;
    const QString& m_plate;
    ImportPlan m_plan;
    QList<QString> m_targetOf;
    QList<qsizetype> m_chronological;
    QHash<QString, QString> m_defaults;
    QHash<QString, QList<Existing>> m_existing;
    QList<Event> m_timeLine;
};

} // namespace

ImportPlan planImport(const ImportReading& reading, const CategoryTargets& targets,
                      const VehicleBookings& bookings, const QString& plate)
{
    return Planner(reading, targets, bookings, plate).run();
}

QString importSummary(const ImportPlan& plan)
{
    QString text = plan.newCount == 1 ? QStringLiteral("1 neue Buchung")
                                      : QStringLiteral("%1 neue Buchungen").arg(plan.newCount);
    const qsizetype years = plan.linesByYear.size();
    if (years > 0)
        text +=
            years == 1 ? QStringLiteral(" in 1 Jahr") : QStringLiteral(" in %1 Jahren").arg(years);
    text += QStringLiteral(", %1 schon vorhanden, %2 fehlerhaft")
                .arg(plan.presentCount)
                .arg(plan.faultyCount);
    if (plan.notACostCount > 0)
        text += QStringLiteral(", %1 ohne Kosten").arg(plan.notACostCount);
    return text;
}

#include "imports/import_plan.h"

#include "common/conversions.h"
#include "common/fixed_point.h"
#include "common/number_format.h"
#include "imports/import_energy.h"
#include "imports/row_doubts.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QString kNew = QStringLiteral("neu");
const QString kPresent = QStringLiteral("schon vorhanden");
const QString kDoubtful = QStringLiteral("prüfen: ");
const QString kAccepted = QStringLiteral("neu, geprüft: ");

// Amounts and litres beyond these are slips (a price typed in cents of cents);
// they are never booked.
constexpr qint64 kLargestAmount = 100'000'000;
constexpr double kLargestLitres = 1e6;

// A booking already in the vehicle's files, as far as the comparison needs it.
struct Existing {
    std::optional<int> km;
    bool taken = false;
};

// What happened: the day and the amount (the mileage is compared apart). The
// category is left out, so that a file read with other category choices or in
// another format finds its rows again.
QString matchKey(const QDate& date, qint64 cents)
{
    return QString::number(date.toJulianDay()) + u'|' + QString::number(cents);
}

std::optional<int> readingOf(const QString& kmText)
{
    int km = 0;
    if (!tryStrToInt(kmText, km) || km <= 0)
        return std::nullopt;
    return km;
}

std::optional<int> readingOf(const ImportRow& row)
{
    return row.km && *row.km > 0 ? row.km : std::nullopt;
}

QString yearOf(const ImportRow& row)
{
    return QString::number(row.year.value_or(row.date.year()));
}

// One booking on the vehicle's time line: existing ones first on a day, in the
// order of their files; then the new ones in the order they happened.
struct Event {
    QDate date;
    int group = 0; // 0 existing, 1 new
    qsizetype order = 0;
    std::optional<int> km;
    qsizetype row = -1; // index of the new row

    bool operator<(const Event& other) const
    {
        return std::tie(date, group, order) < std::tie(other.date, other.group, other.order);
    }
};

class Planner {
public:
    Planner(const ImportReading& reading, const CategoryTargets& targets,
            const StoredBookings& bookings, const QString& plate, const QString& fuel,
            int currentYear, const AcceptedRows& accepted)
        : m_reading(reading), m_bookings(bookings), m_fuel(fuel), m_energies(vehicleEnergies(fuel)),
          m_currentYear(currentYear), m_accepted(accepted)
    {
        m_plan.vehicleNumber = bookings.vehicleNumber;
        m_plan.plate = plate;
        m_plan.source = reading.rows;
        for (const SourceCategory& category : reading.categories) {
            const QString target = targets.value(category.key, category.defaultTarget);
            m_targets.insert(category.key, target == kSkipTarget ? target : storedCategory(target));
            m_categories.insert(category.key, &category);
        }
    }

    ImportPlan run()
    {
        indexExisting();
        const qsizetype n = m_reading.rows.size();
        m_plan.rows.resize(n);
        const bool newestFirst = isNewestFirst();
        QList<qsizetype> chronological(n);
        for (qsizetype i = 0; i < n; ++i)
            chronological[i] = newestFirst ? n - 1 - i : i;
        m_drops = mileageDrops(m_reading.rows, chronological);
        for (qsizetype i = 0; i < n; ++i)
            classify(i, chronological[i]);
        checkReadingsAgainstBooked();
        placeOnTimeLine();
        count();
        return std::move(m_plan);
    }

private:
    void indexExisting()
    {
        qsizetype order = 0;
        for (const BookingYearFile& year : m_bookings.years) {
            for (const QString& line : year.file.lines) {
                if (isBlankLine(line))
                    continue;
                const BookingRecord r = parseBooking(line);
                const std::optional<QDate> date = tryStrToDate(r.Datum, m_currentYear);
                if (!date)
                    continue;
                const std::optional<int> km = readingOf(r.Km.trimmed());
                m_timeLine.append(Event{*date, 0, order++, km, -1});
                const std::optional<qint64> cents = tryParseCents(r.Betrag);
                if (cents && std::abs(*cents) < kLargestAmount * 100)
                    m_existing[matchKey(*date, *cents)].append(Existing{km});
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

    void classify(qsizetype i, qsizetype chronological)
    {
        const ImportRow& row = m_reading.rows[i];
        PlannedRow& planned = m_plan.rows[i];
        const SourceCategory* source = m_categories.value(row.categoryKey);
        planned.category = row.categoryKey.isEmpty()
                               ? QString()
                               : m_targets.value(row.categoryKey, kOtherCategory);
        if (planned.category == kFuelCategory)
            planFillUp(row, planned);
        // Money received, booked after all, is a credit; left out, it shows as the file has it.
        const bool credit = source && source->moneyReceived && planned.category != kSkipTarget;
        const double amount = credit ? -std::fabs(row.amount) : row.amount;
        const std::optional<qint64> cents = centsOfEuros(amount);
        const bool tooLarge = !cents || std::abs(*cents) >= kLargestAmount * 100 ||
                              (row.litres && std::fabs(*row.litres) >= kLargestLitres);
        if (!tooLarge && row.issue != RowIssue::Faulty)
            planned.amount = formatCents(*cents);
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
        if (planned.category == kSkipTarget) {
            setStatus(planned, RowStatus::Skipped,
                      source && !source->skipReason.isEmpty() ? source->skipReason : kSkipTarget);
            return;
        }
        if (*cents == 0) {
            setStatus(planned, RowStatus::NotACost, QStringLiteral("Betrag ist 0"));
            return;
        }
        if (takeExisting(matchKey(row.date, *cents), readingOf(row))) {
            setStatus(planned, RowStatus::Present, kPresent);
            return;
        }
        const QString doubt = doubtOf(i, planned, amount);
        planned.doubtful = !doubt.isEmpty();
        if (!doubt.isEmpty() && !m_accepted.contains(i)) {
            setStatus(planned, RowStatus::Doubtful, kDoubtful + doubt);
            return;
        }
        const BookingYearFile* file = m_bookings.year(yearOf(row));
        if (file && !file->highestNumber) {
            setStatus(planned, RowStatus::Faulty,
                      QStringLiteral("%1 (%2)").arg(file->numberProblem,
                                                    QFileInfo(file->path).fileName()));
            return;
        }
        setStatus(planned, RowStatus::New, doubt.isEmpty() ? kNew : kAccepted + doubt);
        m_timeLine.append(Event{row.date, 1, chronological, readingOf(row), i});
    }

    // The energy and marks of a fuel row, and the unit its quantity is in.
    void planFillUp(const ImportRow& row, PlannedRow& planned) const
    {
        // Ticked in although the vehicle does not run on its energy: the first energy.
        const int energy = importedEnergyIndex(row, m_energies).value_or(0);
        const FillUpControls controls = fillUpControls(kFuelCategory, m_energies, energy);
        planned.fillUp = shownFillUp(importedFillUp(row, energy), controls);
        planned.unit = row.energy ? unitOf(*row.energy) : controls.unit;
    }

    // Why a row looks implausible: what its reader found, fuel without litres
    // or at a litre price no pump asks, a reading below the one before it.
    QString doubtOf(qsizetype i, const PlannedRow& planned, double amount) const
    {
        const QString& category = planned.category;
        // The program's own export holds bookings the user has made already.
        if (m_reading.format == ImportFormat::TarvoloExport)
            return {};
        const ImportRow& row = m_reading.rows[i];
        if (!row.doubt.isEmpty())
            return row.doubt;
        if (category == kFuelCategory && row.energy && !importedEnergyIndex(row, m_energies))
            return energyMismatchText(*row.energy, m_fuel);
        if (category == kFuelCategory)
            if (QString doubt = fuelDoubt(row, amount, planned.unit); !doubt.isEmpty())
                return doubt;
        const auto drop = m_drops.constFind(i);
        return drop != m_drops.constEnd() ? mileageDropText(row, m_reading.rows[*drop]) : QString();
    }

    // The readings the rows would add against those the vehicle has booked.
    void checkReadingsAgainstBooked()
    {
        QList<DatedReading> booked;
        for (const Event& event : std::as_const(m_timeLine))
            if (event.group == 0 && event.km)
                booked.append(DatedReading{event.date, *event.km});
        QList<DatedReading> read;
        for (qsizetype i = 0; i < m_reading.rows.size(); ++i) {
            const RowStatus status = m_plan.rows[i].status;
            if (status != RowStatus::Faulty && status != RowStatus::Present)
                if (const std::optional<int> km = readingOf(m_reading.rows[i]))
                    read.append(DatedReading{m_reading.rows[i].date, *km});
        }
        m_plan.bookedKmAbove = highestFarAbove(booked, read);
    }

    static void setStatus(PlannedRow& planned, RowStatus status, const QString& text)
    {
        planned.status = status;
        planned.statusText = text;
    }

    // Each booking already there stands for one row of the file: a file that
    // books the same thing twice on one day gets its second booking too.
    bool takeExisting(const QString& key, const std::optional<int>& reading)
    {
        const auto found = m_existing.find(key);
        if (found == m_existing.end())
            return false;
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
    // Numbers follow the year's highest, in date order.
    void placeOnTimeLine()
    {
        std::sort(m_timeLine.begin(), m_timeLine.end());
        QList<std::optional<int>> nextAfter(m_timeLine.size());
        std::optional<int> next;
        for (qsizetype e = m_timeLine.size() - 1; e >= 0; --e) {
            nextAfter[e] = next;
            if (m_timeLine[e].km)
                next = m_timeLine[e].km;
        }
        QHash<QString, int> nextNumber;
        std::optional<int> highest;
        for (qsizetype e = 0; e < m_timeLine.size(); ++e) {
            const Event& event = m_timeLine[e];
            if (event.row >= 0) {
                PlannedRow& planned = m_plan.rows[event.row];
                planned.km = event.km.value_or(highest.value_or(nextAfter[e].value_or(0)));
                planned.altKm = highest.value_or(planned.km);
                planned.year = yearOf(m_reading.rows[event.row]);
                if (!nextNumber.contains(planned.year)) {
                    const BookingYearFile* file = m_bookings.year(planned.year);
                    nextNumber.insert(planned.year, file ? *file->highestNumber + 1 : 1);
                }
                planned.number = nextNumber[planned.year]++;
                m_plan.newRows.append(event.row);
                if (event.km && (!m_plan.highestKm || *event.km > *m_plan.highestKm))
                    m_plan.highestKm = event.km;
            }
            if (event.km && (!highest || *event.km > *highest))
                highest = event.km;
        }
        // Years in order; within a year the time line's order stays.
        std::stable_sort(
            m_plan.newRows.begin(), m_plan.newRows.end(),
            [this](qsizetype a, qsizetype b) { return m_plan.rows[a].year < m_plan.rows[b].year; });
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
            case RowStatus::Skipped:
                ++m_plan.skippedCount;
                break;
            case RowStatus::Doubtful:
                ++m_plan.doubtfulCount;
                break;
            case RowStatus::Faulty:
                ++m_plan.faultyCount;
                break;
            }
        }
    }

    const ImportReading& m_reading;
    const StoredBookings& m_bookings;
    const QString m_fuel;
    const QList<EnergyKind> m_energies;
    const int m_currentYear;
    const AcceptedRows& m_accepted;
    QHash<QString, QString> m_targets;
    QHash<QString, const SourceCategory*> m_categories;
    QHash<qsizetype, qsizetype> m_drops;
    ImportPlan m_plan;
    QHash<QString, QList<Existing>> m_existing;
    QList<Event> m_timeLine;
};

QString litresText(const ImportRow& row, const PlannedRow& planned)
{
    if (!keepsLitres(planned.category) || (planned.status != RowStatus::New && !row.litres) ||
        (row.litres && std::fabs(*row.litres) >= kLargestLitres))
        return {};
    // A fuel booking without litres gets "0,0", as the booking window writes it.
    return format1(float(row.litres.value_or(0)));
}

// The quantity as the preview shows it: for fuel with its unit and marks.
QString quantityPreview(const ImportRow& row, const PlannedRow& planned)
{
    const QString litres = litresText(row, planned);
    if (litres.isEmpty() || planned.category != kFuelCategory)
        return litres;
    QString text = format2(row.litres.value_or(0)) + u' ' + unitText(planned.unit);
    if (planned.fillUp.partial)
        text += QStringLiteral(" · Teilbetankung");
    if (planned.fillUp.previousMissing)
        text += QStringLiteral(" · vorherige Betankung fehlt");
    return text;
}

// The comment as the booking file will hold it: a ";" or line break in it is
// changed as the booking line's format changes it.
QString storedComment(const QString& comment)
{
    BookingRecord record;
    record.Kommentar = comment;
    return parseBooking(formatBooking(record)).Kommentar;
}

} // namespace

ImportPlan planImport(const ImportReading& reading, const CategoryTargets& targets,
                      const StoredBookings& bookings, const QString& plate, const QString& fuel,
                      int currentYear, const AcceptedRows& accepted)
{
    return Planner(reading, targets, bookings, plate, fuel, currentYear, accepted).run();
}

BookingRecord plannedBooking(const ImportPlan& plan, qsizetype row)
{
    const ImportRow& source = plan.source[row];
    const PlannedRow& planned = plan.rows[row];
    BookingRecord booking{plan.vehicleNumber,
                          plan.plate,
                          formatDate(source.date),
                          planned.category,
                          planned.amount,
                          source.comment,
                          QString::number(planned.number),
                          litresText(source, planned),
                          QString::number(planned.km),
                          QString::number(planned.altKm)};
    setFillUp(booking, planned.fillUp);
    return booking;
}

QMap<QString, QStringList> newLinesByYear(const ImportPlan& plan)
{
    QMap<QString, QStringList> lines;
    for (qsizetype row : plan.newRows)
        lines[plan.rows[row].year].append(formatBooking(plannedBooking(plan, row)));
    return lines;
}

QString previewText(const ImportPlan& plan, qsizetype row, PreviewColumn column)
{
    const ImportRow& source = plan.source[row];
    const PlannedRow& planned = plan.rows[row];
    switch (column) {
    case PreviewColumn::Datum:
        return source.date.isValid() ? formatDate(source.date) : QString();
    case PreviewColumn::Kmstand:
        if (planned.status == RowStatus::New)
            return QString::number(planned.km);
        return source.km && *source.km > 0 ? QString::number(*source.km) : QString();
    case PreviewColumn::Kostenart:
        return planned.category;
    case PreviewColumn::Betrag:
        return planned.amount;
    case PreviewColumn::Menge:
        return quantityPreview(source, planned);
    case PreviewColumn::Kommentar:
        return storedComment(source.comment);
    case PreviewColumn::Status:
        return planned.statusText;
    }
    return {};
}

QString importSummary(const ImportPlan& plan)
{
    QString text = plan.newCount == 1 ? QStringLiteral("1 neue Buchung")
                                      : QStringLiteral("%1 neue Buchungen").arg(plan.newCount);
    QStringList years;
    for (qsizetype row : plan.newRows)
        if (years.isEmpty() || years.back() != plan.rows[row].year)
            years << plan.rows[row].year;
    if (!years.isEmpty())
        text += years.size() == 1 ? QStringLiteral(" in 1 Jahr")
                                  : QStringLiteral(" in %1 Jahren").arg(years.size());
    text += QStringLiteral(", %1 schon vorhanden, %2 fehlerhaft")
                .arg(plan.presentCount)
                .arg(plan.faultyCount);
    if (plan.doubtfulCount > 0)
        text += QStringLiteral(", %1 zu prüfen").arg(plan.doubtfulCount);
    if (plan.skippedCount > 0)
        text += QStringLiteral(", %1 ausgelassen").arg(plan.skippedCount);
    if (plan.notACostCount > 0)
        text += QStringLiteral(", %1 ohne Kosten").arg(plan.notACostCount);
    return text;
}

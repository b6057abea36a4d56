/*
 * Judges due items against the warning settings and turns them into the window's rows. dueState
 * gives each item one state, which anythingDue tests and dueRows copies into each row; rowOf
 * writes the "Fällig" and "Stand" texts with locale-formatted numbers and month names, and sortKey
 * decides the order. dueRows then stable-sorts by state and date.
 */
#include "reminders/due_rows.h"

#include "common/conversions.h"
#include "common/number_format.h"

#include <QLocale>
#include <algorithm>

namespace {

QString counted(qint64 n, const QString& one, const QString& many)
{
    // Only exactly 1 takes the singular, so 0 gets the plural.
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

// Whole months from `from` to the later `to`.
int wholeMonths(const QDate& from, const QDate& to)
{
    int months = (to.year() - from.year()) * 12 + to.month() - from.month();
    // The plain month difference overshoots when the day of `from` is later in its month: 15 Mar
    // to 10 May counts 2, but 15 May is after 10 May, so 1.
    if (from.addMonths(months) > to)
        --months;
    return months;
}

// "überfällig seit 2 Monaten", "fällig heute", "fällig in 12 Tagen", "fällig im März 2027".
QString dateStatus(const QDate& due, const QDate& today, int warningDays)
{
    const qint64 days = today.daysTo(due);
    if (days < 0) {
        // Under one whole month the count is in days: due 31 Oct, today 10 Nov gives "seit 10
        // Tagen".
        const int months = wholeMonths(due, today);
        return QStringLiteral("überfällig seit ") +
               (months >= 1 ? counted(months, QStringLiteral("Monat"), QStringLiteral("Monaten"))
                            : counted(-days, QStringLiteral("Tag"), QStringLiteral("Tagen")));
    }
    if (days == 0)
        return QStringLiteral("fällig heute");
    if (days == 1)
        return QStringLiteral("fällig morgen");
    // Beyond the warning days only the month and year are given.
    if (days <= warningDays)
        return QStringLiteral("fällig in %1 Tagen").arg(days);
    return QStringLiteral("fällig im %1 %2")
        .arg(QLocale().standaloneMonthName(due.month()))
        .arg(due.year());
}

QString serviceStatus(const DueItem& item)
{
    if (item.remainingKm < 0)
        return QStringLiteral("überfällig seit ") + kmText(-item.remainingKm);
    QString text = QStringLiteral("noch ") + kmText(item.remainingKm);
    if (item.date)
        text += QStringLiteral(", voraussichtlich am ") + formatDate(*item.date);
    return text;
}

DueRow rowOf(const DueItem& item, const ReminderSettings& settings, const QDate& today)
{
    DueRow row{item.vehicleLine, item.plate, item.what, {}, {}, dueState(item, settings, today)};
    if (!item.computable()) {
        // A row with a problem keeps its due text empty and shows the reason.
        row.stand = item.problem;
    } else if (item.kind == DueKind::Service) {
        row.due = QStringLiteral("bei ") + kmText(item.serviceKm);
        row.stand = serviceStatus(item);
    } else {
        row.due = formatDate(*item.date);
        row.stand = dateStatus(*item.date, today, settings.warningDays);
        if (item.kind == DueKind::Recurring)
            row.stand +=
                QStringLiteral(", voraussichtlich ") + format2(item.amount) + QStringLiteral(" €");
    }
    return row;
}

// Where an item stands in the list: by state, then by date. A service due by
// its mileage with no date to expect is due now.
std::pair<DueState, QDate> sortKey(const DueItem& item, DueState state, const QDate& today)
{
    if (item.date)
        return {state, *item.date};
    // A service without an expected day sorts as today, ahead of dated items due later in the same
    // state, or after every date when it is Later.
    return {state, state == DueState::Later ? QDate(9999, 12, 31) : today};
}

} // namespace

QString kmText(int km)
{
    return QLocale().toString(km) + QStringLiteral(" Km");
}

DueState dueState(const DueItem& item, const ReminderSettings& settings, const QDate& today)
{
    if (!item.computable())
        return DueState::Unknown;
    // Past dates also count as within the warning time, so dateDue holds for anything up to
    // warningDays ahead.
    const bool dateDue = item.date && today.daysTo(*item.date) <= settings.warningDays;
    if (item.kind == DueKind::Service) {
        // A service is judged by mileage first; its expected day can only raise Later to Warning.
        if (item.remainingKm < 0)
            return DueState::Overdue;
        return item.remainingKm <= settings.warningKm || dateDue ? DueState::Warning
                                                                 : DueState::Later;
    }
    // For other kinds the date alone decides; Overdue starts the day after the date.
    if (*item.date < today)
        return DueState::Overdue;
    return dateDue ? DueState::Warning : DueState::Later;
}

bool anythingDue(const QList<DueItem>& items, const ReminderSettings& settings, const QDate& today)
{
    return std::any_of(items.begin(), items.end(), [&](const DueItem& item) {
        const DueState state = dueState(item, settings, today);
        return state == DueState::Overdue || state == DueState::Warning;
    });
}

QList<DueRow> dueRows(const QList<DueItem>& items, const ReminderSettings& settings,
                      const QDate& today)
{
    struct Keyed {
        std::pair<DueState, QDate> key;
        DueRow row;
    };
    QList<Keyed> keyed;
    for (const DueItem& item : items) {
        DueRow row = rowOf(item, settings, today);
        keyed.append({sortKey(item, row.state, today), std::move(row)});
    }
    // Pairs compare by the enum's order, Overdue, Warning, Later, Unknown, then by date.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    QList<DueRow> rows;
    for (Keyed& k : keyed)
        rows.append(std::move(k.row));
    return rows;
}

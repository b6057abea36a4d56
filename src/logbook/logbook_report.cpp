/*
 * Turns a year's km by kind into table rows and sentences for the logbook window and printout.
 * reportRow builds one row of eight cells from a MonthUsage, and reportSentence pours those cells
 * into one German sentence. reportRows and reportLines run this over the twelve months and then
 * the year total. logbookSummaryLine uses the same row and sentence for the year alone and appends
 * the flag counts.
 */
#include "logbook/logbook_report.h"

#include "common/month_names.h"
#include "logbook/company_car_text.h"

QString shareText(qint64 part, qint64 whole)
{
    return percentText(part, whole, 1);
}

QString kmFigure(qint64 km)
{
    return groupedNumber(km) + QStringLiteral(" km");
}

namespace {

QStringList reportRow(const QString& period, const MonthUsage& m)
{
    // Taken once, so all three shares in a row are of the same whole; the year row gets
    // usage.total() as its MonthUsage.
    const qint64 total = m.totalKm();
    return {period,
            kmFigure(m.businessKm),
            shareText(m.businessKm, total),
            kmFigure(m.privateKm),
            shareText(m.privateKm, total),
            kmFigure(m.commuteKm),
            shareText(m.commuteKm, total),
            kmFigure(total)};
}

// "Januar: dienstlich 300 km (75,0 %), privat 40 km (10,0 %), ..., gesamt 400 km"
QString reportSentence(const QStringList& r)
{
    // Expects exactly the eight cells in reportRow's order: period, then km and share for
    // business, private and commute, then all km.
    return QStringLiteral("%1: dienstlich %2 (%3), privat %4 (%5), Arbeitsweg %6 (%7), gesamt %8")
        .arg(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
}

} // namespace

QList<QStringList> reportRows(const YearUsage& usage)
{
    QList<QStringList> rows;
    for (int month = 1; month <= 12; ++month)
        rows.append(reportRow(monthName(month), usage.months[size_t(month - 1)]));
    rows.append(reportRow(QStringLiteral("Jahr"), usage.total()));
    return rows;
}

QStringList reportLines(const YearUsage& usage)
{
    QStringList lines;
    for (const QStringList& r : reportRows(usage))
        lines << reportSentence(r);
    return lines;
}

QString logbookSummaryLine(const YearUsage& usage, const LogbookFlagCounts& flags)
{
    const QString line = reportSentence(reportRow(QString::number(usage.year), usage.total()));
    if (flags.total() == 0)
        return line + QStringLiteral("; keine Hinweise");
    QStringList parts;
    // Kinds are named in this fixed order and only when their count is above zero, e.g. late 1 and
    // gaps 2 give "nachgetragen 1, Lücken 2" in the brackets.
    const std::pair<int, const char*> named[] = {
        {flags.late, "nachgetragen"},          {flags.gaps, "Lücken"},
        {flags.overlaps, "Überschneidungen"},  {flags.incomplete, "unvollständig"},
        {flags.completedLate, "spät ergänzt"}, {flags.fillUps, "Tankungen passen nicht"}};
    for (const auto& [count, name] : named)
        if (count > 0)
            parts << QStringLiteral("%1 %2").arg(QString::fromUtf8(name)).arg(count);
    return line + QStringLiteral("; Hinweise: %1 (%2)").arg(flags.total()).arg(parts.join(u", "));
}

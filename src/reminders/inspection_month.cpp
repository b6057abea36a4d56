/*
 * Parses the typed month with one pattern and returns that month's last day.
 */
#include "reminders/inspection_month.h"

#include <QRegularExpression>

std::optional<QDate> inspectionDueDate(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2})\s*[./]\s*(\d{4})\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int month = match.captured(1).toInt();
    const int year = match.captured(2).toInt();
    const QDate first(year, month, 1);
    // Month 0 or 13 fails here.
    if (!first.isValid())
        return std::nullopt;
    // For 2/2028: 1 Feb plus 28 days gives 29 Feb 2028.
    return first.addDays(first.daysInMonth() - 1);
}

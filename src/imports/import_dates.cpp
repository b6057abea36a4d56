/*
 * Reads dates from import cells and decides a file's day/month order. splitDate takes the part
 * before any time and cuts it into three digit groups, at the first ".", "/" or "-" and the next
 * occurrence of that same sign. readImportDate treats a four-digit first group as year-month-day.
 * Otherwise it places day and month by the given order and widens a two-digit year around a
 * reference year. detectDateOrder votes over a column's cells.
 */
#include "imports/import_dates.h"

namespace {

struct DateParts {
    QStringView first;
    QStringView second;
    QStringView third;
    QChar separator;
    bool ok = false;
};

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The date before any time: "2025-01-04 08:15" and "2025-01-04T08:15" give "2025-01-04".
QStringView datePart(QStringView text)
{
    text = text.trimmed();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isSpace() || text[i] == u'T')
            return text.first(i);
    return text;
}

DateParts splitDate(QStringView text)
{
    const QStringView date = datePart(text);
    qsizetype firstSep = -1;
    for (qsizetype i = 0; i < date.size() && firstSep < 0; ++i)
        if (date[i] == u'.' || date[i] == u'/' || date[i] == u'-')
            firstSep = i;
    // "20250104" has no separator and is not a date.
    if (firstSep < 0)
        return {};
    const QChar sep = date[firstSep];
    const qsizetype secondSep = date.indexOf(sep, firstSep + 1);
    // Mixed signs such as "2025-01/04" are rejected, because the second separator must repeat the
    // first.
    if (secondSep < 0)
        return {};
    DateParts parts{date.first(firstSep), date.sliced(firstSep + 1, secondSep - firstSep - 1),
                    date.sliced(secondSep + 1), sep};
    // "5.3.2024." (a trailing point) is still a date.
    if (sep == u'.' && parts.third.endsWith(u'.'))
        parts.third.chop(1);
    // Example: "05.03.24" passes. "2025.1.4.5" fails, since its third group "4.5" holds a point.
    parts.ok = allDigits(parts.first) && allDigits(parts.second) && allDigits(parts.third) &&
               parts.first.size() <= 4 && parts.second.size() <= 2 && parts.third.size() <= 4;
    return parts;
}

int yearOf(QStringView text, int referenceYear)
{
    const int year = text.toInt();
    // A four-digit year is used as written. One or three digits give 0, which readImportDate's
    // range check then rejects.
    if (text.size() == 4)
        return year;
    if (text.size() != 2)
        return 0;
    // The century window: 50 years back, 49 ahead of the reference year.
    int full = referenceYear - referenceYear % 100 + year;
    if (full > referenceYear + 49)
        full -= 100;
    else if (full < referenceYear - 50)
        full += 100;
    return full;
}

} // namespace

QDate readImportDate(QStringView text, DateOrder order, int referenceYear)
{
    const DateParts parts = splitDate(text);
    if (!parts.ok)
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    if (parts.first.size() == 4) {
        year = parts.first.toInt();
        month = parts.second.toInt();
        day = parts.third.toInt();
    } else {
        year = yearOf(parts.third, referenceYear);
        const bool dayFirst = order == DateOrder::DayMonthYear;
        day = (dayFirst ? parts.first : parts.second).toInt();
        month = (dayFirst ? parts.second : parts.first).toInt();
    }
    // A month of 13 or a 30 February passes this check but yields an invalid QDate, as does an
    // out-of-range year.
    if (year < 1900 || year > 9999)
        return {};
    return QDate(year, month, day);
}

DateOrder detectDateOrder(const QStringList& cells)
{
    int dayFirst = 0;
    int monthFirst = 0;
    bool slashes = false;
    bool seen = false;
    for (const QString& cell : cells) {
        const DateParts parts = splitDate(cell);
        if (!parts.ok || parts.first.size() == 4)
            continue;
        if (!seen) {
            seen = true;
            slashes = parts.separator == u'/';
        }
        const int a = parts.first.toInt();
        const int b = parts.second.toInt();
        // Only a cell whose groups are unambiguous votes. ISO cells and cells like "05.03.24" are
        // skipped.
        if (a > 12 && b <= 12)
            ++dayFirst;
        else if (b > 12 && a <= 12)
            ++monthFirst;
    }
    if (dayFirst != monthFirst)
        return dayFirst > monthFirst ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
    // A tie, including no votes at all, follows the first short date's sign. Example: "13/02/24"
    // and "02/13/24" tie, and the slash makes the order month-first.
    return slashes ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
}

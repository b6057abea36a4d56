/*
 * Reads and writes the number, date and km texts of the data files. Each try function returns
 * false or nothing on bad input and leaves its output unchanged. Each plain function throws
 * ConversionError with a message naming the text. Dates are read by hand as day.month, with an
 * optional year of one, two or four digits and an optional time, and short years are expanded
 * around the current year.
 */
#include "common/conversions.h"

#include <QLocale>
#include <optional>

QString integerErrorMessage(const QString& text)
{
    return QStringLiteral("''%1'' ist kein gültiger Integer-Wert").arg(text);
}

QString floatErrorMessage(const QString& text)
{
    return QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text);
}

QString dateErrorMessage(const QString& text)
{
    return QStringLiteral("''%1'' ist keine gültige Datums-/Zeitangabe").arg(text);
}

bool tryStrToInt(QStringView text, int& value)
{
    // Accepts only surrounding blanks, one optional sign and decimal digits; a lone sign, inner
    // blanks or separators fail.
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    bool negative = false;
    if (t[0] == u'+' || t[0] == u'-') {
        negative = t[0] == u'-';
        i = 1;
    }
    if (i >= t.size())
        return false;
    qint64 result = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < u'0' || c > u'9')
            return false;
        result = result * 10 + (c.unicode() - u'0');
        // The magnitude may reach int max + 1 so that "-2147483648" still fits. Stopping there
        // keeps the 64-bit sum from overflowing on long digit strings.
        if (result > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        result = -result;
    // "2147483648" gets through the loop but fails here because it is not negative.
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return false;
    value = int(result);
    return true;
}

int strToInt(const QString& text)
{
    int value = 0;
    if (!tryStrToInt(text, value))
        throw ConversionError(integerErrorMessage(text));
    return value;
}

bool tryStrToFloat(const QString& text, double& value)
{
    QLocale locale;
    // Uses the default locale's decimal separator; a group separator makes the text invalid.
    // Infinite and NaN values are refused below.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double strToFloat(const QString& text)
{
    double value = 0;
    if (!tryStrToFloat(text, value))
        throw ConversionError(floatErrorMessage(text));
    return value;
}

namespace {

int expandShortYear(int year, int currentYear)
{
    // Places the year in the window from currentYear − 50 to currentYear + 49. For example, with
    // 2024, "30" gives 2030, while "80" gives 2080 > 2073 and so becomes 1980.
    int full = currentYear - currentYear % 100 + year;
    if (full < currentYear - 50)
        full += 100;
    else if (full > currentYear + 49)
        full -= 100;
    return full;
}

// Reads the digits at `pos` (at most `maxDigits`) and moves past them; none
// when there is no digit.
std::optional<int> takeNumber(QStringView text, qsizetype& pos, int maxDigits,
                              int* digits = nullptr)
{
    int value = 0;
    int count = 0;
    while (pos < text.size() && count < maxDigits && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++count;
    }
    if (digits)
        *digits = count;
    return count > 0 ? std::optional<int>(value) : std::nullopt;
}

bool takeChar(QStringView text, qsizetype& pos, QChar c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

struct DateAndTime {
    QDate date;
    QTime time;
};

// Day and month, then a point and a year of one, two or four digits, a lone
// point or nothing; then an optional time after blanks. Both parts valid, or
// nothing. Read by hand and without a QDateTime, which would consult the time
// zone: the evaluation reads a date on every booking line.
std::optional<DateAndTime> parseDateAndTime(QStringView text, int currentYear)
{
    text = text.trimmed();
    qsizetype pos = 0;
    // At most two digits each: in "123.4" the day is 12, and the "3" where a point must follow
    // fails.
    const std::optional<int> day = takeNumber(text, pos, 2);
    if (!day || !takeChar(text, pos, u'.'))
        return std::nullopt;
    const std::optional<int> month = takeNumber(text, pos, 2);
    if (!month)
        return std::nullopt;
    int year = currentYear;
    if (takeChar(text, pos, u'.')) {
        int digits = 0;
        const std::optional<int> typed = takeNumber(text, pos, 4, &digits);
        // Three year digits are refused; four are taken as written, one or two are expanded, and
        // none (a lone trailing point) keeps the current year.
        if (digits == 3)
            return std::nullopt;
        if (digits == 4)
            year = *typed;
        else if (typed)
            year = expandShortYear(*typed, currentYear);
    }
    QTime time(0, 0);
    if (pos < text.size()) {
        const qsizetype blanks = pos;
        while (pos < text.size() && text[pos].isSpace())
            ++pos;
        // A time needs at least one blank before it. Without one, trailing text such as
        // "1.2.2024x" yields no hour and fails.
        const std::optional<int> hour = pos > blanks ? takeNumber(text, pos, 2) : std::nullopt;
        int minuteDigits = 0;
        if (!hour || !takeChar(text, pos, u':'))
            return std::nullopt;
        const std::optional<int> minute = takeNumber(text, pos, 2, &minuteDigits);
        // Minutes, and seconds when present, need exactly two digits, and nothing may follow them.
        if (minuteDigits != 2)
            return std::nullopt;
        int second = 0;
        if (takeChar(text, pos, u':')) {
            int secondDigits = 0;
            second = takeNumber(text, pos, 2, &secondDigits).value_or(0);
            if (secondDigits != 2)
                return std::nullopt;
        }
        if (pos != text.size())
            return std::nullopt;
        time = QTime(*hour, *minute, second);
    }
    const QDate date(year, *month, *day);
    // QDate and QTime reject impossible values such as 31.02. or 25:00.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateAndTime{date, time};
}

} // namespace

QDateTime strToDateTime(const QString& text, int currentYear)
{
    const auto parsed = parseDateAndTime(text, currentYear);
    if (!parsed)
        throw ConversionError(dateErrorMessage(text));
    return QDateTime(parsed->date, parsed->time);
}

QDate strToDate(const QString& text, int currentYear)
{
    const auto date = tryStrToDate(text, currentYear);
    if (!date)
        throw ConversionError(dateErrorMessage(text));
    return *date;
}

std::optional<QDate> tryStrToDate(QStringView text, int currentYear)
{
    const auto parsed = parseDateAndTime(text, currentYear);
    if (!parsed)
        return std::nullopt;
    return parsed->date;
}

// Keeps digits and commas and drops everything else; "12.345 km" becomes "12345". A kept comma, as
// in "12,5", makes the later integer conversion fail.
QString kmDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u',')
            digits += c;
    return digits;
}

int kmValue(const QString& text)
{
    // A blank km text counts as 0 km instead of an error.
    if (text.trimmed().isEmpty())
        return 0;
    return strToInt(kmDigits(text));
}

bool tryKmValue(const QString& text, int& value)
{
    if (text.trimmed().isEmpty()) {
        value = 0;
        return true;
    }
    return tryStrToInt(kmDigits(text), value);
}

QString formatDate(const QDate& date)
{
    // Always writes a four-digit year, which parseDateAndTime reads back as written.
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

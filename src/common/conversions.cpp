#include "common/conversions.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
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

bool tryStrToInt(const QString& text, int& value)
{
    const QString t = text.trimmed();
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
        if (result > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        result = -result;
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
    int full = currentYear - currentYear % 100 + year;
    if (full < currentYear - 50)
        full += 100;
    else if (full > currentYear + 49)
        full -= 100;
    return full;
}

struct DateAndTime {
    QDate date;
    QTime time;
};

// Both parts valid, or nothing. The date is read without a QDateTime, which
// would consult the time zone: thousands of booking dates are read at a time.
std::optional<DateAndTime> parseDateAndTime(const QString& text, int currentYear)
{
    // The form the program writes, "05.03.2024", read without the pattern.
    const auto digitsAt = [&text](std::initializer_list<int> positions) {
        return std::all_of(positions.begin(), positions.end(),
                           [&text](int i) { return text[i] >= u'0' && text[i] <= u'9'; });
    };
    if (text.size() == 10 && text[2] == u'.' && text[5] == u'.' &&
        digitsAt({0, 1, 3, 4, 6, 7, 8, 9})) {
        const QDate date(QStringView(text).sliced(6, 4).toInt(),
                         QStringView(text).sliced(3, 2).toInt(),
                         QStringView(text).sliced(0, 2).toInt());
        if (!date.isValid())
            return std::nullopt;
        return DateAndTime{date, QTime(0, 0)};
    }
    // Day and month, then a point and a year of one, two or four digits, a
    // lone point or nothing; then an optional time.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([0-9]{1,2})\.([0-9]{1,2})(?:\.([0-9]{4}|[0-9]{1,2})?)?)"
                       R"((?:\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?\s*$)"));
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString yearText = m.captured(3);
    int year = currentYear;
    if (yearText.size() == 4)
        year = yearText.toInt();
    else if (!yearText.isEmpty())
        year = expandShortYear(yearText.toInt(), currentYear);
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    QTime time(0, 0);
    if (m.hasCaptured(4))
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(),
                     m.hasCaptured(6) ? m.captured(6).toInt() : 0);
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

std::optional<QDate> tryStrToDate(const QString& text, int currentYear)
{
    const auto parsed = parseDateAndTime(text, currentYear);
    if (!parsed)
        return std::nullopt;
    return parsed->date;
}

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
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

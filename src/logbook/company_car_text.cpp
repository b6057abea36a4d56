#include "logbook/company_car_text.h"

#include "common/fixed_point.h"

#include <QLocale>

namespace {

// Groups the digits before the decimal separator (or the end) in threes.
QString withGroups(QString number)
{
    const QChar decimal = QLocale().decimalPoint().at(0);
    qsizetype end = number.indexOf(decimal);
    if (end < 0)
        end = number.size();
    const qsizetype start = number.startsWith(u'-') ? 1 : 0;
    for (qsizetype at = end - 3; at > start; at -= 3)
        number.insert(at, QLocale().groupSeparator());
    return number;
}

} // namespace

QString euroText(qint64 cents)
{
    return withGroups(formatCents(cents)) + QStringLiteral(" €");
}

QString groupedNumber(qint64 value)
{
    return withGroups(QString::number(value));
}

QString percentText(qint64 numerator, qint64 denominator)
{
    // Hundredths of a percent.
    const qint64 hundredths =
        denominator == 0 ? 0 : roundedQuotient(numerator * 10000, denominator);
    return formatFixedPoint(hundredths, 2, 2) + QStringLiteral(" %");
}

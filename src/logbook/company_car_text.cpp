/*
 * Turns cents, counts and ratios into the strings of the company-car comparison, each by
 * formatting a plain number first and then adding separators or a unit sign.
 */
#include "logbook/company_car_text.h"

#include "common/fixed_point.h"
#include "common/number_format.h"

QString euroText(qint64 cents)
{
    return withThousandsSeparators(formatCents(cents)) + QStringLiteral(" €");
}

QString groupedNumber(qint64 value)
{
    return withThousandsSeparators(QString::number(value));
}

QString percentText(qint64 numerator, qint64 denominator, int decimals)
{
    // The percentage in units of its last decimal.
    qint64 scale = 100;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // With decimals 2 the scale is 10000: 2345 of 10000 gives 23,450,000 ÷ 10000 = 2345 units of
    // 0.01 %, shown as 23.45 %.
    const qint64 units = denominator == 0 ? 0 : roundedQuotient(numerator * scale, denominator);
    return formatFixedPoint(units, decimals, decimals) + QStringLiteral(" %");
}

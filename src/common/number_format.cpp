/*
 * Rounds and formats doubles to a fixed number of decimals, working from their exact decimal
 * expansion. exactDigits writes out every digit of the value. roundDigits cuts those digits at the
 * wanted decimal and rounds on the cut-off digits as text. formatFixed and roundFixed then turn
 * the result into locale text or back into a double. withThousandsSeparators works on its own, on
 * text that is already formatted.
 */
#include "common/number_format.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Exact decimal digits of |value|: integer part and fraction part as strings.
// A binary fraction of n bits has exactly n decimal digits, so asking
// std::to_chars (exact, and always with a '.' whatever the C library's locale)
// for that many digits loses nothing.
struct Digits {
    QByteArray integer;
    QByteArray fraction;
};

Digits exactDigits(double value)
{
    int exponent = 0;
    std::frexp(value, &exponent);
    // A double with binary exponent e has at most 53 - e fraction bits, and so that many fraction
    // digits; the clamp keeps at least one and stops at the subnormal limit.
    const int fractionBits = std::clamp(53 - exponent, 1, 1074);
    // At most 309 integer digits, the point and the fraction digits.
    std::vector<char> buffer(size_t(fractionBits) + 320);
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::fixed, fractionBits + 1);
    const QByteArray text(buffer.data(), written.ptr - buffer.data());
    const int dot = text.indexOf('.');
    return {text.left(dot), text.mid(dot + 1)};
}

// Adds one unit to the last digit of a decimal digit string.
QByteArray incremented(QByteArray digits)
{
    int i = digits.size() - 1;
    while (i >= 0 && digits[i] == '9') {
        digits[i] = '0';
        --i;
    }
    if (i < 0)
        digits.prepend('1');
    else
        digits[i] = char(digits[i] + 1);
    return digits;
}

struct Rounded {
    bool negative;
    QByteArray integer;
    QByteArray fraction;
};

Rounded roundDigits(double value, int decimals, Rounding rounding)
{
    Digits d = exactDigits(value);
    if (d.fraction.size() <= decimals)
        d.fraction.append(QByteArray(decimals + 1 - d.fraction.size(), '0'));
    QByteArray kept = d.integer + d.fraction.left(decimals);
    const QByteArray rest = d.fraction.mid(decimals);
    bool up = false;
    if (!rest.isEmpty() && rest[0] >= '5') {
        // Only a rest of "5" followed by zeros is an exact tie. Under any other rounding, ties go
        // to the even last kept digit: 2.5 at 0 decimals stays 2 and 3.5 becomes 4.
        const bool exactHalf = rest[0] == '5' && rest.mid(1).count('0') == rest.size() - 1;
        if (!exactHalf || rounding == Rounding::HalfAwayFromZero)
            up = true;
        else
            up = (kept.back() - '0') % 2 == 1;
    }
    if (up)
        kept = incremented(kept);
    // Rounding up can add a leading digit, so the split is counted from the end: 9.99 at one
    // decimal keeps "99", which becomes "100", intLength 2, giving 10.0.
    const int intLength = kept.size() - decimals;
    Rounded r{value < 0, kept.left(intLength), kept.mid(intLength)};
    while (r.integer.size() > 1 && r.integer[0] == '0')
        r.integer.remove(0, 1);
    if (r.integer.isEmpty())
        r.integer = "0";
    // A value that rounds to zero loses its sign, so -0.004 at two decimals gives 0 and not -0.
    const bool zero = r.integer == "0" && r.fraction.count('0') == r.fraction.size();
    if (zero)
        r.negative = false;
    return r;
}

} // namespace

QString formatFixed(double value, int decimals, Rounding rounding)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const Rounded r = roundDigits(value, decimals, rounding);
    QString text = QString::fromLatin1(r.integer);
    if (decimals > 0)
        text += QLocale().decimalPoint() + QString::fromLatin1(r.fraction);
    return r.negative ? QLatin1Char('-') + text : text;
}

double roundFixed(double value, int decimals, Rounding rounding)
{
    if (!std::isfinite(value))
        return value;
    const Rounded r = roundDigits(value, decimals, rounding);
    const double magnitude = (r.integer + '.' + r.fraction).toDouble();
    return r.negative ? -magnitude : magnitude;
}

QString withThousandsSeparators(const QString& number)
{
    const qsizetype start = number.startsWith(u'-') ? 1 : 0;
    qsizetype end = start;
    while (end < number.size() && number[end].isDigit())
        ++end;
    QString grouped = number;
    const QString separator = QLocale().groupSeparator();
    // Separators go every three digits counted back from the end of the leading digit run, and
    // never before the first digit. With "." as the group separator, -1234567,5 becomes
    // -1.234.567,5.
    for (qsizetype at = end - 3; at > start; at -= 3)
        grouped.insert(at, separator);
    return grouped;
}

#include "common/fixed_point.h"

#include "common/conversions.h"

#include <QByteArray>
#include <QLocale>
#include <QVarLengthArray>
#include <charconv>
#include <cmath>

namespace {

// Digits that can matter: the integer part below kLargestFixedInteger, the
// decimals kept and the one that rounds them.
constexpr int kMaxIntegerDigits = 9;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// A decimal number taken apart: its significant digits (no leading zeros) and
// where the decimal point stands among them ("0,05" is "5" with -1 integer
// digits, "120" is "120" with 3).
struct DecimalDigits {
    bool negative = false;
    QVarLengthArray<char, 32> digits;
    qint64 integerDigits = 0;
};

// Reads the notation QLocale::toDouble accepts: [sign] digits [mark [digits]]
// or [sign] mark digits, then an optional exponent [eE][sign]digits.
std::optional<DecimalDigits> splitDecimal(QStringView text, QChar mark)
{
    text = text.trimmed();
    DecimalDigits number;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        number.negative = text[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    bool afterMark = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (number.digits.isEmpty() && c == u'0') {
                if (afterMark)
                    --number.integerDigits;
                continue;
            }
            number.digits.append(char(c.unicode()));
            if (!afterMark)
                ++number.integerDigits;
        } else if (c == mark && !afterMark) {
            afterMark = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        if (i == text.size())
            return std::nullopt;
        qint64 exponent = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            exponent = std::min<qint64>(exponent * 10 + (text[i].unicode() - u'0'), 1'000'000);
        number.integerDigits += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size())
        return std::nullopt;
    return number;
}

} // namespace

QChar localeDecimalMark()
{
    return QLocale().decimalPoint().front();
}

std::optional<qint64> tryParseFixed(QStringView text, int decimals, QChar mark)
{
    const std::optional<DecimalDigits> number = splitDecimal(text, mark);
    if (!number)
        return std::nullopt;
    if (number->digits.isEmpty())
        return 0;
    if (number->integerDigits > kMaxIntegerDigits)
        return std::nullopt;
    // The digits that make the whole number of 10^-decimals, then the one that rounds it.
    const qint64 kept = number->integerDigits + decimals;
    qint64 value = 0;
    for (qint64 i = 0; i < kept; ++i)
        value = value * 10 + (i < number->digits.size() ? number->digits[i] - '0' : 0);
    if (kept >= 0 && kept < number->digits.size() && number->digits[kept] >= '5')
        ++value;
    if (value >= kLargestFixedInteger * powerOfTen(decimals))
        return std::nullopt;
    return number->negative ? -value : value;
}

qint64 parseFixed(const QString& text, int decimals)
{
    const std::optional<qint64> value = tryParseFixed(text, decimals);
    if (!value)
        throw ConversionError(floatErrorMessage(text));
    return *value;
}

qint64 heldSum(qint64 amount, int decimals)
{
    const qint64 unit = powerOfTen(decimals);
    const qint64 exactBelow = 131072 * unit;
    if (amount > -exactBelow && amount < exactBelow)
        return amount;
    const float held = float(double(amount) / double(unit));
    // A float's 24 bits times a power of ten up to 10^6 are exact in a double.
    return std::llround(double(held) * double(unit));
}

namespace {

// The 32-bit float of a value in 10^-decimals, rounded half away from zero.
std::optional<qint64> heldFloat(double value, int decimals)
{
    const float held = float(value);
    if (!std::isfinite(held) || std::fabs(held) >= double(kLargestFixedInteger))
        return std::nullopt;
    // The product is exact for decimals up to 6: 24 bits times at most 20.
    return std::llround(double(held) * double(powerOfTen(decimals)));
}

} // namespace

std::optional<qint64> tryParseAmount(QStringView text, int decimals, QChar mark)
{
    const std::optional<DecimalDigits> number = splitDecimal(text, mark);
    if (!number || number->integerDigits > kMaxIntegerDigits)
        return std::nullopt;
    if (number->digits.isEmpty())
        return 0;
    // The nearest double, as the strict decimal conversion reads the text.
    // Built and read without the C library's locale: Qt's number text and
    // from_chars are the same in every locale.
    const QByteArray plain = QByteArray(number->digits.constData(), number->digits.size()) + 'e' +
                             QByteArray::number(number->integerDigits - number->digits.size());
    double value = 0;
    std::from_chars(plain.constData(), plain.constData() + plain.size(), value);
    return heldFloat(number->negative ? -value : value, decimals);
}

std::optional<qint64> centsOfEuros(double euros)
{
    return heldFloat(euros, kCentDigits);
}

qint64 roundedQuotient(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    const qint64 remainder = numerator % denominator;
    // |remainder| < |denominator|, so doubling it cannot overflow for our ranges.
    if (2 * (remainder < 0 ? -remainder : remainder) >=
        (denominator < 0 ? -denominator : denominator))
        return quotient + ((numerator < 0) != (denominator < 0) ? -1 : 1);
    return quotient;
}

QString formatFixedPoint(qint64 value, int valueDecimals, int shownDecimals)
{
    const qint64 shown = roundedQuotient(value, powerOfTen(valueDecimals - shownDecimals));
    const quint64 magnitude = shown < 0 ? quint64(0) - quint64(shown) : quint64(shown);
    QString digits = QString::number(magnitude);
    if (digits.size() <= shownDecimals)
        digits.prepend(QString(shownDecimals + 1 - digits.size(), u'0'));
    if (shownDecimals > 0)
        digits.insert(digits.size() - shownDecimals, QLocale().decimalPoint());
    return shown < 0 ? u'-' + digits : digits;
}

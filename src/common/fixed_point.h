#pragma once
// Money, litres and emissions as whole numbers of their smallest unit: cents,
// millilitres, milligrams. Litres and emissions are read exactly, amounts as
// the booking files have always held them (see tryParseAmount); sums of whole
// numbers are exact, and the patterns "0.00" and "0.0" round the exact value
// half away from zero, so a long column of amounts adds up to the cent.

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// Digits after the decimal point of each unit: cents of a euro, millilitres of
// a litre, milligrams of a gram.
inline constexpr int kCentDigits = 2;
inline constexpr int kMillilitreDigits = 3;
inline constexpr int kMilligramDigits = 3;

// Numbers from this magnitude on are slips, not amounts or volumes; refusing
// them keeps every sum of a year's bookings within 64 bits.
inline constexpr qint64 kLargestFixedInteger = 1'000'000'000;

// The locale's decimal separator. Readers of many numbers ask once and hand
// it to the readers below.
QChar localeDecimalMark();

// A decimal text in the locale's notation, as the strict decimal conversion
// reads it (optional sign, decimal separator, exponent, surrounding blanks, no
// group separators), as a whole number of 10^-decimals: "12,345" with two
// decimals is 1235. Digits beyond are rounded half away from zero. Nothing
// when the text is no number or its magnitude reaches kLargestFixedInteger.
std::optional<qint64> tryParseFixed(QStringView text, int decimals,
                                    QChar mark = localeDecimalMark());
// The same; throws ConversionError with the decimal message when it fails.
qint64 parseFixed(const QString& text, int decimals);

// Booking files have always held amounts as 32-bit floats: an amount is the
// float nearest to its text, and the file stores that float rounded to cents
// ("2,675" is stored as 2,67, 131 072,01 as 131 072,02).

// An amount text as a 32-bit float holds it, in 10^-decimals euros rounded
// half away from zero. Nothing when the text is no number or its magnitude
// reaches kLargestFixedInteger.
std::optional<qint64> tryParseAmount(QStringView text, int decimals,
                                     QChar mark = localeDecimalMark());
// The same in cents: the amount as the booking file stores it.
inline std::optional<qint64> tryParseCents(QStringView text)
{
    return tryParseAmount(text, kCentDigits);
}

// A sum of amounts (10^-decimals euros) as a 32-bit float sum would hold it:
// exact below 131 072 €, where a float keeps every cent; from there on the
// nearest float, so that sums of such amounts keep the cents they always had.
qint64 heldSum(qint64 amount, int decimals);

// A computed amount in euros (a unit price times a quantity) in cents as the
// booking file will hold it: the 32-bit float of the amount, rounded half away
// from zero. Nothing when it is not finite or reaches kLargestFixedInteger.
std::optional<qint64> centsOfEuros(double euros);

// numerator ÷ denominator rounded half away from zero; denominator non-zero.
qint64 roundedQuotient(qint64 numerator, qint64 denominator);

// A whole number of 10^-valueDecimals shown with `shownDecimals` decimals
// (at most valueDecimals), rounded half away from zero, the locale's decimal
// separator, no group separators, never "-0,00".
QString formatFixedPoint(qint64 value, int valueDecimals, int shownDecimals);

// "0.00" for cents.
inline QString formatCents(qint64 cents)
{
    return formatFixedPoint(cents, kCentDigits, 2);
}
// "0.0" for millilitres.
inline QString formatLitres(qint64 millilitres)
{
    return formatFixedPoint(millilitres, kMillilitreDigits, 1);
}

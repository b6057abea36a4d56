#pragma once
// Money, litres and emissions as whole numbers of their smallest unit: cents,
// millilitres, milligrams. Decimal texts are read exactly, sums are exact, and
// the patterns "0.00" and "0.0" round the exact value half away from zero, so
// a long column of amounts adds up to the cent.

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

// A decimal text in the locale's notation, as the strict decimal conversion
// reads it (optional sign, decimal separator, exponent, surrounding blanks, no
// group separators), as a whole number of 10^-decimals: "12,345" with two
// decimals is 1235. Digits beyond are rounded half away from zero. Nothing
// when the text is no number or its magnitude reaches kLargestFixedInteger.
std::optional<qint64> tryParseFixed(QStringView text, int decimals);
// The same; throws ConversionError with the decimal message when it fails.
qint64 parseFixed(const QString& text, int decimals);

// Booking files have always held amounts as 32-bit floats. Below 131 072 €
// such a float keeps every cent; from there on it cannot, and the amount is
// that of the float nearest to it (131 072,01 € is held as 131 072,015625 €,
// stored as 131 072,02 €), so that files written before and after agree.
// `amount` is a whole number of 10^-decimals euros, and so is the result.
qint64 heldAmount(qint64 amount, int decimals);

// An amount text as the booking file holds it, in 10^-decimals euros:
// tryParseFixed, then heldAmount.
std::optional<qint64> tryParseAmount(QStringView text, int decimals);
// The same in cents.
inline std::optional<qint64> tryParseCents(QStringView text)
{
    return tryParseAmount(text, kCentDigits);
}

// A computed amount in euros (a unit price times a quantity) in cents as the
// booking file will hold it: the 32-bit float of the amount, rounded half away
// from zero. Nothing when it is not finite or reaches kLargestFixedInteger.
std::optional<qint64> centsOfEuros(double euros);
// A computed volume in litres, in millilitres, rounded half away from zero.
std::optional<qint64> millilitresOf(double litres);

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

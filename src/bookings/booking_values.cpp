#include "bookings/booking_values.h"

#include "bookings/booking_file.h"
#include "common/fixed_point.h"

#include <QLocale>

namespace {

// The amount and litres fields are read after dropping what a user may have
// typed or pasted for readability.
QString preparedNumber(const QString& text)
{
    QString prepared = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
    prepared.remove(QLocale().groupSeparator());
    prepared.remove(QStringLiteral("\r\n"));
    return prepared;
}

} // namespace

std::optional<QString> checkedAmount(const QString& text)
{
    const std::optional<qint64> cents = tryParseCents(preparedNumber(text));
    if (!cents)
        return std::nullopt;
    return formatCents(*cents);
}

std::optional<QString> checkedLitres(const QString& category, const QString& text)
{
    if (!keepsLitres(category.trimmed()))
        return QString();
    // Read straight to tenths, so that the litres are rounded once.
    const std::optional<qint64> tenths = tryParseFixed(preparedNumber(text), 1);
    if (!tenths)
        return std::nullopt;
    return formatFixedPoint(*tenths, 1, 1);
}

std::optional<QString> litrePrice(const QString& amount, const QString& litres)
{
    const std::optional<qint64> cents = tryParseCents(amount);
    if (!cents)
        return std::nullopt;
    if (litres.isEmpty() || litres == QStringLiteral("0") || litres == formatFixedPoint(0, 1, 1))
        return QString();
    const std::optional<qint64> millilitres = tryParseFixed(litres, kMillilitreDigits);
    if (!millilitres || *millilitres == 0)
        return std::nullopt;
    // Cents per litre are cents per 1000 millilitres.
    return formatCents(roundedQuotient(*cents * 1000, *millilitres));
}

bool isLargeMileageJump(int km, int mileage)
{
    return qint64(km) - qint64(mileage) > 1000;
}

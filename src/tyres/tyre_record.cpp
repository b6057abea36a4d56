/*
 * Converts a vehicle's tyres to and from the lines of its file, names the positions and the file,
 * and works out a tyre's mileage.
 */
#include "tyres/tyre_record.h"

#include "common/conversions.h"
#include "common/safe_names.h"

QString tyrePositionName(int position)
{
    static const std::array<QString, kTyresPerSet> names{
        QStringLiteral("Links vorn"), QStringLiteral("Rechts vorn"), QStringLiteral("Links hinten"),
        QStringLiteral("Rechts hinten")};
    // std::array::at throws std::out_of_range for a position outside 0 to 3.
    return names.at(size_t(position));
}

QString tyreFileName(const QString& vehicleNumber)
{
    if (!isSafeFileNamePart(vehicleNumber))
        return QString();
    return QStringLiteral("Reifen") + vehicleNumber + QStringLiteral(".csv");
}

QStringList formatTyreLines(const TyreRecord& record)
{
    QStringList lines;
    for (const TyreSet& set : record.sets) {
        for (const Tyre& tyre : set) {
            QStringList fields;
            // Fields are not quoted, so a ";" inside one would split it on reading; the panel's
            // boxes refuse that character.
            for (const QString& field : tyre)
                fields << field.trimmed();
            lines << fields.join(u';');
        }
    }
    return lines;
}

TyreRecord parseTyreLines(const QStringList& lines)
{
    TyreRecord record;
    for (int line = 0; line < kTyreSetCount * kTyresPerSet && line < lines.size(); ++line) {
        const QStringList fields = lines.at(line).split(u';');
        // Line index 5 gives set 5/4 = 1, the winter set, and tyre 5%4 = 1, the second tyre.
        Tyre& tyre = record.sets[size_t(line / kTyresPerSet)][size_t(line % kTyresPerSet)];
        for (int f = 0; f < kTyreFieldCount && f < fields.size(); ++f)
            tyre[size_t(f)] = fields.at(f);
    }
    return record;
}

std::optional<qint64> tyreMileage(const QString& purchaseKm, const QString& currentKm)
{
    if (purchaseKm.trimmed().isEmpty() || currentKm.trimmed().isEmpty())
        return std::nullopt;
    const qint64 current = strToInt(currentKm);
    // The order is not checked: purchase 1500 and current 1200 give -300.
    return current - strToInt(purchaseKm);
}

/*
 * Builds lines of the vehicle file for tests by filling a list of field texts, setting the plate,
 * the number and any given fields, and joining them with semicolons. vehicleLine starts from a
 * fixed list of 19 filled texts, bareVehicleLine from kVehicleFieldCount empty ones, and both go
 * through joined. vehicleFile ends every line with CR LF and hands the text to ansi.
 */
#include "vehicle_lines.h"

#include "test_env.h"

namespace {

// Field N sits at index N - 1. The changes are applied after the plate and number, so a change
// naming Kennzeichen or KfzNr wins over them.
QString joined(QStringList fields, const QString& plate, int number,
               const VehicleFieldTexts& changes)
{
    fields[Kennzeichen - 1] = plate;
    fields[KfzNr - 1] = QString::number(number);
    for (const auto& [field, text] : changes)
        fields[field - 1] = text;
    return fields.join(u';');
}

} // namespace

QString vehicleLine(const QString& plate, int number, const VehicleFieldTexts& changes)
{
    // The 19 texts sit in field order, the first at index 0, so any field a caller names must be
    // 19 or below.
    const QStringList golf{QString(),
                           QStringLiteral("03"),
                           QStringLiteral("0603"),
                           QStringLiteral("VW"),
                           QStringLiteral("Euro 5"),
                           QStringLiteral("05/2027"),
                           QStringLiteral("Grün"),
                           QStringLiteral("1000"),
                           QStringLiteral("9000"),
                           QString(),
                           QStringLiteral("AYM"),
                           QStringLiteral("1000"),
                           QStringLiteral("Golf"),
                           QStringLiteral("2012"),
                           QStringLiteral("119"),
                           QStringLiteral("77"),
                           QStringLiteral("105"),
                           QStringLiteral("Diesel"),
                           QStringLiteral("1598")};
    return joined(golf, plate, number, changes);
}

QString bareVehicleLine(const QString& plate, int number, const VehicleFieldTexts& fields)
{
    // Fields left unset join as empty texts, so three fields with only the first set would give
    // "X;;".
    return joined(QStringList(kVehicleFieldCount), plate, number, fields);
}

VehicleFieldTexts savedKm()
{
    // The start km equals the current km, as saving sets it.
    return {{AktuellerKm, QStringLiteral("1000")},
            {WartungKm, QStringLiteral("2000")},
            {StartKm, QStringLiteral("1000")}};
}

QByteArray vehicleFile(const QStringList& lines)
{
    QString text;
    // The last line ends with CR LF too: {"a", "b"} gives "a\r\nb\r\n".
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return ansi(text);
}

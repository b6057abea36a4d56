/*
 * Converts between a ";"-separated vehicle line and a VehicleRecord, and applies the start km rule
 * before a vehicle is saved.
 */
#include "store/vehicle_record.h"

#include "common/conversions.h"

VehicleRecord parseVehicleLine(const QString& line)
{
    VehicleRecord record;
    // An empty line returns all fields empty, KfzNr included, because it returns before the
    // default below.
    if (line.isEmpty())
        return record;
    const QStringList parts = line.split(u';');
    // "A;B" fills only Kennzeichen and ErstzulMonat; the fields after 19 are ignored.
    for (int i = 0; i < kVehicleFieldCount && i < parts.size(); ++i)
        record.fields[size_t(i)] = parts[i];
    if (record[KfzNr].isEmpty())
        record[KfzNr] = QStringLiteral("1");
    return record;
}

QString formatVehicleLine(const VehicleRecord& record)
{
    QStringList parts;
    for (const QString& field : record.fields)
        parts << field.trimmed();
    return parts.join(u';');
}

void applyStartKmRule(VehicleRecord& record)
{
    // The start km is read before it is reformatted; kmValue throws for a text that is no number.
    const int start = kmValue(record[StartKm]);
    if (!record[StartKm].trimmed().isEmpty())
        record[StartKm] = kmDigits(record[StartKm]);
    const int current = kmValue(record[AktuellerKm]);
    if (record[AktuellerKm].trimmed().isEmpty())
        record[AktuellerKm] = QStringLiteral("0");
    // A blank start reads 0 and takes the current km; start 15000 with current 12000 becomes
    // 12000, while start 8000 with current 12000 stays.
    if (start == 0 || start > current)
        record[StartKm] = record[AktuellerKm];
}

/*
 * Finds the booking files of one year in a data folder and attaches to each the CO2 value and fuel
 * that the vehicle file holds for its vehicle. fleetSources reads the vehicle file once per field
 * through fieldByVehicleNumber, then lists the folder and keeps the names bookingFileVehicleNumber
 * accepts. Each call rereads both.
 */
#include "evaluation/fleet_files.h"

#include "common/text_file.h"
#include "store/vehicle_record.h"

#include <QDir>

std::optional<QString> bookingFileVehicleNumber(const QString& fileName, const QString& year)
{
    const QString prefix = QStringLiteral("Buch") + year + QStringLiteral("Kfz");
    const QString suffix = QStringLiteral(".csv");
    // The length check rejects names shorter than prefix plus suffix, so mid() never gets a
    // negative length; "buch2023kfz12.CSV" with year "2023" gives "12", and "Buch2023Kfz.csv"
    // gives an empty number.
    if (fileName.size() < prefix.size() + suffix.size() ||
        !fileName.startsWith(prefix, Qt::CaseInsensitive) ||
        !fileName.endsWith(suffix, Qt::CaseInsensitive))
        return std::nullopt;
    return fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size());
}

QHash<QString, QString> fieldByVehicleNumber(const QString& vehicleFilePath, VehicleField field)
{
    QHash<QString, QString> values;
    TextFile file;
    if (!readTextFile(vehicleFilePath, file))
        return values;
    for (const QString& line : std::as_const(file.lines)) {
        if (line.trimmed().isEmpty())
            continue;
        const VehicleRecord vehicle = parseVehicleLine(line);
        const QString number = vehicle[KfzNr].trimmed();
        // Keys are trimmed, so " 12" and "12" share one entry; a later line with the same number
        // is ignored.
        if (!values.contains(number))
            values.insert(number, vehicle[field]);
    }
    return values;
}

QHash<QString, QString> co2ByVehicleNumber(const QString& vehicleFilePath)
{
    return fieldByVehicleNumber(vehicleFilePath, CO2Emission);
}

QList<PassSource> fleetSources(const QString& dataDir, const QString& year)
{
    const QString vehicleFile = dataDir + QStringLiteral("Kfz.csv");
    const QHash<QString, QString> co2 = co2ByVehicleNumber(vehicleFile);
    const QHash<QString, QString> fuel = fieldByVehicleNumber(vehicleFile, Kraftstoff);
    const QStringList names =
        QDir(dataDir).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    QList<PassSource> sources;
    for (const QString& name : names) {
        const std::optional<QString> number = bookingFileVehicleNumber(name, year);
        if (!number)
            continue;
        // Only the lookup uses the trimmed number; the source keeps the number exactly as cut from
        // the file name.
        const QString trimmed = number->trimmed();
        sources.append(
            PassSource{dataDir + name, co2.value(trimmed), *number, fuel.value(trimmed)});
    }
    return sources;
}

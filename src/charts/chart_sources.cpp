/*
 * Reads what the chart windows pick from and evaluate out of the data folder: the vehicles of
 * Kfz.csv, the four-digit years that have booking files, and one ChartSource per booking file of a
 * selection. vehicleChoices feeds plateOf and fuelOf, which chartSources uses to name each source
 * and give it its fuel. energyUnits and passSources then reduce the sources to the energy units to
 * offer and to the bare files for the evaluation. A selection's vehicle number and year pass
 * isSafeFileNamePart before they are used to find files.
 */
#include "charts/chart_sources.h"

#include "bookings/booking_file.h"
#include "bookings/booking_years.h"
#include "common/safe_names.h"
#include "evaluation/fleet_files.h"
#include "store/vehicle_record.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

QList<VehicleChoice> vehicleChoices(const QString& dataDir)
{
    QList<VehicleChoice> vehicles;
    TextFile file;
    // When readTextFile fails, the result is an empty list, not an error.
    if (!readTextFile(dataDir + QStringLiteral("Kfz.csv"), file))
        return vehicles;
    // Vehicle numbers are trimmed before the check, so " 7" and "7" count as one. A later line
    // with a number already seen is skipped, so the first line's plate and fuel are kept.
    QSet<QString> seen;
    for (const QString& line : std::as_const(file.lines)) {
        if (line.trimmed().isEmpty())
            continue;
        const VehicleRecord vehicle = parseVehicleLine(line);
        const QString number = vehicle[KfzNr].trimmed();
        if (seen.contains(number))
            continue;
        seen.insert(number);
        vehicles.append({number, vehicle[Kennzeichen].trimmed(), vehicle[Kraftstoff]});
    }
    return vehicles;
}

QString plateOf(const QList<VehicleChoice>& vehicles, const QString& vehicleNumber)
{
    // An entry with the number but an empty plate does not end the search; a later entry with a
    // plate can still match.
    for (const VehicleChoice& vehicle : vehicles)
        if (vehicle.vehicleNumber == vehicleNumber && !vehicle.plate.isEmpty())
            return vehicle.plate;
    // For example, the unknown number "12" gives "Kfz 12".
    return QStringLiteral("Kfz ") + vehicleNumber;
}

QString fuelOf(const QList<VehicleChoice>& vehicles, const QString& vehicleNumber)
{
    // Unlike plateOf, the first entry with the number is returned even when its fuel is empty.
    for (const VehicleChoice& vehicle : vehicles)
        if (vehicle.vehicleNumber == vehicleNumber)
            return vehicle.fuel;
    return {};
}

QList<EnergyUnit> energyUnits(const QList<ChartSource>& sources)
{
    QList<EnergyUnit> units;
    // Units are kept in the order they are first reached across the sources and their energies. A
    // unit reached again by another energy or vehicle is not added a second time.
    for (const ChartSource& source : sources)
        for (const EnergyKind kind : vehicleEnergies(source.fuel))
            if (!units.contains(unitOf(kind)))
                units.append(unitOf(kind));
    return units;
}

QStringList bookingYears(const QString& dataDir, const QString& vehicleNumber)
{
    // The fleet's mask "buch*kfz*.csv" finds every vehicle's files.
    const QString number = vehicleNumber.isEmpty() ? QStringLiteral("*") : vehicleNumber;
    // Only a given number is checked; the empty fleet number has already become the wildcard.
    if (!vehicleNumber.isEmpty() && !isSafeFileNamePart(vehicleNumber))
        return {};
    QStringList years;
    // The files of several vehicles can name one year. The check keeps each year once and drops
    // any text that is not four digits.
    for (const QString& year : findBookingYears(dataDir, bookingYearMask(number)))
        if (isFourDigitYear(year) && !years.contains(year))
            years.append(year);
    // Four-digit texts sort like their numbers, so "2023" comes before "2024".
    years.sort();
    return years;
}

QString presetYear(const QStringList& years, int currentYear)
{
    // For example, with years "2022" and "2023", 2025 gives "2023" and 2022 gives "2022".
    const QString current = QString::number(currentYear);
    if (years.contains(current))
        return current;
    return years.isEmpty() ? QString() : years.last();
}

QList<ChartSource> chartSources(const QString& dataDir, const ChartSelection& selection,
                                const QList<VehicleChoice>& vehicles)
{
    // The year is checked before either branch, because both use it to find files.
    if (!isSafeFileNamePart(selection.year))
        return {};
    if (!selection.isFleet()) {
        if (!isSafeFileNamePart(selection.vehicleNumber))
            return {};
        // The plate comes from the selection, not from the vehicle list. The second PassSource
        // field stays empty.
        return {{{existingBookingFile(dataDir, selection.year, selection.vehicleNumber), QString()},
                 selection.vehicleNumber,
                 selection.plate,
                 fuelOf(vehicles, selection.vehicleNumber),
                 dataDir}};
    }
    QList<ChartSource> sources;
    for (const PassSource& fleetFile : fleetSources(dataDir, selection.year)) {
        // The number is read from the file name. A name it cannot be read from gives an empty
        // number, and plateOf then makes "Kfz ".
        const QString number =
            bookingFileVehicleNumber(QFileInfo(fleetFile.bookingFile).fileName(), selection.year)
                .value_or(QString())
                .trimmed();
        QString plate = plateOf(vehicles, number);
        // Two vehicles with one plate still need two names in the charts.
        if (std::any_of(sources.begin(), sources.end(),
                        [&plate](const ChartSource& other) { return other.plate == plate; }))
            plate += QStringLiteral(" (Kfz ") + number + u')';
        sources.append(
            {{fleetFile.bookingFile, QString()}, number, plate, fuelOf(vehicles, number), dataDir});
    }
    return sources;
}

QList<PassSource> passSources(const QList<ChartSource>& sources)
{
    // The order of the sources is kept, so pass i belongs to source i.
    QList<PassSource> passes;
    passes.reserve(sources.size());
    for (const ChartSource& source : sources)
        passes.append(source.pass);
    return passes;
}

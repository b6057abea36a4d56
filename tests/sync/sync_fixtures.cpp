/*
 * Writes Fuelio sync files as CSV text for tests and sets up Linked. Linked is a test data folder
 * holding vehicle 1 with plate kPlate and a Fuelio folder for the sync file, optionally with a
 * sync link from vehicle 1 to that file. writeSource replaces the sync file, and bookingLines
 * reads back the vehicle's stored bookings across all years.
 */
#include "sync_fixtures.h"

#include "imports/stored_bookings.h"
#include "sync/sync_links.h"
#include "vehicle_lines.h"

#include <QDate>
#include <QDir>

QByteArray fuelioSyncFile(const QString& plate, const QList<FuelioEntry>& entries)
{
    QString text = QStringLiteral("\"## Vehicle\"\n\"Name\",\"DistUnit\",\"FuelUnit\",\"Plate\"\n"
                                  "\"Golf\",\"0\",\"0\",\"%1\"\n\"## Log\"\n"
                                  "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\","
                                  "\"Price (optional)\",\"FuelType\",\"UniqueId\"\n")
                       .arg(plate);
    // The args fill %1 to %5 in order, with the two-string arg taking %3 and %4. So {1,
    // "2025-01-01", 61000, "60.50"} gives "2025-01-01
    // 08:15","61000.0","40.00","1","60.50","110","1".
    for (const FuelioEntry& entry : entries)
        text += QStringLiteral("\"%1 08:15\",\"%2.0\",\"%3\",\"1\",\"%4\",\"110\",\"%5\"\n")
                    .arg(entry.date)
                    .arg(entry.km)
                    .arg(entry.litres, entry.price)
                    .arg(entry.id);
    // Unlike vehicleFile, the sync file is written as UTF-8.
    return text.toUtf8();
}

QList<FuelioEntry> fuelioEntries(int count)
{
    QList<FuelioEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({i + 1, QDate(2025, 1, 1).addDays(i).toString(Qt::ISODate), 61000 + 500 * i,
                        QStringLiteral("%1.50").arg(60 + i % 20)});
    return entries;
}

Linked::Linked(bool link)
{
    env.writeData("Kfz.csv", vehicleFile({vehicleLine(kPlate, 1)}));
    QDir(env.root.path()).mkdir("Fuelio");
    syncFile = env.root.filePath("Fuelio/vehicle-1-sync.csv");
    // A failing QVERIFY or QCOMPARE returns from the constructor early and records the failure in
    // the test that is running, so the vehicles are then left unloaded.
    if (link)
        QVERIFY(writeSyncLinks(env.context.paths.dataDir, {fuelioLink("1", syncFile)}));
    // load returns an empty string when it succeeds.
    QCOMPARE(vehicles.load(), QString());
}

void Linked::writeSource(const QList<FuelioEntry>& entries) const
{
    writeFileBytes(syncFile, fuelioSyncFile(kPlate, entries));
}

QStringList Linked::bookingLines() const
{
    QStringList lines;
    const StoredBookings stored = loadStoredBookings(env.context.paths.dataDir, "1");
    for (const BookingYearFile& year : stored.years)
        for (const QString& line : year.file.lines)
            if (!line.trimmed().isEmpty())
                lines.append(line);
    return lines;
}

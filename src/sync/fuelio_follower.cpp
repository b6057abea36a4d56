/*
 * Keeps vehicles in step with the Fuelio files linked to them. It watches each linked file and its
 * folder, waits for a quiet spell after the last change, and then runs a round over every Fuelio
 * link. A round finds the vehicle among the model's held lines, reads and decodes the file, and
 * lets runSyncRound update that vehicle's sync records. It then raises the vehicle's km to the
 * highest reading and publishes the pending changes through changesFound. The sync state is read
 * afresh each round and written once, only when some record changed; ignore and takeOver settle
 * single changes by the same read-modify-write. A fault is reported once per vehicle until its
 * message differs or a round succeeds.
 */
#include "sync/fuelio_follower.h"

#include "common/clock.h"
#include "common/conversions.h"
#include "imports/fuelio_reader.h"
#include "imports/import_file.h"
#include "imports/import_text.h"
#include "store/vehicle_model.h"
#include "sync/sync_take_over.h"

#include <QDir>
#include <QFileInfo>

ImportReading readFuelioSyncFile(const QString& path, int referenceYear)
{
    ImportReading reading;
    // A missing file becomes the reading's error instead of being handed to the loader.
    if (!QFileInfo::exists(path)) {
        reading.error = QStringLiteral("Die Fuelio-Datei „%1“ ist nicht mehr da.")
                            .arg(QDir::toNativeSeparators(path));
        return reading;
    }
    const ImportBytes bytes = loadImportFile(path);
    if (!bytes.error.isEmpty()) {
        reading.error = bytes.error;
        return reading;
    }
    // readFuelio gets the decoded text and the reference year passed in, which is the target's
    // current year.
    return readFuelio(decodeImportText(bytes.bytes).text, referenceYear);
}

FuelioFollower::FuelioFollower(VehicleModel& vehicles, const Clock& clock, QObject* parent)
    : QObject(parent), m_vehicles(vehicles), m_clock(clock)
{
    // The timer is single-shot and restarted on every change, so a round runs kQuietMs after the
    // last change.
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &FuelioFollower::roundNow);
    // Every change starts the wait afresh: a file written in pieces is read once, whole.
    const auto changed = [this] {
        m_quiet.start();
        watch(); // a file renamed over the old one is a new file to watch
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

void FuelioFollower::start()
{
    // The links are read only here; watch and every later round use this list.
    m_links = readSyncLinks(m_vehicles.dataDir());
    watch();
    // The first round runs at once rather than after the quiet interval.
    roundNow();
}

void FuelioFollower::watch()
{
    QStringList paths;
    for (const SyncLink& link : m_links) {
        if (link.source != SyncSource::Fuelio)
            continue;
        // The folder is watched even while the file is missing, so its appearance is reported
        // through directoryChanged.
        paths.append(QFileInfo(link.fuelioPath).absolutePath());
        if (QFileInfo::exists(link.fuelioPath))
            paths.append(link.fuelioPath);
    }
    // A link undone is no longer watched.
    for (const QString& path : m_watcher.files() + m_watcher.directories()) {
        if (!paths.contains(path))
            m_watcher.removePath(path);
    }
    // The watched list is taken again after the removals, and only paths not yet watched are
    // added.
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    for (const QString& path : paths) {
        if (!watched.contains(path))
            m_watcher.addPath(path);
    }
}

void FuelioFollower::roundNow()
{
    // All links share this one state and at most one write per round.
    SyncState state = readSyncState(m_vehicles.dataDir());
    bool stateChanged = false;
    for (const SyncLink& link : m_links) {
        if (link.source == SyncSource::Fuelio)
            round(link, state, stateChanged);
    }
    if (!stateChanged)
        return;
    QString error;
    if (!writeSyncState(m_vehicles.dataDir(), state, &error))
        fault(QString(), QStringLiteral("Der Stand der Verknüpfungen kann nicht gespeichert "
                                        "werden: %1")
                             .arg(error));
}

template <typename Settle>
bool FuelioFollower::settle(const QString& vehicleNumber, const SyncChange& change, QString* error,
                            Settle&& apply)
{
    // A read-only run refuses before any state is read or written.
    if (m_vehicles.readOnly()) {
        *error = kSyncReadOnlyText;
        return false;
    }
    SyncState state = readSyncState(m_vehicles.dataDir());
    // The state is read afresh. If apply or the write fails, the change stays listed and `error`
    // holds the message set by whichever step failed.
    if (!apply(state.byVehicle[vehicleNumber]) ||
        !writeSyncState(m_vehicles.dataDir(), state, error))
        return false;
    // The settled change leaves the list, and listeners are told to refresh that vehicle.
    m_changes[vehicleNumber].removeAll(change);
    Q_EMIT changesFound(vehicleNumber);
    return true;
}

bool FuelioFollower::ignore(const QString& vehicleNumber, const SyncChange& change, QString* error)
{
    return settle(vehicleNumber, change, error, [&](SyncRecords& records) {
        ignoreChange(records, change);
        return true;
    });
}

bool FuelioFollower::takeOver(const QString& vehicleNumber, const SyncChange& change,
                              QString* error)
{
    return settle(vehicleNumber, change, error, [&](SyncRecords& records) {
        // takeOverChange gets the caller's error pointer, so its own message reaches the caller.
        return takeOverChange(m_vehicles.dataDir(), vehicleNumber, change, records, error);
    });
}

void FuelioFollower::round(const SyncLink& link, SyncState& state, bool& stateChanged)
{
    const std::optional<SyncTarget> found = targetOf(link.vehicleNumber);
    // A vehicle number missing from the held lines leaves its records untouched.
    if (!found) {
        fault(link.vehicleNumber,
              QStringLiteral("Abgleich mit Fuelio: ein Fahrzeug mit der Nummer %1 gibt es nicht.")
                  .arg(link.vehicleNumber));
        return;
    }
    const SyncTarget& target = *found;
    SyncRecords& records = state.byVehicle[link.vehicleNumber];
    // This copy is compared after the round to decide whether the state must be written.
    const SyncRecords before = records;
    const SyncRoundResult result =
        runSyncRound(target, readFuelioSyncFile(link.fuelioPath, target.currentYear), records);
    if (!result.error.isEmpty()) {
        fault(link.vehicleNumber,
              QStringLiteral("Abgleich mit Fuelio (%1): %2").arg(target.plate, result.error));
        return;
    }
    // Success clears the vehicle's last fault, so the same fault is reported again if it comes
    // back.
    m_lastFault.remove(link.vehicleNumber);
    stateChanged = stateChanged || records != before;
    if (result.highestKm)
        raiseMileage(link.vehicleNumber, *result.highestKm);
    if (!result.status.isEmpty())
        Q_EMIT statusChanged(result.status);
    // changesFound fires only when the list differs from the one last published for that vehicle.
    if (result.changes != m_changes.value(link.vehicleNumber)) {
        m_changes.insert(link.vehicleNumber, result.changes);
        Q_EMIT changesFound(link.vehicleNumber);
    }
}

void FuelioFollower::raiseMileage(const QString& vehicleNumber, int km)
{
    // A round runs from a timer: a km typed into the vehicle shown that is no
    // number must become a message, never an exception in the event loop.
    try {
        // raised.error is also set when VehicleModel's reload after a removal fails, not only when
        // a write is refused or fails.
        const VehicleWrite raised = m_vehicles.raiseMileage(vehicleNumber, km);
        if (!raised.error.isEmpty())
            fault(vehicleNumber, raised.error);
    } catch (const ConversionError& error) {
        fault(vehicleNumber, error.message());
    }
}

void FuelioFollower::fault(const QString& vehicleNumber, const QString& message)
{
    // Repeats of the same message for a vehicle are dropped, so a fault that persists over many
    // rounds is raised once.
    if (m_lastFault.value(vehicleNumber) == message)
        return;
    m_lastFault.insert(vehicleNumber, message);
    Q_EMIT faultRaised(vehicleNumber, message);
}

std::optional<SyncTarget> FuelioFollower::targetOf(const QString& vehicleNumber) const
{
    SyncTarget target;
    target.dataDir = m_vehicles.dataDir();
    target.vehicleNumber = vehicleNumber;
    // The year comes from the injected clock, not the system date.
    target.currentYear = m_clock.today().year();
    target.readOnly = m_vehicles.readOnly();
    // The held lines are searched, not the disk, and the first line with that number wins.
    for (const QString& line : m_vehicles.file().lines()) {
        const VehicleRecord record = parseVehicleLine(line);
        if (record[KfzNr] == vehicleNumber) {
            target.plate = record[Kennzeichen];
            target.fuel = record[Kraftstoff];
            return target;
        }
    }
    return std::nullopt;
}

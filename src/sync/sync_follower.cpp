/*
 * Keeps each linked vehicle's bookings in step with its source. start reads the links and drops
 * remembered changes, faults and waiting counts of links now gone. It then watches the Fuelio
 * files and their folders, makes one Spritmonitor client per link and runs a round. Fuelio files
 * are read together once the quiet timer fires, while Spritmonitor answers are booked one by one
 * as they arrive. Both paths end in book, which runs a sync round on the vehicle's records in the
 * state file. ignore and takeOver settle a listed change by rewriting the state and dropping the
 * change from m_changes.
 */
#include "sync/sync_follower.h"

#include "common/clock.h"
#include "common/conversions.h"
#include "imports/fuelio_reader.h"
#include "imports/import_file.h"
#include "imports/import_text.h"
#include "store/vehicle_model.h"
#include "sync/sync_take_over.h"

#include <QDir>
#include <QFileInfo>

// The existence check comes first, so a vanished file gets a message naming its path in native
// form; otherwise the bytes are decoded to text before Fuelio's reader parses them.
ImportReading readFuelioSyncFile(const QString& path, int referenceYear)
{
    ImportReading reading;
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
    return readFuelio(decodeImportText(bytes.bytes).text, referenceYear);
}

SyncFollower::SyncFollower(VehicleModel& vehicles, const Clock& clock,
                           const SpritmonitorSettings& spritmonitor, QObject* parent)
    : QObject(parent), m_vehicles(vehicles), m_clock(clock), m_spritmonitor(spritmonitor)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &SyncFollower::followFuelio);
    // Every change starts the wait afresh: a file written in pieces is read once, whole.
    const auto changed = [this] {
        m_quiet.start();
        watch(); // a file renamed over the old one is a new file to watch
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    // The timer only looks every kScheduleLook; askSpritmonitorWhenDue decides against the clock
    // whether a round is due, and makeSpritmonitorClients starts the timer only when a
    // Spritmonitor link exists.
    m_schedule.setInterval(kScheduleLook);
    connect(&m_schedule, &QTimer::timeout, this, &SyncFollower::askSpritmonitorWhenDue);
}

SyncFollower::~SyncFollower()
{
    dropSpritmonitorClients();
}

void SyncFollower::dropSpritmonitorClients()
{
    // A request still on its way is aborted with its client; that answer must
    // not reach a follower that is going or has read its links afresh.
    for (const auto& [vehicleNumber, client] : m_clients)
        client->disconnect(this);
    // m_asking is cleared together with the clients: an answer awaited from a dropped client never
    // arrives, and without this every later askSpritmonitor would skip that link.
    m_clients.clear();
    m_asking.clear();
}

void SyncFollower::start()
{
    m_links = readSyncLinks(m_vehicles.dataDir());
    // What was found for a link undone is no longer offered or told.
    const auto forgetUnlinked = [this](auto& byVehicle) {
        // keys() returns a copy, so entries can be removed from the hash while looping over it.
        for (const QString& vehicleNumber : byVehicle.keys())
            if (!linkOf(vehicleNumber))
                byVehicle.remove(vehicleNumber);
    };
    forgetUnlinked(m_changes);
    forgetUnlinked(m_lastFault);
    forgetUnlinked(m_waiting);
    watch();
    makeSpritmonitorClients();
    roundNow();
}

void SyncFollower::watch()
{
    QStringList paths;
    for (const SyncLink& link : m_links) {
        if (link.source != SyncSource::Fuelio)
            continue;
        // The folder is watched even while the file is missing, so the file's later appearance
        // raises directoryChanged.
        paths.append(QFileInfo(link.fuelioPath).absolutePath());
        if (QFileInfo::exists(link.fuelioPath))
            paths.append(link.fuelioPath);
    }
    // A link undone is no longer watched.
    for (const QString& path : m_watcher.files() + m_watcher.directories()) {
        if (!paths.contains(path))
            m_watcher.removePath(path);
    }
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    for (const QString& path : paths) {
        if (!watched.contains(path))
            m_watcher.addPath(path);
    }
}

void SyncFollower::makeSpritmonitorClients()
{
    dropSpritmonitorClients();
    for (const SyncLink& link : m_links) {
        if (link.source != SyncSource::Spritmonitor)
            continue;
        // Each client's connections capture the vehicle number by value, so the first argument of
        // entriesFetched is not needed to find the link.
        auto client = std::make_unique<SpritmonitorClient>(m_spritmonitor);
        const QString vehicleNumber = link.vehicleNumber;
        connect(client.get(), &SpritmonitorClient::entriesFetched, this,
                [this, vehicleNumber](const QString&, const ImportReading& reading) {
                    spritmonitorAnswered(vehicleNumber, reading);
                });
        connect(client.get(), &SpritmonitorClient::failed, this,
                [this, vehicleNumber](SpritmonitorFault, const QString& message) {
                    // A failure is passed on as a reading that holds only an error, so book
                    // reports it through the same fault path as a bad file.
                    ImportReading failed;
                    failed.error = message;
                    spritmonitorAnswered(vehicleNumber, failed);
                });
        m_clients[vehicleNumber] = std::move(client);
    }
    // With no Spritmonitor link the minute timer stops; the Fuelio side needs no schedule.
    if (m_clients.empty())
        m_schedule.stop();
    else
        m_schedule.start();
}

void SyncFollower::roundNow()
{
    followFuelio();
    askSpritmonitor();
}

void SyncFollower::followFuelio()
{
    // One reading and at most one writing of the state for all files.
    SyncState state = readSyncState(m_vehicles.dataDir());
    // book is called before `|| changed`, so every link is still booked after an earlier one
    // changed the state.
    bool changed = false;
    for (const SyncLink& link : m_links) {
        if (link.source != SyncSource::Fuelio)
            continue;
        if (const std::optional<SyncTarget> target = targetOf(link))
            changed = book(link, *target, readFuelioSyncFile(link.fuelioPath, target->currentYear),
                           state.byVehicle[link.vehicleNumber]) ||
                      changed;
    }
    if (changed)
        saveState(state);
    // Emitted even when nothing changed, so views show a new fault or waiting count.
    Q_EMIT linkStateChanged();
}

void SyncFollower::askSpritmonitorWhenDue()
{
    const QDateTime now = m_clock.now();
    // A clock set back is not waited for.
    if (now >= m_lastAsked.addSecs(kSpritmonitorEvery.count()) || now < m_lastAsked)
        askSpritmonitor();
}

void SyncFollower::askSpritmonitor()
{
    // Set before the loop, so the next minute's look does not count this round as overdue.
    m_lastAsked = m_clock.now();
    for (const SyncLink& link : m_links) {
        if (link.source != SyncSource::Spritmonitor || m_asking.contains(link.vehicleNumber))
            continue;
        if (const std::optional<SyncTarget> target = targetOf(link)) {
            m_asking.insert(link.vehicleNumber);
            // at() relies on makeSpritmonitorClients having made a client for every Spritmonitor
            // link; start sets both from the same links.
            m_clients.at(link.vehicleNumber)
                ->fetchEntries({link.token, link.applicationId}, link.spritmonitorVehicle,
                               target->currentYear);
        }
    }
    Q_EMIT linkStateChanged();
}

void SyncFollower::spritmonitorAnswered(const QString& vehicleNumber, const ImportReading& reading)
{
    // Removed first, so the link can be asked again even when its answer is dropped below.
    m_asking.remove(vehicleNumber);
    const std::optional<SyncLink> link = linkOf(vehicleNumber);
    if (!link)
        return;
    if (const std::optional<SyncTarget> target = targetOf(*link)) {
        // The state is read afresh because answers arrive one at a time between the Fuelio reads.
        SyncState state = readSyncState(m_vehicles.dataDir());
        if (book(*link, *target, reading, state.byVehicle[vehicleNumber]))
            saveState(state);
    }
    Q_EMIT linkStateChanged();
}

void SyncFollower::saveState(const SyncState& state)
{
    QString error;
    // The empty vehicle number makes this one fault for all links, told once rather than once per
    // link.
    if (!writeSyncState(m_vehicles.dataDir(), state, &error))
        fault(QString(), QStringLiteral("Der Stand der Verknüpfungen kann nicht gespeichert "
                                        "werden: %1")
                             .arg(error));
}

bool SyncFollower::book(const SyncLink& link, const SyncTarget& target,
                        const ImportReading& reading, SyncRecords& records)
{
    // A copy taken before the round, so the comparison at the end tells whether the state must be
    // written.
    const SyncRecords before = records;
    const SyncRoundResult result = runSyncRound(target, reading, records);
    if (!result.error.isEmpty()) {
        fault(link.vehicleNumber,
              QStringLiteral("Abgleich mit %1 (%2): %3")
                  .arg(target.sourceName, target.plate, result.error),
              result.error);
        // A failed round keeps the previous waiting count and change list; only a round that went
        // through clears the link's fault.
        return false;
    }
    m_lastFault.remove(link.vehicleNumber);
    m_waiting.insert(link.vehicleNumber, result.waiting);
    if (result.highestKm)
        raiseMileage(link.vehicleNumber, *result.highestKm);
    if (!result.status.isEmpty())
        Q_EMIT statusChanged(result.status);
    // Announced only when the list differs from the last round's, so open changes are not
    // announced again every few hours.
    if (result.changes != m_changes.value(link.vehicleNumber)) {
        m_changes.insert(link.vehicleNumber, result.changes);
        Q_EMIT changesFound(link.vehicleNumber);
    }
    return records != before;
}

template <typename Settle>
bool SyncFollower::settle(const QString& vehicleNumber, const SyncChange& change, QString* error,
                          Settle&& apply)
{
    if (m_vehicles.readOnly()) {
        *error = kSyncReadOnlyText;
        return false;
    }
    SyncState state = readSyncState(m_vehicles.dataDir());
    // If apply fails, nothing is written and takeOverChange's message is left in `error`; ignore's
    // apply always succeeds.
    if (!apply(state.byVehicle[vehicleNumber]) ||
        !writeSyncState(m_vehicles.dataDir(), state, error))
        return false;
    m_changes[vehicleNumber].removeAll(change);
    Q_EMIT changesFound(vehicleNumber);
    return true;
}

bool SyncFollower::ignore(const QString& vehicleNumber, const SyncChange& change, QString* error)
{
    return settle(vehicleNumber, change, error, [&](SyncRecords& records) {
        ignoreChange(records, change);
        return true;
    });
}

bool SyncFollower::takeOver(const QString& vehicleNumber, const SyncChange& change, QString* error)
{
    return settle(vehicleNumber, change, error, [&](SyncRecords& records) {
        return takeOverChange(m_vehicles.dataDir(), vehicleNumber, change, records, error);
    });
}

void SyncFollower::raiseMileage(const QString& vehicleNumber, int km)
{
    // A round runs from a timer: a km typed into the vehicle shown that is no
    // number must become a message, never an exception in the event loop.
    try {
        const VehicleWrite raised = m_vehicles.raiseMileage(vehicleNumber, km);
        if (!raised.error.isEmpty())
            fault(vehicleNumber, raised.error);
    } catch (const ConversionError& error) {
        fault(vehicleNumber, error.message());
    }
}

void SyncFollower::fault(const QString& vehicleNumber, const QString& message, const QString& cause)
{
    // Example: two rounds failing with the same message emit faultRaised once; a different
    // message, or a round that went through and removed the entry, lets the fault be told again.
    if (m_lastFault.value(vehicleNumber).message == message)
        return;
    // cause falls back to the message when the caller gives none, as targetOf, saveState and
    // raiseMileage do.
    m_lastFault.insert(vehicleNumber, {message, cause.isEmpty() ? message : cause});
    Q_EMIT faultRaised(vehicleNumber, message);
}

std::optional<SyncTarget> SyncFollower::targetOf(const SyncLink& link)
{
    SyncTarget target;
    target.dataDir = m_vehicles.dataDir();
    target.vehicleNumber = link.vehicleNumber;
    target.currentYear = m_clock.today().year();
    target.readOnly = m_vehicles.readOnly();
    target.sourceName = syncSourceName(link.source);
    // Each line of the vehicle file is parsed until the first whose KfzNr equals the link's
    // number; plate and fuel come from that record.
    for (const QString& line : m_vehicles.file().lines()) {
        const VehicleRecord record = parseVehicleLine(line);
        if (record[KfzNr] == link.vehicleNumber) {
            target.plate = record[Kennzeichen];
            target.fuel = record[Kraftstoff];
            return target;
        }
    }
    fault(link.vehicleNumber, QStringLiteral("Abgleich mit %1: ein Fahrzeug mit der Nummer %2 "
                                             "gibt es nicht.")
                                  .arg(target.sourceName, link.vehicleNumber));
    return std::nullopt;
}

std::optional<SyncLink> SyncFollower::linkOf(const QString& vehicleNumber) const
{
    for (const SyncLink& link : m_links)
        if (link.vehicleNumber == vehicleNumber)
            return link;
    return std::nullopt;
}

#pragma once
// Follows the Fuelio sync files of the linked vehicles: reads each at start
// and again a short while after it last changed, and books what is new. Sync
// clients replace a file by renaming a new one over it, so the folder is
// watched as well as the file. A fault (the file cut off mid-write, vanished)
// books nothing; its message is given once per link until the cause changes,
// and the next change tries again.

#include "sync/sync_links.h"
#include "sync/sync_round.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>

class Clock;
class VehicleModel;

// Reads a Fuelio sync file (".csv" or ".csv.zip"); a vanished or unreadable
// file gives `error` its message.
ImportReading readFuelioSyncFile(const QString& path, int referenceYear);

class FuelioFollower : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 2000;

    FuelioFollower(VehicleModel& vehicles, const Clock& clock, QObject* parent = nullptr);

    // Reads the links from the data folder, watches their files and runs a round for each.
    void start();
    // A round for every Fuelio link now, as after a change.
    void roundNow();
    // The timer that waits for a file to be quiet; tests fire it directly.
    QTimer& quietTimer() { return m_quiet; }
    // The entries of a link that changed or vanished at the source, from its last round.
    QList<SyncChange> changesOf(const QString& vehicleNumber) const
    {
        return m_changes.value(vehicleNumber);
    }

Q_SIGNALS:
    // The text of a round that booked or found entries waiting.
    void statusChanged(const QString& text);
    // A fault of a link, once per cause.
    void faultRaised(const QString& vehicleNumber, const QString& message);
    void changesFound(const QString& vehicleNumber);

private:
    void watch();
    void round(const SyncLink& link, SyncState& state, bool& stateChanged);
    void fault(const QString& vehicleNumber, const QString& message);
    SyncTarget targetOf(const QString& vehicleNumber) const;

    VehicleModel& m_vehicles;
    const Clock& m_clock;
    QList<SyncLink> m_links;
    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    QHash<QString, QString> m_lastFault;
    QHash<QString, QList<SyncChange>> m_changes;
};

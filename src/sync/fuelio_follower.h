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
#include <optional>

class Clock;
class VehicleModel;

// Why a link or its state is not changed while another desktop holds the data.
inline const QString kSyncReadOnlyText =
    QStringLiteral("Die Daten sind nur zum Lesen geöffnet: es wird nichts gespeichert.");

// Reads a Fuelio sync file (".csv" or ".csv.zip"); a vanished or unreadable
// file gives `error` its message.
ImportReading readFuelioSyncFile(const QString& path, int referenceYear);

class FuelioFollower : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 2000;

    FuelioFollower(VehicleModel& vehicles, const Clock& clock, QObject* parent = nullptr);

    // Reads the links from the data folder, watches their files and runs a round
    // for each; again after the links changed.
    void start();
    // A round for every Fuelio link now, as after a change.
    void roundNow();
    const QList<SyncLink>& links() const { return m_links; }
    // Stops listing a change of a link (see ignoreChange); false with the
    // message when the state cannot be written, or in read-only mode.
    bool ignore(const QString& vehicleNumber, const SyncChange& change, QString* error);
    // Changes or removes the booking as the source now has it (see takeOverChange).
    bool takeOver(const QString& vehicleNumber, const SyncChange& change, QString* error);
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
    // Applies `settle` to the link's records and writes the state.
    template <typename Settle>
    bool settle(const QString& vehicleNumber, const SyncChange& change, QString* error,
                Settle&& apply);
    void round(const SyncLink& link, SyncState& state, bool& stateChanged);
    void raiseMileage(const QString& vehicleNumber, int km);
    void fault(const QString& vehicleNumber, const QString& message);
    // Nothing when the vehicle file has no such vehicle (it was deleted).
    std::optional<SyncTarget> targetOf(const QString& vehicleNumber) const;

    VehicleModel& m_vehicles;
    const Clock& m_clock;
    QList<SyncLink> m_links;
    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    QHash<QString, QString> m_lastFault;
    QHash<QString, QList<SyncChange>> m_changes;
};

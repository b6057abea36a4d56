#pragma once
// Follows the sources the vehicles are linked to and books what is new.
//
// A Fuelio sync file is read at start and again a short while after it last
// changed. Sync clients replace a file by renaming a new one over it, so the
// folder is watched as well as the file.
//
// A Spritmonitor vehicle is asked at start, every few hours while the program
// runs and when the user asks for a round: the service publishes no limit, so
// it is never asked on every change of a file. The hours are counted on the
// program's clock, looked at every minute, so a computer woken from sleep
// asks as soon as the hours have passed.
//
// A fault (the file cut off mid-write or vanished, no network, a refused
// token, …) books nothing; its message is given once per link until the cause
// changes, and the next round tries again.

#include "sync/spritmonitor_client.h"
#include "sync/sync_links.h"
#include "sync/sync_round.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

class Clock;
class VehicleModel;

// Why a link or its state is not changed while another desktop holds the data.
inline const QString kSyncReadOnlyText =
    QStringLiteral("Die Daten sind nur zum Lesen geöffnet: es wird nichts gespeichert.");

// Reads a Fuelio sync file (".csv" or ".csv.zip"); a vanished or unreadable
// file gives `error` its message.
ImportReading readFuelioSyncFile(const QString& path, int referenceYear);

class SyncFollower : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 2000;
    static constexpr std::chrono::seconds kSpritmonitorEvery = std::chrono::hours(3);
    static constexpr std::chrono::milliseconds kScheduleLook = std::chrono::minutes(1);

    SyncFollower(VehicleModel& vehicles, const Clock& clock,
                 const SpritmonitorSettings& spritmonitor = {}, QObject* parent = nullptr);
    ~SyncFollower() override;

    // Reads the links from the data folder, watches their files and runs a round
    // for each; again after the links changed.
    void start();
    // A round for every link now: the Fuelio files are read at once, the
    // Spritmonitor vehicles answer later.
    void roundNow();
    const QList<SyncLink>& links() const { return m_links; }
    // Whether a Spritmonitor vehicle's answer is still awaited.
    bool asking() const { return !m_asking.isEmpty(); }
    bool asking(const QString& vehicleNumber) const { return m_asking.contains(vehicleNumber); }
    // Why the link's last round booked nothing, without the vehicle and source
    // the status bar's message names; empty when it went through.
    QString faultOf(const QString& vehicleNumber) const
    {
        return m_lastFault.value(vehicleNumber).cause;
    }
    // How many new entries of the link's last round wait for the data to be writable.
    int waitingOf(const QString& vehicleNumber) const { return m_waiting.value(vehicleNumber); }
    const SpritmonitorSettings& spritmonitorSettings() const { return m_spritmonitor; }
    // Stops listing a change of a link (see ignoreChange); false with the
    // message when the state cannot be written, or in read-only mode.
    bool ignore(const QString& vehicleNumber, const SyncChange& change, QString* error);
    // Changes or removes the booking as the source now has it (see takeOverChange).
    bool takeOver(const QString& vehicleNumber, const SyncChange& change, QString* error);
    // The timer that waits for a file to be quiet; tests fire it directly.
    QTimer& quietTimer() { return m_quiet; }
    // The timer that looks whether Spritmonitor is due again; tests shorten it.
    QTimer& scheduleTimer() { return m_schedule; }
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
    // A link's round ended, or its answer is now awaited.
    void linkStateChanged();

private:
    void watch();
    void followFuelio();
    void askSpritmonitor();
    void askSpritmonitorWhenDue();
    // One client per Spritmonitor link, so an answer or a fault names its link.
    void makeSpritmonitorClients();
    void dropSpritmonitorClients();
    void spritmonitorAnswered(const QString& vehicleNumber, const ImportReading& reading);
    // Books what `reading` has new for the link; true when its records changed.
    bool book(const SyncLink& link, const SyncTarget& target, const ImportReading& reading,
              SyncRecords& records);
    void saveState(const SyncState& state);
    // Applies `settle` to the link's records and writes the state.
    template <typename Settle>
    bool settle(const QString& vehicleNumber, const SyncChange& change, QString* error,
                Settle&& apply);
    void raiseMileage(const QString& vehicleNumber, int km);
    // Tells `message` unless it was the link's last; `cause` is what the links
    // window shows of it.
    void fault(const QString& vehicleNumber, const QString& message, const QString& cause = {});
    // Nothing, with the fault told, when the vehicle file has no such vehicle
    // (it was deleted).
    std::optional<SyncTarget> targetOf(const SyncLink& link);
    std::optional<SyncLink> linkOf(const QString& vehicleNumber) const;

    VehicleModel& m_vehicles;
    const Clock& m_clock;
    SpritmonitorSettings m_spritmonitor;
    QList<SyncLink> m_links;
    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    QTimer m_schedule;
    QDateTime m_lastAsked; // of Spritmonitor, on the program's clock
    std::map<QString, std::unique_ptr<SpritmonitorClient>> m_clients;
    // The Spritmonitor links whose answer is awaited: a round never asks twice at once.
    QSet<QString> m_asking;
    struct Fault {
        QString message;
        QString cause;
    };
    QHash<QString, Fault> m_lastFault;
    QHash<QString, int> m_waiting;
    QHash<QString, QList<SyncChange>> m_changes;
};

#pragma once
// One round of following a source: every entry the state does not know yet is
// booked through the import's plan and writer (all or nothing), or recorded as
// known when the vehicle has a booking of the same date, km and amount already.
// An entry that changed at the source, or vanished from it, changes nothing:
// it is listed for the user to take over or ignore.

#include "imports/import_row.h"
#include "sync/sync_state.h"

#include <QList>
#include <QString>
#include <optional>

struct SyncTarget {
    QString dataDir;
    QString vehicleNumber;
    QString plate;
    QString fuel; // the vehicle's "Kraftstoffart"
    int currentYear = 0;
    bool readOnly = false; // another desktop holds the data: nothing is written
    QString sourceName = QStringLiteral("Fuelio");
};

struct SyncChange {
    enum class Kind { Changed, Deleted };
    Kind kind = Kind::Changed;
    QString sourceId;
    // The entry's fingerprint now (changed), or the one booked (deleted).
    QString fingerprint;
    // "geändert: 2025-01-29 · 61871 km · 67,72 €" or "gelöscht: …"
    QString text;

    bool operator==(const SyncChange&) const = default;
};

struct SyncRoundResult {
    int booked = 0;
    int waiting = 0; // new entries not booked in read-only mode
    QList<SyncChange> changes;
    std::optional<int> highestKm; // of the bookings written
    // Why nothing was booked: the source cannot be read, is cut off, the
    // bookings cannot be read or written. Empty when the round went through.
    QString error;
    // "3 neue Buchungen von Fuelio (GÖ-TV 77)"; empty when there is nothing to say.
    QString status;
};

// `records` is the link's part of the state; a round that books updates it.
SyncRoundResult runSyncRound(const SyncTarget& target, const ImportReading& reading,
                             SyncRecords& records);

// Leaves the booking as it is and stops listing the change: a changed entry is
// known with its new content, a deleted one is forgotten.
void ignoreChange(SyncRecords& records, const SyncChange& change);

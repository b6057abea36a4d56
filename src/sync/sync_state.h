#pragma once
// What following a source has booked or found booked, kept beside the links in
// "Verknuepfungen-Stand.txt": one line per entry of a source,
//
//   Kfz3;Log:1234;2025-01-04|61230|71.15|42.10
//
// the vehicle number, the source's id of the entry and a fingerprint of its
// content (date, km, amount, quantity), so that a later round knows what is
// new, what changed and what vanished. UTF-8, CR LF, written atomically.

#include "imports/import_row.h"

#include <QHash>
#include <QString>

// Source id to fingerprint, for one link.
using SyncRecords = QHash<QString, QString>;

struct SyncState {
    QHash<QString, SyncRecords> byVehicle;
};

QString syncStatePath(const QString& dataDir);
QString fingerprintOf(const ImportRow& row);

// A missing file is an empty state; a line that cannot be read is left out.
SyncState readSyncState(const QString& dataDir);
bool writeSyncState(const QString& dataDir, const SyncState& state, QString* error = nullptr);

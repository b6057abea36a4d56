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
// "date|km|amount|quantity" of an entry: ISO date, km and quantity empty when
// unknown, the amount and quantity with two decimals and a point.
QString fingerprintOf(const ImportRow& row);

// A fingerprint taken apart.
struct SyncContent {
    QDate date;
    QString km;
    double amount = 0;
    QString quantity;
};
SyncContent contentOf(const QString& fingerprint);

// A missing file is an empty state; a line that cannot be read is left out.
SyncState readSyncState(const QString& dataDir);
bool writeSyncState(const QString& dataDir, const SyncState& state, QString* error = nullptr);

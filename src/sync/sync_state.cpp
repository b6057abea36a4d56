/*
 * Builds entry fingerprints and takes them apart, and reads and writes the per-vehicle records
 * that map source ids to fingerprints.
 */
#include "sync/sync_state.h"

#include "common/text_file.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

const QString kVehiclePrefix = QStringLiteral("Kfz");

} // namespace

QString syncStatePath(const QString& dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("Verknuepfungen-Stand.txt"));
}

QString fingerprintOf(const ImportRow& row)
{
    // QString::number ignores the locale, so the point stays: an amount of 8.5 without km or
    // litres gives "<date>||8.50|".
    return QStringLiteral("%1|%2|%3|%4")
        .arg(row.date.toString(Qt::ISODate), row.km ? QString::number(*row.km) : QString(),
             QString::number(row.amount, 'f', 2),
             row.litres ? QString::number(*row.litres, 'f', 2) : QString());
}

SyncContent contentOf(const QString& fingerprint)
{
    // Missing parts come back empty through value(); an amount that does not parse is 0.
    const QStringList parts = fingerprint.split(u'|');
    return {QDate::fromString(parts.value(0), Qt::ISODate), parts.value(1),
            parts.value(2).toDouble(), parts.value(3)};
}

SyncState readSyncState(const QString& dataDir)
{
    SyncState state;
    QFile file(syncStatePath(dataDir));
    if (!file.open(QIODevice::ReadOnly))
        return state;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Neither the vehicle number nor the fingerprint holds a ";"; the id may.
        const QString text = line.trimmed();
        const qsizetype first = text.indexOf(u';');
        const qsizetype last = text.lastIndexOf(u';');
        // The first ";" ends the vehicle number and the last starts the fingerprint, so
        // "Kfz7;A;B;fp" gives vehicle "7" and id "A;B"; a line with one ";" or an empty id is
        // skipped.
        if (first < 0 || last <= first + 1 || !text.startsWith(kVehiclePrefix))
            continue;
        state.byVehicle[text.mid(kVehiclePrefix.size(), first - kVehiclePrefix.size())].insert(
            text.mid(first + 1, last - first - 1), text.mid(last + 1));
    }
    return state;
}

bool writeSyncState(const QString& dataDir, const SyncState& state, QString* error)
{
    QStringList vehicles = state.byVehicle.keys();
    // Sorting fixes the order that QHash lacks; it is text order, so vehicle "10" comes before
    // "2".
    std::sort(vehicles.begin(), vehicles.end());
    QByteArray bytes;
    for (const QString& vehicle : vehicles) {
        const SyncRecords& records = state.byVehicle[vehicle];
        QStringList ids = records.keys();
        std::sort(ids.begin(), ids.end());
        for (const QString& id : ids)
            bytes += (kVehiclePrefix + vehicle + u';' + id + u';' + records[id]).toUtf8() + "\r\n";
    }
    return writeBytesAtomically(syncStatePath(dataDir), bytes, error);
}

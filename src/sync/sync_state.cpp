#include "sync/sync_state.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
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
    return QStringLiteral("%1|%2|%3|%4")
        .arg(row.date.toString(Qt::ISODate), row.km ? QString::number(*row.km) : QString(),
             QString::number(row.amount, 'f', 2),
             row.litres ? QString::number(*row.litres, 'f', 2) : QString());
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
    std::sort(vehicles.begin(), vehicles.end());
    QByteArray bytes;
    for (const QString& vehicle : vehicles) {
        const SyncRecords& records = state.byVehicle[vehicle];
        QStringList ids = records.keys();
        std::sort(ids.begin(), ids.end());
        for (const QString& id : ids)
            bytes += (kVehiclePrefix + vehicle + u';' + id + u';' + records[id]).toUtf8() + "\r\n";
    }
    QSaveFile file(syncStatePath(dataDir));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

#pragma once
// Fuelio sync files for the tests, made from a few fill-ups, as the app writes
// them: a vehicle section with the plate and a log with each entry's UniqueId.

#include <QByteArray>
#include <QList>
#include <QString>

struct FuelioEntry {
    int id;
    QString date; // yyyy-MM-dd
    int km;
    QString price; // as the app writes it: "71.15"
    QString litres = QStringLiteral("40.00");
};

QByteArray fuelioSyncFile(const QString& plate, const QList<FuelioEntry>& entries);
// `count` fill-ups, 500 km and a day apart from 2025-01-01, ids from 1.
QList<FuelioEntry> fuelioEntries(int count);

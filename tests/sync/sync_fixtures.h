#pragma once
// Fuelio sync files for the tests, made from a few fill-ups, as the app writes
// them: a vehicle section with the plate and a log with each entry's UniqueId.

#include "store/vehicle_model.h"
#include "test_env.h"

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

inline const QString kPlate = QStringLiteral("GÖ-TV 77");

// A data folder with one vehicle, "GÖ-TV 77" number 1, linked to a sync file
// in a folder of its own, as a sync client keeps it (unlinked when `link` is false).
struct Linked {
    explicit Linked(bool link = true);
    TestEnv env;
    QString syncFile;
    VehicleModel vehicles{env.context.paths.dataDir};

    void writeSource(const QList<FuelioEntry>& entries) const;
    // The booking lines of the vehicle, every year.
    QStringList bookingLines() const;
};

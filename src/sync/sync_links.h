#pragma once
// The links of vehicles to the sources they follow, kept in "Verknuepfungen.ini"
// in the data folder, one group of "name=value" lines per vehicle number:
//
//   [Kfz3]
//   Fuelio=/home/anna/Nextcloud/Fuelio/vehicle-1-sync.csv
//   [Kfz4]
//   Spritmonitor=123456
//   Name=VW Golf GÖ-TV 78
//   Anwendung=tarvolo
//   Token=<the token, enciphered as the settings file is, in hex digits>
//
// UTF-8 (a path may hold any character), lines ended by CR LF, written
// atomically. The token is a password: it is kept enciphered and is never
// shown or written to a log.

#include <QList>
#include <QString>

enum class SyncSource { Fuelio, Spritmonitor };

struct SyncLink {
    QString vehicleNumber;
    SyncSource source = SyncSource::Fuelio;
    QString fuelioPath;          // the sync file followed
    QString spritmonitorVehicle; // the vehicle's id at Spritmonitor
    QString spritmonitorName;    // its name there, as the list of the account's vehicles showed it
    QString applicationId;       // Spritmonitor's application id
    QString token;               // Spritmonitor's token, in plain text in memory only

    bool operator==(const SyncLink&) const = default;
};

// "Fuelio" or "Spritmonitor", as the program names a source to the user.
QString syncSourceName(SyncSource source);

// A link of a vehicle to a Fuelio sync file.
SyncLink fuelioLink(const QString& vehicleNumber, const QString& path);

QString syncLinksPath(const QString& dataDir);

// The links in the order of the file; a missing or unreadable file has none,
// and a group without a source is left out.
QList<SyncLink> readSyncLinks(const QString& dataDir);
// Replaces the file; false with the system's reason when it cannot be written.
bool writeSyncLinks(const QString& dataDir, const QList<SyncLink>& links, QString* error = nullptr);

// The link with that vehicle number put in, replacing the vehicle's old one.
QList<SyncLink> withLink(QList<SyncLink> links, const SyncLink& link);
QList<SyncLink> withoutLink(QList<SyncLink> links, const QString& vehicleNumber);

/*
 * Reads and writes the links file in the data folder: one group per vehicle, named "Kfz" plus its
 * number, with name=value lines. readSyncLinks collects a group's lines into a SyncLink and keeps
 * it only if its source has a path or vehicle id. writeSyncLinks writes the groups back with CRLF
 * line ends and the token enciphered and hex-encoded. withLink and withoutLink return changed
 * copies of a list, keeping one link per vehicle number.
 */
#include "sync/sync_links.h"

#include "common/name_value_lines.h"
#include "common/text_file.h"
#include "store/settings_cipher.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

const QString kGroupPrefix = QStringLiteral("Kfz");

// Example: "[ kfz12 ]" gives "12", since the prefix is matched without case; a line that is no
// group, a group of another name, or "[Kfz]" alone gives an empty text.
QString groupNumber(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'[') || !trimmed.endsWith(u']'))
        return QString();
    const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return name.startsWith(kGroupPrefix, Qt::CaseInsensitive) ? name.mid(kGroupPrefix.size())
                                                              : QString();
}

QString hiddenToken(const QString& token)
{
    return QString::fromLatin1(encipher(token.toUtf8(), kSettingsKey).toHex());
}

// The inverse of hiddenToken: the hex is turned back into bytes, deciphered with the same key and
// read as UTF-8.
QString plainToken(const QString& stored)
{
    return QString::fromUtf8(decipher(QByteArray::fromHex(stored.toLatin1()), kSettingsKey));
}

// Names are compared by sameName and unknown names are skipped; a group with both a Fuelio and a
// Spritmonitor line takes the source of the later one.
void take(SyncLink& link, const QString& line)
{
    const QString name = nameOf(line);
    const QString value = valueOf(line);
    if (sameName(name, QStringLiteral("Fuelio"))) {
        link.source = SyncSource::Fuelio;
        link.fuelioPath = value;
    } else if (sameName(name, QStringLiteral("Spritmonitor"))) {
        link.source = SyncSource::Spritmonitor;
        link.spritmonitorVehicle = value;
    } else if (sameName(name, QStringLiteral("Name"))) {
        link.spritmonitorName = value;
    } else if (sameName(name, QStringLiteral("Anwendung"))) {
        link.applicationId = value;
    } else if (sameName(name, QStringLiteral("Token"))) {
        link.token = plainToken(value);
    }
}

bool hasSource(const SyncLink& link)
{
    // Only the field of the current source counts, so a Spritmonitor link without a token or
    // application id still passes.
    return link.source == SyncSource::Fuelio ? !link.fuelioPath.isEmpty()
                                             : !link.spritmonitorVehicle.isEmpty();
}

} // namespace

QString syncSourceName(SyncSource source)
{
    return source == SyncSource::Fuelio ? QStringLiteral("Fuelio") : QStringLiteral("Spritmonitor");
}

SyncLink fuelioLink(const QString& vehicleNumber, const QString& path)
{
    SyncLink link;
    link.vehicleNumber = vehicleNumber;
    link.fuelioPath = path;
    return link;
}

QString syncLinksPath(const QString& dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("Verknuepfungen.ini"));
}

QList<SyncLink> readSyncLinks(const QString& dataDir)
{
    QFile file(syncLinksPath(dataDir));
    // A missing or unreadable file gives no links, the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SyncLink> links;
    std::optional<SyncLink> current;
    const auto close = [&] {
        // Going through withLink means a later group for the same vehicle number replaces an
        // earlier one.
        if (current && hasSource(*current))
            links = withLink(links, *current);
        current.reset();
    };
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // groupNumber trims the line, so the CRLF ends that writeSyncLinks writes still match.
        const QString number = groupNumber(line);
        if (!number.isEmpty()) {
            close();
            current = SyncLink();
            current->vehicleNumber = number;
        } else if (current) {
            // Lines before the first group belong to no link and are skipped.
            take(*current, line);
        }
    }
    close();
    return links;
}

bool writeSyncLinks(const QString& dataDir, const QList<SyncLink>& links, QString* error)
{
    QStringList lines;
    for (const SyncLink& link : links) {
        lines.append(QStringLiteral("[%1%2]").arg(kGroupPrefix, link.vehicleNumber));
        // A Fuelio group carries only its path; continue skips the Spritmonitor lines.
        if (link.source == SyncSource::Fuelio) {
            lines.append(QStringLiteral("Fuelio=") + link.fuelioPath);
            continue;
        }
        lines.append(QStringLiteral("Spritmonitor=") + link.spritmonitorVehicle);
        lines.append(QStringLiteral("Name=") + link.spritmonitorName);
        lines.append(QStringLiteral("Anwendung=") + link.applicationId);
        lines.append(QStringLiteral("Token=") + hiddenToken(link.token));
    }
    const QByteArray bytes =
        lines.isEmpty() ? QByteArray() : (lines.join("\r\n") + "\r\n").toUtf8();
    return writeBytesAtomically(syncLinksPath(dataDir), bytes, error);
}

QList<SyncLink> withLink(QList<SyncLink> links, const SyncLink& link)
{
    for (SyncLink& old : links) {
        if (old.vehicleNumber == link.vehicleNumber) {
            old = link;
            return links;
        }
    }
    links.append(link);
    return links;
}

QList<SyncLink> withoutLink(QList<SyncLink> links, const QString& vehicleNumber)
{
    links.removeIf([&](const SyncLink& link) { return link.vehicleNumber == vehicleNumber; });
    return links;
}

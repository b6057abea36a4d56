#include "reminders/calendar_id.h"

#include "common/name_value_lines.h"
#include "common/text_file.h"
#include "reminders/reminder_settings.h"

#include <QDir>
#include <QUuid>

namespace {

const QString kCalendarIdName = QStringLiteral("Kalender-ID");

// The name space of the identifiers derived from a folder's path (RFC 4122, version 5).
const QUuid kFolderNamespace(QStringLiteral("{3d9b6c1e-52a4-4f7e-8c0b-a1e6d2f49b57}"));

QString uuidText(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces);
}

QString derivedId(const QString& dataDir)
{
    const QDir folder(dataDir);
    const QString path = folder.exists() ? folder.canonicalPath() : folder.absolutePath();
    return uuidText(QUuid::createUuidV5(kFolderNamespace, path));
}

// The identifier kept in the settings file; empty when there is none or the
// file cannot be read.
QString readCalendarId(const QString& settingsPath)
{
    TextFile file;
    if (!readTextFile(settingsPath, file))
        return QString();
    for (const QString& line : file.lines)
        if (sameName(nameOf(line), kCalendarIdName) && !valueOf(line).isEmpty())
            return valueOf(line);
    return QString();
}

} // namespace

CalendarId calendarIdOf(const QString& dataDir, bool mayWrite)
{
    const QString path = reminderSettingsPath(dataDir);
    if (const QString kept = readCalendarId(path); !kept.isEmpty())
        return {kept, QString()};
    if (!mayWrite)
        return {derivedId(dataDir), QString()};
    const QString made = uuidText(QUuid::createUuid());
    QString error;
    if (!writeNameValues(path, {{kCalendarIdName, made}}, &error))
        return {derivedId(dataDir), error};
    return {made, QString()};
}

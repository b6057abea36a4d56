/*
 * Reads and writes the three reminder settings as name=value lines. Reading starts from the
 * struct's defaults and, for each line whose name matches a key, parses its value into the
 * matching field within 0 and the field's maximum. Writing passes all three values in a fixed
 * order to writeNameValues().
 */
#include "reminders/reminder_settings.h"

#include "common/name_value_lines.h"
#include "common/text_file.h"

namespace {

const QString kDaysKey = QStringLiteral("Vorwarnzeit Tage");
const QString kKmKey = QStringLiteral("Vorwarnzeit Km");
const QString kShowKey = QStringLiteral("Beim Start anzeigen");

} // namespace

QString reminderSettingsPath(const QString& dataDir)
{
    return dataDir + QLatin1String(kReminderSettingsFileName);
}

ReminderSettings readReminderSettings(const QString& path)
{
    ReminderSettings settings;
    TextFile file;
    // A file that cannot be read gives the default values without an error.
    if (!readTextFile(path, file))
        return settings;
    for (const QString& line : file.lines) {
        const QString name = nameOf(line);
        // The names are compared with sameName() rather than ==, and the lower bound is 0 in both
        // number ranges.
        if (sameName(name, kDaysKey))
            readBoundedNumber(valueOf(line), 0, ReminderSettings::kMaxWarningDays,
                              settings.warningDays);
        else if (sameName(name, kKmKey))
            readBoundedNumber(valueOf(line), 0, ReminderSettings::kMaxWarningKm,
                              settings.warningKm);
        else if (sameName(name, kShowKey))
            readYesNo(valueOf(line), settings.showAtStart);
    }
    return settings;
}

bool writeReminderSettings(const QString& path, const ReminderSettings& settings, QString* error)
{
    // The days, km and show-at-start values are always written together, in this order.
    return writeNameValues(path,
                           {{kDaysKey, QString::number(settings.warningDays)},
                            {kKmKey, QString::number(settings.warningKm)},
                            {kShowKey, yesNoText(settings.showAtStart)}},
                           error);
}

#include "reminders/reminder_settings.h"

#include "common/conversions.h"
#include "common/name_value_lines.h"
#include "common/text_file.h"

namespace {

const QString kDaysKey = QStringLiteral("Vorwarnzeit Tage");
const QString kKmKey = QStringLiteral("Vorwarnzeit Km");
const QString kShowKey = QStringLiteral("Beim Start anzeigen");
const QString kYes = QStringLiteral("ja");
const QString kNo = QStringLiteral("nein");

void readNumber(const QString& text, int max, int& value)
{
    int number = 0;
    if (tryStrToInt(text, number) && number >= 0 && number <= max)
        value = number;
}

void readSwitch(const QString& text, bool& value)
{
    if (sameName(text, kYes))
        value = true;
    else if (sameName(text, kNo))
        value = false;
}

} // namespace

QString reminderSettingsPath(const QString& dataDir)
{
    return dataDir + QLatin1String(kReminderSettingsFileName);
}

ReminderSettings readReminderSettings(const QString& path)
{
    ReminderSettings settings;
    TextFile file;
    if (!readTextFile(path, file))
        return settings;
    for (const QString& line : file.lines) {
        const QString name = nameOf(line);
        if (sameName(name, kDaysKey))
            readNumber(valueOf(line), ReminderSettings::kMaxWarningDays, settings.warningDays);
        else if (sameName(name, kKmKey))
            readNumber(valueOf(line), ReminderSettings::kMaxWarningKm, settings.warningKm);
        else if (sameName(name, kShowKey))
            readSwitch(valueOf(line), settings.showAtStart);
    }
    return settings;
}

bool writeReminderSettings(const QString& path, const ReminderSettings& settings, QString* error)
{
    return writeNameValues(path,
                           {{kDaysKey, QString::number(settings.warningDays)},
                            {kKmKey, QString::number(settings.warningKm)},
                            {kShowKey, settings.showAtStart ? kYes : kNo}},
                           error);
}

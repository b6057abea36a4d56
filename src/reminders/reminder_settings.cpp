#include "reminders/reminder_settings.h"

#include "common/conversions.h"
#include "common/text_file.h"

#include <QFile>
#include <algorithm>
#include <array>

namespace {

const QString kDaysKey = QStringLiteral("Vorwarnzeit Tage");
const QString kKmKey = QStringLiteral("Vorwarnzeit Km");
const QString kShowKey = QStringLiteral("Beim Start anzeigen");
const QString kYes = QStringLiteral("ja");
const QString kNo = QStringLiteral("nein");

// The key of a "name=value" line, compared without regard to case or blanks
// around it, since people edit such files by hand.
QString keyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

QString valueOf(const QString& line)
{
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

bool sameKey(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void readNumber(const QString& text, int max, int& value)
{
    int number = 0;
    if (tryStrToInt(text, number) && number >= 0 && number <= max)
        value = number;
}

void readSwitch(const QString& text, bool& value)
{
    if (sameKey(text, kYes))
        value = true;
    else if (sameKey(text, kNo))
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
        const QString key = keyOf(line);
        if (sameKey(key, kDaysKey))
            readNumber(valueOf(line), ReminderSettings::kMaxWarningDays, settings.warningDays);
        else if (sameKey(key, kKmKey))
            readNumber(valueOf(line), ReminderSettings::kMaxWarningKm, settings.warningKm);
        else if (sameKey(key, kShowKey))
            readSwitch(valueOf(line), settings.showAtStart);
    }
    return settings;
}

bool writeReminderSettings(const QString& path, const ReminderSettings& settings, QString* error)
{
    const std::pair<QString, QString> values[] = {{kDaysKey, QString::number(settings.warningDays)},
                                                  {kKmKey, QString::number(settings.warningKm)},
                                                  {kShowKey, settings.showAtStart ? kYes : kNo}};
    TextFile file;
    if (QFile::exists(path) && !readTextFile(path, file, error))
        return false;
    QStringList lines;
    std::array<bool, std::size(values)> written{};
    for (const QString& line : file.lines) {
        const QString key = keyOf(line);
        const auto known = std::find_if(std::begin(values), std::end(values),
                                        [&key](const auto& v) { return sameKey(key, v.first); });
        if (known == std::end(values)) {
            lines << line;
            continue;
        }
        // A key that stands twice is written once, where it stood first.
        const auto i = size_t(known - std::begin(values));
        if (!written[i])
            lines << known->first + u'=' + known->second;
        written[i] = true;
    }
    for (size_t i = 0; i < std::size(values); ++i)
        if (!written[i])
            lines << values[i].first + u'=' + values[i].second;
    file.lines = lines;
    return writeTextFile(path, file, error);
}

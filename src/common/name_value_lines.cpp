/*
 * Reads and writes the name=value lines of small settings files. The readers change their target
 * only when the text is valid. writeNameValues reads the whole file, replaces the given values
 * line by line and writes the result back through the text-file helpers.
 */
#include "common/name_value_lines.h"

#include "common/conversions.h"
#include "common/text_file.h"

#include <QFile>
#include <algorithm>

QString nameOf(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

QString valueOf(const QString& line)
{
    // Without "=", indexOf gives -1, so mid(0) returns the whole line, trimmed.
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void readBoundedNumber(const QString& text, int min, int max, int& value)
{
    int number = 0;
    if (tryStrToInt(text, number) && number >= min && number <= max)
        value = number;
}

QString yesNoText(bool on)
{
    return on ? QStringLiteral("ja") : QStringLiteral("nein");
}

void readYesNo(const QString& text, bool& value)
{
    if (sameName(text, yesNoText(true)))
        value = true;
    else if (sameName(text, yesNoText(false)))
        value = false;
}

bool writeNameValues(const QString& path, const QList<NameValue>& values, QString* error)
{
    TextFile file;
    if (QFile::exists(path) && !readTextFile(path, file, error))
        return false;
    QStringList lines;
    // Records which values already stand in the file, so a name that appears twice is written at
    // its first line and its later lines are dropped.
    QList<bool> written(values.size(), false);
    for (const QString& line : file.lines) {
        const QString name = nameOf(line);
        const auto known = std::find_if(values.begin(), values.end(), [&name](const NameValue& v) {
            return sameName(name, v.first);
        });
        if (known == values.end()) {
            lines << line;
            continue;
        }
        const qsizetype i = known - values.begin();
        if (!written[i])
            lines << known->first + u'=' + known->second;
        written[i] = true;
    }
    // Values whose names the file did not hold are added at the end, in the order given.
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!written[i])
            lines << values[i].first + u'=' + values[i].second;
    file.lines = lines;
    return writeTextFile(path, file, error);
}

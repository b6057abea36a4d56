/*
 * Holds the vehicle file's lines in memory together with a current index, a flag for a new vehicle
 * not yet stored, and the record parsed last, and it reads and writes them as whole files. A
 * failed read sets m_readFailed; from then on writable, write and remove refuse, so a partial list
 * never replaces the file on disk. store either replaces the current line or appends one. scan
 * parses the lines in order through parse, so m_lastParsed follows the last line it reached.
 * retireBookingFiles renames a vehicle's booking files in the data folder.
 */
#include "store/vehicle_file.h"

#include "common/conversions.h"
#include "common/safe_names.h"
#include "common/text_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

bool VehicleFile::exists() const
{
    return QFile::exists(m_path);
}

bool VehicleFile::read(QString* error)
{
    TextFile file;
    QString reason;
    const bool ok = readTextFile(m_path, file, &reason);
    // The held lines become whatever readTextFile left in the file object, also when the read
    // fails.
    m_lines = file.lines;
    if (!ok) {
        // Only this line sets the flag, and nothing here resets it, so one failed read keeps the
        // object refusing writes.
        m_readFailed = true;
        if (error)
            *error = QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
                         .arg(QDir::toNativeSeparators(m_path), reason);
    }
    return ok;
}

bool VehicleFile::writable(QString* error) const
{
    if (m_readFailed && error)
        *error = QStringLiteral("Fehler beim Speichern der Datei:%1!")
                     .arg(QDir::toNativeSeparators(m_path));
    return !m_readFailed;
}

bool VehicleFile::write(QString* error) const
{
    // writable is checked first, so a refused write never reaches the disk; the lines are written
    // in Windows-1252.
    return writable(error) && writeTextLines(m_path, m_lines, TextEncoding::Windows1252, error);
}

bool VehicleFile::remove(QString* error) const
{
    return writable(error) && QFile::remove(m_path);
}

QString VehicleFile::currentLine() const
{
    // An index of -1 or past the end gives an empty string, which load treats as "keep the fields
    // shown".
    return m_currentIndex >= 0 && m_currentIndex < m_lines.size() ? m_lines[m_currentIndex]
                                                                  : QString();
}

VehicleRecord VehicleFile::parse(const QString& line)
{
    m_lastParsed = parseVehicleLine(line);
    return m_lastParsed;
}

void VehicleFile::store(const QString& line)
{
    // Appending moves the index to the new last line and clears the pending flag, so a second
    // store of the same vehicle replaces that line. For example, with 3 lines and a vehicle
    // pending, the line goes to index 3.
    if (m_newPending || m_currentIndex < 0 || m_currentIndex >= m_lines.size()) {
        m_lines.append(line);
        m_currentIndex = int(m_lines.size()) - 1;
        m_newPending = false;
    } else {
        m_lines[m_currentIndex] = line;
    }
}

void VehicleFile::removeCurrent()
{
    // The index itself is not changed; removeShown resets it to 0 afterwards.
    if (m_currentIndex >= 0 && m_currentIndex < m_lines.size())
        m_lines.removeAt(m_currentIndex);
}

bool VehicleFile::dropBlankLines()
{
    const auto before = m_lines.size();
    // A line made only of spaces counts as blank as well.
    m_lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return m_lines.size() != before;
}

VehicleFile::ScanResult VehicleFile::scan(const QString& search)
{
    ScanResult result;
    // Numbers rise along the file, so the last line's number is normally the
    // highest; taking the highest of all keeps a hand-edited or blank last line
    // from handing out a number that another vehicle still uses.
    int highest = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const VehicleRecord record = parse(m_lines[i]);
        // The matching vehicle's row is added before the return, and lastNumber then stays 0.
        result.rows.append(record);
        if (record[Kennzeichen] == search) {
            result.matchIndex = i;
            return result;
        }
        int number = 0;
        // A number that does not convert is skipped here rather than ending the scan.
        if (tryStrToInt(record[KfzNr], number))
            highest = std::max(highest, number);
    }
    // After the loop, m_lastParsed is the file's last line, or with no lines the record parsed
    // before. Its number goes through strToInt, which throws. With numbers 1, 5, 3 the highest is
    // 5 and the last is 3, so lastNumber is 5.
    const QString lastNumber = m_lastParsed[KfzNr];
    if (!lastNumber.isEmpty())
        result.lastNumber = std::max(highest, strToInt(lastNumber));
    else
        result.lastNumber = highest;
    return result;
}

void retireBookingFiles(const QString& dataDir, const QString& vehicleNumber)
{
    // Only a plain positive number is accepted, and "\.csv$" follows it directly, so vehicle 3
    // matches "buchkfz3.csv" but not "buchkfz13.csv".
    if (!isPlainPositiveInteger(vehicleNumber))
        return;
    const QRegularExpression pattern(
        QStringLiteral("^buch.*kfz%1\\.csv$").arg(QRegularExpression::escape(vehicleNumber)),
        QRegularExpression::CaseInsensitiveOption);
    QDir dir(dataDir);
    // Hidden files are listed too, so hidden booking files are renamed as well.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QString target = dir.filePath(QStringLiteral("Old_") + name);
        // When an "Old_" file of that name already exists, it is left as it is and the booking
        // file keeps its own name.
        if (!QFile::exists(target))
            QFile::rename(dir.filePath(name), target);
    }
}

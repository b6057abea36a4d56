#include "logbook/logbook_journal.h"

#include "common/conversions.h"

#include <QFile>

namespace {

// The date a line that is no record was written, when its second field tells it.
QString writtenDateOfLine(const QString& line, int lineNumber)
{
    const QDateTime written = QDateTime::fromString(line.section(u';', 1, 1), kLogbookTimeFormat);
    return written.isValid() ? formatDate(written.date())
                             : QStringLiteral("unbekanntem Datum (Zeile %1)").arg(lineNumber);
}

// The line is a "Rest" record naming `cutOff` by its checksum.
bool namesCutOffLine(const std::optional<ParsedLogbookLine>& line, const QByteArray& cutOff)
{
    return line && line->record.kind == LogbookEntryKind::Remnant &&
           line->record.trip.note == sha256Hex(cutOff);
}

} // namespace

QString logbookChangedMessage(const QString& entryDate)
{
    return QStringLiteral("Das Fahrtenbuch wurde außerhalb des Programms verändert: Eintrag vom ") +
           entryDate;
}

QString logbookUnreadableMessage(const QString& reason)
{
    return QStringLiteral("Das Fahrtenbuch kann nicht gelesen werden. ") + reason;
}

QString logbookFilePath(const QString& dataDir, const QString& vehicleNumber)
{
    return dataDir + QStringLiteral("FahrtenbuchKfz") + vehicleNumber + QStringLiteral(".txt");
}

bool LogbookJournal::load(QString* error)
{
    m_records.clear();
    m_firstUnfitting = -1;
    m_changedWarning.clear();
    m_cutPiece.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QList<QByteArray> lines = file.readAll().split('\n');
    // After the last line break: empty, or a piece of a line cut off mid-write.
    m_cutPiece = lines.takeLast();

    QString previousHash = kLogbookStartHash;
    int expectedNumber = 1;
    std::optional<QString> pendingRemnant; // the checksum of a cut-off line just passed
    const auto unfitting = [this](const QString& date) {
        if (m_firstUnfitting >= 0)
            return;
        m_firstUnfitting = int(m_records.size());
        m_changedWarning = logbookChangedMessage(date);
    };
    QList<std::optional<ParsedLogbookLine>> parsedLines;
    parsedLines.reserve(lines.size());
    for (const QByteArray& line : lines)
        parsedLines << parseLogbookRecord(QString::fromUtf8(line));
    for (int i = 0; i < lines.size(); ++i) {
        // A line cut off mid-write stands before the "Rest" record that names
        // it by its checksum; it may even look like a whole record.
        if (i + 1 < lines.size() && namesCutOffLine(parsedLines[i + 1], lines[i])) {
            pendingRemnant = parsedLines[i + 1]->record.trip.note;
            continue;
        }
        const auto& parsed = parsedLines[i];
        if (!parsed) {
            unfitting(writtenDateOfLine(QString::fromUtf8(lines[i]), i + 1));
            continue;
        }
        const LogbookRecord& record = parsed->record;
        const bool remnantFits =
            record.kind != LogbookEntryKind::Remnant || pendingRemnant == record.trip.note;
        if (record.number != expectedNumber || !remnantFits ||
            record.hash != logbookChainHash(previousHash, parsed->body))
            unfitting(formatDate(record.written.date()));
        pendingRemnant.reset();
        m_records.append(record);
        previousHash = record.hash;
        expectedNumber = record.number + 1;
    }
    return true;
}

QString LogbookJournal::lastHash() const
{
    return m_records.isEmpty() ? kLogbookStartHash : m_records.last().hash;
}

QString LogbookJournal::seal(LogbookRecord& record, const QDateTime& now) const
{
    record.number = m_records.isEmpty() ? 1 : m_records.last().number + 1;
    // Whole seconds, as the file holds them, so the record reads back as written.
    record.written =
        QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    record.hash = logbookChainHash(lastHash(), logbookRecordBody(record));
    return formatLogbookRecord(record);
}

QString LogbookJournal::append(LogbookRecord record, const QDateTime& now)
{
    if (m_readOnly)
        return kLogbookReadOnlyMessage;
    QString error;
    if (!load(&error))
        return logbookUnreadableMessage(error);
    if (cutOff()) {
        // The piece stays; a line break closes it and a record names it, so
        // the next reader sees a documented gap rather than a changed file.
        LogbookRecord remnant;
        remnant.kind = LogbookEntryKind::Remnant;
        remnant.trip.note = sha256Hex(m_cutPiece);
        const QString line = seal(remnant, now);
        if (const QString failed = appendBytes('\n' + line.toUtf8() + '\n'); !failed.isEmpty())
            return failed;
        m_cutPiece.clear();
        m_records.append(remnant);
    }
    const QString line = seal(record, now);
    if (const QString failed = appendBytes(line.toUtf8() + '\n'); !failed.isEmpty())
        return failed;
    m_records.append(record);
    return {};
}

QString LogbookJournal::appendBytes(const QByteArray& bytes)
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
        !file.flush())
        return QStringLiteral("Das Fahrtenbuch kann nicht geschrieben werden. ") +
               file.errorString();
    return {};
}

#pragma once
// A vehicle's logbook file as the program keeps it: records are only ever
// appended, one whole line per write, never rewritten. Every read checks the
// chain of checksums; what does not fit is reported and marked, never
// repaired. In read-only mode nothing is written.

#include "logbook/logbook_record.h"

#include <QList>
#include <QString>

inline const QString kLogbookCutOffMessage = QStringLiteral(
    "Der letzte Eintrag des Fahrtenbuchs ist unvollständig und wurde nicht gelesen.");
inline const QString kLogbookReadOnlyMessage = QStringLiteral(
    "Das Fahrtenbuch kann nur gelesen werden: ein anderer Arbeitsplatz arbeitet mit diesen Daten.");

// "Das Fahrtenbuch wurde außerhalb des Programms verändert: Eintrag vom " + date.
QString logbookChangedMessage(const QString& entryDate);
// "Das Fahrtenbuch kann nicht gelesen werden. <reason>"
QString logbookUnreadableMessage(const QString& reason);

// "FahrtenbuchKfz" + vehicle number + ".txt" in the data folder (ending in "/").
QString logbookFilePath(const QString& dataDir, const QString& vehicleNumber);

class LogbookJournal {
public:
    explicit LogbookJournal(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }

    // Reads and checks the file; a missing file is an empty logbook. False
    // with the system's reason when it cannot be read.
    bool load(QString* error = nullptr);

    // The whole records in file order.
    const QList<LogbookRecord>& records() const { return m_records; }
    // The index into records() of the first record that does not fit the
    // chain (or follows a line that is no record); -1 when all fit.
    int firstUnfitting() const { return m_firstUnfitting; }
    // The warning about the first record that does not fit; empty when none.
    const QString& changedWarning() const { return m_changedWarning; }
    // The file ends in a piece of a line (no final line break).
    bool cutOff() const { return !m_cutPiece.isEmpty(); }
    // The checksum of the last whole record; the start value when there is none.
    QString lastHash() const;

    // Reads the file afresh and appends the record, numbered, stamped with
    // `now` and chained to the last whole record. A cut-off piece at the end
    // is first closed by a line break and documented by a "Rest" record.
    // Returns the message for the user when nothing was written.
    QString append(LogbookRecord record, const QDateTime& now);

private:
    // Writes one or more whole lines in one write, then flushes.
    QString appendBytes(const QByteArray& bytes);
    QString seal(LogbookRecord& record, const QDateTime& now) const;

    QString m_path;
    bool m_readOnly = false;
    QList<LogbookRecord> m_records;
    int m_firstUnfitting = -1;
    QString m_changedWarning;
    QByteArray m_cutPiece;
};

#pragma once
// The vehicle file "Kfz.csv" held in memory: its lines, the vehicle shown
// (current index), whether the fields shown are a vehicle not yet in the file,
// and the vehicle parsed last, from which new vehicle numbers are counted.

#include "store/vehicle_record.h"

#include <QStringList>

class VehicleFile {
public:
    void setPath(const QString& path) { m_path = path; }
    const QString& path() const { return m_path; }
    bool exists() const;

    // Reads the whole file. False (and no lines) when it cannot be read, with
    // the message naming the file and the system's reason in `error`; the file
    // then stays unwritable for the rest of the run.
    bool read(QString* error = nullptr);
    // False once a read has failed in this run: the lines held are not those
    // on disk, and writing them could lose vehicles. `error` says that the
    // save is refused.
    bool writable(QString* error = nullptr) const;
    // Writes all lines back; false with the reason on failure or refusal.
    bool write(QString* error = nullptr) const;
    // Deletes the file (after its last vehicle); refused like write().
    bool remove(QString* error = nullptr) const;

    const QStringList& lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    bool newPending() const { return m_newPending; }
    void setNewPending(bool on) { m_newPending = on; }

    // The line at the current index; a missing index reads as an empty line.
    QString currentLine() const;
    // Parses a line and remembers it as the vehicle parsed last.
    VehicleRecord parse(const QString& line);

    // Puts the line of the vehicle shown into the list: appended when it is new,
    // replacing the current line otherwise.
    void store(const QString& line);
    // Removes the current line (nothing when the list is empty).
    void removeCurrent();
    // Drops empty and blank-only lines; true when any were dropped.
    bool dropBlankLines();

    struct ScanResult {
        QList<VehicleRecord> rows; // one per vehicle, up to the match
        int matchIndex = -1;       // line of the vehicle whose plate equals the search text
        int lastNumber = 0;        // the highest vehicle number learned, without a match
    };
    // Parses every line in order; stops at the first plate equal to `search`
    // (case-sensitive). Throws ConversionError for a non-numeric last KfzNr.
    ScanResult scan(const QString& search);

private:
    QString m_path;
    QStringList m_lines;
    bool m_readFailed = false;
    int m_currentIndex = 0;
    bool m_newPending = false;
    VehicleRecord m_lastParsed;
};

// Renames every booking file of the vehicle ("buch*kfz<nr>.csv", matched without
// regard to case) to "Old_" + its name; a rename whose target exists is skipped.
// Only a plain positive vehicle number is used, so no other vehicle's files match.
void retireBookingFiles(const QString& dataDir, const QString& vehicleNumber);

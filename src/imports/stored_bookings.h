#pragma once
// All booking files of one vehicle, every year, as they are on disk: what the
// import compares its rows with and appends to, and what the export writes out.

#include "common/text_file.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

struct BookingYearFile {
    QString year; // four digits
    QString path;
    TextFile file;
    // The highest booking number, or the conversion message of a booking
    // number that is no integer (no booking can be numbered after it then).
    std::optional<int> highestNumber;
    QString numberProblem;
};

struct StoredBookings {
    QString dataDir;
    QString vehicleNumber;
    QList<BookingYearFile> years; // ascending
    // Why the bookings cannot be read or written: an unreadable file, a vehicle
    // number that cannot be part of a file name. Empty when all is well.
    QString error;

    const BookingYearFile* year(const QString& year) const;
    // The file of a year: the existing one, or the one the year would get.
    QString pathOf(const QString& year) const;
};

// The booking years of a vehicle with their files, ascending; a year whose file
// exists in two spellings ("Buch2024Kfz1.csv", "buch2024kfz1.csv") counts once,
// with the file the booking window opens.
QList<std::pair<QString, QString>> vehicleBookingFiles(const QString& dataDir,
                                                       const QString& vehicleNumber);

StoredBookings loadStoredBookings(const QString& dataDir, const QString& vehicleNumber);

// The message of a booking file that cannot be read.
QString unreadableFileMessage(const QString& path, const QString& reason);

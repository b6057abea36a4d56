/*
 * Finds and reads every booking file of one vehicle. vehicleBookingFiles lists the years that the
 * name mask finds, keeps the four-digit ones once each in ascending order, and keeps a year only
 * if its existing file has the expected name, ignoring case. loadStoredBookings reads these files
 * in that order and stores each file's highest booking number or the reason there is none. A
 * vehicle number that cannot be part of a file name, or any unreadable file, leaves an error and
 * no years. year and pathOf look up the loaded list.
 */
#include "imports/stored_bookings.h"

#include "bookings/booking_file.h"
#include "bookings/booking_years.h"
#include "common/conversions.h"
#include "common/safe_names.h"

#include <QDir>
#include <QFileInfo>

QList<std::pair<QString, QString>> vehicleBookingFiles(const QString& dataDir,
                                                       const QString& vehicleNumber)
{
    QStringList years = findBookingYears(dataDir, bookingYearMask(vehicleNumber));
    years.removeIf([](const QString& year) { return !isFourDigitYear(year); });
    // Four-digit strings sort like their numbers, so the list ends ascending; a year found more
    // than once is then kept once.
    years.sort();
    years.removeDuplicates();
    QList<std::pair<QString, QString>> files;
    for (const QString& year : std::as_const(years)) {
        const QString path = existingBookingFile(dataDir, year, vehicleNumber);
        // The mask also lets other names through ("Buch2024xKfz1.csv").
        if (QFileInfo(path).fileName().compare(
                QFileInfo(bookingFilePath(dataDir, year, vehicleNumber)).fileName(),
                Qt::CaseInsensitive) == 0 &&
            QFileInfo(path).isFile())
            files.append({year, path});
    }
    return files;
}

QString unreadableFileMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Datei %1 kann nicht gelesen werden. %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

StoredBookings loadStoredBookings(const QString& dataDir, const QString& vehicleNumber)
{
    StoredBookings bookings;
    bookings.dataDir = dataDir;
    bookings.vehicleNumber = vehicleNumber;
    // Blank or unsafe numbers stop the load before any file is touched, so years stays empty.
    if (vehicleNumber.trimmed().isEmpty() || !isSafeFileNamePart(vehicleNumber)) {
        bookings.error =
            QStringLiteral("Die Fahrzeugnummer „%1“ kann nicht Teil eines Dateinamens sein.")
                .arg(vehicleNumber);
        return bookings;
    }
    for (const auto& [year, path] : vehicleBookingFiles(dataDir, vehicleNumber)) {
        BookingYearFile yearFile{year, path, {}, std::nullopt, {}};
        QString reason;
        // The first unreadable file drops the years read so far as well, so callers get all files
        // or none.
        if (!readBookingLines(path, yearFile.file, &reason)) {
            bookings.error = unreadableFileMessage(path, reason);
            bookings.years.clear();
            return bookings;
        }
        // A booking number that is not an integer does not stop the load: highestNumber stays
        // empty and numberProblem holds the message.
        try {
            yearFile.highestNumber = highestBookingNumber(yearFile.file.lines);
        } catch (const ConversionError& e) {
            yearFile.numberProblem = e.message();
        }
        bookings.years.append(std::move(yearFile));
    }
    return bookings;
}

// Exact match on the year text; the pointer points into years and holds only while years is
// unchanged.
const BookingYearFile* StoredBookings::year(const QString& wanted) const
{
    for (const BookingYearFile& file : years)
        if (file.year == wanted)
            return &file;
    return nullptr;
}

QString StoredBookings::pathOf(const QString& wanted) const
{
    const BookingYearFile* file = year(wanted);
    // A year with no loaded file gets the path built from dataDir, the year and the vehicle
    // number.
    return file ? file->path : bookingFilePath(dataDir, wanted, vehicleNumber);
}

#pragma once
// "Buchen" > "Exportieren...": every booking of a vehicle, all years, in date
// order, in one file for spreadsheet programs and for moving to another
// program: an export file (common/csv_export.h) with decimal comma and a
// header naming the columns.

#include <QByteArray>
#include <QString>
#include <QStringList>

const QStringList& bookingsExportHeader();

struct BookingsExport {
    QByteArray bytes;
    int count = 0;
    QString error; // a booking file that cannot be read
};

// Dates without a year lie in `currentYear`, as the program reads them.
BookingsExport exportBookings(const QString& dataDir, const QString& vehicleNumber,
                              int currentYear);

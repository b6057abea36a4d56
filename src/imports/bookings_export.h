#pragma once
// "Buchen" > "Exportieren...": every booking of a vehicle, all years, in date
// order, in one file for spreadsheet programs and for moving to another
// program: UTF-8 with byte-order mark (so umlauts show right), ";" between
// cells, decimal comma, and a header naming the columns.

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

// A cell for a ";" file: quoted when it holds a separator, a quote or a line break.
QString exportCell(const QString& text);

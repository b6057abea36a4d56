#pragma once
// What an import would do to a vehicle's booking files, row by row: which rows
// become new bookings (with their numbers and the mileage before them), which
// are there already, which cost nothing and which cannot be read. The texts of
// a row are made when they are shown or written, so that planning a hundred
// thousand rows costs little more than reading them.

#include "bookings/booking_file.h"
#include "imports/import_row.h"
#include "imports/stored_bookings.h"

#include <QHash>
#include <QMap>

enum class RowStatus { New, Present, NotACost, Faulty };

struct PlannedRow {
    RowStatus status = RowStatus::Faulty;
    QString statusText; // "neu", "schon vorhanden" or the reason
    QString category;   // the program's category the row goes to
    QString amount;     // "0.00" from the 32-bit float; empty when unread
    // A new booking: its year, number, the km written and the mileage before it.
    QString year;
    int number = 0;
    int km = 0;
    int altKm = 0;
};

struct ImportPlan {
    QString vehicleNumber;
    QString plate;
    QList<ImportRow> source; // the rows read, in the order of the file
    QList<PlannedRow> rows;  // one per row read
    // The new bookings in the order they are written: by year, then by date.
    QList<qsizetype> newRows;
    int newCount = 0;
    int presentCount = 0;
    int notACostCount = 0;
    int faultyCount = 0;
    // The highest mileage read from the new rows.
    std::optional<int> highestKm;
};

// The user's choice of category for each of the file's categories, by key;
// a category not in it goes to its default.
using CategoryTargets = QHash<QString, QString>;

// `plate` is written into every new line with the vehicle number of `bookings`.
// Existing bookings dated without a year lie in `currentYear`.
ImportPlan planImport(const ImportReading& reading, const CategoryTargets& targets,
                      const StoredBookings& bookings, const QString& plate, int currentYear);

// The booking a new row becomes.
BookingRecord plannedBooking(const ImportPlan& plan, qsizetype row);
// The new lines of each booking year, in the order they are appended.
QMap<QString, QStringList> newLinesByYear(const ImportPlan& plan);

// The preview's columns: what a row would be booked as, and its status.
enum class PreviewColumn { Datum, Kmstand, Kostenart, Betrag, Liter, Kommentar, Status };
QString previewText(const ImportPlan& plan, qsizetype row, PreviewColumn column);

// "23 neue Buchungen in 3 Jahren, 4 schon vorhanden, 2 fehlerhaft", and how
// many rows cost nothing when there are any.
QString importSummary(const ImportPlan& plan);

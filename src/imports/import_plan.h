#pragma once
// What an import would do to a vehicle's booking files, row by row: which rows
// become new bookings (with their numbers and the mileage before them), which
// are there already, which cost nothing or go nowhere, which look implausible
// and wait for the user to tick them in, and which cannot be read. The texts of
// a row are made when they are shown or written, so that planning a hundred
// thousand rows costs little more than reading them.

#include "bookings/booking_file.h"
#include "bookings/fill_up.h"
#include "imports/import_row.h"
#include "imports/stored_bookings.h"

#include <QHash>
#include <QMap>
#include <QSet>

// Skipped: its category goes to kSkipTarget. Doubtful: implausible ("prüfen"),
// left out unless the user ticks it in.
enum class RowStatus { New, Present, NotACost, Skipped, Doubtful, Faulty };

struct PlannedRow {
    RowStatus status = RowStatus::Faulty;
    QString statusText; // "neu", "schon vorhanden", "prüfen: …" or the reason
    QString category;   // the program's category the row goes to, or kSkipTarget
    QString amount;     // "0.00" from the 32-bit float; empty when unread
    // The row looks implausible: it is taken only when the user ticks it in.
    bool doubtful = false;
    // A new booking: its year, number, the km written and the mileage before it.
    QString year;
    int number = 0;
    int km = 0;
    int altKm = 0;
    // A "Kraftstoff" row: the energy and marks a new booking is written with
    // after the tenth field, and the unit of its quantity (that of the energy
    // the file names, else of the energy it is booked as).
    FillUp fillUp;
    EnergyUnit unit = EnergyUnit::Litre;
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
    int skippedCount = 0;
    int doubtfulCount = 0;
    int faultyCount = 0;
    // The highest mileage read from the new rows.
    std::optional<int> highestKm;
    // When the file's readings lie far below those the vehicle had booked by
    // their dates, as another vehicle's would: the highest booked reading.
    std::optional<int> bookedKmAbove;
};

// The rows of a file the user ticked in although they look implausible, by index.
using AcceptedRows = QSet<qsizetype>;

// The user's choice of category for each of the file's categories, by key;
// a category not in it goes to its default.
using CategoryTargets = QHash<QString, QString>;

// `plate` is written into every new line with the vehicle number of `bookings`;
// `fuel` is the vehicle's fuel text ("Kraftstoffart"), whose energies the
// fill-ups are booked as: a fill-up of an energy the vehicle does not run on
// is implausible.
// Existing bookings dated without a year lie in `currentYear`. A booking is
// there already when one of the vehicle has the same date, mileage and amount,
// whatever its category.
ImportPlan planImport(const ImportReading& reading, const CategoryTargets& targets,
                      const StoredBookings& bookings, const QString& plate, const QString& fuel,
                      int currentYear, const AcceptedRows& accepted = {});

// The booking a new row becomes.
BookingRecord plannedBooking(const ImportPlan& plan, qsizetype row);
// The new lines of each booking year, in the order they are appended.
QMap<QString, QStringList> newLinesByYear(const ImportPlan& plan);

// The preview's columns: what a row would be booked as, and its status.
// A row's text in a column of the preview. A fuel row's quantity names its
// unit and marks: "45,40 l · Teilbetankung", "22,00 kWh".
enum class PreviewColumn { Datum, Kmstand, Kostenart, Betrag, Menge, Kommentar, Status };
QString previewText(const ImportPlan& plan, qsizetype row, PreviewColumn column);

// "23 neue Buchungen in 3 Jahren, 4 schon vorhanden, 2 fehlerhaft", and how
// many rows are to be checked, go nowhere or cost nothing when there are any.
QString importSummary(const ImportPlan& plan);

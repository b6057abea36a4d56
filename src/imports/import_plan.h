#pragma once
// What an import would do to a vehicle's booking files, row by row: which rows
// become new bookings (with their lines, numbers and mileage before), which are
// there already, which cost nothing and which cannot be read.

#include "bookings/booking_file.h"
#include "imports/import_row.h"
#include "imports/vehicle_bookings.h"

#include <QHash>
#include <QMap>

enum class RowStatus { New, Present, NotACost, Faulty };

struct PlannedRow {
    int line = 0; // line of the file where the row begins
    RowStatus status = RowStatus::Faulty;
    QString statusText; // "neu", "schon vorhanden" or the reason
    // The row as the preview shows it: for a new booking what will be written.
    QString datum;
    QString kmstand;
    QString kostenart;
    QString betrag;
    QString liter;
    QString kommentar;
};

struct ImportPlan {
    QList<PlannedRow> rows; // in the order of the file
    // The new lines of each booking year, in date order, numbered after the
    // year's highest booking number.
    QMap<QString, QStringList> linesByYear;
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
ImportPlan planImport(const ImportReading& reading, const CategoryTargets& targets,
                      const VehicleBookings& bookings, const QString& plate);

// "23 neue Buchungen in 3 Jahren, 4 schon vorhanden, 2 fehlerhaft", and how
// many rows cost nothing when there are any.
QString importSummary(const ImportPlan& plan);

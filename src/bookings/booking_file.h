#pragma once
// The booking files: one file per vehicle and year ("Buch" + year + "Kfz" +
// vehicle number + ".csv"), one booking per line, ten fields joined by ";",
// and after them up to three fields of a fill-up or charge (see BookingRecord).
// Also the cost categories and the last-amount files of the recurring costs.

#include "common/text_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

// One booking line; each field is named like its column in the file.
struct BookingRecord {
    QString KfzNr;       // vehicle number
    QString Kennzeichen; // plate
    QString Datum;       // booking date
    QString Kostenart;   // cost category
    QString Betrag;      // amount in euros
    QString Kommentar;   // comment
    QString BuchNr;      // booking number
    QString Liter;       // litres (fuel and consumables only)
    QString Km;          // odometer reading
    QString AltKm;       // mileage known before this booking
    // Fields 11 to 13, empty in every line written before vehicles had
    // energies; their meaning is in fill_up.h.
    QString Energie{};  // which of the vehicle's energies: empty the first, "2" the second
    QString Merkmale{}; // letters of a fill-up: "T" partial, "F" the fill-up before it missing
    QString Ladeort{};  // where a charge was charged
    // Whatever follows the thirteenth field, kept as it was so that a line
    // written by a later version loses nothing when its booking is changed.
    QString Weitere{};
};

inline constexpr int kBookingFieldCount = 10;
// Energie, Merkmale and Ladeort.
inline constexpr int kBookingExtraFieldCount = 3;

// The fields of a booking line as views into it, for readers that only look at
// them: the ten fields, then Energie, Merkmale and Ladeort. Fields missing at
// the end are empty, text after a thirteenth ";" is ignored.
using BookingFieldViews = std::array<QStringView, kBookingFieldCount + kBookingExtraFieldCount>;
BookingFieldViews bookingFieldViews(QStringView line);

// Cuts a line at its ";": fields missing at the end are empty, text after a
// thirteenth ";" goes to Weitere. Nothing is converted.
BookingRecord parseBooking(const QString& line);
// The ten fields, each trimmed, joined by ";". A ";" or line break inside a
// field would shift the fields after it when the line is read back, so each
// becomes "," or a blank. The fields after the tenth follow only up to the
// last one that is not empty, so a booking without them is written exactly as
// before they existed.
QString formatBooking(const BookingRecord& record);

// Blank lines are not bookings; every reader skips them.
bool isBlankLine(const QString& line);

QString bookingFilePath(const QString& dataDir, const QString& year, const QString& vehicleNumber);
// The vehicle number becomes part of file names; one that is empty or could
// lead out of the data directory is not used.
bool usableVehicleNumber(const QString& vehicleNumber);
// The booking file as it exists on disk: the file of bookingFilePath, or one
// whose name equals it without regard to case ("buch2023kfz3.csv"), as names
// are matched on every platform. bookingFilePath when there is none.
QString existingBookingFile(const QString& dataDir, const QString& year,
                            const QString& vehicleNumber);

// The twelve cost categories in the order the booking window offers them.
const QStringList& costCategories();
inline const QString kFuelCategory = QStringLiteral("Kraftstoff");
inline const QString kTyreCategory = QStringLiteral("Reifen");
inline const QString kOtherCategory = QStringLiteral("Sonstiges");
// "Kraftstoff" and "Betriebsstoffe" keep litres.
bool keepsLitres(const QString& category);
// "Versicherung", "Steuer", "Leasing" and "Finanzierung" remember their last amount.
bool remembersLastAmount(QStringView category);
inline bool remembersLastAmount(const QString& category)
{
    return remembersLastAmount(QStringView(category));
}
// A text that is none of the twelve categories is stored as "Sonstiges".
QString storedCategory(const QString& text);

// Reads the lines of a booking file, keeping its encoding for the write-back.
// A missing file is an empty year; false (with the system's reason in `error`)
// only when an existing file cannot be read.
bool readBookingLines(const QString& path, TextFile& file, QString* error = nullptr);
// Writes every line followed by CR LF, replacing the file atomically.
bool writeBookingLines(const QString& path, const TextFile& file, QString* error = nullptr);

// 0-based index of the last line whose booking number equals `bookingNumber`; -1 when
// none does. A non-blank line whose booking number is not an integer throws
// ConversionError.
int findBookingLine(const QStringList& lines, int bookingNumber);
// The highest booking number of the lines; 0 when there is none. Throws
// ConversionError like findBookingLine.
int highestBookingNumber(const QStringList& lines);

// The last-amount file: category + "Kfz" + vehicle number + ".dat".
QString lastAmountPath(const QString& dataDir, const QString& category,
                       const QString& vehicleNumber);
// Its first line; nothing when the file does not exist or cannot be read.
std::optional<QString> loadLastAmount(const QString& dataDir, const QString& category,
                                      const QString& vehicleNumber);
bool saveLastAmount(const QString& dataDir, const QString& category, const QString& vehicleNumber,
                    const QString& amount, QString* error = nullptr);

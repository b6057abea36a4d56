/*
 * Asks for the year of a new booking file and screens the answer. The proposal is the open year
 * plus one. An answer that is not four digits draws a warning naming the current year, and a year
 * the vehicle already has a file for draws a plain message. A cancel and each refusal return
 * nothing.
 */
#include "bookings/new_year_question.h"

#include "bookings/booking_file.h"
#include "bookings/booking_years.h"
#include "common/prompts.h"
#include "common/safe_names.h"

#include <QFileInfo>

std::optional<QString> askNewBookingYear(Prompts& prompts, QWidget* parent, const QString& openYear,
                                         int currentYear, const QString& dataDir,
                                         const QString& vehicleNumber)
{
    QString year = proposedNewYear(openYear);
    if (!prompts.input(parent, QStringLiteral("Neues Buchungsjahr"),
                       QStringLiteral("Jahr eingeben"), year))
        return std::nullopt;
    if (!isFourDigitYear(year)) {
        prompts.warning(parent,
                        QStringLiteral("Bitte geben Sie das Jahr vierstellig ein, zum Beispiel %1!")
                            .arg(currentYear));
        return std::nullopt;
    }
    // The file check runs only when usableVehicleNumber accepts the number; otherwise any
    // four-digit year is taken.
    if (usableVehicleNumber(vehicleNumber) &&
        QFileInfo::exists(existingBookingFile(dataDir, year, vehicleNumber))) {
        prompts.message(parent, MessageKind::Plain, QString(),
                        QStringLiteral("Jahr bereits vorhanden. Bitte geben Sie ein neues Jahr ein "
                                       "oder wählen Sie den Menüpunkt LADEN!"),
                        MessageButtons::Ok);
        return std::nullopt;
    }
    return year;
}

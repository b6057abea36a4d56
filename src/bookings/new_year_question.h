#pragma once
// "Jahr" > "Anlegen" of the booking window: the question for the year of a
// new booking file, with the two answers it refuses.

#include <QString>
#include <optional>

class Prompts;
class QWidget;

// Asks for the year ("Neues Buchungsjahr"), proposing the one after
// `openYear`. Only a plain four-digit year is taken, as it becomes part of a
// file name, and none the vehicle already has a booking file for; a refused
// year is said with its message. Nothing when the user cancels or the year is
// refused. Throws ConversionError when the open year is not an integer.
std::optional<QString> askNewBookingYear(Prompts& prompts, QWidget* parent, const QString& openYear,
                                         int currentYear, const QString& dataDir,
                                         const QString& vehicleNumber);

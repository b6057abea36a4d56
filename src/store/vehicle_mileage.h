#pragma once
// Raising the "Aktueller Kmstand" of one vehicle in the vehicle file, for
// readings that arrive while another vehicle is shown.

#include <QString>

// Reads the vehicle file afresh, raises the mileage of the vehicle with that
// number when it is lower than `km` (the start km rule of a save applies) and
// writes the file. True when nothing needed raising or the file was written;
// false with the message naming the file and the system's reason when it
// cannot be read or written. Throws ConversionError for a
// mileage text that is no number, as a save does.
bool raiseStoredMileage(const QString& vehicleFilePath, const QString& vehicleNumber, int km,
                        QString* error = nullptr);

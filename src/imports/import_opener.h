#pragma once
// The vehicle window's "Buchen" > "Importieren..." and "Exportieren...".

#include "common/app_context.h"

class ImportWindow;
class QWidget;
class VehicleModel;
struct VehicleRecord;

// Opens the import window for the vehicles of the vehicle file with the one
// shown chosen. After an import the mileage of the vehicle imported into is
// raised to the highest reading imported, when that is higher, and saved;
// `parent` carries the messages of that save.
void openImportWindow(AppContext& context, ImportWindow& window, VehicleModel& vehicles,
                      QWidget* parent);

// Writes every booking of the vehicle shown into a file the user names.
void exportShownVehicleBookings(AppContext& context, const VehicleRecord& shown, QWidget* parent);

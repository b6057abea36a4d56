#pragma once
// "Auswertung" > "Fahrtenbuch": the logbook of the vehicle shown, in its data
// folder, read-only while another desktop works with the data. The first
// opening for a vehicle asks to switch on "Fahrtenbuch führen" in its settings.

#include "common/app_context.h"

class LogbookWindow;
class VehicleModel;

void openLogbookWindow(AppContext& context, LogbookWindow& window, const VehicleModel& vehicles,
                       QWidget* parent);

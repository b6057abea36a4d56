#pragma once
// Opening the chart windows: from the vehicle window's menu "Auswertung" for
// the vehicle shown, and from the evaluation window for what it shows.

#include "common/app_context.h"

class ChartsWindow;
class TotalCostWindow;
struct VehicleRecord;

// "Auswertung" > "Diagramme": the vehicle shown, the current year (else the latest).
void openChartsWindow(AppContext& context, ChartsWindow& window, const VehicleRecord& shown);

// "Datei" > "Diagramme" of the evaluation window: its vehicle (an empty number
// after a fleet run, for the fleet) and the year it shows.
void openChartsWindowFor(AppContext& context, ChartsWindow& window, const QString& vehicleNumber,
                         const QString& plate, const QString& year);

// "Auswertung" > "Gesamtkosten": the vehicle shown.
void openTotalCostWindow(AppContext& context, TotalCostWindow& window, const VehicleRecord& shown);

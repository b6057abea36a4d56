/*
 * Opens the charts and total-cost windows modally, taking the vehicle number and plate from the
 * vehicle window's fields and setting the windows' public members directly before execModal.
 */
#include "charts/chart_openers.h"

#include "charts/charts_window.h"
#include "charts/total_cost_window.h"
#include "ui/vehicle_window.h"

void openChartsWindow(AppContext& context, ChartsWindow& window, const VehicleWindow& vehicleWindow)
{
    openChartsWindowFor(context, window, vehicleWindow.fieldText(KfzNr).trimmed(),
                        vehicleWindow.fieldText(Kennzeichen), QString());
}

void openChartsWindowFor(AppContext& context, ChartsWindow& window, const QString& vehicleNumber,
                         const QString& plate, const QString& year)
{
    window.dataDir = context.paths.dataDir;
    // An empty number after trimming means the fleet, shown under kFleetName instead of a plate;
    // the year stays as given, and it is empty when called from openChartsWindow.
    window.start = {vehicleNumber, vehicleNumber.isEmpty() ? kFleetName : plate, year};
    context.prompts.execModal(window);
}

void openTotalCostWindow(AppContext& context, TotalCostWindow& window,
                         const VehicleWindow& vehicleWindow)
{
    window.dataDir = context.paths.dataDir;
    // The number is trimmed but the plate is passed as the field holds it.
    window.vehicleNumber = vehicleWindow.fieldText(KfzNr).trimmed();
    window.plate = vehicleWindow.fieldText(Kennzeichen);
    context.prompts.execModal(window);
}

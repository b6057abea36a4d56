/*
 * Opens the charts and total-cost windows modally after giving each its subject: the data
 * directory with vehicle number, plate and year, or with number, plate and fuel, taken from a
 * vehicle record or passed in.
 */
#include "charts/chart_opener.h"

#include "charts/charts_window.h"
#include "charts/total_cost_window.h"
#include "store/vehicle_record.h"

void openChartsWindow(AppContext& context, ChartsWindow& window, const VehicleRecord& shown)
{
    openChartsWindowFor(context, window, shown[KfzNr].trimmed(), shown[Kennzeichen], QString());
}

void openChartsWindowFor(AppContext& context, ChartsWindow& window, const QString& vehicleNumber,
                         const QString& plate, const QString& year)
{
    // An empty vehicle number stands for the fleet, so kFleetName replaces the plate.
    window.setSubject({context.paths.dataDir,
                       {vehicleNumber, vehicleNumber.isEmpty() ? kFleetName : plate, year}});
    context.prompts.execModal(window);
}

void openTotalCostWindow(AppContext& context, TotalCostWindow& window, const VehicleRecord& shown)
{
    window.setSubject(
        {context.paths.dataDir, shown[KfzNr].trimmed(), shown[Kennzeichen], shown[Kraftstoff]});
    context.prompts.execModal(window);
}

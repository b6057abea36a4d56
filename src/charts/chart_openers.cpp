#include "charts/chart_openers.h"

#include "charts/charts_window.h"
#include "charts/total_cost_window.h"
#include "ui/vehicle_window.h"

void openChartsWindow(AppContext& context, ChartsWindow& window, const TFormKfz& vehicleWindow)
{
    openChartsWindowFor(context, window, vehicleWindow.fieldText(KfzNr).trimmed(),
                        vehicleWindow.fieldText(Kennzeichen), QString());
}

void openChartsWindowFor(AppContext& context, ChartsWindow& window, const QString& kfzNr,
                         const QString& plate, const QString& year)
{
    window.dataDir = context.paths.dataDir;
    window.start = {kfzNr, kfzNr.isEmpty() ? kFleetName : plate, year};
    context.prompts.execModal(window);
}

void openTotalCostWindow(AppContext& context, TotalCostWindow& window,
                         const TFormKfz& vehicleWindow)
{
    window.dataDir = context.paths.dataDir;
    window.kfzNr = vehicleWindow.fieldText(KfzNr).trimmed();
    window.plate = vehicleWindow.fieldText(Kennzeichen);
    context.prompts.execModal(window);
}

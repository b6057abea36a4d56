#include "evaluation/evaluation_opener.h"

#include "evaluation/evaluation_window.h"
#include "ui/vehicle_window.h"

void openEvaluationWindow(AppContext& context, EvaluationWindow& window,
                          const VehicleWindow& vehicleWindow)
{
    window.plate = vehicleWindow.fieldText(Kennzeichen);
    window.vehicleNumber = vehicleWindow.fieldText(KfzNr);
    window.dataDir = context.paths.dataDir;
    window.co2 = vehicleWindow.fieldText(CO2Emission);
    context.prompts.execModal(window);
}

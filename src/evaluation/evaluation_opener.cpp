/*
 * Hands the shown vehicle's plate, number, data folder, CO2 value and fuel to the evaluation
 * window, then shows it modally.
 */
#include "evaluation/evaluation_opener.h"

#include "evaluation/evaluation_window.h"
#include "store/vehicle_record.h"

void openEvaluationWindow(AppContext& context, EvaluationWindow& window, const VehicleRecord& shown)
{
    window.setSubject({shown[Kennzeichen], shown[KfzNr], context.paths.dataDir, shown[CO2Emission],
                       shown[Kraftstoff]});
    context.prompts.execModal(window);
}

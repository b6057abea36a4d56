#include "logbook/logbook_opener.h"

#include "bookings/booking_file.h"
#include "logbook/logbook_window.h"
#include "store/vehicle_model.h"

void openLogbookWindow(AppContext& context, LogbookWindow& window, const VehicleModel& vehicles,
                       QWidget* parent)
{
    const VehicleRecord& shown = vehicles.shown();
    const QString vehicleNumber = shown[KfzNr].trimmed();
    if (!usableVehicleNumber(vehicleNumber)) {
        context.prompts.error(parent, QStringLiteral("Das Fahrzeug hat keine gültige Nummer; "
                                                     "bitte speichern Sie es zuerst."));
        return;
    }
    window.setVehicle(vehicleNumber, shown[Kennzeichen].trimmed(), vehicles.dataDir(),
                      vehicles.readOnly());
    context.prompts.execModal(window);
}

#include "logbook/logbook_opener.h"

#include "bookings/booking_file.h"
#include "common/text_file.h"
#include "logbook/logbook_journal.h"
#include "logbook/logbook_settings.h"
#include "logbook/logbook_window.h"
#include "store/vehicle_model.h"

#include <QFileInfo>

namespace {

const QString kSwitchOnQuestion =
    QStringLiteral("Für dieses Fahrzeug ist „Fahrtenbuch führen“ nicht eingeschaltet. "
                   "Jetzt einschalten und das Fahrtenbuch beginnen?");

// A logbook is kept once the user has switched on "Fahrtenbuch führen" for the
// vehicle; the first opening asks. A logbook file that exists is shown in any
// case, and so is everything in read-only mode, where nothing can be begun.
bool logbookIsKept(AppContext& context, QWidget* parent, const QString& dataDir,
                   const QString& vehicleNumber, bool readOnly)
{
    const QString settingsPath = logbookSettingsPath(dataDir, vehicleNumber);
    LogbookSettings settings = readLogbookSettings(settingsPath);
    if (settings.keepLogbook || readOnly ||
        QFileInfo::exists(logbookFilePath(dataDir, vehicleNumber)))
        return true;
    if (!context.prompts.confirm(parent, kSwitchOnQuestion))
        return false;
    settings.keepLogbook = true;
    QString error;
    if (!writeLogbookSettings(settingsPath, settings, &error)) {
        context.prompts.error(parent, createFileErrorMessage(settingsPath, error));
        return false;
    }
    return true;
}

} // namespace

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
    if (!logbookIsKept(context, parent, vehicles.dataDir(), vehicleNumber, vehicles.readOnly()))
        return;
    window.setVehicle(vehicleNumber, shown[Kennzeichen].trimmed(), vehicles.dataDir(),
                      vehicles.readOnly());
    context.prompts.execModal(window);
}

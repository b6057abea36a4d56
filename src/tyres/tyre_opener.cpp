/*
 * Opens the tyre window from the vehicle, booking and evaluation windows; each route ends in
 * openTyreWindow, which sets the vehicle and any km, then shows the window modally.
 */
#include "tyres/tyre_opener.h"

#include "store/vehicle_record.h"
#include "tyres/tyre_window.h"

void openTyreWindow(AppContext& context, TyreWindow& window, const QString& vehicleNumber,
                    const QString& dataPath, const std::optional<QString>& currentKm)
{
    window.setVehicle(vehicleNumber.trimmed(), dataPath);
    if (currentKm)
        window.setCurrentKm(*currentKm);
    context.prompts.execModal(window);
}

void openTyresForShownVehicle(AppContext& context, const VehicleRecord& shown, TyreWindow& window)
{
    // The shown record's number and km fields are passed on as they stand.
    openTyreWindow(context, window, shown[KfzNr], context.paths.dataDir, shown[AktuellerKm]);
}

void openTyresFromBookings(AppContext& context, TyreWindow& window, const QString& vehicleNumber,
                           const QString& dataPath, int mileage)
{
    // A mileage of 0 passes no km, so the km boxes keep their text.
    openTyreWindow(context, window, vehicleNumber, dataPath,
                   mileage != 0 ? std::optional(QString::number(mileage)) : std::nullopt);
}

void openTyresFromEvaluation(AppContext& context, TyreWindow& window, const QString& vehicleNumber,
                             int highestKm, const QString& dataPath)
{
    // The highest reading is passed even when it is 0.
    openTyreWindow(context, window, vehicleNumber, dataPath, QString::number(highestKm));
}

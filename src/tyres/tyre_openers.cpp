/*
 * Opens the tyre window from the vehicle, booking and evaluation windows; each route gathers a
 * vehicle number, a data folder and perhaps a km for openTyreWindow.
 */
#include "tyres/tyre_openers.h"

#include "tyres/tyre_window.h"
#include "ui/vehicle_window.h"

void openTyreWindow(AppContext& context, TyreWindow& window, const QString& vehicleNumber,
                    const QString& dataPath, const std::optional<QString>& currentKm)
{
    window.setVehicle(vehicleNumber.trimmed(), dataPath);
    if (currentKm)
        window.setCurrentKm(*currentKm);
    // Called last, so the window opens with the vehicle and km already in place.
    context.prompts.execModal(window);
}

void openTyresFromVehicleWindow(AppContext& context, VehicleWindow& vehicleWindow,
                                TyreWindow& window)
{
    // Number and km are read from the vehicle window's boxes, and the folder from the context.
    openTyreWindow(context, window, vehicleWindow.fieldText(VehicleField::KfzNr),
                   context.paths.dataDir, vehicleWindow.fieldText(VehicleField::AktuellerKm));
}

void openTyresFromBookings(AppContext& context, TyreWindow& window, const QString& vehicleNumber,
                           const QString& dataPath, int mileage)
{
    // 0 stands for no reading, so the km boxes keep their text.
    openTyreWindow(context, window, vehicleNumber, dataPath,
                   mileage != 0 ? std::optional(QString::number(mileage)) : std::nullopt);
}

void openTyresFromEvaluation(AppContext& context, TyreWindow& window, const QString& vehicleNumber,
                             int highestKm, const QString& dataPath)
{
    openTyreWindow(context, window, vehicleNumber, dataPath, QString::number(highestKm));
}

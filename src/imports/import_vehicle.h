#pragma once
// The vehicle an import goes to, and whether the file seems to be another
// vehicle's: the plate or name it gives (Fuelio's vehicle section), or
// readings far below those the vehicle has booked.

#include "imports/import_plan.h"

#include <QString>
#include <QStringList>

struct ImportVehicle {
    ImportVehicle() = default;
    ImportVehicle(QString vehicleNumber, QString plate, QStringList names = {}, QString fuel = {})
        : vehicleNumber(std::move(vehicleNumber)), plate(std::move(plate)), names(std::move(names)),
          fuel(std::move(fuel))
    {
    }
    QString vehicleNumber;
    QString plate;
    QStringList names; // maker and model, which a file's vehicle name may give
    QString fuel;      // "Kraftstoffart": the energies its fill-ups are booked as
};

// "Die Datei gehört zu „GÖ-TV 77“, gewählt ist „M-AB 1234“." and the like, one
// line for each sign that the file is another vehicle's; empty when none is.
QString otherVehicleWarning(const ImportReading& reading, const ImportPlan& plan,
                            const ImportVehicle& vehicle);

/*
 * Raises the stored current km of one vehicle in the vehicle file and never lowers it. Only the
 * first line whose KfzNr matches is changed, after applyStartKmRule. An unknown vehicle, or a
 * stored value of at least km, returns true without writing.
 */
#include "imports/vehicle_mileage.h"

#include "common/conversions.h"
#include "store/vehicle_file.h"

bool raiseStoredMileage(const QString& vehicleFilePath, const QString& kfzNr, int km,
                        QString* error)
{
    VehicleFile file;
    file.setPath(vehicleFilePath);
    if (!file.read(error))
        return false;
    for (int index = 0; index < file.count(); ++index) {
        KfzRecord record = parseVehicleLine(file.lines()[index]);
        if (record[KfzNr] != kfzNr)
            continue;
        if (kmValue(record[AktuellerKm]) >= km)
            return true;
        record[AktuellerKm] = QString::number(km);
        applyStartKmRule(record);
        file.setCurrentIndex(index);
        file.store(formatVehicleLine(record));
        return file.write(error);
    }
    return true;
}

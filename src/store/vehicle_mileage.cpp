/*
 * Raises one vehicle's current km in the file on disk without touching the vehicle shown. It reads
 * a fresh VehicleFile, takes the first line with that number, applies the start km rule and writes
 * all lines back.
 */
#include "store/vehicle_mileage.h"

#include "common/conversions.h"
#include "store/vehicle_file.h"

bool raiseStoredMileage(const QString& vehicleFilePath, const QString& vehicleNumber, int km,
                        QString* error)
{
    VehicleFile file;
    file.setPath(vehicleFilePath);
    if (!file.read(error))
        return false;
    for (int index = 0; index < file.count(); ++index) {
        VehicleRecord record = parseVehicleLine(file.lines()[index]);
        if (record[KfzNr] != vehicleNumber)
            continue;
        // A stored reading at or above km counts as success with nothing written; an unknown
        // vehicle number also returns true at the end.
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

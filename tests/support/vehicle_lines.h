#pragma once
// Lines of the vehicle file "Kfz.csv" for tests, joined field by field here, so
// that no expected file content comes from the program's own formatting.

#include "store/vehicle_record.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Fields that differ from a builder's defaults.
using VehicleFieldTexts = QList<std::pair<VehicleField, QString>>;

// A vehicle with every field filled: a 2012 VW Golf diesel at 1000 km (start
// km 1000, service due at 9000), then the given fields.
QString vehicleLine(const QString& plate, int number, const VehicleFieldTexts& changes = {});
// A vehicle with only its plate, its number and the given fields filled.
QString bareVehicleLine(const QString& plate, int number, const VehicleFieldTexts& fields = {});
// The km fields of a vehicle the program has saved at 1000 km, service due at
// 2000 km: saving sets the start km from the current km.
VehicleFieldTexts savedKm();
// The vehicle file of these lines: Windows-1252, each line ended by CR LF.
QByteArray vehicleFile(const QStringList& lines);

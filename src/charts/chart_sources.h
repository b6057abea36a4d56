#pragma once
// What the chart windows evaluate: the vehicles of the vehicle file, the years
// that have booking files, and the booking files of a chosen vehicle (or of the
// whole fleet) and year, each named by its vehicle's plate.

#include "evaluation/annual_evaluation.h"
#include "store/vehicle_energy.h"

#include <QList>
#include <QString>
#include <QStringList>

struct VehicleChoice {
    QString vehicleNumber;
    QString plate;
    QString fuel{}; // "Kraftstoffart", which tells the vehicle's energies
};

// The vehicles of "Kfz.csv" in file order, each vehicle number once; none when
// there is no such file.
QList<VehicleChoice> vehicleChoices(const QString& dataDir);

// The fuel text of a vehicle number; empty when the vehicle is unknown.
QString fuelOf(const QList<VehicleChoice>& vehicles, const QString& vehicleNumber);

// A plate for a vehicle number: the vehicle's plate, or "Kfz " + number when the
// vehicle is unknown or has no plate.
QString plateOf(const QList<VehicleChoice>& vehicles, const QString& vehicleNumber);

// One vehicle, or all of them, in one year.
struct ChartSelection {
    QString vehicleNumber; // empty for the fleet
    QString plate;         // "Fuhrpark" for the fleet
    QString year;

    bool isFleet() const { return vehicleNumber.isEmpty(); }
};

// The years (four digits, ascending, each once) that have a booking file of the
// vehicle, or of any vehicle for an empty number.
QStringList bookingYears(const QString& dataDir, const QString& vehicleNumber);

// The current year when the list holds it, otherwise the latest; empty for none.
QString presetYear(const QStringList& years, int currentYear);

// A booking file to evaluate, its vehicle's number, plate and fuel, and the
// data folder, where the fill-ups of the year before are read as well.
struct ChartSource {
    PassSource pass;
    QString vehicleNumber;
    QString plate;
    QString fuel{};
    QString dataDir{};
};

// The booking files of the selection: one vehicle's file of the year (none when
// its number or the year could lead out of the data folder), or for the fleet
// every booking file of the year, sorted by name. No CO2 value is handed on, as
// no chart shows one.
QList<ChartSource> chartSources(const QString& dataDir, const ChartSelection& selection,
                                const QList<VehicleChoice>& vehicles);

// The units of the energies of the sources' vehicles, each once, in order.
QList<EnergyUnit> energyUnits(const QList<ChartSource>& sources);

// Only the files, for the evaluation.
QList<PassSource> passSources(const QList<ChartSource>& sources);

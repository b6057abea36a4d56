#pragma once
// The fill-ups and charges of a vehicle per energy, read from its "Kraftstoff"
// bookings, as the consumption of a year needs them: the year's booking file
// and the one before it, so that a span opened in December and closed in
// January counts in the year that closes it.

#include "evaluation/energy_consumption.h"

#include <QList>
#include <QString>

// One history per energy of the vehicle (index as in vehicleEnergies(); list
// size `energyCount`), each in file order. Files that are missing give
// nothing. A booking is left out when its date, quantity, amount or reading
// cannot be read or its date is missing (the evaluation names such a line;
// a date without a year lies in the file's year), or when it names an energy
// the vehicle lacks
// (a charge booked for a petrol-only car), so that it never counts as another
// energy's quantity.
QList<QList<EnergyFillUp>> energyHistories(const QString& dataDir, const QString& vehicleNumber,
                                           int year, int energyCount);

// The same for the lines of one booking file of `fileYear`, added to `histories`.
void addEnergyFillUps(const QStringList& lines, int fileYear,
                      QList<QList<EnergyFillUp>>& histories);

#pragma once
// Signs that a row of a file is implausible and should be looked at before it
// is booked ("prüfen"), and that a file's readings are another vehicle's.

#include "imports/import_row.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <optional>

// A fuel row without litres, or at a litre price outside 0,30–5,00 € (an
// amount typed in cents, the litre price typed for the total); empty when it
// is plausible. Only quantities booked in litres are checked (`bookedUnit`,
// the unit of the energy the row is booked as): kWh and kg are not, also
// where the file names no energy and the vehicle runs on electricity or gas.
// `amount` is the amount as it would be booked.
QString fuelDoubt(const ImportRow& row, double amount, EnergyUnit bookedUnit);

// For each row whose reading is lower than that of the row before it in time,
// the index of that row. `chronological` orders the rows of one day.
QHash<qsizetype, qsizetype> mileageDrops(const QList<ImportRow>& rows,
                                         const QList<qsizetype>& chronological);
// "Kmstand 11000 kleiner als 12410 in Zeile 7"
QString mileageDropText(const ImportRow& row, const ImportRow& before);

struct DatedReading {
    QDate date;
    int km = 0;
};
// The highest reading booked, when most of a file's readings lie far below
// those the vehicle had booked by their dates, as another vehicle's would.
std::optional<int> highestFarAbove(QList<DatedReading> booked, const QList<DatedReading>& read);

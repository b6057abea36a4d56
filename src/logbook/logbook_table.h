#pragma once
// The table of the logbook window: a year's trips as they stand, one row
// each, with km, the km of the year so far, the flags as text, the business
// trip's texts and when the trip was entered. Corrected trips carry a "*"
// after their number, cancelled ones are struck through, trips from a record
// that does not fit the chain are in italics (and say so in their flags).

#include "logbook/logbook_trips.h"

#include <QTreeWidget>

class LogbookTable : public QTreeWidget {
    Q_OBJECT
public:
    explicit LogbookTable(QWidget* parent = nullptr);

    void showTrips(const QList<LoggedTrip>& trips);
    // The row of the current item; -1 without one.
    int currentRow() const { return indexOfTopLevelItem(currentItem()); }
};

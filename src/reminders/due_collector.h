#pragma once
// Collects what falls due across every vehicle of the vehicle file.

#include "reminders/due_item.h"

#include <QList>

// One item per inspection month, service mileage and recurring cost of every
// vehicle line of "Kfz.csv" in `dataDir`, in line order. A vehicle without
// such data gives no item; a field that cannot be read gives an item with its
// reason. Blank lines are no vehicles. Reads only; a missing vehicle file
// gives nothing.
QList<DueItem> collectDueItems(const QString& dataDir, const QDate& today);

#pragma once
// Collects what falls due across every vehicle of the vehicle file.

#include "reminders/due_item.h"

#include <QList>
#include <functional>

// One item per inspection month, service mileage and recurring cost of every
// vehicle line of "Kfz.csv" in `dataDir`, in line order. A vehicle without
// such data gives no item; a field that cannot be read gives an item with its
// reason. Blank lines are no vehicles. Reads only; a missing vehicle file
// gives nothing. When `stopRequested` says so between two vehicles, what was
// collected so far is returned (the program is closing and wants none of it).
QList<DueItem> collectDueItems(const QString& dataDir, const QDate& today,
                               const std::function<bool()>& stopRequested = {});

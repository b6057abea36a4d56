#pragma once
// The warning an instance shows when another one holds the vehicle data, as the
// shared-access tests and the two-process tests expect it.

#include <QString>

QString heldMessage(const QString& user, const QString& since);

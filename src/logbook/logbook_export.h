#pragma once
// The trips as an export file (common/csv_export.h): current values, one trip
// a row in date order, cancelled trips included and marked, a column per flag.

#include "logbook/logbook_trips.h"

#include <QList>
#include <QStringList>

QList<QStringList> logbookExportRows(const QList<LoggedTrip>& trips);
// "Fahrtenbuch_" + plate + "_" + year + ".csv", the plate made safe.
QString logbookExportFileName(const QString& plate, int year);

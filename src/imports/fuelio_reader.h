#pragma once
// Fuelio's backup of one vehicle: sections "## Vehicle", "## Log" (fill-ups),
// "## CostCategories" and "## Costs", each with its own header line; further
// sections are ignored. Distances in km or miles and quantities in litres,
// gallons, kg or kWh are taken from the vehicle's units and the headers.

#include "imports/header_columns.h"
#include "imports/import_row.h"

#include <QStringView>

// True when the rows are a Fuelio backup: a section line first, or the fill-up
// header of a log saved again by a spreadsheet without its section line.
bool isFuelioBackup(const QList<CsvRow>& rows);
const QList<ColumnName>& fuelioLogColumns();

ImportReading readFuelio(QStringView text, int referenceYear);

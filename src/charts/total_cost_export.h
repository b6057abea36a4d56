#pragma once
// "Exportieren..." of the total costs: the table as semicolon-separated lines,
// written like the evaluation export (Windows-1252, CR LF, decimal comma).

#include "charts/ownership_cost.h"
#include "charts/total_costs.h"

// "Gesamtkosten" + "Kfz" + vehicle number + ".csv" in the data folder; the
// folder alone for a number that could lead out of it.
QString totalCostExportPath(const QString& dataDir, const QString& vehicleNumber);

// The header, a line per year and the total line, the cells joined by ";";
// when the true cost is known, an empty line and one line for each of its
// three figures, its label then its value.
QStringList totalCostExportLines(const TotalCosts& costs, const OwnershipCost& ownership);

#pragma once
// "Exportieren..." of the total costs: the table as an export file
// (common/csv_export.h), numbers as the evaluation writes them.

#include "charts/ownership_cost.h"
#include "charts/total_costs.h"

// "Gesamtkosten_" + the plate + ".csv".
QString totalCostExportName(const QString& plate);

// The header, a row per year and the total row; when the true cost is known,
// an empty row and one row for each of its three figures, its label then its value.
QList<QStringList> totalCostExportRows(const TotalCosts& costs, const OwnershipCost& ownership);

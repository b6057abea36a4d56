/*
 * Names the CSV file and lays out its rows: the headers, one row per year, the total and, when the
 * ownership figures exist, a blank row followed by three caption and value pairs.
 */
#include "charts/total_cost_export.h"

#include "common/csv_export.h"

QString totalCostExportName(const QString& plate)
{
    return QStringLiteral("Gesamtkosten_") + exportFileNamePart(plate) + QStringLiteral(".csv");
}

QList<QStringList> totalCostExportRows(const TotalCosts& costs, const OwnershipCost& ownership)
{
    QList<QStringList> rows{costs.headers};
    for (const TotalCostRow& year : costs.years)
        rows << year.cells();
    rows << costs.total.cells();
    // A note means there are no figures, so the export ends at the total.
    if (!ownership.note.isEmpty())
        return rows;
    rows << QStringList() << QStringList{kDepreciationCaption, ownership.depreciation}
         << QStringList{kTotalWithDepreciationCaption, ownership.totalWithDepreciation}
         << QStringList{kPerKmWithDepreciationCaption, ownership.costPerKmWithDepreciation};
    return rows;
}

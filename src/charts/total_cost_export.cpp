#include "charts/total_cost_export.h"

#include "common/safe_names.h"

QString totalCostExportPath(const QString& dataDir, const QString& vehicleNumber)
{
    if (!isSafeFileNamePart(vehicleNumber))
        return dataDir;
    return dataDir + QStringLiteral("GesamtkostenKfz") + vehicleNumber + QStringLiteral(".csv");
}

QStringList totalCostExportLines(const TotalCosts& costs, const OwnershipCost& ownership)
{
    QStringList lines{totalCostHeaders().join(u';')};
    for (const TotalCostRow& year : costs.years)
        lines << year.cells().join(u';');
    lines << costs.total.cells().join(u';');
    if (!ownership.note.isEmpty())
        return lines;
    lines << QString() << QStringLiteral("Wertverlust;") + ownership.depreciation
          << QStringLiteral("Gesamtkosten mit Wertverlust;") + ownership.totalWithDepreciation
          << QStringLiteral("Kosten/Km mit Wertverlust;") + ownership.costPerKmWithDepreciation;
    return lines;
}

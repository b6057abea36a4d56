/*
 * Builds the CSV lines of the annual evaluation export and the path they are written to. The cost
 * grid comes first, one line per row. After a blank line come a header and a line with the
 * vehicle's figures, then one header and value line for each further energy, each after its own
 * blank line.
 */
#include "evaluation/evaluation_export.h"

#include "bookings/fill_up.h"

QString evaluationExportPath(const QString& dataDir, const QString& year,
                             const QString& vehicleNumber)
{
    // dataDir is prepended as it is, so it must already end in a separator.
    return dataDir + QStringLiteral("Auswertung") + year + QStringLiteral("Kfz") + vehicleNumber +
           QStringLiteral(".csv");
}

namespace {

// The headers of the consumption, price and quantity figures in a unit.
QStringList figureHeaders(EnergyUnit unit)
{
    const QString text = unitText(unit);
    if (unit == EnergyUnit::Litre)
        return {QStringLiteral("Verbrauch L/100Km"), unitPriceCaption(unit),
                QStringLiteral("Liter gesamt")};
    return {QStringLiteral("Verbrauch %1/100Km").arg(text), unitPriceCaption(unit),
            text + QStringLiteral(" gesamt")};
}

} // namespace

QStringList evaluationExportLines(const AnnualEvaluation& evaluation, const EvaluationBoxes& boxes)
{
    QStringList lines;
    for (int row = 0; row < kGridSize; ++row) {
        QString line;
        for (int column = 0; column < kGridSize; ++column)
            line += evaluation.cell(column, row) + u';';
        lines << line;
    }
    lines << QString();
    // The misspelt "Gefarene Km" is the header readers of these files know.
    lines << (QStringList{QStringLiteral("Kennzeichen"), QStringLiteral("Jahr"),
                          QStringLiteral("Gefarene Km"), QStringLiteral("Kosten Km")} +
              figureHeaders(boxes.unit) + QStringList{QStringLiteral("CO2 gesamt")})
                 .join(u';');
    const EvaluationFigures& f = boxes.figures;
    // The order must match the header above, with the three energy figures where figureHeaders
    // puts its three captions.
    lines << QStringList{boxes.plate,   boxes.year,   f.km,     f.costPerKm,
                         f.consumption, f.litrePrice, f.litres, f.co2}
                 .join(u';');
    // Each further energy repeats figureHeaders in its own unit, so kWh or kg never share a column
    // with litres.
    for (const EnergyFigureRow& energy : boxes.otherEnergies)
        lines << QString()
              << (QStringList{QStringLiteral("Energie")} + figureHeaders(energy.unit)).join(u';')
              << QStringList{energy.energy, energy.consumption, energy.price, energy.quantity}.join(
                     u';');
    return lines;
}

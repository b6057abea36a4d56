/*
 * Reads the vehicle's residual value file, runs the calculator on its values with today's date,
 * and adds the resulting depreciation to the running costs. Every path that yields no figures
 * returns a note alone, with the three figure strings empty.
 */
#include "charts/ownership_cost.h"

#include "calculators/calculator_files.h"
#include "calculators/residual_value.h"
#include "common/number_format.h"
#include "common/safe_names.h"
#include "common/text_file.h"

#include <QFileInfo>

namespace {

const QString kNewPriceMissing =
    QStringLiteral("Bitte Neupreis angeben, sonst ist keine Berechnung möglich!");

OwnershipCost noteOnly(const QString& note)
{
    return {note, {}, {}, {}};
}

} // namespace

OwnershipCost ownershipCost(const QString& dataDir, const QString& vehicleNumber, double totalCost,
                            int totalKm, const QDate& today)
{
    const QString path = dataDir + residualValueFileName(vehicleNumber);
    // A vehicle number not fit for a file name gets the same note as a missing file, and nothing
    // is read.
    if (!isSafeFileNamePart(vehicleNumber) || !QFileInfo::exists(path))
        return noteOnly(kNoNewPriceNote);
    TextFile file;
    QString reason;
    if (!readTextFile(path, file, &reason))
        return noteOnly(
            QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(path, reason));
    // The calculator does not take in a file this short either.
    if (file.lines.size() < kMinCalculatorFileLines)
        return noteOnly(kNoNewPriceNote);
    const ResidualCalculatorData data = parseResidualCalculatorLines(file.lines);
    const ResidualOutcome outcome =
        calculateResidualValue({data.newPrice, data.year, data.month, data.odometer,
                                data.emissionClass, data.technical, data.visual},
                               today);
    if (outcome.refusal)
        return noteOnly(outcome.refusal->text == kNewPriceMissing ? kNoNewPriceNote
                                                                  : outcome.refusal->text);
    // For example, a new price of 30000 and a value of 18000 give 12000 lost; with 8000 running
    // costs over 40000 km that is 20000, or 0.50 per km.
    const double depreciation = outcome.newPrice - outcome.value;
    const double withDepreciation = totalCost + depreciation;
    const double perKm = totalKm > 0 ? withDepreciation / totalKm : 0;
    return {QString(), format2(depreciation), format2(withDepreciation), format2(perKm)};
}

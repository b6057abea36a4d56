/*
 * Connects the vehicle window to importing and exporting. Before the import window opens, the
 * vehicle file's records are gathered as choices, and the shown record takes the place of its
 * saved line. After a finished import, the vehicle's mileage is raised to the highest reading
 * imported. The export writes the shown vehicle's bookings, which exportBookings reads from the
 * data folder, into a CSV file the user saves.
 */
#include "imports/import_opener.h"

#include "common/csv_export.h"
#include "common/export_dialog.h"
#include "common/guarded.h"
#include "imports/bookings_export.h"
#include "imports/import_window.h"
#include "store/vehicle_model.h"

namespace {

// The vehicles of the file, with the one shown as the window shows it (it may
// not be saved yet).
QList<ImportVehicle> vehicleChoices(const VehicleModel& vehicles)
{
    // The shown record may hold edits that are not saved yet, so it is used instead of its line in
    // the file.
    const VehicleRecord& typed = vehicles.shown();
    const ImportVehicle shown{
        typed[KfzNr], typed[Kennzeichen], {typed[Hersteller], typed[Typ]}, typed[Kraftstoff]};
    QList<ImportVehicle> choices;
    bool shownListed = false;
    for (const QString& line : vehicles.file().lines()) {
        if (line.trimmed().isEmpty())
            continue;
        const VehicleRecord record = parseVehicleLine(line);
        // Records are matched by vehicle number alone.
        const bool isShown = record[KfzNr] == shown.vehicleNumber;
        shownListed = shownListed || isShown;
        choices.append(isShown ? shown
                               : ImportVehicle{record[KfzNr],
                                               record[Kennzeichen],
                                               {record[Hersteller], record[Typ]},
                                               record[Kraftstoff]});
    }
    // A vehicle shown but not yet in the file is still offered, as the last choice.
    if (!shownListed)
        choices.append(shown);
    return choices;
}

} // namespace

void openImportWindow(AppContext& context, ImportWindow& window, VehicleModel& vehicles,
                      QWidget* parent)
{
    // The shown vehicle's number preselects it, and the read-only flag is passed on to the window.
    const ImportOutcome outcome =
        window.importFor(vehicleChoices(vehicles), vehicles.shown()[KfzNr], vehicles.readOnly());
    // Nothing imported, or no reading among the imported rows, leaves the mileage alone.
    if (!outcome.imported || !outcome.highestKm)
        return;
    runGuarded(context.prompts, parent, [&] {
        const VehicleWrite raised =
            vehicles.raiseMileage(outcome.vehicleNumber, *outcome.highestKm);
        // raiseMileage reports failure as text, and that text is shown as an error over `parent`.
        if (!raised.error.isEmpty())
            context.prompts.error(parent, raised.error);
    });
}

void exportShownVehicleBookings(AppContext& context, const VehicleRecord& shown, QWidget* parent)
{
    Prompts& prompts = context.prompts;
    // The clock's current year goes to exportBookings along with the data folder and vehicle
    // number.
    const BookingsExport exported =
        exportBookings(context.paths.dataDir, shown[KfzNr], context.clock.today().year());
    if (!exported.error.isEmpty()) {
        prompts.error(parent, exported.error);
        return;
    }
    // With no bookings, no save dialog opens, only a note.
    if (exported.count == 0) {
        prompts.information(parent, QStringLiteral("Für dieses Fahrzeug gibt es keine Buchungen."));
        return;
    }
    // The plate is passed through exportFileNamePart for the file name, and the success message
    // counts bookings in singular or plural.
    saveExportFile(prompts, parent, QStringLiteral("Buchungen exportieren"),
                   QStringLiteral("Buchungen_%1.csv").arg(exportFileNamePart(shown[Kennzeichen])),
                   exported.bytes,
                   exported.count == 1
                       ? QStringLiteral("1 Buchung exportiert.")
                       : QStringLiteral("%1 Buchungen exportiert.").arg(exported.count));
}

/*
 * Connects the import window and the bookings export to the vehicle window. openImportWindow
 * offers the vehicle file's vehicles, with the shown one taken from the window's fields. It runs
 * the import, and after an import it raises the stored mileage of the chosen vehicle to the
 * highest km read. exportShownVehicleBookings builds the shown vehicle's bookings as CSV bytes and
 * hands them to the save dialog, or else reports an error or that there is nothing to export.
 */
#include "imports/import_commands.h"

#include "common/csv_export.h"
#include "common/export_dialog.h"
#include "common/guarded.h"
#include "imports/bookings_export.h"
#include "imports/import_window.h"
#include "imports/vehicle_mileage.h"
#include "ui/vehicle_window.h"

namespace {

// The vehicles of the file, with the one shown as the window shows it (it may
// not be saved yet).
QList<ImportVehicle> vehicleChoices(VehicleWindow& vehicleWindow)
{
    const ImportVehicle shown{vehicleWindow.fieldText(VehicleField::KfzNr),
                              vehicleWindow.fieldText(VehicleField::Kennzeichen),
                              {vehicleWindow.fieldText(VehicleField::Hersteller),
                               vehicleWindow.fieldText(VehicleField::Typ)}};
    QList<ImportVehicle> choices;
    bool shownListed = false;
    // Entries are matched by vehicle number. A matching entry is replaced by the window's values,
    // so unsaved edits appear. A shown vehicle not yet in the file is added last.
    for (const QString& line : vehicleWindow.vehicles().lines()) {
        if (line.trimmed().isEmpty())
            continue;
        const VehicleRecord record = parseVehicleLine(line);
        const bool isShown = record[VehicleField::KfzNr] == shown.vehicleNumber;
        shownListed = shownListed || isShown;
        choices.append(
            isShown ? shown
                    : ImportVehicle{record[VehicleField::KfzNr],
                                    record[VehicleField::Kennzeichen],
                                    {record[VehicleField::Hersteller], record[VehicleField::Typ]}});
    }
    if (!shownListed)
        choices.append(shown);
    return choices;
}

void raiseMileage(AppContext& context, VehicleWindow& vehicleWindow, const ImportOutcome& outcome)
{
    // Nothing happens when the import read no km.
    if (!outcome.highestKm)
        return;
    const int km = *outcome.highestKm;
    runGuarded(context.prompts, &vehicleWindow, [&] {
        // For the shown vehicle, the mileage goes through the window's field and its own save, so
        // the window and the file stay in step.
        if (outcome.vehicleNumber == vehicleWindow.fieldText(VehicleField::KfzNr)) {
            // The mileage is only ever raised, never lowered by an import with older readings.
            if (kmValue(vehicleWindow.fieldText(VehicleField::AktuellerKm)) < km) {
                vehicleWindow.setFieldText(VehicleField::AktuellerKm, QString::number(km));
                vehicleWindow.saveVehicle();
            }
            return;
        }
        // A vehicle file that failed to be read in this run is not written, as
        // the vehicle window's own saves are not.
        QString error;
        if (!vehicleWindow.vehicles().writable(&error) ||
            !raiseStoredMileage(vehicleWindow.vehicles().path(), outcome.vehicleNumber, km,
                                &error)) {
            context.prompts.error(&vehicleWindow, error);
            return;
        }
        // The window's list must hold the change, or its next save would undo it.
        vehicleWindow.vehicles().read();
    });
}

} // namespace

void openImportWindow(AppContext& context, ImportWindow& window, VehicleWindow& vehicleWindow)
{
    const ImportOutcome outcome = window.importFor(vehicleChoices(vehicleWindow),
                                                   vehicleWindow.fieldText(VehicleField::KfzNr),
                                                   vehicleWindow.readOnlyMode());
    if (outcome.imported)
        raiseMileage(context, vehicleWindow, outcome);
}

void exportShownVehicleBookings(AppContext& context, VehicleWindow& vehicleWindow)
{
    Prompts& prompts = context.prompts;
    const BookingsExport exported =
        exportBookings(context.paths.dataDir, vehicleWindow.fieldText(VehicleField::KfzNr),
                       context.clock.today().year());
    if (!exported.error.isEmpty()) {
        prompts.error(&vehicleWindow, exported.error);
        return;
    }
    // With no bookings, the user is told so and no save dialog opens.
    if (exported.count == 0) {
        prompts.information(&vehicleWindow,
                            QStringLiteral("Für dieses Fahrzeug gibt es keine Buchungen."));
        return;
    }
    // The file name is built from the plate, and the closing message uses the singular for exactly
    // one booking.
    saveExportFile(prompts, &vehicleWindow, QStringLiteral("Buchungen exportieren"),
                   QStringLiteral("Buchungen_%1.csv")
                       .arg(exportFileNamePart(vehicleWindow.fieldText(VehicleField::Kennzeichen))),
                   exported.bytes,
                   exported.count == 1
                       ? QStringLiteral("1 Buchung exportiert.")
                       : QStringLiteral("%1 Buchungen exportiert.").arg(exported.count));
}

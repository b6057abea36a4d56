/*
 * Runs the backup and vehicle-export commands through the Prompts dialogs of AppContext. The
 * backup asks for a folder, copies through copyDataFiles() and reports any failed count. The
 * export reads the vehicle file, asks for a target and writes vehicleExportLines() in
 * Windows-1252.
 */
#include "store/backup_opener.h"

#include "common/app_context.h"
#include "common/text_file.h"
#include "store/backup.h"

#include <QDir>

namespace {

// The messages the framework gives for a file that cannot be read or written.
QString openErrorMessage(const QString& path, const QString& reason)
{
    // The path is shown with the platform's separators, followed by the system's reason.
    return QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

void runBackup(AppContext& context, QWidget* parent)
{
    Prompts& prompts = context.prompts;
    prompts.information(parent,
                        QStringLiteral("Wählen Sie ein Zielverzeichnis für das Datenbackup aus."));
    const QString folder = prompts.chooseFolder(parent, QString(), QString());
    // An empty result means the folder dialog was cancelled, and nothing is copied.
    if (folder.isEmpty())
        return;
    // The trailing slash lets the folder be used as a prefix for the copied files.
    const QString target = withTrailingSlash(folder);
    const BackupResult result = copyDataFiles(context.paths.dataDir, target);
    // A single failed file gives the warning instead of the success message.
    if (result.failed > 0) {
        prompts.warning(parent, QStringLiteral("Fehler Datensicherung! Eine oder mehrere Datein "
                                               "konnten nicht kopiert werden!"));
        return;
    }
    prompts.information(parent, QStringLiteral("Sicherungen erfolgreich angelegt im Verzeichnis:") +
                                    target);
    // Shown so that the user sees the copies; what is chosen in it does not matter.
    prompts.openFileName(parent, QString(), target, QString());
}

void runVehicleExport(AppContext& context, QWidget* parent)
{
    Prompts& prompts = context.prompts;
    const QString vehiclePath = context.paths.dataDir + QStringLiteral("Kfz.csv");
    TextFile vehicles;
    QString error;
    // When the vehicle file cannot be read, the error is shown and no save dialog opens.
    if (!readTextFile(vehiclePath, vehicles, &error)) {
        prompts.error(parent, openErrorMessage(vehiclePath, error));
        return;
    }
    const QString chosen =
        prompts.saveFileName(parent, QString(), QStringLiteral("Kfz_export.csv"), QString());
    // A blank name counts as cancelled, and nothing is written.
    if (chosen.trimmed().isEmpty())
        return;
    if (!writeTextLines(chosen, vehicleExportLines(vehicles.lines), TextEncoding::Windows1252,
                        &error))
        prompts.error(parent, createFileErrorMessage(chosen, error));
}

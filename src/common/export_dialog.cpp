/*
 * Runs one export save from start to end: it asks for a target proposed in the export folder,
 * writes the prepared bytes and tells the user the outcome.
 */
#include "common/export_dialog.h"

#include "common/csv_export.h"
#include "common/text_file.h"

#include <QDir>

bool saveExportFile(Prompts& prompts, QWidget* parent, const QString& title,
                    const QString& fileName, const QByteArray& bytes, const QString& done)
{
    const QString chosen =
        prompts.saveFileName(parent, title, QDir(exportFolder()).filePath(fileName),
                             QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    // An empty name means the dialog was cancelled, so nothing is written and no message is shown.
    if (chosen.isEmpty())
        return false;
    QString error;
    if (!writeBytesAtomically(chosen, bytes, &error)) {
        prompts.error(parent, QStringLiteral("Die Datei %1 kann nicht geschrieben werden. %2")
                                  .arg(QDir::toNativeSeparators(chosen), error));
        return false;
    }
    prompts.information(parent, done);
    return true;
}

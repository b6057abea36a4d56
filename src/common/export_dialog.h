#pragma once
// Saving an export where the user says: the save dialog proposes the file in
// the export folder, the bytes replace the chosen file atomically, and a
// message says that it is done or why it failed.

#include "common/prompts.h"

#include <QByteArray>

// Asks with `title` for the file, proposing `fileName` in exportFolder();
// writes `bytes` there and confirms with `done`. A file that cannot be written
// gives "Die Datei … kann nicht geschrieben werden. " and the system's reason.
// False when the user cancelled or the file was not written.
bool saveExportFile(Prompts& prompts, QWidget* parent, const QString& title,
                    const QString& fileName, const QByteArray& bytes, const QString& done);

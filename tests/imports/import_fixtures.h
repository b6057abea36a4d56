#pragma once
// What the import tests share: the sample files of the other apps, reading a
// text as the import does, and the booking lines a data folder holds.

#include "imports/import_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A path below tests/imports/, and the path of a sample file in its fixtures/.
QString testDataPath(const QString& relative);
QString fixturePath(const QString& name);
QByteArray fixtureBytes(const QString& name);

// Reads UTF-8 text in the given format, with 2025 as the year two-digit years are near.
ImportReading readText(const QString& text, ImportFormat format = ImportFormat::Automatic,
                       const ColumnMapping& mapping = {});

// The lines of a data folder's file, split at CR LF.
QStringList fileLines(const QString& path);

#pragma once
// Properties every import reader keeps, whatever bytes it is given: rows it
// takes have a date and a finite amount, and what an import would write are
// booking lines that read back as themselves.

#include "imports/import_reader.h"

#include <QByteArray>

// The text of the input as the import decodes it.
ImportText importTextOf(const uint8_t* data, size_t size);

// Checks the reading, plans it into an empty vehicle and checks the lines.
void checkImport(const ImportReading& reading);

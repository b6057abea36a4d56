#pragma once
// The program's own export ("Buchen" > "Exportieren..."), read back: into an
// empty vehicle it gives the same booking lines again.

#include "imports/header_columns.h"
#include "imports/import_row.h"

inline constexpr CsvDialect kTarvoloExportDialect{u';', false};

const QList<ColumnName>& tarvoloExportColumns();

ImportReading readTarvoloExport(const CsvTable& table, int referenceYear);

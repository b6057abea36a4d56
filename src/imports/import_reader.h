#pragma once
// Reads a file to import in the format the user chose, or in the one its
// header shows ("Automatisch erkennen"; never from the file's name).

#include "imports/import_row.h"
#include "imports/import_text.h"
#include "imports/spreadsheet_reader.h"

struct ReadRequest {
    ImportFormat format = ImportFormat::Automatic;
    ColumnMapping mapping; // for ImportFormat::Spreadsheet
    int referenceYear = 0; // for two-digit years
};

ImportReading readImport(const ImportText& text, const ReadRequest& request);

// The format the header shows; ImportFormat::Automatic with the reason in
// `reason` when it shows none.
ImportFormat detectImportFormat(QStringView text, QString* reason = nullptr);

// Any spreadsheet through the column mapping: the mapping guessed from the
// header, and one taken from the input's first bytes so other columns are tried.

#include "fuzz_support.h"
#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ImportText text = importTextOf(data, size);
    const QStringList header = spreadsheetHeader(text.text);
    ColumnMapping chosen;
    for (size_t field = 0; field < chosen.columns.size(); ++field)
        chosen.columns[field] = field < size ? int(data[field] % 8) - 1 : -1;
    for (const ColumnMapping& mapping : {guessColumnMapping(header), chosen})
        checkImport(readImport(text, ReadRequest{ImportFormat::Spreadsheet, mapping, 2025}));
    return 0;
}

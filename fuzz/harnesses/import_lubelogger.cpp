// LubeLogger's exports of the five record types, in whatever culture.

#include "fuzz_support.h"
#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ImportText text = importTextOf(data, size);
    // The same text is read once as each of the five record types, each with year 2025, and every
    // reading must pass checkImport.
    for (ImportFormat format : {ImportFormat::LubeLoggerFuel, ImportFormat::LubeLoggerService,
                                ImportFormat::LubeLoggerRepair, ImportFormat::LubeLoggerUpgrade,
                                ImportFormat::LubeLoggerTax})
        checkImport(readImport(text, ReadRequest{format, {}, 2025}));
    return 0;
}

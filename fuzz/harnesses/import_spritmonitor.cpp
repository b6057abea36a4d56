// Spritmonitor's fuel and cost exports, read as the user may choose them.

#include "fuzz_support.h"
#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ImportText text = importTextOf(data, size);
    for (ImportFormat format : {ImportFormat::SpritmonitorFuel, ImportFormat::SpritmonitorCosts})
        checkImport(readImport(text, ReadRequest{format, {}, 2025}));
    return 0;
}

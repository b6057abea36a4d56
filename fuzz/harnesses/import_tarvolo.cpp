// The program's own bookings export, read back.

#include "fuzz_support.h"
#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkImport(
        readImport(importTextOf(data, size), ReadRequest{ImportFormat::TarvoloExport, {}, 2025}));
    return 0;
}

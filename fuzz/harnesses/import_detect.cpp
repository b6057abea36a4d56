// "Automatisch erkennen": whatever the header shows is read in that format.

#include "fuzz_support.h"
#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ImportText text = importTextOf(data, size);
    const ImportReading reading = readImport(text, ReadRequest{ImportFormat::Automatic, {}, 2025});
    fuzzCheck(!reading.error.isEmpty() || reading.format != ImportFormat::Automatic,
              "a file read has its format");
    checkImport(reading);
    return 0;
}

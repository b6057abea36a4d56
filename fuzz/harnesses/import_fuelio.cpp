// Fuelio's backup, plain or zipped as the app hands it out.

#include "fuzz_support.h"
#include "import_checks.h"
#include "imports/import_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is unpacked when it is an archive; the checks below require that a failed unpack
    // leaves no bytes and that no result exceeds kMaxImportBytes.
    const ImportBytes bytes =
        unpackIfZip(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    fuzzCheck(bytes.error.isEmpty() || bytes.bytes.isEmpty(),
              "an archive that fails gives no bytes");
    fuzzCheck(bytes.bytes.size() <= kMaxImportBytes, "nothing beyond the limit is unpacked");
    checkImport(
        readImport(decodeImportText(bytes.bytes), ReadRequest{ImportFormat::Fuelio, {}, 2025}));
    return 0;
}

// The residual value file "RestWert<nr>.txt", opened and calculated with, as
// the residual value window does.

#include "calculators/calculator_files.h"
#include "calculators/residual_value.h"
#include "common/text_file.h"
#include "fuzz_support.h"
#include "store/power_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextFile file;
    // Files that cannot be read, or that have fewer than kMinCalculatorFileLines lines, end the
    // run before parsing.
    if (!readTextFile(inputAsFile(data, size), file) || file.lines.size() < kMinCalculatorFileLines)
        return 0;
    const ResidualCalculatorData values = parseResidualCalculatorLines(file.lines);
    // Formatting the parsed values back is run for crashes only; its lines are not compared.
    residualCalculatorLines(values);
    const ResidualInputs inputs{values.newPrice, values.year,          values.month,
                                values.odometer, values.emissionClass, values.technical,
                                values.visual};
    allowingConversionErrors([&inputs] {
        // A fixed date keeps the outcome of each input the same whatever day the fuzzer runs.
        const ResidualOutcome outcome = calculateResidualValue(inputs, QDate(2024, 6, 15));
        fuzzCheck(outcome.value >= 0, "a residual value is never negative");
    });
    // The power conversion is run for crashes only, with conversion errors allowed.
    allowingConversionErrors([&values] { convertedPower(values.kw, kPsPerKw); });
    return 0;
}

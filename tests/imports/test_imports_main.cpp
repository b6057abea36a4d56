/*
 * Runs each import test class in turn inside one QApplication and returns the summed failure
 * counts, so zero means all passed.
 */
#include "test_env.h"
#include "test_suites.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    int failures = 0;
    for (const auto run :
         {runCsvTokenizerTests, runImportValuesTests, runImportReadersTests, runImportPlanTests,
          runImportGoldenTests, runImportWriterTests, runImportBadInputTests, runImportWindowTests})
        failures += run(argc, argv);
    return failures;
}

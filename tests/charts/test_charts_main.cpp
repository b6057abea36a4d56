/*
 * Runs every chart test suite in one process under a single QApplication and returns the summed
 * failure counts as the exit code.
 */
#include "test_env.h"
#include "test_suites.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    int failures = 0;
    // Every suite runs even after an earlier one failed.
    for (const auto run : {runFuelPointsTests, runYearSeriesTests, runTotalCostsTests,
                           runChartOutputTests, runChartsWindowTests, runTotalCostWindowTests})
        failures += run(argc, argv);
    return failures;
}

/*
 * Runs the three printing test classes one after another in a single QApplication, after
 * prepareTestApplication, passing on the command-line arguments.
 */
#include "printing_tests.h"
#include "test_env.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    return runTestClasses(
        {runTestClass<RecordSheetTest>, runTestClass<ListPrintTest>, runTestClass<PrintJobTest>},
        argc, argv);
}

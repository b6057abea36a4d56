/*
 * Runs the five logbook test suites inside one prepared Qt application; the exit code comes from
 * runTestClasses.
 */
#include "test_env.h"
#include "test_suites.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    return runTestClasses({runLogbookJournalTests, runLogbookChecksTests, runLogbookReportTests,
                           runLogbookPrintTests, runLogbookWindowTests},
                          argc, argv);
}

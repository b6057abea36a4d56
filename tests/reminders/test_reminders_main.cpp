/*
 * Runs every reminder test class in turn from one executable, under one QApplication that
 * prepareTestApplication sets up before any test starts.
 */
#include "reminder_suites.h"
#include "test_env.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    return runTestClasses({runDueLogicTests, runDueCollectorTests, runReminderSettingsTests,
                           runCalendarIdTests, runCalendarExportTests, runReminderWindowTests,
                           runRemindersStartupTests},
                          argc, argv);
}

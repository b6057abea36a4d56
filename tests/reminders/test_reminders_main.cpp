#include "reminder_suites.h"
#include "test_env.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    int failures = 0;
    for (const auto run :
         {runDueLogicTests, runDueCollectorTests, runReminderSettingsTests, runCalendarExportTests,
          runReminderWindowTests, runRemindersStartupTests})
        failures += run(argc, argv);
    return failures;
}

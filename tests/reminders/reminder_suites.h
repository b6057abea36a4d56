#pragma once
// The test classes of the reminders folder, run one after the other by one executable.

int runDueLogicTests(int argc, char** argv);
int runDueCollectorTests(int argc, char** argv);
int runReminderSettingsTests(int argc, char** argv);
int runCalendarIdTests(int argc, char** argv);
int runCalendarExportTests(int argc, char** argv);
int runReminderWindowTests(int argc, char** argv);
int runRemindersStartupTests(int argc, char** argv);

#pragma once
// The test classes of the logbook folder, run one after the other by one executable.

int runLogbookJournalTests(int argc, char** argv);
int runLogbookChecksTests(int argc, char** argv);
int runLogbookReportTests(int argc, char** argv);
int runLogbookPrintTests(int argc, char** argv);
int runLogbookWindowTests(int argc, char** argv);

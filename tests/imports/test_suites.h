#pragma once
// The test classes of the imports folder, run one after the other by one executable.

int runCsvTokenizerTests(int argc, char** argv);
int runImportValuesTests(int argc, char** argv);
int runImportReadersTests(int argc, char** argv);
int runImportPlanTests(int argc, char** argv);
int runImportGoldenTests(int argc, char** argv);
int runImportWriterTests(int argc, char** argv);
int runImportBadInputTests(int argc, char** argv);
int runImportWindowTests(int argc, char** argv);

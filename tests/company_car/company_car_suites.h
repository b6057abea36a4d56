#pragma once
// The test classes of the company-car comparison, run one after the other by one executable.

int runLogbookSettingsTests(int argc, char** argv);
int runCompanyCarPriceTests(int argc, char** argv);
int runCompanyCarYearTests(int argc, char** argv);
int runCompanyCarWindowTests(int argc, char** argv);

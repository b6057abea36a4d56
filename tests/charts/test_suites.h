#pragma once
// The test classes of the charts folder, run one after the other by one executable.

int runChartTextsTests(int argc, char** argv);
int runFuelPointsTests(int argc, char** argv);
int runYearSeriesTests(int argc, char** argv);
int runTotalCostsTests(int argc, char** argv);
int runChartOutputTests(int argc, char** argv);
int runChartsWindowTests(int argc, char** argv);
int runTotalCostWindowTests(int argc, char** argv);

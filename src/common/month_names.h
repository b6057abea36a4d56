#pragma once
// The German names of the months, as the charts, the cost grid's captions and
// the company-car comparison write them.

#include <QString>

// "Jan" … "Dez" for months 1 … 12.
QString shortMonthName(int month);

// "Januar" … "Dezember" for months 1 … 12.
QString monthName(int month);

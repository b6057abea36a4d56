#pragma once
// How the comparison of the 1 % rule with the logbook method writes its
// figures into the lines that explain them: amounts with thousands
// separators and the euro sign ("45.678,00 €"), shares as percentages.

#include <QString>
#include <QtGlobal>

// "45.678,00 €"; never "-0,00 €".
QString euroText(qint64 cents);
// A whole number with thousands separators: "12.345".
QString groupedNumber(qint64 value);
// numerator ÷ denominator as a percentage with two decimals, "23,45 %", or
// with `decimals` (0 to 4); "0,00 %" for a denominator of 0.
QString percentText(qint64 numerator, qint64 denominator, int decimals = 2);

#pragma once
// The comparison as a table, the same in the window and on paper: a row per
// month and one for the year, a column for the 1 % value, the commute
// surcharge and the logbook value.

#include "logbook/company_car_comparison.h"

#include <QString>
#include <QStringList>

inline constexpr int kCompanyCarRows = 13; // the months, then the year
inline constexpr int kCompanyCarYearRow = 13;
inline constexpr int kCompanyCarFigureColumns = 3;

inline const QString kNoTaxAdvice = QStringLiteral("Dies ist eine Rechnung, keine Steuerberatung.");

// "Monat", "1 %-Wert", "Zuschlag Arbeitsweg", "Fahrtenbuch".
QStringList companyCarColumns();
// The month's name for rows 1..12, "Jahr" for row 13.
QString companyCarRowLabel(int row);
// The figure of a cell: row 1..13, column 1..3.
const CompanyCarFigure& companyCarFigure(const CompanyCarComparison& comparison, int row,
                                         int column);
// "Januar, 1 %-Wert: 456,00 €": what a figure is, above its explanation.
QString companyCarFigureHeading(const CompanyCarComparison& comparison, int row, int column);
// The two methods' values of the year, the lines under the table.
QStringList companyCarSummary(const CompanyCarComparison& comparison);

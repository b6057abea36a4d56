/*
 * Maps the comparison to table cells by 1-based row and column, shared by the window and the
 * printout. Rows 1 to 12 are the months and row 13 the year total; columns 1 to 3 are the figures.
 * companyCarColumns puts the label column in front, so each figure column's index is also its
 * position in that list.
 */
#include "logbook/company_car_table.h"
#include "common/month_names.h"

#include "logbook/company_car_text.h"

QStringList companyCarColumns()
{
    return {QStringLiteral("Monat"), QStringLiteral("1 %-Wert"),
            QStringLiteral("Zuschlag Arbeitsweg"), QStringLiteral("Fahrtenbuch")};
}

QString companyCarRowLabel(int row)
{
    return row == kCompanyCarYearRow ? QStringLiteral("Jahr") : monthName(row);
}

const CompanyCarFigure& companyCarFigure(const CompanyCarComparison& comparison, int row,
                                         int column)
{
    const CompanyCarMonth& month =
        row == kCompanyCarYearRow ? comparison.total : comparison.months[row - 1];
    switch (column) {
    case 1:
        return month.onePercent;
    case 2:
        return month.commute;
    // Any column other than 1 or 2 yields the logbook figure.
    default:
        return month.logbook;
    }
}

QString companyCarFigureHeading(const CompanyCarComparison& comparison, int row, int column)
{
    const QString when = row == kCompanyCarYearRow
                             ? QStringLiteral("Jahr %1").arg(comparison.year)
                             : QStringLiteral("%1 %2").arg(monthName(row)).arg(comparison.year);
    return QStringLiteral("%1, %2: %3")
        .arg(when, companyCarColumns().at(column),
             euroText(companyCarFigure(comparison, row, column).cents));
}

QStringList companyCarSummary(const CompanyCarComparison& comparison)
{
    return {QStringLiteral("1 %-Regel mit Zuschlag im Jahr: %1")
                .arg(euroText(comparison.onePercentTotalCents)),
            QStringLiteral("Fahrtenbuch im Jahr: %1").arg(euroText(comparison.logbookTotalCents))};
}

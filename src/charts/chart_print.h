#pragma once
// Printed charts: a landscape page with the title and the date and page line
// that every printout has, and an area in which the chart is drawn. The total
// costs put their table and the true cost beside the chart.

#include "printing/page_metrics.h"
#include "printing/print_document.h"
#include "printing/print_font_metrics.h"

#include <QDate>
#include <QRect>
#include <QStringList>

struct ChartPrintPage {
    PrintDocument document; // drawn over the chart
    QRect chartArea;
    int chartPage = 1; // the page the chart is drawn on
};

// The chart fills the page below the head: from the table top of the other
// printouts (2.5 y-units) to one y-unit above the bottom, between side margins
// of 1.5 x-units.
ChartPrintPage layoutChartPrint(const QString& title, const PageMetrics& page,
                                const PrintFontMetrics& metrics, const QDate& today);

struct TotalCostPrintout {
    QString title;
    QStringList headers;
    QList<QStringList> rows; // the years and the total row
    QStringList notes;       // the true cost lines below the table
};

// "Gesamtkosten für Fahrzeug: " + plate.
QString totalCostPrintTitle(const QString& plate);

// The table at the top, each column as wide as its widest text plus a gap,
// the header in bold over a rule, the first column left-aligned and the
// numbers right-aligned; the notes below it after an empty line; the chart
// below them across the page, down to the bottom margin. Rows that do not fit
// continue on further pages, each with the head and the header; when the
// space left below the last row and notes is less than half the page's, the
// chart gets a page of its own.
ChartPrintPage layoutTotalCostPrint(const TotalCostPrintout& printout, const PageMetrics& page,
                                    const PrintFontMetrics& metrics, const QDate& today);

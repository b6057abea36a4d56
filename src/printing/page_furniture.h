#pragma once
// What every printed page shares, record sheets and lists alike: the date and
// page line ending at the right margin, the title above the table, and how the
// table's rows are split into pages.

#include "printing/page_metrics.h"
#include "printing/print_document.h"
#include "printing/print_font_metrics.h"

#include <QDate>

// "Date: 08.12.2023 Page: 1 / 3"
QString pageLineText(const QDate& today, int page, int pages);

// Draws the page line in 8 points and the title in 18 points. An ordinary title
// starts three x-units from the left; one so wide that it would come within
// 0.75 x-units of the page line is centred on the page instead.
void drawPageHead(PrintDocument& doc, const PageMetrics& page, const PrintFontMetrics& metrics,
                  const QString& title, const QDate& today, int pageNumber, int pages);

// The table's rows on the pages: the heading line at `top`, each row one line
// height below the one before, as many rows per page as fit above a bottom
// margin of 2.5 y-units.
struct TablePages {
    int top = 0;
    int lineHeight = 1;
    int rowsPerPage = 1;
    int pages = 1;
};
TablePages splitIntoPages(const PageMetrics& page, const PrintFontMetrics& metrics, int rowCount);

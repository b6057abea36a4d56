/*
 * Draws the head every printed page shares, the date-and-page line and the title, and works out
 * how many table rows fit on a page and so how many pages a table needs.
 */
#include "printing/page_furniture.h"

#include "common/conversions.h"

#include <algorithm>

QString pageLineText(const QDate& today, int page, int pages)
{
    return QStringLiteral("Date: %1 Page: %2 / %3").arg(formatDate(today)).arg(page).arg(pages);
}

void drawPageHead(PrintDocument& doc, const PageMetrics& page, const PrintFontMetrics& metrics,
                  const QString& title, const QDate& today, int pageNumber, int pages)
{
    const PageUnits units(page);

    doc.setFont(pageLineFont());
    const QString pageLine = pageLineText(today, pageNumber, pages);
    const int pageLineWidth = metrics.textWidth(pageLineFont(), pageLine);
    const int pageLineX = page.width - units.x(1.5) - 2 * (pageLineWidth / 2);
    doc.text(pageLineX, units.y(0.5), pageLine);

    doc.setFont(titleFont());
    const int titleWidth = metrics.textWidth(titleFont(), title);
    // The title starts at 3 x-units only if the page line begins at least 0.75 x-units right of
    // where a centred title would end; otherwise it is centred.
    const bool leftAligned = pageLineX >= (page.width + titleWidth) / 2 + units.x(0.75);
    const int titleX = leftAligned ? units.x(3) : (page.width - titleWidth) / 2;
    doc.text(titleX, units.y(1), title);
}

TablePages splitIntoPages(const PageMetrics& page, const PrintFontMetrics& metrics, int rowCount)
{
    const PageUnits units(page);
    TablePages pages;
    pages.top = units.y(2.5);
    // A line height of at least 1 keeps the divisions below from dividing by zero.
    pages.lineHeight = std::max(1, metrics.textHeight(tableFont(), QStringLiteral("dummy")));
    // A page too small for one row still prints one per page rather than none.
    pages.rowsPerPage =
        std::max(1, roundPixel((page.height - 5 * units.yUnit()) / pages.lineHeight));
    // This is a ceiling division: 100 rows at 46 per page give 3 pages, and no rows still gives
    // one page.
    pages.pages = std::max(1, (rowCount + pages.rowsPerPage - 1) / pages.rowsPerPage);
    return pages;
}

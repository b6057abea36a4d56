#include "charts/chart_print.h"

#include "printing/page_furniture.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr double kSideMargin = 1.5; // x-units
constexpr double kTop = 2.5;        // y-units, where the tables of the other printouts start
constexpr double kBottomMargin = 1; // y-units

// The columns of the printed table: each as wide as its widest text plus a gap.
struct PrintedTable {
    int left = 0;
    int gap = 0;
    QList<int> widths;

    int right() const { return left + std::accumulate(widths.begin(), widths.end(), 0); }
};

PrintedTable printedTable(const TotalCostPrintout& printout, const PrintFontMetrics& metrics,
                          int left, int gap)
{
    PrintedTable table{left, gap, {}};
    for (int column = 0; column < printout.headers.size(); ++column) {
        int width = metrics.textWidth(headingFont(), printout.headers[column]);
        for (const QStringList& row : printout.rows)
            width = std::max(width, metrics.textWidth(tableFont(), row.value(column)));
        table.widths.append(width + gap);
    }
    return table;
}

// The table with gaps of half an x-unit; where that runs off the paper (a
// plug-in hybrid's columns for each energy), with the gaps that fit, but at
// least a tenth of an x-unit.
PrintedTable fittedTable(const TotalCostPrintout& printout, const PrintFontMetrics& metrics,
                         const PageMetrics& page, const PageUnits& units)
{
    const int left = units.x(kSideMargin);
    const PrintedTable natural = printedTable(printout, metrics, left, units.x(0.5));
    const int room = page.width - 2 * left;
    const int columns = int(natural.widths.size());
    if (columns == 0 || natural.right() - left <= room)
        return natural;
    const int textWidth = natural.right() - left - columns * natural.gap;
    return printedTable(printout, metrics, left,
                        std::max(units.x(0.1), (room - textWidth) / columns));
}

// The first column starts at its left edge; numbers end half a gap before the
// right edge of theirs, so that their digits line up.
void drawCells(PrintDocument& doc, const PrintedTable& table, const PrintFontMetrics& metrics,
               const PrintFont& font, const QStringList& cells, int y)
{
    doc.setFont(font);
    int x = table.left;
    for (int column = 0; column < table.widths.size(); ++column) {
        const QString cell = cells.value(column);
        const int width = table.widths[column];
        doc.text(column == 0 ? x : x + width - table.gap / 2 - metrics.textWidth(font, cell), y,
                 cell);
        x += width;
    }
}

} // namespace

ChartPrintPage layoutChartPrint(const QString& title, const PageMetrics& page,
                                const PrintFontMetrics& metrics, const QDate& today)
{
    const PageUnits units(page);
    ChartPrintPage result;
    drawPageHead(result.document, page, metrics, title, today, 1, 1);
    const int left = units.x(kSideMargin);
    const int top = units.y(kTop);
    result.chartArea = QRect(
        QPoint(left, top), QPoint(page.width - left - 1, page.height - units.y(kBottomMargin) - 1));
    return result;
}

QString totalCostPrintTitle(const QString& plate)
{
    return QStringLiteral("Gesamtkosten für Fahrzeug: ") + plate;
}

ChartPrintPage layoutTotalCostPrint(const TotalCostPrintout& printout, const PageMetrics& page,
                                    const PrintFontMetrics& metrics, const QDate& today)
{
    const PageUnits units(page);
    const int top = units.y(kTop);
    const int bottom = page.height - units.y(kBottomMargin);
    const int lineHeight = metrics.textHeight(tableFont(), QStringLiteral("dummy"));
    const PrintedTable table = fittedTable(printout, metrics, page, units);

    // Below the header a rule, then the rows; the notes follow the last row
    // after an empty line, and the chart after another one.
    const int ruleY = top + lineHeight + lineHeight / 6;
    const int bodyTop = top + lineHeight + lineHeight / 3;
    const int notesHeight = int(printout.notes.size() + 1) * lineHeight;
    const int rowsPerPage = std::max(1, (bottom - bodyTop - notesHeight) / lineHeight);
    const int rows = int(printout.rows.size());
    const int tablePages = std::max(1, (rows + rowsPerPage - 1) / rowsPerPage);
    const int rowsOnLastPage = rows - (tablePages - 1) * rowsPerPage;
    const int chartTop = bodyTop + rowsOnLastPage * lineHeight + notesHeight + lineHeight;
    const bool chartPageOfItsOwn = bottom - chartTop < (bottom - top) / 2;
    const int pages = tablePages + (chartPageOfItsOwn ? 1 : 0);

    ChartPrintPage result;
    PrintDocument& doc = result.document;
    int y = bodyTop;
    for (int pageNumber = 1; pageNumber <= tablePages; ++pageNumber) {
        if (pageNumber > 1)
            doc.newPage();
        drawPageHead(doc, page, metrics, printout.title, today, pageNumber, pages);
        drawCells(doc, table, metrics, headingFont(), printout.headers, top);
        doc.line(table.left, ruleY, table.right(), ruleY);
        y = bodyTop;
        for (int r = (pageNumber - 1) * rowsPerPage; r < std::min(rows, pageNumber * rowsPerPage);
             ++r) {
            drawCells(doc, table, metrics, tableFont(), printout.rows[r], y);
            y += lineHeight;
        }
    }
    for (const QString& note : printout.notes) {
        y += lineHeight;
        doc.text(table.left, y, note);
    }
    if (chartPageOfItsOwn) {
        doc.newPage();
        drawPageHead(doc, page, metrics, printout.title, today, pages, pages);
    }
    result.chartPage = pages;
    result.chartArea = QRect(QPoint(table.left, chartPageOfItsOwn ? top : chartTop),
                             QPoint(page.width - table.left - 1, bottom - 1));
    return result;
}

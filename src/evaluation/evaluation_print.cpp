/*
 * Turns an annual evaluation and the window's boxes into printable texts, and lays those texts out
 * as drawing operations page by page. evaluationPrintout gathers the title, every grid cell, the
 * screen column widths, the summary line and any further energy lines. layoutEvaluationPrint
 * measures the paper in tenths of a millimetre and splits the grid rows over as many pages as
 * needed. On each page it draws the title, a rule, the page line, that page's rows and then the
 * summary lines. PrintUnits holds the page resolution and font metrics, and converts every
 * position to device pixels only at the moment of drawing.
 */
#include "evaluation/evaluation_print.h"

#include "bookings/fill_up.h"

#include <algorithm>

namespace {

// Lengths are tenths of a millimetre; fonts are given by their height in them.
constexpr int kTitleTop = 20;
constexpr int kRuleTop = 100;
constexpr int kGridTop = 110;
constexpr int kGridLeft = 120;
constexpr int kRowHeight = 36;
constexpr int kPageLineFromBottom = 150;
constexpr int kPageBottomSpace = 200;
constexpr int kScreenPixelToPrint = 3;
constexpr int kSummaryRightOfCentre = 500;

// Converts a height in tenths of a millimetre to points, at 254 tenths and 72 points per inch: 36
// gives 10.2 and 24 gives 6.8 before roundPixel rounds them.
PrintFont fontOfHeight(int tenthsOfMm)
{
    PrintFont font;
    font.family = QStringLiteral("Arial");
    font.pointSize = roundPixel(tenthsOfMm / 254.0 * 72);
    return font;
}

class PrintUnits {
public:
    // The resolution is clamped to at least 1 so that the divisions below cannot divide by zero.
    // Example: 3400 pixels of paper at 300 dpi give 3400*254/3000 = 287 whole millimetres, stored
    // as 2870 tenths.
    PrintUnits(const PageMetrics& page, const PrintFontMetrics& metrics)
        : m_resolution(std::max(1, page.resolution)), m_metrics(metrics)
    {
        // Whole millimetres of the paper, from its size in pixels, truncated.
        paperWidth = (page.width + 2 * page.offsetX) * 254 / (m_resolution * 10) * 10;
        paperHeight = (page.height + 2 * page.offsetY) * 254 / (m_resolution * 10) * 10;
    }

    // Tenths of a millimetre to pixels: 100 tenths at 300 dpi is 100*300/254 = 118.1 before
    // rounding.
    int toDevice(int tenthsOfMm) const { return roundPixel(tenthsOfMm * m_resolution / 254.0); }
    // Measures the text in device pixels and converts the result back to tenths, so it can be
    // subtracted from layout coordinates when aligning right or centring.
    int width(const PrintFont& font, const QString& text) const
    {
        return roundPixel(m_metrics.textWidth(font, text) * 254.0 / m_resolution);
    }
    void text(PrintDocument& doc, int x, int y, const QString& text) const
    {
        doc.text(toDevice(x), toDevice(y), text);
    }
    void line(PrintDocument& doc, int x1, int y1, int x2, int y2) const
    {
        doc.line(toDevice(x1), toDevice(y1), toDevice(x2), toDevice(y2));
    }

    // Paper size in tenths of a millimetre, set once by the constructor; the layout uses it for
    // centring, the page line and rows per page.
    int paperWidth = 0;
    int paperHeight = 0;

private:
    int m_resolution;
    const PrintFontMetrics& m_metrics;
};

// One grid row: labels and January start at their column, the other columns
// end at their column's right edge, so that no two months share a column.
// Returns the x where the row ends.
int drawGridRow(PrintDocument& doc, const PrintUnits& units, const PrintFont& font,
                const EvaluationPrintout& printout, int row, int y, bool ruleAbove)
{
    // value() gives an empty list for a missing row and an empty text for a missing cell, so short
    // rows print blank instead of failing.
    const QStringList& cells = printout.rows.value(row);
    int x = kGridLeft;
    for (int column = 0; column < printout.columnWidths.size(); ++column) {
        // Screen pixels are scaled by 3 into tenths of a millimetre: a 50-pixel value column spans
        // 150 tenths, or 15 mm on paper.
        const int columnWidth = printout.columnWidths[column] * kScreenPixelToPrint;
        const QString text = cells.value(column);
        if (column <= 1)
            units.text(doc, x, y, text);
        else
            units.text(doc, x + columnWidth - units.width(font, text), y, text);
        x += columnWidth;
        // Vertical separators sit 2.5 mm right of the ends of columns 1 to 11 and rise from just
        // above y. The first row of each page gets none, because ruleAbove is false there.
        if (column >= 1 && column <= 11 && ruleAbove)
            units.line(doc, x + 25, y - 4, x + 25, y - 45);
    }
    return x;
}

} // namespace

QString evaluationPrintTitle(const QString& plate, const QString& year)
{
    return QStringLiteral("Auswertung für Fahrzeug: ") + plate + QStringLiteral("   Jahr: ") +
           year + QStringLiteral("\r\n");
}

// Built from the boxes' texts as they are shown. The unit and the price caption follow boxes.unit,
// so a vehicle measured in kWh reads "kWh/100Km" rather than litres.
QString evaluationSummaryLine(const EvaluationBoxes& boxes, const QString& co2Unit)
{
    const EvaluationFigures& f = boxes.figures;
    const QString unit = unitText(boxes.unit);
    const QString priceCaption = unitPriceCaption(boxes.unit);
    return QStringLiteral("Laufleistung: ") + f.km + QStringLiteral("   Kosten/Km: ") +
           f.costPerKm + QStringLiteral("€   Verbrauch: ") + f.consumption + unit +
           QStringLiteral("/100Km   ") + priceCaption + QStringLiteral(": ") + f.litrePrice +
           QStringLiteral("€") + QStringLiteral("   Verbrauch gesamt: ") + f.litres + unit +
           QStringLiteral("   CO2 gesamt: ") + f.co2 + co2Unit;
}

QStringList evaluationMoreLines(const EvaluationBoxes& boxes)
{
    QStringList lines;
    for (const EnergyFigureRow& energy : boxes.otherEnergies) {
        const QString unit = unitText(energy.unit);
        lines << energy.energy + QStringLiteral(": Verbrauch: ") + energy.consumption + unit +
                     QStringLiteral("/100Km   ") + unitPriceCaption(energy.unit) +
                     QStringLiteral(": ") + energy.price +
                     QStringLiteral("€   Verbrauch gesamt: ") + energy.quantity + unit;
    }
    // The charging place line comes last, and only when there are prices.
    if (!boxes.placePrices.isEmpty())
        lines << kPlacePricesCaption + boxes.placePrices;
    return lines;
}

EvaluationPrintout evaluationPrintout(const AnnualEvaluation& evaluation,
                                      const EvaluationBoxes& boxes, const QString& co2Unit,
                                      const QList<int>& columnWidths)
{
    EvaluationPrintout printout;
    printout.title = evaluationPrintTitle(boxes.plate, boxes.year);
    // Cells are read as cell(column, row), so rows[row][column] lays out exactly like the screen
    // grid.
    for (int row = 0; row < kGridSize; ++row) {
        QStringList cells;
        for (int column = 0; column < kGridSize; ++column)
            cells << evaluation.cell(column, row);
        printout.rows << cells;
    }
    printout.columnWidths = columnWidths;
    printout.summary = evaluationSummaryLine(boxes, co2Unit);
    printout.moreLines = evaluationMoreLines(boxes);
    return printout;
}

// The room between the top rule and the bottom space, divided by the row height. Example: a
// 2100-tenth landscape page gives (2100-100-200)/36 = 50 rows.
int evaluationRowsPerPage(int paperHeight)
{
    // Paper too small for a single row still prints one per page.
    return std::max(1, (paperHeight - kRuleTop - kPageBottomSpace) / kRowHeight);
}

PrintDocument layoutEvaluationPrint(const EvaluationPrintout& printout, const PageMetrics& page,
                                    const PrintFontMetrics& metrics)
{
    const PrintUnits units(page, metrics);
    const int width = units.paperWidth;
    const int height = units.paperHeight;
    const int rows = int(printout.rows.size());
    const int rowsPerPage = evaluationRowsPerPage(height);
    // Rounds up: 14 rows at 5 per page make 3 pages.
    const int pages = (rows + rowsPerPage - 1) / rowsPerPage;
    const PrintFont large = fontOfHeight(36);
    const PrintFont small = fontOfHeight(24);
    // The title's line break ends the job name's line; on paper it has nothing to break.
    const QString title = printout.title.trimmed();

    PrintDocument doc;
    for (int pageNumber = 1; pageNumber <= pages; ++pageNumber) {
        doc.setFont(large);
        // The title starts at a third of the spare width, (width - titleWidth)/3, rather than
        // being centred on the page.
        units.text(doc, width / 3 - units.width(large, title) / 3, kTitleTop, title);
        units.line(doc, 0, kRuleTop, width, kRuleTop);
        doc.setFont(small);
        const QString pageLine = QStringLiteral("Seite: %1 von %2").arg(pageNumber).arg(pages);
        // The page line is centred horizontally, 15 mm above the paper's bottom edge.
        units.text(doc, width / 2 - units.width(small, pageLine) / 2, height - kPageLineFromBottom,
                   pageLine);
        int y = kGridTop;
        for (int line = 1; line <= rowsPerPage; ++line) {
            // The global row index for this line of the page: with 50 rows per page, page 2 starts
            // at row 50.
            const int row = (pageNumber - 1) * rowsPerPage + line - 1;
            if (row >= rows)
                break;
            const int rowEnd = drawGridRow(doc, units, small, printout, row, y, line > 1);
            y += kRowHeight;
            // A rule 0.3 mm below each row, 5 mm inside the row's ends. Page lines from kGridSize
            // onward get none.
            if (line < kGridSize)
                units.line(doc, 50, y - 3, rowEnd - 50, y - 3);
        }
        doc.setFont(large);
        // A summary longer than the room left of its end starts at the grid's
        // left edge instead of running off the paper.
        const int summaryEnd = width / 2 + kSummaryRightOfCentre;
        // The summary and the further lines are repeated on every page below that page's rows,
        // each line one row height lower and right-aligned to summaryEnd.
        for (const QString& line : QStringList{printout.summary} + printout.moreLines) {
            units.text(doc, std::max(kGridLeft, summaryEnd - units.width(large, line)), y, line);
            y += kRowHeight;
        }
        // A new page is started only between pages, so no blank page trails the last one.
        if (pageNumber < pages)
            doc.newPage();
    }
    return doc;
}

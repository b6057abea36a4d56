/*
 * Lays out the comparison for paper in two passes. CompanyCarPrint turns the table, the summary,
 * the verdict, the disclaimer and every cell's explanation into a flat list of lines, wrapping
 * text against the font metrics. layoutCompanyCarPrint then cuts that list into pages of equal
 * line count, draws each page's head and places the texts. x positions are fixed in the first
 * pass, y positions only in the second.
 */
#include "logbook/company_car_print.h"

#include "logbook/company_car_table.h"
#include "logbook/company_car_text.h"
#include "printing/page_furniture.h"

#include <QList>

namespace {

// One printed line: texts at x positions, left-aligned or ending at x.
struct PrintedText {
    int x = 0;
    QString text;
    // When set, x is the right edge; layoutCompanyCarPrint subtracts the text's width when
    // drawing.
    bool rightAligned = false;
};
struct PrintedLine {
    QList<PrintedText> texts;
    bool bold = false;
};

class CompanyCarPrint {
public:
    CompanyCarPrint(const CompanyCarComparison& comparison, const PageMetrics& page,
                    const PrintFontMetrics& metrics)
        : m_comparison(comparison), m_metrics(metrics), m_units(page), m_left(m_units.x(1.5)),
          m_right(page.width - m_units.x(1.5))
    {
    }

    QList<PrintedLine> lines()
    {
        addTable();
        blank();
        for (const QString& line : companyCarSummary(m_comparison) + m_comparison.verdict)
            addWrapped(line, m_left, false);
        addWrapped(kNoTaxAdvice, m_left, false);
        blank();
        addWrapped(QStringLiteral("So entstehen die Zahlen"), m_left, true);
        // Every cell, the year row included, gets an explanation block: 13 rows by 3 columns, in
        // row order.
        for (int row = 1; row <= kCompanyCarRows; ++row)
            for (int column = 1; column <= kCompanyCarFigureColumns; ++column)
                addExplanation(row, column);
        return m_lines;
    }

private:
    // The right edges of the three figure columns.
    int columnRight(int column) const
    {
        // The label column takes a quarter of the width between the margins, and the three figure
        // columns share the rest equally. With 1,200 units: label 300, right edges at left + 600,
        // 900 and 1,200; multiplying before dividing puts the third edge exactly on m_right.
        const int labelWidth = (m_right - m_left) / 4;
        return m_left + labelWidth + column * (m_right - m_left - labelWidth) / 3;
    }

    void addTableLine(const QStringList& cells, bool bold)
    {
        // cells needs four entries: the label at the left margin, then one right-aligned figure
        // per column.
        PrintedLine line{{{m_left, cells.at(0), false}}, bold};
        for (int column = 1; column <= kCompanyCarFigureColumns; ++column)
            line.texts << PrintedText{columnRight(column), cells.at(column), true};
        m_lines << line;
    }

    void addTable()
    {
        addTableLine(companyCarColumns(), true);
        for (int row = 1; row <= kCompanyCarRows; ++row) {
            QStringList cells{companyCarRowLabel(row)};
            for (int column = 1; column <= kCompanyCarFigureColumns; ++column)
                cells << euroText(companyCarFigure(m_comparison, row, column).cents);
            addTableLine(cells, row == kCompanyCarYearRow);
        }
    }

    void addExplanation(int row, int column)
    {
        blank();
        addWrapped(companyCarFigureHeading(m_comparison, row, column), m_left, true);
        for (const QString& line : companyCarFigure(m_comparison, row, column).explanation)
            addWrapped(line, m_left + m_units.x(0.5), false);
    }

    void blank() { m_lines << PrintedLine{}; }

    // Splits a text at blanks into lines that fit between x and the right margin.
    void addWrapped(const QString& text, int x, bool bold)
    {
        PrintFont font = tableFont();
        font.bold = bold;
        QString current;
        // Greedy filling: a word moves to a new line only when the current line already holds
        // text, so a word wider than the space is printed alone on its line and never split.
        for (const QString& word : text.split(u' ')) {
            const QString longer = current.isEmpty() ? word : current + u' ' + word;
            if (!current.isEmpty() && x + m_metrics.textWidth(font, longer) > m_right) {
                m_lines << PrintedLine{{{x, current, false}}, bold};
                current = word;
            } else {
                current = longer;
            }
        }
        // The last line is always emitted, so an empty text gives one empty line.
        m_lines << PrintedLine{{{x, current, false}}, bold};
    }

    const CompanyCarComparison& m_comparison;
    const PrintFontMetrics& m_metrics;
    const PageUnits m_units;
    const int m_left;
    const int m_right;
    QList<PrintedLine> m_lines;
};

} // namespace

PrintDocument layoutCompanyCarPrint(const CompanyCarComparison& comparison, const QString& title,
                                    const PageMetrics& page, const PrintFontMetrics& metrics,
                                    const QDate& today)
{
    const QList<PrintedLine> lines = CompanyCarPrint(comparison, page, metrics).lines();
    const TablePages pages = splitIntoPages(page, metrics, int(lines.size()));
    PrintDocument doc;
    for (int p = 0; p < pages.pages; ++p) {
        if (p > 0)
            doc.newPage();
        drawPageHead(doc, page, metrics, title, today, p + 1, pages.pages);
        const qsizetype first = qsizetype(p) * pages.rowsPerPage;
        for (qsizetype i = first; i < std::min(lines.size(), first + pages.rowsPerPage); ++i) {
            PrintFont font = tableFont();
            font.bold = lines[i].bold;
            // Set per line because bold changes between lines and the right-aligned widths are
            // measured with this same font.
            doc.setFont(font);
            const int y = pages.top + int(i - first) * pages.lineHeight;
            for (const PrintedText& t : lines[i].texts)
                doc.text(t.rightAligned ? t.x - metrics.textWidth(font, t.text) : t.x, y, t.text);
        }
    }
    return doc;
}

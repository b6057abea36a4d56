/*
 * Lays out a year's logbook on pages from the given page and font metrics. LogbookLayout turns the
 * printout into blocks: trip rows, earlier wordings, flag lines and closing texts. It then sizes
 * the columns from every cell of every block. run() makes two passes, one that finds the page
 * breaks from block heights and one that draws each page's head and blocks. Blocks are never split
 * across pages, and the page count must be known before drawing because every head shows it.
 */
#include "logbook/logbook_print.h"

#include "common/conversions.h"
#include "logbook/logbook_checks.h"

#include <QLocale>
#include <algorithm>

QString logbookPageText(int page, int pages)
{
    return QStringLiteral("Seite %1 von %2").arg(page).arg(pages);
}

QStringList logbookChecksumLines(const QString& lastHash)
{
    return {QStringLiteral("Letzte Prüfsumme des Fahrtenbuchs (SHA-256):"), lastHash,
            QStringLiteral("Bewahren Sie diese Prüfsumme mit Ihren Unterlagen auf: Mit ihr lässt "
                           "sich zeigen, dass das Fahrtenbuch seit diesem Ausdruck nicht verändert "
                           "wurde.")};
}

namespace {

const PrintFont kBodyFont{QStringLiteral("Times New Roman"), 8, false};
const PrintFont kHeadFont{QStringLiteral("Times New Roman"), 8, true};
const PrintFont kTitleFont{QStringLiteral("Times New Roman"), 14, true};

// The columns; those with `fitted` are as wide as their widest text, the
// others share what is left.
struct Column {
    const char* caption;
    bool fitted;
};
// Ten columns: the first nine take cellsOf's cells in the same order, the last holds a trip's
// entry time or the time of a change.
constexpr Column kColumns[] = {
    {"Datum", true},  {"Km Beginn", true},  {"Km Ende", true}, {"Km", true},
    {"Art", true},    {"Ziel", false},      {"Zweck", false},  {"Geschäftspartner", false},
    {"Notiz", false}, {"Eingetragen", true}};
constexpr int kColumnCount = int(std::size(kColumns));

QStringList cellsOf(const TripContent& t)
{
    const QLocale locale;
    return {formatDate(t.date),
            locale.toString(t.kmStart),
            locale.toString(t.kmEnd),
            locale.toString(t.km()),
            tripKindText(t.kind),
            t.destination,
            t.purpose,
            t.partner,
            t.note};
}

// A block of the printout that is kept on one page: a trip row, an earlier
// wording, a line of flags, a closing sentence.
struct Block {
    QStringList cells;  // one per column; empty for a full-width text
    QList<bool> struck; // per column: the value was changed afterwards
    QString text;       // a full-width text
    bool bold = false;
    int indent = 0; // a full-width text starts at this column
};

class LogbookLayout {
public:
    LogbookLayout(const LogbookPrintout& printout, const PageMetrics& page,
                  const PrintFontMetrics& metrics)
        : m_printout(printout), m_page(page), m_metrics(metrics), m_units(page),
          m_lineHeight(std::max(1, metrics.textHeight(kBodyFont, QStringLiteral("Ag"))))
    {
        // Blocks must exist before computeColumns, which measures every cell of every block.
        m_blocks = makeBlocks();
        computeColumns();
        m_tableTop = m_units.y(2.2);
        m_bottom = page.height - m_units.y(1.5);
    }

    PrintDocument run()
    {
        const QList<Block>& blocks = m_blocks;
        // First where the pages break, then the drawing with "Seite n von m".
        QList<int> pageStarts{0};
        // Measuring starts one line below the caption row's top, the captions taking that first
        // line.
        int y = m_tableTop + m_lineHeight;
        for (int i = 0; i < blocks.size(); ++i) {
            const int height = blockHeight(blocks[i]);
            // A block that does not fit opens a new page unless it is already first on its page,
            // so a block taller than a page is placed anyway instead of leaving an empty page.
            if (y + height > m_bottom && i > pageStarts.last()) {
                pageStarts.append(i);
                y = m_tableTop + m_lineHeight;
            }
            y += height;
        }
        const int pages = int(pageStarts.size());
        for (int p = 0; p < pages; ++p) {
            if (p > 0)
                m_doc.newPage();
            drawHead(p + 1, pages);
            // Drawing begins half a line lower than measuring, clear of the rule drawHead sets a
            // quarter line below the captions.
            int top = m_tableTop + m_lineHeight + m_lineHeight / 2;
            const int end = p + 1 < pages ? pageStarts[p + 1] : int(blocks.size());
            for (int i = pageStarts[p]; i < end; ++i)
                top = drawBlock(blocks[i], top);
        }
        return m_doc;
    }

private:
    void computeColumns()
    {
        const int padding = m_units.x(0.2);
        QList<int> widths;
        int fittedWidth = 0;
        int shared = 0;
        for (int c = 0; c < kColumnCount; ++c) {
            // A column is as wide as its caption in the head font or its widest line in the body
            // font, whichever is more; cells are split at line breaks because the change cell has
            // two lines.
            int width = m_metrics.textWidth(kHeadFont, QString::fromUtf8(kColumns[c].caption));
            for (const Block& block : m_blocks)
                for (const QString& line : block.cells.value(c).split(u'\n'))
                    width = std::max(width, m_metrics.textWidth(kBodyFont, line));
            widths << width + padding;
            if (kColumns[c].fitted)
                fittedWidth += widths.last();
            else
                ++shared;
        }
        const int left = m_units.x(1.5);
        const int usable = m_page.width - 2 * left;
        // The width left after the fitted columns is shared equally, e.g. 1800 usable and 1000
        // fitted with four shared columns gives 200 each; max(1, …) keeps the division defined
        // when none is shared.
        const int each = (usable - fittedWidth) / std::max(1, shared);
        m_x.append(left);
        for (int c = 0; c < kColumnCount; ++c) {
            // A shared column is never narrower than its caption.
            const int caption =
                m_metrics.textWidth(kHeadFont, QString::fromUtf8(kColumns[c].caption)) + padding;
            // m_x ends up with kColumnCount + 1 edges, the last being the table's right edge.
            m_x.append(m_x.last() + (kColumns[c].fitted ? widths[c] : std::max(each, caption)));
        }
    }

    QList<Block> makeBlocks() const
    {
        QList<Block> blocks;
        for (const LoggedTrip& trip : m_printout.trips)
            appendTrip(blocks, trip);
        if (m_printout.trips.isEmpty())
            blocks.append({{}, {}, QStringLiteral("Keine Fahrten in diesem Jahr."), false});
        // An empty text still wraps to one empty line, so this block is a blank line of one line
        // height.
        blocks.append({{}, {}, QString(), false});
        blocks.append({{}, {}, m_printout.summary, true});
        if (!m_printout.months.isEmpty()) {
            blocks.append({{}, {}, QString(), false});
            blocks.append({{}, {}, QStringLiteral("Kilometer nach Monaten"), true});
            for (const QString& line : m_printout.months)
                blocks.append({{}, {}, line, false});
            blocks.append({{}, {}, QString(), false});
        }
        if (!m_printout.changedWarning.isEmpty())
            blocks.append({{}, {}, m_printout.changedWarning, true});
        for (const QString& line : logbookChecksumLines(m_printout.lastHash))
            blocks.append({{}, {}, line, false});
        return blocks;
    }

    static void appendTrip(QList<Block>& blocks, const LoggedTrip& trip)
    {
        const QList<bool> none(kColumnCount, false);
        // The current wording plus its entry time; the struck list covers only the nine value
        // columns, so a cancelled trip's entry time stays readable.
        QStringList cells = cellsOf(trip.current());
        cells << logbookTimeText(trip.entered());
        // A cancelled trip stays in the list, every value struck through.
        blocks.append({cells, QList<bool>(kColumnCount - 1, trip.cancelled), {}, false});
        // Each earlier wording, its values that a later one changed struck through.
        for (qsizetype v = 0; v + 1 < trip.versions.size(); ++v) {
            const QStringList old = cellsOf(trip.versions[v].content);
            const QStringList next = cellsOf(trip.versions[v + 1].content);
            // Each old wording is compared with the next cell by cell; the tenth cell, saying when
            // the next was written, is never struck.
            QList<bool> struck = none;
            for (int c = 0; c < old.size(); ++c)
                struck[c] = old[c] != next[c];
            blocks.append({old + QStringList{QStringLiteral("geändert am\n") +
                                             logbookTimeText(trip.versions[v + 1].written)},
                           struck,
                           {},
                           false});
        }
        // Flags become a full-width line indented to the second column.
        const QStringList flags = tripFlagTexts(trip);
        if (!flags.isEmpty())
            blocks.append({{},
                           {},
                           QStringLiteral("Hinweise: ") + flags.join(QStringLiteral(", ")),
                           false,
                           1});
    }

    // The text broken at its line breaks and at blanks into lines no wider
    // than `width`; a word wider than that is broken where it reaches the edge.
    QStringList wrapped(const QString& text, int width, const PrintFont& font) const
    {
        QStringList lines;
        for (const QString& paragraph : text.split(u'\n'))
            lines << wrappedParagraph(paragraph, width, font);
        return lines;
    }

    QStringList wrappedParagraph(const QString& text, int width, const PrintFont& font) const
    {
        QStringList lines;
        QString line;
        // Runs of blanks collapse, since empty parts are skipped.
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            const QString joined = line.isEmpty() ? word : line + u' ' + word;
            if (m_metrics.textWidth(font, joined) <= width) {
                line = joined;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = word;
            // A word wider than the line is cut at the longest prefix that fits but at least one
            // character, so the loop always advances; a twelve-character word where five fit gives
            // five, five and two, the two staying open for the next word.
            while (line.size() > 1 && m_metrics.textWidth(font, line) > width) {
                qsizetype fit = line.size() - 1;
                while (fit > 1 && m_metrics.textWidth(font, line.left(fit)) > width)
                    --fit;
                lines << line.left(fit);
                line = line.mid(fit);
            }
        }
        // An empty paragraph still yields one empty line, which keeps blank lines in a text and
        // gives an empty cell its height.
        if (!line.isEmpty() || lines.isEmpty())
            lines << line;
        return lines;
    }

    // Leaves 0.1 units clear on each side of the text drawn in the cell.
    int cellWidth(int column) const { return m_x[column + 1] - m_x[column] - m_units.x(0.2); }
    // A full-width text runs from its indent column's left edge to the table's right edge.
    int textWidth(const Block& block) const { return m_x.last() - m_x[block.indent]; }

    int blockHeight(const Block& block) const
    {
        if (block.cells.isEmpty()) {
            const PrintFont& font = block.bold ? kHeadFont : kBodyFont;
            return int(wrapped(block.text, textWidth(block), font).size()) * m_lineHeight;
        }
        qsizetype lines = 1;
        for (int c = 0; c < kColumnCount; ++c)
            lines = std::max(lines, wrapped(block.cells.value(c), cellWidth(c), kBodyFont).size());
        // A row is as tall as its tallest cell plus a small gap; the full-width case above has no
        // gap.
        return int(lines) * m_lineHeight + m_units.y(0.1);
    }

    int drawBlock(const Block& block, int top)
    {
        if (block.cells.isEmpty()) {
            const PrintFont& font = block.bold ? kHeadFont : kBodyFont;
            m_doc.setFont(font);
            for (const QString& line : wrapped(block.text, textWidth(block), font)) {
                m_doc.text(m_x[block.indent], top, line);
                top += m_lineHeight;
            }
            return top;
        }
        m_doc.setFont(kBodyFont);
        for (int c = 0; c < kColumnCount; ++c) {
            int y = top;
            for (const QString& line : wrapped(block.cells.value(c), cellWidth(c), kBodyFont)) {
                const int x = m_x[c] + m_units.x(0.1);
                m_doc.text(x, y, line);
                // The strike line runs through the middle of the line, as long as its measured
                // text; empty lines get none.
                if (block.struck.value(c) && !line.isEmpty()) {
                    const int middle = y + m_lineHeight / 2;
                    m_doc.line(x, middle, x + m_metrics.textWidth(kBodyFont, line), middle);
                }
                y += m_lineHeight;
            }
        }
        // Advances by the same height the page breaks were computed with, so both passes agree
        // whichever column was tallest.
        return top + blockHeight(block);
    }

    void drawHead(int pageNumber, int pages)
    {
        m_doc.setFont(kTitleFont);
        m_doc.text(
            m_x.first(), m_units.y(0.6),
            QStringLiteral("Fahrtenbuch %1 – %2").arg(m_printout.vehicle).arg(m_printout.year));
        m_doc.setFont(kBodyFont);
        const QString pageText = logbookPageText(pageNumber, pages);
        // The page text ends at the table's right edge.
        m_doc.text(m_x.last() - m_metrics.textWidth(kBodyFont, pageText), m_units.y(0.6), pageText);
        m_doc.setFont(kHeadFont);
        for (int c = 0; c < kColumnCount; ++c)
            m_doc.text(m_x[c] + m_units.x(0.1), m_tableTop, QString::fromUtf8(kColumns[c].caption));
        const int rule = m_tableTop + m_lineHeight + m_lineHeight / 4;
        m_doc.line(m_x.first(), rule, m_x.last(), rule);
    }

    const LogbookPrintout& m_printout;
    const PageMetrics& m_page;
    const PrintFontMetrics& m_metrics;
    const PageUnits m_units;
    const int m_lineHeight;
    QList<Block> m_blocks;
    QList<int> m_x;
    int m_tableTop = 0;
    int m_bottom = 0;
    PrintDocument m_doc;
};

} // namespace

PrintDocument layoutLogbookPrint(const LogbookPrintout& printout, const PageMetrics& page,
                                 const PrintFontMetrics& metrics)
{
    return LogbookLayout(printout, page, metrics).run();
}

/*
 * Splits CSV text into rows of cells in one pass, and guesses a header line's separator. The
 * Tokenizer keeps a position, the cell and row being built, and a line counter. run dispatches on
 * each character, readQuoted and appendRun consume stretches, and endCell and endRow move finished
 * text into the result. Each row records its starting line, any quote left open, and whether the
 * text ended without a line end.
 */
#include "imports/csv_tokenizer.h"

#include <utility>

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Walks the text once. A quote opens quoted mode only at the start of a cell;
// elsewhere it is an ordinary character, as spreadsheet programs read it.
class Tokenizer {
public:
    Tokenizer(QStringView text, CsvDialect dialect) : m_text(text), m_dialect(dialect) {}

    QList<CsvRow> run()
    {
        const qsizetype n = m_text.size();
        startRow();
        while (m_pos < n) {
            const QChar c = m_text[m_pos];
            // m_cellQuoted keeps a quote after a closed quoted part from reopening quoted mode, so
            // "ab"c reads as one cell abc.
            if (c == u'"' && m_cell.isEmpty() && !m_cellQuoted) {
                readQuoted();
            } else if (c == m_dialect.separator) {
                endCell();
                ++m_pos;
            } else if (isLineEnd(c)) {
                endRow();
                skipLineEnd();
                startRow();
            } else if (isEscapedSeparator()) {
                m_cell += m_dialect.separator;
                m_pos += 2;
            } else {
                appendRun(false);
            }
        }
        // After a final line end the new row is empty and no extra row is added; empty text gives
        // no rows.
        if (!m_row.cells.isEmpty() || !m_cell.isEmpty() || m_cellQuoted) {
            // A quote left open that ran over the file's last line end is a
            // stray quote, not a cut.
            m_row.lastWithoutLineEnd = !isLineEnd(m_text.back());
            endRow();
        }
        return m_rows;
    }

private:
    bool isEscapedSeparator() const
    {
        return m_dialect.backslashEscapesSeparator && m_text[m_pos] == u'\\' &&
               m_pos + 1 < m_text.size() && m_text[m_pos + 1] == m_dialect.separator;
    }

    void readQuoted()
    {
        m_cellQuoted = true;
        ++m_pos;
        const qsizetype n = m_text.size();
        while (m_pos < n) {
            const QChar c = m_text[m_pos];
            if (c == u'"') {
                // A doubled quote is one literal quote and does not close the cell.
                if (m_pos + 1 < n && m_text[m_pos + 1] == u'"') {
                    m_cell += u'"';
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                return;
            }
            if (isEscapedSeparator()) {
                m_cell += m_dialect.separator;
                m_pos += 2;
                continue;
            }
            if (isLineEnd(c)) {
                // Line ends stay in the cell. CR LF counts as one line at its LF, while a lone CR
                // counts by itself.
                if (c == u'\n' || !(m_pos + 1 < n && m_text[m_pos + 1] == u'\n'))
                    ++m_line;
                m_cell += c;
                ++m_pos;
                continue;
            }
            appendRun(true);
        }
        // Reached only when the text ends inside quotes; the cell keeps everything read so far.
        m_row.unclosedQuote = true;
    }

    // Takes the characters up to the next one that means something, at once.
    void appendRun(bool quoted)
    {
        const qsizetype begin = m_pos;
        const qsizetype n = m_text.size();
        for (++m_pos; m_pos < n; ++m_pos) {
            const QChar c = m_text[m_pos];
            // A backslash ends the run only when escaping is on, so that isEscapedSeparator gets
            // to look at it.
            if (isLineEnd(c) || (c == u'\\' && m_dialect.backslashEscapesSeparator) ||
                (quoted ? c == u'"' : c == m_dialect.separator))
                break;
        }
        m_cell += m_text.sliced(begin, m_pos - begin);
    }

    void skipLineEnd()
    {
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    void startRow()
    {
        m_row = CsvRow{};
        m_row.line = m_line;
    }

    void endCell()
    {
        // std::exchange hands over the cell and leaves an empty one for the next cell.
        m_row.cells.append(std::exchange(m_cell, QString()));
        m_cellQuoted = false;
    }

    void endRow()
    {
        endCell();
        m_rows.append(std::move(m_row));
    }

    QStringView m_text;
    CsvDialect m_dialect;
    qsizetype m_pos = 0;
    int m_line = 1;
    CsvRow m_row;
    QString m_cell;
    bool m_cellQuoted = false;
    QList<CsvRow> m_rows;
};

} // namespace

bool CsvRow::isBlank() const
{
    for (const QString& cell : cells)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}

QList<CsvRow> tokenizeCsv(QStringView text, CsvDialect dialect)
{
    return Tokenizer(text, dialect).run();
}

QStringView firstLine(QStringView text)
{
    // Stops at the first CR or LF; text without either is returned whole.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isLineEnd(text[i]))
            return text.first(i);
    return text;
}

QChar guessSeparator(QStringView headerLine)
{
    int semicolons = 0;
    int commas = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : headerLine) {
        // Separators between quotes are not counted; a doubled quote toggles twice and changes
        // nothing.
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u';')
            ++semicolons;
        else if (c == u',')
            ++commas;
        else if (c == u'\t')
            ++tabs;
    }
    // Tabs must outnumber both of the others; a tie between commas and semicolons, or a line with
    // none, gives ';'.
    if (tabs > semicolons && tabs > commas)
        return u'\t';
    return commas > semicolons ? u',' : u';';
}

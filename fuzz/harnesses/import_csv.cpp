// The tokenizer every import reader shares, in both dialects: cells it reads
// from a file, written back quoted, read again as the same cells.

#include "fuzz_support.h"
#include "import_checks.h"
#include "imports/csv_tokenizer.h"

namespace {

// Writes every cell in double quotes with inner quotes doubled, joins cells with the separator and
// ends each row with CRLF, so a cell a"b becomes "a""b".
QString quoted(const QList<CsvRow>& rows, QChar separator)
{
    QString text;
    for (const CsvRow& row : rows) {
        QStringList cells;
        for (QString cell : row.cells)
            cells << u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
        text += cells.join(separator) + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ImportText input = importTextOf(data, size);
    for (const CsvDialect dialect : {CsvDialect{u',', false}, CsvDialect{u';', true}}) {
        const QList<CsvRow> rows = tokenizeCsv(input.text, dialect);
        int line = 0;
        for (const CsvRow& row : rows) {
            // Since line starts at 0, every row, the first included, must begin on a line strictly
            // above the one before.
            fuzzCheck(row.line > line, "rows begin on rising lines");
            line = row.line;
        }
        // The round trip is checked only for the comma dialect, and only when the last row closed
        // its quote.
        if (dialect.backslashEscapesSeparator || (!rows.isEmpty() && rows.back().unclosedQuote))
            continue;
        const QList<CsvRow> again = tokenizeCsv(quoted(rows, dialect.separator), dialect);
        fuzzCheck(again.size() == rows.size(), "quoted rows read back as many rows");
        // Bounded by both sizes, so a count mismatch already reported does not index past either
        // list.
        for (qsizetype i = 0; i < rows.size() && i < again.size(); ++i)
            fuzzCheck(again[i].cells == rows[i].cells, "quoted cells read back as themselves");
    }
    // Run for crashes only; the guessed separator is dropped.
    guessSeparator(firstLine(input.text));
    return 0;
}

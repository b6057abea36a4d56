#pragma once
// The one CSV tokenizer every import reader uses. It works on decoded text and
// takes the quirks of the apps' exports: cells in double quotes (with "" for a
// quote and line breaks inside), bare cells, a separator escaped with a
// backslash ("\;" in Spritmonitor's notes), CR LF, LF or CR line ends and a
// last line without one.

#include <QList>
#include <QStringList>
#include <QStringView>

struct CsvDialect {
    QChar separator = u',';
    // "\;" stands for a ";" that is part of the cell.
    bool backslashEscapesSeparator = false;
};

struct CsvRow {
    int line = 0; // 1-based line of the file where the row begins
    QStringList cells;
    // A quote opened in this row was never closed: the row ran to the end of the text.
    bool unclosedQuote = false;
    // The text ends in this row, without a line end after it: cut off, when
    // the row is short.
    bool lastWithoutLineEnd = false;

    // True for a row without any text (a blank line).
    bool isBlank() const;
};

QList<CsvRow> tokenizeCsv(QStringView text, CsvDialect dialect);

// The separator of a header line: whichever of ";", "," and tab occurs most
// outside quotes; ";" when none does.
QChar guessSeparator(QStringView headerLine);

// The first line of a text, without its line end.
QStringView firstLine(QStringView text);

#pragma once
// Columns are found by their names in the header line, never by position: a
// table of the German and English names each app uses, matched without regard
// to case, blanks or an "(optional)" behind the name.

#include "imports/csv_tokenizer.h"

#include <QList>
#include <QStringList>

struct ColumnName {
    QStringList names; // the first is the one a message shows
    bool required = true;
    // The header only begins with the name: "Odo (km)", "Odo(km)", "Odo (mi)".
    bool prefix = false;
};

class HeaderColumns {
public:
    HeaderColumns(const QStringList& header, const QList<ColumnName>& columns);

    // The index of column `column` (a position in `columns`) in a row; -1 when absent.
    int operator[](int column) const { return m_indexes.value(column, -1); }
    bool has(int column) const { return (*this)[column] >= 0; }
    // The required columns the header lacks, by their first names.
    QStringList missing() const;
    // How many of the columns the header has.
    int found() const;
    int headerSize() const { return m_headerSize; }

private:
    QList<ColumnName> m_columns;
    QList<int> m_indexes;
    int m_headerSize = 0;
};

// A CSV file as a table: its first non-blank row is the header, the other
// non-blank rows are the data.
struct CsvTable {
    CsvRow header;
    QList<CsvRow> rows;
};
CsvTable splitTable(QList<CsvRow> rows);

// Why a data row does not fit its header: a quote never closed, cells missing,
// or cells beyond the header that hold text. Empty when it fits. The last row
// of a file cut off in it is told as such (kCutOffRow).
QString rowShapeProblem(const CsvRow& row, qsizetype headerSize);
inline const QString kCutOffRow =
    QStringLiteral("unvollständig: die Datei endet mitten in der Zeile");
// What the window says of a file cut off in a row or in its header line.
QString cutOffNotice(int line);
QString cutOffHeaderNotice();

// The text of a cell with surrounding blanks removed; empty when the row is shorter.
QString cellAt(const CsvRow& row, int index);
// The filled cells of the given columns in every data row, for deciding a
// file's date order and decimal mark.
QStringList columnCells(const CsvTable& table, const QList<int>& indexes);

// "„Datum“, „Kosten“": names as a message lists them.
QString quotedList(const QStringList& names);
// "fehlt die Spalte „Kosten“" or "fehlen die Spalten „Datum“, „Kosten“".
QString missingColumnsText(const QStringList& missing);

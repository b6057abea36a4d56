/*
 * Finds columns by header name and supplies the table helpers the import readers share.
 * HeaderColumns normalises each header cell and each wanted name the same way, then records for
 * each wanted column the index of the header cell it matched. missing and found read those
 * indexes. splitTable, rowShapeProblem, columnCells and cellAt work on the tokenized rows, and the
 * text helpers build the German messages.
 */
#include "imports/header_columns.h"

namespace {

// Examples: " Odo (optional) " gives "odo", and "Cost Type ID" gives "costtypeid".
QString normalized(const QString& name)
{
    QString key = name.trimmed().toCaseFolded();
    key.remove(QLatin1String("(optional)"));
    key.remove(u' ');
    return key;
}

} // namespace

HeaderColumns::HeaderColumns(const QStringList& header, const QList<ColumnName>& columns)
    : m_columns(columns), m_indexes(columns.size(), -1), m_headerSize(int(header.size()))
{
    QStringList keys;
    keys.reserve(header.size());
    for (const QString& name : header)
        keys << normalized(name);
    // A column's names are tried in list order, each against the header from left to right. Once
    // an index is set, the rest are skipped, so the first name that matches anywhere wins. Two
    // wanted columns may end up on the same header cell.
    for (qsizetype c = 0; c < columns.size(); ++c) {
        for (const QString& name : columns[c].names) {
            const QString wanted = normalized(name);
            for (qsizetype i = 0; i < keys.size() && m_indexes[c] < 0; ++i)
                if (columns[c].prefix ? keys[i].startsWith(wanted) : keys[i] == wanted)
                    m_indexes[c] = int(i);
        }
    }
}

QStringList HeaderColumns::missing() const
{
    QStringList names;
    for (qsizetype c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].required && m_indexes[c] < 0)
            names << m_columns[c].names.front();
    return names;
}

int HeaderColumns::found() const
{
    // Counts optional columns as well as required ones.
    return int(std::count_if(m_indexes.cbegin(), m_indexes.cend(), [](int i) { return i >= 0; }));
}

QString cellAt(const CsvRow& row, int index)
{
    return index >= 0 && index < row.cells.size() ? row.cells[index].trimmed() : QString();
}

QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QStringLiteral("„%1“").arg(name);
    return quoted.join(QStringLiteral(", "));
}

CsvTable splitTable(QList<CsvRow> rows)
{
    CsvTable table;
    qsizetype i = 0;
    // Leading blank rows are skipped. An all-blank input gives an empty header, which the readers
    // treat as no table.
    while (i < rows.size() && rows[i].isBlank())
        ++i;
    if (i == rows.size())
        return table;
    table.header = std::move(rows[i]);
    table.rows.reserve(rows.size() - i - 1);
    for (++i; i < rows.size(); ++i)
        if (!rows[i].isBlank())
            table.rows.append(std::move(rows[i]));
    return table;
}

QString rowShapeProblem(const CsvRow& row, qsizetype headerSize)
{
    bool tooLong = false;
    // Extra cells count only when they hold text, so a trailing separator on a row is accepted.
    for (qsizetype i = headerSize; i < row.cells.size() && !tooLong; ++i)
        tooLong = !row.cells[i].trimmed().isEmpty();
    // Example: with a 9-cell header, a 5-cell last row without a line end is reported as cut off.
    // The same row with a line end is reported as having 5 instead of 9 cells.
    if (row.lastWithoutLineEnd && !tooLong && (row.unclosedQuote || row.cells.size() < headerSize))
        return kCutOffRow;
    if (row.unclosedQuote)
        return QStringLiteral("Anführungszeichen nicht geschlossen");
    if (row.cells.size() < headerSize || tooLong)
        return QStringLiteral("Zeile hat %1 statt %2 Zellen").arg(row.cells.size()).arg(headerSize);
    return {};
}

QString missingColumnsText(const QStringList& missing)
{
    return (missing.size() == 1 ? QStringLiteral("fehlt die Spalte %1")
                                : QStringLiteral("fehlen die Spalten %1"))
        .arg(quotedList(missing));
}

QStringList columnCells(const CsvTable& table, const QList<int>& indexes)
{
    QStringList cells;
    for (const CsvRow& row : table.rows)
        for (int index : indexes)
            if (const QString cell = cellAt(row, index); !cell.isEmpty())
                cells << cell;
    return cells;
}

QString cutOffNotice(int line)
{
    return QStringLiteral("Die Datei ist unvollständig: sie endet mitten in Zeile %1.").arg(line);
}

QString cutOffHeaderNotice()
{
    return QStringLiteral("Die Datei ist unvollständig: sie endet mitten in der Kopfzeile.");
}

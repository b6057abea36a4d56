/*
 * Reads a spreadsheet saved as CSV whose columns the user assigns. spreadsheetHeader gives the
 * header cells to choose from. guessColumnMapping proposes a column for each field from common
 * German and English names. readSpreadsheet then reads the file with the chosen mapping. The
 * separator is guessed from the first line in both steps, so header and data split alike. Date
 * order and decimal mark are worked out from the mapped columns over all rows. Categories come
 * from the category column, or one category holds every row.
 */
#include "imports/spreadsheet_reader.h"

#include "imports/category_defaults.h"
#include "imports/row_fields.h"

namespace {

CsvDialect dialectOf(QStringView text)
{
    // Only the first line decides the separator.
    return CsvDialect{guessSeparator(firstLine(text)), false};
}

} // namespace

const QStringList& spreadsheetFieldCaptions()
{
    // The order follows SpreadsheetField, so a field's integer value indexes its caption.
    static const QStringList captions{QStringLiteral("Datum"),     QStringLiteral("Kmstand"),
                                      QStringLiteral("Betrag"),    QStringLiteral("Liter"),
                                      QStringLiteral("Kostenart"), QStringLiteral("Kommentar")};
    return captions;
}

QStringList spreadsheetHeader(QStringView text)
{
    // Only the first line is tokenized; an empty text gives an empty header.
    const QList<CsvRow> rows = tokenizeCsv(firstLine(text), dialectOf(text));
    QStringList header;
    if (!rows.isEmpty())
        for (const QString& cell : rows.front().cells)
            header << cell.trimmed();
    return header;
}

ColumnMapping guessColumnMapping(const QStringList& header)
{
    // One ColumnName per SpreadsheetField in enum order, because found[field] is read by the
    // field's index; each holds the names accepted for that field.
    static const QList<ColumnName> names{
        {{QStringLiteral("Datum"), QStringLiteral("Date"), QStringLiteral("Tag")}},
        {{QStringLiteral("Kmstand"), QStringLiteral("Km-Stand"), QStringLiteral("Kilometerstand"),
          QStringLiteral("Kilometer"), QStringLiteral("Km"), QStringLiteral("Tachostand"),
          QStringLiteral("Tacho"), QStringLiteral("Odometer"), QStringLiteral("Mileage")}},
        {{QStringLiteral("Betrag"), QStringLiteral("Kosten"), QStringLiteral("Preis"),
          QStringLiteral("Summe"), QStringLiteral("Amount"), QStringLiteral("Cost"),
          QStringLiteral("Price"), QStringLiteral("Total")}},
        {{QStringLiteral("Liter"), QStringLiteral("Menge"), QStringLiteral("Litres"),
          QStringLiteral("Liters"), QStringLiteral("Quantity")}},
        {{QStringLiteral("Kostenart"), QStringLiteral("Kategorie"), QStringLiteral("Art"),
          QStringLiteral("Category"), QStringLiteral("Type")}},
        {{QStringLiteral("Kommentar"), QStringLiteral("Bemerkung"), QStringLiteral("Notiz"),
          QStringLiteral("Beschreibung"), QStringLiteral("Comment"), QStringLiteral("Note"),
          QStringLiteral("Notes"), QStringLiteral("Description")}}};
    const HeaderColumns found(header, names);
    ColumnMapping mapping;
    for (int field = 0; field < kSpreadsheetFieldCount; ++field)
        mapping.columns[size_t(field)] = found[field];
    return mapping;
}

ImportReading readSpreadsheet(QStringView text, const ColumnMapping& mapping, int referenceYear)
{
    ImportReading reading;
    reading.format = ImportFormat::Spreadsheet;
    QStringList unmapped;
    // Only date and amount are required. Each one left unmapped is named in the error, and no rows
    // are read.
    for (SpreadsheetField field : {SpreadsheetField::Datum, SpreadsheetField::Betrag})
        if (mapping[field] < 0)
            unmapped << spreadsheetFieldCaptions()[int(field)];
    if (!unmapped.isEmpty()) {
        reading.error = QStringLiteral("Bitte ordnen Sie den Feldern %1 eine Spalte zu.")
                            .arg(quotedList(unmapped));
        return reading;
    }
    // The whole text is tokenized with the dialect of its first line, and splitTable parts header
    // from data rows.
    const CsvTable table = splitTable(tokenizeCsv(text, dialectOf(text)));
    const auto column = [&mapping](SpreadsheetField field) { return mapping[field]; };
    const DateOrder order = detectDateOrder(columnCells(table, {column(SpreadsheetField::Datum)}));
    // Amount and litre cells decide the mark together, with Comma when they leave it open.
    const DecimalMark mark = detectDecimalMark(
        columnCells(table, {column(SpreadsheetField::Betrag), column(SpreadsheetField::Liter)}),
        DecimalMark::Comma);
    const bool byCategory = column(SpreadsheetField::Kostenart) >= 0;
    // Without a category column every row is one kind: fuel when litres are given.
    const QString allRows = QStringLiteral("Alle Zeilen");
    // A mapped litre column makes the single category fuel, even for rows whose litre cell is
    // empty.
    const QString allRowsTarget = column(SpreadsheetField::Liter) >= 0
                                      ? QStringLiteral("Kraftstoff")
                                      : QStringLiteral("Sonstiges");
    CategoryCollector categories;
    readRows(table, reading, [&](ImportRow& row, const CsvRow& source) {
        const auto cell = [&](SpreadsheetField field) { return cellAt(source, column(field)); };
        takeDate(row, cell(SpreadsheetField::Datum), order, referenceYear);
        takeKm(row, cell(SpreadsheetField::Kmstand), mark);
        // Every row of a file without a mileage column carries kNoKmColumn as its doubt.
        if (column(SpreadsheetField::Kmstand) < 0)
            row.doubt = kNoKmColumn;
        // No culturalSign here, so an amount in another currency makes the row faulty.
        takeAmount(row, cell(SpreadsheetField::Betrag), mark);
        std::optional<double> litres;
        takeQuantity(row, cell(SpreadsheetField::Liter), mark, litres);
        row.litres = litres;
        const QString category = cell(SpreadsheetField::Kostenart);
        const QString label = category.isEmpty() ? QStringLiteral("(leer)") : category;
        // With a category column the key is "cat:" plus the cell, so rows with the same text share
        // a category. Empty cells form their own category labelled "(leer)". Without the column,
        // one "all" key holds every row.
        row.categoryKey = byCategory
                              ? categories.add(QStringLiteral("cat:") + category, label,
                                               categoryForName(category))
                              : categories.add(QStringLiteral("all"), allRows, allRowsTarget);
        // The comment falls back to the category text, which may itself be empty.
        row.comment = commentOf({cell(SpreadsheetField::Kommentar)}, category);
    });
    reading.categories = categories.take();
    return reading;
}

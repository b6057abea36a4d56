#pragma once
// Reading the cells of a row into an ImportRow. Each function fills its field
// or marks the row faulty with the German reason the preview shows.

#include "imports/header_columns.h"
#include "imports/import_dates.h"
#include "imports/import_numbers.h"
#include "imports/import_row.h"

// The doubt of every row of a file in which no column holds the mileage.
inline const QString kNoKmColumn = QStringLiteral("keine Spalte für den Kmstand gefunden");

// The first problem found is the one shown; later ones do not overwrite it.
void markFaulty(ImportRow& row, const QString& reason);

bool takeDate(ImportRow& row, const QString& text, DateOrder order, int referenceYear);
// An empty text is no reading (row.km stays empty).
bool takeKm(ImportRow& row, const QString& text, DecimalMark mark);
// Amounts in a currency other than the euro are refused; `culturalSign` lets a
// currency sign pass that only tells the writer's culture (LubeLogger's "$").
bool takeAmount(ImportRow& row, const QString& text, DecimalMark mark, bool culturalSign = false);
// The currency column beside an amount: empty, "EUR" or "€" pass.
bool takeCurrency(ImportRow& row, const QString& text);
// A fuel quantity; an empty text is none.
bool takeQuantity(ImportRow& row, const QString& text, DecimalMark mark,
                  std::optional<double>& quantity);

// The comment of a row: the texts that are not empty, the first followed by
// the others in brackets ("Brake pads, front (Dealer)"); `fallback` when all are empty.
QString commentOf(const QStringList& texts, const QString& fallback);

// Reads every data row of `table` into the reading's rows: a row that does not
// fit the header's shape becomes a faulty row with its reason (a row the file
// ends in is noted as the file's cut); every other row is filled by
// `fill(ImportRow&, const CsvRow&)`, which finds it numbered by its line.
template <typename Fill> void readRows(const CsvTable& table, ImportReading& reading, Fill fill)
{
    QList<ImportRow>& rows = reading.rows;
    rows.reserve(rows.size() + table.rows.size());
    const qsizetype headerSize = table.header.cells.size();
    for (const CsvRow& source : table.rows) {
        const QString shape = rowShapeProblem(source, headerSize);
        if (!shape.isEmpty()) {
            if (shape == kCutOffRow)
                reading.cutOff = cutOffNotice(source.line);
            rows.append(faultyRow(source.line, shape));
            continue;
        }
        ImportRow row;
        row.line = source.line;
        fill(row, source);
        rows.append(row);
    }
}

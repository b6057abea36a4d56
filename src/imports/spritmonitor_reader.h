#pragma once
// Spritmonitor's two exports of a vehicle: fill-ups ("Tankvorgänge") and
// other costs ("Kosten"). ";" between cells, decimal comma, "\;" in notes,
// German or English header, newest row first.

#include "imports/header_columns.h"
#include "imports/import_numbers.h"
#include "imports/import_row.h"

const QList<ColumnName>& spritmonitorFuelColumns();
const QList<ColumnName>& spritmonitorCostColumns();

inline constexpr CsvDialect kSpritmonitorDialect{u';', true};

ImportReading readSpritmonitorFuel(const CsvTable& table, int referenceYear);
ImportReading readSpritmonitorCosts(const CsvTable& table, int referenceYear);

// The texts of one fill-up or one other cost as Spritmonitor gives them, in
// its CSV export or its web interface alike. `fuel` is a fuel code or a fuel's
// name, `fillType` Tankart as a code or word, `type` a cost type code or name.
struct SpritmonitorFuelCells {
    QString date, odometer, quantity, cost, currency, fuel, unit, fillType, note;
};
struct SpritmonitorCostCells {
    QString date, odometer, type, title, amount, currency, note;
};

// Fills date, km, amount, quantity, energy, the partial and missed flags,
// category and comment of a row; a currency other than the euro marks it faulty.
void fillSpritmonitorFuelRow(ImportRow& row, const SpritmonitorFuelCells& cells, DecimalMark mark,
                             int referenceYear, CategoryCollector& categories);
void fillSpritmonitorCostRow(ImportRow& row, const SpritmonitorCostCells& cells, DecimalMark mark,
                             int referenceYear, CategoryCollector& categories);

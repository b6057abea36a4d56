#pragma once
// Spritmonitor's two exports of a vehicle: fill-ups ("Tankvorgänge") and
// other costs ("Kosten"). ";" between cells, decimal comma, "\;" in notes,
// German or English header, newest row first.

#include "imports/header_columns.h"
#include "imports/import_row.h"

const QList<ColumnName>& spritmonitorFuelColumns();
const QList<ColumnName>& spritmonitorCostColumns();

inline constexpr CsvDialect kSpritmonitorDialect{u';', true};

ImportReading readSpritmonitorFuel(const CsvTable& table, int referenceYear);
ImportReading readSpritmonitorCosts(const CsvTable& table, int referenceYear);

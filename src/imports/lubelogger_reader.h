#pragma once
// LubeLogger's exports, one file per record type: fuel, service, repair,
// upgrade and tax. Values are written in the culture of the server: decimal
// comma or point, day-first or month-first dates, and costs with the currency
// sign of that culture, which tells nothing about the money itself.

#include "imports/header_columns.h"
#include "imports/import_row.h"

inline constexpr CsvDialect kLubeLoggerDialect{u',', false};

const QList<ColumnName>& lubeLoggerFuelColumns();
// Service, repair and upgrade records: with an odometer.
const QList<ColumnName>& lubeLoggerRecordColumns();
// Tax records: no odometer.
const QList<ColumnName>& lubeLoggerTaxColumns();

// `format` is one of the five LubeLogger formats; the user says which record
// type a non-fuel file holds.
ImportReading readLubeLogger(const CsvTable& table, ImportFormat format, int referenceYear);

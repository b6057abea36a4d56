#pragma once
// Any spreadsheet saved as CSV: the user says which column holds the date, the
// mileage, the amount, the litres, the category and the comment. Separator,
// decimal mark and date order are taken from the file.

#include "imports/header_columns.h"
#include "imports/import_row.h"

#include <QStringView>
#include <array>

enum class SpreadsheetField { Datum, Kmstand, Betrag, Liter, Kostenart, Kommentar };
inline constexpr int kSpreadsheetFieldCount = 6;

// The captions of the six fields in their order: "Datum" … "Kommentar".
const QStringList& spreadsheetFieldCaptions();

// The column of each field in the file; -1 for none.
struct ColumnMapping {
    std::array<int, kSpreadsheetFieldCount> columns{-1, -1, -1, -1, -1, -1};

    int& operator[](SpreadsheetField field) { return columns[size_t(field)]; }
    int operator[](SpreadsheetField field) const { return columns[size_t(field)]; }
    bool operator==(const ColumnMapping&) const = default;
};

// The header cells of the file, with the separator it uses.
QStringList spreadsheetHeader(QStringView text);
// A first mapping from the header's names ("Datum"/"Date", "Betrag"/"Kosten", …).
ColumnMapping guessColumnMapping(const QStringList& header);

ImportReading readSpreadsheet(QStringView text, const ColumnMapping& mapping, int referenceYear);

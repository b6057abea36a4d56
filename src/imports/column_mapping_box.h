#pragma once
// The import window's "Spaltenzuordnung": for a spreadsheet, which of the
// file's columns holds each field (date, mileage, amount, litres, category,
// comment), one pick list per field, "(keine)" for none.

#include "imports/spreadsheet_reader.h"

#include <QGroupBox>
#include <array>

class PickList;

class ColumnMappingBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ColumnMappingBox(QWidget* parent);

    // Offers the file's header cells and shows the mapping, without reporting it as chosen.
    void showColumns(const QStringList& header, const ColumnMapping& mapping);
    ColumnMapping mapping() const;

Q_SIGNALS:
    // The user picked another column for a field.
    void mappingChosen();

private:
    std::array<PickList*, kSpreadsheetFieldCount> m_columns{};
};

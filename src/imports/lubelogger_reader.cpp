/*
 * Reads any of LubeLogger's CSV exports into import rows. Columns are found by header name through
 * one list that covers every record type, so a single Column enum indexes them for all formats.
 * Date order and decimal mark are worked out once from the whole file before any row is read. Each
 * row then takes its date, odometer and cost. Fuel rows also take litres and the fill flags. All
 * rows of one file fall into a single category chosen by the format.
 */
#include "imports/lubelogger_reader.h"

#include "imports/category_defaults.h"
#include "imports/row_fields.h"

namespace {

// The values index allColumns(), so this order and that list's order must stay the same.
enum Column { Date, Odometer, Quantity, Cost, Description, Notes, FillToFull, Missed };

const ColumnName kDate{{QStringLiteral("Date")}};
const ColumnName kCost{{QStringLiteral("Cost")}};
const ColumnName kNotes{{QStringLiteral("Notes")}, false};
const ColumnName kDescription{{QStringLiteral("Description")}};

// All columns a reader looks at, in the order of Column, whatever the record type.
const QList<ColumnName>& allColumns()
{
    // Fuel and non-fuel columns share this list, so a file of any record type finds its columns
    // through the same indices.
    static const QList<ColumnName> columns{kDate,
                                           {{QStringLiteral("Odometer")}, false},
                                           {{QStringLiteral("FuelConsumed")}, false},
                                           kCost,
                                           {{QStringLiteral("Description")}, false},
                                           kNotes,
                                           {{QStringLiteral("IsFillToFull")}, false},
                                           {{QStringLiteral("MissedFuelUp")}, false}};
    return columns;
}

// "True" or "False"; an empty or other cell is `otherwise`.
bool flagOf(const QString& text, bool otherwise)
{
    // The comparison is trimmed and ignores case, so " true " counts as True.
    const QString flag = text.trimmed();
    if (flag.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (flag.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return otherwise;
}

QString labelOf(ImportFormat format)
{
    // The caption's second space-separated word; a caption without a space gives an empty label.
    return importFormatCaption(format).section(u' ', 1);
}

} // namespace

const QList<ColumnName>& lubeLoggerFuelColumns()
{
    static const QList<ColumnName> columns{
        kDate, {{QStringLiteral("Odometer")}}, {{QStringLiteral("FuelConsumed")}}, kCost, kNotes};
    return columns;
}

const QList<ColumnName>& lubeLoggerRecordColumns()
{
    static const QList<ColumnName> columns{
        kDate, kDescription, kCost, kNotes, {{QStringLiteral("Odometer")}}};
    return columns;
}

const QList<ColumnName>& lubeLoggerTaxColumns()
{
    static const QList<ColumnName> columns{kDate, kDescription, kCost, kNotes};
    return columns;
}

ImportReading readLubeLogger(const CsvTable& table, ImportFormat format, int referenceYear)
{
    const HeaderColumns col(table.header.cells, allColumns());
    // Every date cell of the file decides a single order for all its rows.
    const QStringList dates = columnCells(table, {col[Date]});
    const DateOrder order = detectDateOrder(dates);
    // The culture that wrote month-first dates writes a decimal point.
    const bool usDates = std::any_of(dates.cbegin(), dates.cend(),
                                     [](const QString& d) { return d.contains(u'/'); });
    // Quantity and cost cells together decide the mark. When they leave it open, any date
    // containing '/' chooses Point and otherwise Comma is used.
    const DecimalMark mark = detectDecimalMark(columnCells(table, {col[Quantity], col[Cost]}),
                                               usDates ? DecimalMark::Point : DecimalMark::Comma);
    const bool fuel = format == ImportFormat::LubeLoggerFuel;
    const QString label = labelOf(format);
    ImportReading reading;
    reading.format = format;
    CategoryCollector categories;
    readRows(table, reading, [&](ImportRow& row, const CsvRow& source) {
        const auto cell = [&](int column) { return cellAt(source, col[column]); };
        takeDate(row, cell(Date), order, referenceYear);
        takeKm(row, cell(Odometer), mark);
        // true lets the currency sign of the server's culture pass instead of marking the row
        // faulty.
        takeAmount(row, cell(Cost), mark, true);
        if (fuel) {
            std::optional<double> quantity;
            takeQuantity(row, cell(Quantity), mark, quantity);
            row.litres = quantity;
            // A missing or empty FillToFull cell counts as full, so a row is partial only when the
            // cell says False. An empty Missed cell counts as no missed fill-up.
            row.partial = !flagOf(cell(FillToFull), true);
            row.previousMissing = flagOf(cell(Missed), false);
        }
        // The key is the same for every row, so one category holds the whole file, named by the
        // format's label.
        row.categoryKey =
            categories.add(QStringLiteral("lubelogger"), label, lubeLoggerCategory(format));
        // Description comes first and Notes goes in brackets. When both are empty, the label
        // becomes the comment.
        row.comment = commentOf({cell(Description), cell(Notes)}, label);
    });
    reading.categories = categories.take();
    return reading;
}

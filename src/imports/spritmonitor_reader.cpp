/*
 * Reads Spritmonitor's two CSV exports, fuel fill-ups and other costs, finding columns by their
 * German or English header names. Each reader collects a row's cells into a cells struct and hands
 * it to a fill function that works on those cells alone. Dates are always read day-first and
 * numbers with a decimal comma. Fuel kinds and cost types may be numeric codes, which pick the
 * name, category, unit and energy, or plain text used as it stands.
 */
#include "imports/spritmonitor_reader.h"

#include "imports/category_defaults.h"
#include "imports/import_energy.h"
#include "imports/row_fields.h"

namespace {

// The order must match spritmonitorFuelColumns(), which HeaderColumns indexes by these values.
enum FuelColumn {
    FuelDate,
    FuelOdometer,
    FuelTrip,
    FuelQuantity,
    FuelCost,
    FuelCurrency,
    FuelKind,
    FuelNote,
    FuelUnit,
    FuelFillType
};
// The order must match spritmonitorCostColumns().
enum CostColumn { CostDate, CostOdometer, CostType, CostTitle, CostAmount, CostCurrency, CostNote };

// Names shared by the fuel and cost column lists.
const QStringList kDateNames{QStringLiteral("Datum"), QStringLiteral("Date")};
const QStringList kOdometerNames{QStringLiteral("Km-Stand"), QStringLiteral("Odometer")};
const QStringList kCostNames{QStringLiteral("Kosten"), QStringLiteral("Total price")};
const QStringList kCurrencyNames{QStringLiteral("Währung"), QStringLiteral("Currency")};
const QStringList kNoteNames{QStringLiteral("Bemerkung"), QStringLiteral("Note")};

// A code cell: its number, or 0 when it holds none.
int codeOf(const QString& text)
{
    bool ok = false;
    // Example: "5" gives 5, while "Diesel" or an empty cell gives 0.
    const int code = text.toInt(&ok);
    return ok ? code : 0;
}

QuantityUnit unitNamed(const QString& text, QuantityUnit otherwise)
{
    // Compared trimmed and case-folded, so "kWh" matches "kwh". An unknown text returns otherwise,
    // the fuel code's own unit.
    const QString unit = text.trimmed().toCaseFolded();
    if (unit == QLatin1String("l"))
        return QuantityUnit::Litre;
    if (unit == QLatin1String("kg"))
        return QuantityUnit::Kilogram;
    if (unit == QLatin1String("kwh"))
        return QuantityUnit::KilowattHour;
    if (unit == QLatin1String("us gal"))
        return QuantityUnit::UsGallon;
    if (unit == QLatin1String("imp gal"))
        return QuantityUnit::ImperialGallon;
    return otherwise;
}

// Tankart, as a code or as the word of the English export: 1 "full",
// 2 "notfull" (partial), 3 "first" and 0 "invalid". The first fill-up only
// opens a span, and an invalid one must not close one: both are full fill-ups
// after one that is missing, so that consumption is counted from them on. An
// empty or unknown cell is a full fill-up, as every fill-up was before.
void takeFillType(ImportRow& row, const QString& text)
{
    const QString type = text.trimmed().toCaseFolded();
    // The two flags are set independently: "2" marks only partial, "3" or "0" only
    // previousMissing, and an empty cell neither.
    row.partial = type == QLatin1String("2") || type == QLatin1String("notfull");
    row.previousMissing = type == QLatin1String("3") || type == QLatin1String("first") ||
                          type == QLatin1String("0") || type == QLatin1String("invalid");
}

} // namespace

const QList<ColumnName>& spritmonitorFuelColumns()
{
    // The order follows FuelColumn.
    static const QList<ColumnName> columns{
        {kDateNames},
        {kOdometerNames},
        {{QStringLiteral("Teil-Km"), QStringLiteral("Trip")}},
        {{QStringLiteral("Spritmenge"), QStringLiteral("Quantity")}},
        {kCostNames},
        {kCurrencyNames, false},
        {{QStringLiteral("Kraftstoff"), QStringLiteral("Fuel")}, false},
        {kNoteNames, false},
        {{QStringLiteral("Einheit"), QStringLiteral("Unit")}, false},
        {{QStringLiteral("Tankart"), QStringLiteral("Type")}, false}};
    return columns;
}

const QList<ColumnName>& spritmonitorCostColumns()
{
    // The order follows CostColumn.
    static const QList<ColumnName> columns{
        {kDateNames},
        {kOdometerNames, false},
        {{QStringLiteral("Kostenart"), QStringLiteral("Cost type")}},
        {{QStringLiteral("Bezeichnung"), QStringLiteral("Title")}, false},
        {kCostNames},
        {kCurrencyNames, false},
        {kNoteNames, false}};
    return columns;
}

void fillSpritmonitorFuelRow(ImportRow& row, const SpritmonitorFuelCells& cells, DecimalMark mark,
                             int referenceYear, CategoryCollector& categories)
{
    std::optional<double> quantity;
    // Day-first is fixed, not detected from the file as the other readers do.
    takeDate(row, cells.date, DateOrder::DayMonthYear, referenceYear);
    takeKm(row, cells.odometer, mark);
    // No cultural sign is allowed; the separate currency column is checked as well.
    takeAmount(row, cells.cost, mark);
    takeCurrency(row, cells.currency);
    takeQuantity(row, cells.quantity, mark, quantity);
    const int code = codeOf(cells.fuel);
    // A positive code names the fuel, and an empty cell takes the name of code 0. Any other text,
    // such as a word or a zero or negative number, stays the label.
    const QString label =
        code > 0 || cells.fuel.isEmpty() ? spritmonitorFuelName(code) : cells.fuel;
    // Rows with the same label share one category, whose target comes from the code (0 for text).
    row.categoryKey =
        categories.add(QStringLiteral("fuel:") + label, label, spritmonitorFuelCategory(code));
    // A unit in the cell wins; otherwise the fuel code's default unit is used.
    const QuantityUnit unit = unitNamed(cells.unit, spritmonitorFuelUnit(code));
    // A known code decides the energy; text fuels take it from the unit.
    row.energy = code > 0 ? spritmonitorFuelEnergy(code) : energyOfUnit(unit);
    takeFillType(row, cells.fillType);
    // A quantity in a unit that is not its energy's stays in the comment.
    const QString otherUnit = placeQuantity(row, quantity, unit);
    // The note comes first and the quantity in the other unit goes in brackets; the label is used
    // when both are empty.
    row.comment = commentOf({cells.note, otherUnit}, label);
}

void fillSpritmonitorCostRow(ImportRow& row, const SpritmonitorCostCells& cells, DecimalMark mark,
                             int referenceYear, CategoryCollector& categories)
{
    takeDate(row, cells.date, DateOrder::DayMonthYear, referenceYear);
    takeKm(row, cells.odometer, mark);
    takeAmount(row, cells.amount, mark);
    takeCurrency(row, cells.currency);
    const int code = codeOf(cells.type);
    // A code gives the cost type's name; any other cell text stays the label.
    const QString label = code > 0 ? spritmonitorCostTypeName(code) : cells.type;
    row.categoryKey =
        categories.add(QStringLiteral("cost:") + label, label,
                       code > 0 ? spritmonitorCostCategory(code) : categoryForName(cells.type));
    // The title comes first and the note goes in brackets.
    row.comment = commentOf({cells.title, cells.note}, label);
}

ImportReading readSpritmonitorFuel(const CsvTable& table, int referenceYear)
{
    const HeaderColumns col(table.header.cells, spritmonitorFuelColumns());
    ImportReading reading;
    reading.format = ImportFormat::SpritmonitorFuel;
    CategoryCollector categories;
    readRows(table, reading, [&](ImportRow& row, const CsvRow& source) {
        const auto cell = [&](int column) { return cellAt(source, col[column]); };
        // Aggregate initialisation follows the member order of SpritmonitorFuelCells, not
        // FuelColumn's, so the cells here are listed in the struct's order.
        const SpritmonitorFuelCells cells{cell(FuelDate), cell(FuelOdometer), cell(FuelQuantity),
                                          cell(FuelCost), cell(FuelCurrency), cell(FuelKind),
                                          cell(FuelUnit), cell(FuelFillType), cell(FuelNote)};
        // Spritmonitor numbers are always read with a decimal comma.
        fillSpritmonitorFuelRow(row, cells, DecimalMark::Comma, referenceYear, categories);
    });
    reading.categories = categories.take();
    return reading;
}

ImportReading readSpritmonitorCosts(const CsvTable& table, int referenceYear)
{
    const HeaderColumns col(table.header.cells, spritmonitorCostColumns());
    ImportReading reading;
    reading.format = ImportFormat::SpritmonitorCosts;
    CategoryCollector categories;
    readRows(table, reading, [&](ImportRow& row, const CsvRow& source) {
        const auto cell = [&](int column) { return cellAt(source, col[column]); };
        const SpritmonitorCostCells cells{cell(CostDate),  cell(CostOdometer), cell(CostType),
                                          cell(CostTitle), cell(CostAmount),   cell(CostCurrency),
                                          cell(CostNote)};
        fillSpritmonitorCostRow(row, cells, DecimalMark::Comma, referenceYear, categories);
        // Only the optional odometer column is checked here. Without it, every cost row carries
        // kNoKmColumn as its doubt.
        if (!col.has(CostOdometer))
            row.doubt = kNoKmColumn;
    });
    reading.categories = categories.take();
    return reading;
}

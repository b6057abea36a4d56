#include "imports/spritmonitor_reader.h"

#include "imports/category_defaults.h"
#include "imports/import_energy.h"
#include "imports/row_fields.h"

namespace {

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
enum CostColumn { CostDate, CostOdometer, CostType, CostTitle, CostAmount, CostCurrency, CostNote };

const QStringList kDateNames{QStringLiteral("Datum"), QStringLiteral("Date")};
const QStringList kOdometerNames{QStringLiteral("Km-Stand"), QStringLiteral("Odometer")};
const QStringList kCostNames{QStringLiteral("Kosten"), QStringLiteral("Total price")};
const QStringList kCurrencyNames{QStringLiteral("Währung"), QStringLiteral("Currency")};
const QStringList kNoteNames{QStringLiteral("Bemerkung"), QStringLiteral("Note")};

// A code cell: its number, or 0 when it holds none.
int codeOf(const QString& text)
{
    bool ok = false;
    const int code = text.toInt(&ok);
    return ok ? code : 0;
}

QuantityUnit unitNamed(const QString& text, QuantityUnit otherwise)
{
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
    row.partial = type == QLatin1String("2") || type == QLatin1String("notfull");
    row.previousMissing = type == QLatin1String("3") || type == QLatin1String("first") ||
                          type == QLatin1String("0") || type == QLatin1String("invalid");
}

} // namespace

const QList<ColumnName>& spritmonitorFuelColumns()
{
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

ImportReading readSpritmonitorFuel(const CsvTable& table, int referenceYear)
{
    const HeaderColumns col(table.header.cells, spritmonitorFuelColumns());
    ImportReading reading;
    reading.format = ImportFormat::SpritmonitorFuel;
    CategoryCollector categories;
    readRows(table, reading, [&](ImportRow& row, const CsvRow& source) {
        const auto cell = [&](int column) { return cellAt(source, col[column]); };
        std::optional<double> quantity;
        takeDate(row, cell(FuelDate), DateOrder::DayMonthYear, referenceYear);
        takeKm(row, cell(FuelOdometer), DecimalMark::Comma);
        takeAmount(row, cell(FuelCost), DecimalMark::Comma);
        takeCurrency(row, cell(FuelCurrency));
        takeQuantity(row, cell(FuelQuantity), DecimalMark::Comma, quantity);
        const QString fuel = cell(FuelKind);
        const int code = codeOf(fuel);
        const QString label = code > 0 || fuel.isEmpty() ? spritmonitorFuelName(code) : fuel;
        row.categoryKey =
            categories.add(QStringLiteral("fuel:") + label, label, spritmonitorFuelCategory(code));
        const QuantityUnit unit = unitNamed(cell(FuelUnit), spritmonitorFuelUnit(code));
        row.energy = code > 0 ? spritmonitorFuelEnergy(code) : energyOfUnit(unit);
        takeFillType(row, cell(FuelFillType));
        // A quantity in a unit that is not its energy's stays in the comment.
        QString otherUnit;
        if (quantity) {
            row.litres = quantityIn(*quantity, unit, row.energy);
            row.quantityNotLitres = !row.litres;
            if (!row.litres)
                otherUnit = quantityText(*quantity, unit);
        }
        row.comment = commentOf({cell(FuelNote), otherUnit}, label);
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
        takeDate(row, cell(CostDate), DateOrder::DayMonthYear, referenceYear);
        takeKm(row, cell(CostOdometer), DecimalMark::Comma);
        if (!col.has(CostOdometer))
            row.doubt = kNoKmColumn;
        takeAmount(row, cell(CostAmount), DecimalMark::Comma);
        takeCurrency(row, cell(CostCurrency));
        const QString type = cell(CostType);
        const int code = codeOf(type);
        const QString label = code > 0 ? spritmonitorCostTypeName(code) : type;
        row.categoryKey =
            categories.add(QStringLiteral("cost:") + label, label,
                           code > 0 ? spritmonitorCostCategory(code) : categoryForName(type));
        row.comment = commentOf({cell(CostTitle), cell(CostNote)}, label);
    });
    reading.categories = categories.take();
    return reading;
}

#include "imports/tarvolo_export_reader.h"

#include "bookings/booking_file.h"
#include "bookings/fill_up.h"
#include "common/conversions.h"
#include "common/safe_names.h"
#include "imports/bookings_export.h"
#include "imports/row_fields.h"
#include "imports/stored_bookings.h"

namespace {

// Named as the export's header names its columns: date, odometer, cost category,
// amount, litres, comment and the year of the booking file; then what a
// fill-up says after the tenth field (exports of older versions lack these).
enum Column {
    Datum,
    Kmstand,
    Kostenart,
    Betrag,
    Liter,
    Kommentar,
    Jahr,
    Energie,
    Merkmale,
    Ladeort
};

} // namespace

const QList<ColumnName>& tarvoloExportColumns()
{
    static const QList<ColumnName> columns = [] {
        QList<ColumnName> names;
        // Every column but the booking number, which a new vehicle gives anew.
        for (const QString& name : bookingsExportHeader().first(Jahr + 1))
            names.append(ColumnName{{name}});
        for (const QString& name : bookingsExportHeader().mid(Jahr + 2))
            names.append(ColumnName{{name}, false});
        return names;
    }();
    return columns;
}

ImportReading readTarvoloExport(const CsvTable& table, int referenceYear)
{
    const HeaderColumns col(table.header.cells, tarvoloExportColumns());
    ImportReading reading;
    reading.format = ImportFormat::TarvoloExport;
    CategoryCollector categories;
    readRows(table, reading, [&](ImportRow& row, const CsvRow& source) {
        const auto cell = [&](int column) { return cellAt(source, col[column]); };
        // The dates of the booking files as the program reads them ("15.12" lies
        // in the current year); then the forms a spreadsheet may have saved.
        const QString datum = cell(Datum);
        if (const std::optional<QDate> date = tryStrToDate(datum, referenceYear))
            row.date = *date;
        else
            takeDate(row, datum, DateOrder::DayMonthYear, referenceYear);
        takeKm(row, cell(Kmstand), DecimalMark::Comma);
        takeAmount(row, cell(Betrag), DecimalMark::Comma);
        std::optional<double> litres;
        takeQuantity(row, cell(Liter), DecimalMark::Comma, litres);
        row.litres = litres;
        const QString year = cell(Jahr);
        if (isFourDigitYear(year))
            row.year = year.toInt();
        else
            markFaulty(row, QStringLiteral("Jahr „%1“ nicht lesbar").arg(year));
        const QString category = cell(Kostenart);
        row.categoryKey =
            categories.add(QStringLiteral("cat:") + category, category, storedCategory(category));
        row.comment = cell(Kommentar);
        BookingRecord stored;
        stored.Energie = cell(Energie);
        stored.Merkmale = cell(Merkmale);
        stored.Ladeort = cell(Ladeort);
        const FillUp fillUp = fillUpOf(stored);
        row.secondTank = fillUp.energyIndex == 1;
        row.partial = fillUp.partial;
        row.previousMissing = fillUp.previousMissing;
        row.place = fillUp.place;
    });
    reading.categories = categories.take();
    return reading;
}

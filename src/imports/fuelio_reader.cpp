/*
 * Reads a Fuelio backup text into one ImportReading. readFuelio picks the separator (a comma when
 * the first line is a section line, otherwise guessed from that line), tokenizes the text, and
 * splitSections groups the rows into named tables. FuelioReading then takes units from the vehicle
 * section and the log's odometer header, names the vehicle, and reads the log and then the costs
 * into rows of the same reading, collecting categories as it goes. If either section's header
 * lacks a required column, the run stops with an error and leaves no rows.
 */
#include "imports/fuelio_reader.h"

#include "imports/category_defaults.h"
#include "imports/import_energy.h"
#include "imports/row_fields.h"

#include <QHash>
#include <cmath>
#include <limits>

namespace {

// Positions in fuelioLogColumns(), used as the argument of HeaderColumns::operator[]. The order
// must match that list entry by entry.
enum LogColumn {
    LogDate,
    LogOdometer,
    LogPrice,
    LogNotes,
    LogTank,
    LogFuelType,
    LogVolumePrice,
    LogFull,
    LogMissed
};
// Positions in costColumns(), in the same order as that list. A change to either one must be made
// to both.
enum CostColumn {
    CostTitle,
    CostDate,
    CostOdometer,
    CostTypeId,
    CostNotes,
    CostAmount,
    CostIncome,
    CostRemindOdo,
    CostRemindDate
};

// The international mile in km. convertKm uses it for odometers read in miles.
constexpr double kKmPerMile = 1.609344;

// Only Date, CostTypeID and Cost are required. Any other column may be absent, and its cells then
// read as empty. Every name is matched exactly, not as a prefix.
const QList<ColumnName>& costColumns()
{
    static const QList<ColumnName> columns{
        {{QStringLiteral("CostTitle")}, false}, {{QStringLiteral("Date")}},
        {{QStringLiteral("Odo")}, false},       {{QStringLiteral("CostTypeID")}},
        {{QStringLiteral("Notes")}, false},     {{QStringLiteral("Cost")}},
        {{QStringLiteral("isIncome")}, false},  {{QStringLiteral("RemindOdo")}, false},
        {{QStringLiteral("RemindDate")}, false}};
    return columns;
}

// The column of the app's lasting id of a row; -1 in a file without one.
int uniqueIdColumn(const CsvTable& table)
{
    // The single entry is optional, so a missing UniqueId never makes the header fail. The index
    // is simply -1.
    return HeaderColumns(table.header.cells, {{{QStringLiteral("UniqueId")}, false}})[0];
}

// "Log:1234": the section with the row's id, so a fill-up and a cost of the
// same number stay apart; empty without an id.
QString sourceIdOf(const CsvRow& row, int column, const QString& section)
{
    const QString id = cellAt(row, column);
    return id.isEmpty() ? QString() : section + u':' + id;
}

bool isSectionLine(const CsvRow& row)
{
    return !row.cells.isEmpty() && row.cells.front().trimmed().startsWith(QLatin1String("##"));
}

QString sectionName(const CsvRow& row)
{
    // "## Log" and "##Log " both give "log". The name is case-folded, so the lookups below use
    // lower-case keys such as "vehicle", "costs" and "costcategories".
    return row.cells.front().trimmed().mid(2).trimmed().toCaseFolded();
}

// present tells a section that was found with a header apart from the default Section that
// QHash::value returns for an absent name.
struct Section {
    CsvTable table;
    bool present = false;
};

// The sections by name; rows before the first section line form the log (a
// log saved again by a spreadsheet has lost its section line).
QHash<QString, Section> splitSections(QList<CsvRow> rows)
{
    QHash<QString, Section> sections;
    QString current = QStringLiteral("log");
    QList<CsvRow> pending;
    const auto close = [&] {
        // A bare "##" line gives an empty name, so its rows are dropped. If a name appears twice,
        // its first table is kept and the rows of the repeat are dropped.
        if (current.isEmpty() || sections.contains(current))
            return;
        CsvTable table = splitTable(std::move(pending));
        // A section with no non-blank row gets no entry and counts as absent.
        if (!table.header.cells.isEmpty())
            sections.insert(current, Section{std::move(table), true});
    };
    for (CsvRow& row : rows) {
        if (isSectionLine(row)) {
            close();
            // Resets pending to a known empty list after the move into splitTable, and also when
            // close returned without moving it.
            pending.clear();
            current = sectionName(row);
            continue;
        }
        pending.append(std::move(row));
    }
    close();
    return sections;
}

// Examples: "3" gives 3, "1.0" gives 1 and "2.7" gives 2, since the double is truncated. "",
// "abc", "1,0" and any value of 1e9 or more in size give 0, so a missing cell reads as 0.
int intCell(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        return value;
    // "1.0" from a spreadsheet that re-saved the file.
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) && std::fabs(number) < 1e9 ? int(number) : 0;
}

// Codes from the vehicle section; any other code gives Unknown. Unknown is still stored in the
// optional, so unitOf then uses it rather than the header's unit.
QuantityUnit unitOfCode(int code)
{
    switch (code) {
    case 0:
        return QuantityUnit::Litre;
    case 1:
        return QuantityUnit::UsGallon;
    case 2:
        return QuantityUnit::ImperialGallon;
    case 4:
        return QuantityUnit::Kilogram;
    default:
        return QuantityUnit::Unknown;
    }
}

// "us gal" is tested before "gal", or a US-gallon header would read as imperial. A header matching
// none of these, including an empty one, gives litres.
QuantityUnit unitOfHeader(const QString& header)
{
    const QString h = header.toCaseFolded();
    if (h.contains(QLatin1String("us gal")))
        return QuantityUnit::UsGallon;
    if (h.contains(QLatin1String("gal")))
        return QuantityUnit::ImperialGallon;
    if (h.contains(QLatin1String("kwh")))
        return QuantityUnit::KilowattHour;
    if (h.contains(QLatin1String("kg")))
        return QuantityUnit::Kilogram;
    return QuantityUnit::Litre;
}

// What the vehicle section and the log's header say about units.
struct Units {
    bool miles = false;
    std::optional<QuantityUnit> tank1;
    std::optional<QuantityUnit> tank2;
};

// Only the first vehicle row is read. A missing or unreadable DistUnit reads as 0, which means km.
// A tank unit stays unset when its column is absent, so unitOf falls back to the log header.
Units unitsOf(const QHash<QString, Section>& sections)
{
    Units units;
    const auto vehicle = sections.constFind(QStringLiteral("vehicle"));
    if (vehicle == sections.constEnd() || vehicle->table.rows.isEmpty())
        return units;
    const QList<ColumnName> names{{{QStringLiteral("DistUnit")}, false},
                                  {{QStringLiteral("FuelUnit")}, false},
                                  {{QStringLiteral("FuelUnitTank2")}, false}};
    const HeaderColumns col(vehicle->table.header.cells, names);
    const CsvRow& row = vehicle->table.rows.front();
    units.miles = intCell(cellAt(row, col[0])) == 1;
    if (col.has(1))
        units.tank1 = unitOfCode(intCell(cellAt(row, col[1])));
    if (col.has(2))
        units.tank2 = unitOfCode(intCell(cellAt(row, col[2])));
    return units;
}

// Built for one text and run once by readFuelio. It holds the sections and the reading as it
// grows, and it keeps the units shared by the log and the costs.
class FuelioReading {
public:
    // m_units is computed from m_sections in the initialiser list. This works because m_sections
    // is declared before m_units.
    FuelioReading(QHash<QString, Section> sections, int referenceYear)
        : m_sections(std::move(sections)), m_units(unitsOf(m_sections)),
          m_referenceYear(referenceYear)
    {
        m_reading.format = ImportFormat::Fuelio;
    }

    ImportReading run()
    {
        const Section log = m_sections.value(QStringLiteral("log"));
        const Section costs = m_sections.value(QStringLiteral("costs"));
        if (!log.present && !costs.present) {
            m_reading.error = QStringLiteral("Dateiformat nicht erkannt. Es fehlen die Abschnitte "
                                             "„## Log“ und „## Costs“.");
            return m_reading;
        }
        // Naming the vehicle comes first, so its plate and name are set even on a reading that
        // ends with an error.
        nameVehicle();
        // Costs are read after the log. The log header may have switched m_units.miles, and that
        // setting then also converts the costs' odometers.
        if (log.present && !readLog(log.table))
            return m_reading;
        if (costs.present && !readCosts(costs.table))
            return m_reading;
        // Categories are handed over only when both sections fit their headers.
        m_reading.categories = m_categories.take();
        return m_reading;
    }

private:
    // The plate and name the user gave the vehicle in the app.
    void nameVehicle()
    {
        const auto vehicle = m_sections.constFind(QStringLiteral("vehicle"));
        if (vehicle == m_sections.constEnd() || vehicle->table.rows.isEmpty())
            return;
        const QList<ColumnName> names{{{QStringLiteral("Plate")}, false},
                                      {{QStringLiteral("Name")}, false}};
        const HeaderColumns col(vehicle->table.header.cells, names);
        const CsvRow& row = vehicle->table.rows.front();
        // Plate and Name are optional. Absent columns give empty strings.
        m_reading.vehiclePlate = cellAt(row, col[0]);
        m_reading.vehicleName = cellAt(row, col[1]);
    }

    bool headerFits(const CsvTable& table, const HeaderColumns& col, const QString& section)
    {
        // If the header line is the text's last line and has no line end, the file is reported as
        // cut off instead of naming the columns. The missing names may only have been cut away.
        if (col.missing().isEmpty())
            return true;
        m_reading.error =
            table.header.lastWithoutLineEnd
                ? QStringLiteral("Dateiformat nicht erkannt. ") + cutOffHeaderNotice()
                : QStringLiteral("Dateiformat nicht erkannt. Im Abschnitt „## %1“ %2.")
                      .arg(section, missingColumnsText(col.missing()));
        // This also drops rows read from an earlier section, so an error reading never carries
        // rows.
        m_reading.rows.clear();
        return false;
    }

    // The reading in km; miles are converted. Zero is the app's "no reading".
    void convertKm(ImportRow& row, const QString& text) const
    {
        if (row.km && *row.km == 0)
            row.km.reset();
        if (!row.km || !m_units.miles)
            return;
        // Example: 100 miles becomes round(160.9344), which is 161 km. A result that would not fit
        // an int marks the row faulty and quotes the original cell.
        const double km = std::round(*row.km * kKmPerMile);
        if (km < double(std::numeric_limits<int>::max()))
            row.km = int(km);
        else
            markFaulty(row, QStringLiteral("Kmstand „%1“ nicht lesbar").arg(text));
    }

    bool readLog(const CsvTable& table)
    {
        const HeaderColumns col(table.header.cells, fuelioLogColumns());
        if (!headerFits(table, col, QStringLiteral("Log")))
            return false;
        // The quantity is the column after the odometer, whatever its name says.
        const int quantityIndex = col[LogOdometer] + 1;
        const QString odometerHeader = table.header.cells.value(col[LogOdometer]).toCaseFolded();
        const bool milesByHeader = odometerHeader.contains(QLatin1String("(mi)"));
        const bool kmByHeader = odometerHeader.contains(QLatin1String("(km)"));
        // The header overrides the vehicle's DistUnit only when it names "(mi)" or "(km)".
        // Otherwise the unit from unitsOf stays.
        if (milesByHeader || kmByHeader)
            m_units.miles = milesByHeader;
        const QuantityUnit headerUnit = unitOfHeader(table.header.cells.value(quantityIndex));
        // One date order and one decimal mark are decided for the whole log, from every filled
        // cell of these columns. The mark defaults to a point.
        const DateOrder order = detectDateOrder(columnCells(table, {col[LogDate]}));
        const DecimalMark mark =
            detectDecimalMark(columnCells(table, {col[LogOdometer], quantityIndex, col[LogPrice]}),
                              DecimalMark::Point);
        const int idColumn = uniqueIdColumn(table);
        readRows(table, m_reading, [&](ImportRow& row, const CsvRow& source) {
            const auto cell = [&](int column) { return cellAt(source, col[column]); };
            row.sourceId = sourceIdOf(source, idColumn, QStringLiteral("Log"));
            std::optional<double> quantity;
            takeDate(row, cell(LogDate), order, m_referenceYear);
            takeKm(row, cell(LogOdometer), mark);
            convertKm(row, cell(LogOdometer));
            takeQuantity(row, cellAt(source, quantityIndex), mark, quantity);
            const ImportNumber price = readImportNumber(cell(LogPrice), mark);
            const ImportNumber unitPrice = readImportNumber(cell(LogVolumePrice), mark);
            // Without the price paid, the price per unit times the quantity.
            if (price.ok && price.value != 0)
                row.amount = price.value;
            else if (unitPrice.ok && quantity && std::isfinite(unitPrice.value * *quantity))
                row.amount = unitPrice.value * *quantity;
            else
                takeAmount(row, cell(LogPrice), mark);
            const int fuelType = intCell(cell(LogFuelType));
            const QString label = fuelioFuelName(fuelType);
            // The key is built from the fuel's label, so every fill-up whose type gives the same
            // label shares one category.
            row.categoryKey = m_categories.add(QStringLiteral("fuel:") + label, label,
                                               QStringLiteral("Kraftstoff"));
            const int tank = intCell(cell(LogTank));
            const QuantityUnit unit = unitOf(tank, fuelType, headerUnit);
            // A fuel type above 0 sets the energy. A type of 0 (absent or unreadable) leaves it to
            // the unit.
            row.energy = fuelType > 0 ? fuelioFuelEnergy(fuelType) : energyOfUnit(unit);
            // Only tank number 2 is the second tank. Any other value, including an absent cell, is
            // the first.
            row.secondTank = tank == 2;
            row.place = fuelioChargingPlace(fuelType);
            // "0" partial; an empty cell or a file without the column: full.
            row.partial = !cell(LogFull).trimmed().isEmpty() && intCell(cell(LogFull)) == 0;
            // Only a Missed value of 1 sets the flag. Empty or other values leave it off.
            row.previousMissing = intCell(cell(LogMissed)) == 1;
            // A quantity in a unit that is not its energy's stays in the comment.
            const QString otherUnit = placeQuantity(row, quantity, unit);
            row.comment = commentOf({cell(LogNotes), otherUnit}, label);
        });
        return true;
    }

    // Fuel types 600 to 699 are always kWh. Otherwise the vehicle's unit for that tank is used,
    // even when it is Unknown, and the header's unit only when the vehicle section lacks that
    // column. Example: type 601 gives kWh, and tank 2 with FuelUnitTank2 code 4 gives kg.
    QuantityUnit unitOf(int tank, int fuelType, QuantityUnit headerUnit) const
    {
        if (fuelType / 100 == 6)
            return QuantityUnit::KilowattHour;
        const std::optional<QuantityUnit> byVehicle = tank == 2 ? m_units.tank2 : m_units.tank1;
        return byVehicle.value_or(headerUnit);
    }

    // Without a costcategories section, both columns are -1 and there are no rows, so the map is
    // empty. An id listed twice keeps its later name, and an unreadable id is stored as 0.
    QHash<int, QString> categoryNames() const
    {
        QHash<int, QString> names;
        const Section section = m_sections.value(QStringLiteral("costcategories"));
        const QList<ColumnName> columns{{{QStringLiteral("CostTypeID")}},
                                        {{QStringLiteral("Name")}}};
        const HeaderColumns col(section.table.header.cells, columns);
        for (const CsvRow& row : section.table.rows)
            names.insert(intCell(cellAt(row, col[0])), cellAt(row, col[1]));
        return names;
    }

    bool readCosts(const CsvTable& table)
    {
        const HeaderColumns col(table.header.cells, costColumns());
        if (!headerFits(table, col, QStringLiteral("Costs")))
            return false;
        const QHash<int, QString> names = categoryNames();
        const DateOrder order = detectDateOrder(columnCells(table, {col[CostDate]}));
        const DecimalMark mark = detectDecimalMark(
            columnCells(table, {col[CostOdometer], col[CostAmount]}), DecimalMark::Point);
        const int idColumn = uniqueIdColumn(table);
        readRows(table, m_reading, [&](ImportRow& row, const CsvRow& source) {
            const auto cell = [&](int column) { return cellAt(source, col[column]); };
            row.sourceId = sourceIdOf(source, idColumn, QStringLiteral("Costs"));
            takeDate(row, cell(CostDate), order, m_referenceYear);
            takeKm(row, cell(CostOdometer), mark);
            convertKm(row, cell(CostOdometer));
            takeAmount(row, cell(CostAmount), mark);
            // Without an Odo column, every cost row carries this doubt, since none can have a
            // reading.
            if (!col.has(CostOdometer))
                row.doubt = kNoKmColumn;
            const int id = intCell(cell(CostTypeId));
            const QString name = names.value(id);
            // Example: id 7 with no name gives the label "Kostenart 7".
            const QString label = name.isEmpty() ? QStringLiteral("Kostenart %1").arg(id) : name;
            // Money received is kept in the same section: a category of its own,
            // proposed not to be imported.
            row.categoryKey =
                intCell(cell(CostIncome)) == 1
                    ? m_categories.add(QStringLiteral("income:%1").arg(id),
                                       QStringLiteral("%1 (Einnahme)").arg(label), incomeCategory())
                    : m_categories.add(QStringLiteral("cost:%1").arg(id), label,
                                       fuelioCostCategory(id, name));
            row.comment = commentOf({cell(CostTitle), cell(CostNotes)}, label);
            // This runs after takeAmount, because the test relies on the amount already read.
            markReminder(row, cell(CostRemindOdo), cell(CostRemindDate));
        });
        return true;
    }

    // Reminders are kept in the same section, but cost nothing.
    static void markReminder(ImportRow& row, const QString& remindOdo, const QString& remindDate)
    {
        // A row already flagged keeps its own issue.
        if (row.issue != RowIssue::None)
            return;
        // 2011-01-01 is the app's way of saying "no reminder".
        const bool remindsByDate =
            !remindDate.isEmpty() && !remindDate.startsWith(QLatin1String("2011-01-01"));
        // Example: amount 0 and RemindOdo "15000" make a reminder row. Amount 20 with the same
        // reminder stays a cost.
        if (row.amount == 0 && (intCell(remindOdo) > 0 || remindsByDate)) {
            row.issue = RowIssue::NotACost;
            row.reason = QStringLiteral("Erinnerung, keine Kosten");
        }
    }

    QHash<QString, Section> m_sections;
    // Set from the vehicle section at construction. readLog may change miles, and that change then
    // holds for readCosts too.
    Units m_units;
    int m_referenceYear;
    ImportReading m_reading;
    CategoryCollector m_categories;
};

} // namespace

// Data, Odo and Price are required. Odo, Price and Notes match as prefixes, so "Odo (km)" and
// "Odo(mi)" both match.
const QList<ColumnName>& fuelioLogColumns()
{
    static const QList<ColumnName> columns{{{QStringLiteral("Data")}},
                                           {{QStringLiteral("Odo")}, true, true},
                                           {{QStringLiteral("Price")}, true, true},
                                           {{QStringLiteral("Notes")}, false, true},
                                           {{QStringLiteral("TankNumber")}, false},
                                           {{QStringLiteral("FuelType")}, false},
                                           {{QStringLiteral("VolumePrice")}, false},
                                           {{QStringLiteral("Full")}, false},
                                           {{QStringLiteral("Missed")}, false}};
    return columns;
}

// Only the first non-blank row decides. Later rows are never looked at.
bool isFuelioBackup(const QList<CsvRow>& rows)
{
    for (const CsvRow& row : rows) {
        if (row.isBlank())
            continue;
        return isSectionLine(row) ||
               HeaderColumns(row.cells, fuelioLogColumns()).missing().isEmpty();
    }
    return false;
}

ImportReading readFuelio(QStringView text, int referenceYear)
{
    // A section line counts even when its first cell is in quotes.
    const QStringView head = firstLine(text).trimmed();
    const bool sectioned =
        head.startsWith(QLatin1String("\"##")) || head.startsWith(QLatin1String("##"));
    // A section line gives no reliable separator count, so sectioned files use a comma. A log
    // without sections has its separator guessed from its header line. Backslash escapes stay off.
    const CsvDialect dialect{sectioned ? u',' : guessSeparator(head), false};
    return FuelioReading(splitSections(tokenizeCsv(text, dialect)), referenceYear).run();
}

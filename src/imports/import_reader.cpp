/*
 * Turns the text of an import file into an ImportReading. readImport first refuses binary or blank
 * text, then takes the user's format or asks detectImportFormat, which looks only at the first
 * non-blank line. That function tests for a Fuelio backup first, then tries each header-line
 * format in the order of tableFormats, and the first whose columns are all present wins. Fuelio
 * and free spreadsheet files have their own readers; the others go through readTable, which
 * tokenizes the whole text in the format's dialect, checks the header once more and hands the
 * table to the source's reader.
 */
#include "imports/import_reader.h"

#include "imports/fuelio_reader.h"
#include "imports/lubelogger_reader.h"
#include "imports/spritmonitor_reader.h"
#include "imports/tarvolo_export_reader.h"

namespace {

const QString kNotRecognised = QStringLiteral("Dateiformat nicht erkannt.");

struct TableFormat {
    ImportFormat format;
    const QList<ColumnName>& (*columns)();
    CsvDialect dialect;
};

// The formats with one header line, in the order they are tried: a more
// specific header before one whose columns it also has (service before tax).
const QList<TableFormat>& tableFormats()
{
    static const QList<TableFormat> formats{
        {ImportFormat::TarvoloExport, &tarvoloExportColumns, kTarvoloExportDialect},
        {ImportFormat::SpritmonitorFuel, &spritmonitorFuelColumns, kSpritmonitorDialect},
        {ImportFormat::SpritmonitorCosts, &spritmonitorCostColumns, kSpritmonitorDialect},
        {ImportFormat::LubeLoggerFuel, &lubeLoggerFuelColumns, kLubeLoggerDialect},
        {ImportFormat::LubeLoggerService, &lubeLoggerRecordColumns, kLubeLoggerDialect},
        {ImportFormat::LubeLoggerRepair, &lubeLoggerRecordColumns, kLubeLoggerDialect},
        {ImportFormat::LubeLoggerUpgrade, &lubeLoggerRecordColumns, kLubeLoggerDialect},
        {ImportFormat::LubeLoggerTax, &lubeLoggerTaxColumns, kLubeLoggerDialect}};
    return formats;
}

const TableFormat* tableFormat(ImportFormat format)
{
    for (const TableFormat& f : tableFormats())
        if (f.format == format)
            return &f;
    return nullptr;
}

// The first line that is not blank: the header.
QStringView headerLine(QStringView text)
{
    while (!text.isEmpty()) {
        const QStringView line = firstLine(text);
        if (!line.trimmed().isEmpty())
            return line;
        // Skips the line and one more character, clamped so a last line with nothing after it
        // empties the view.
        text = text.sliced(std::min(text.size(), line.size() + 1));
    }
    return {};
}

QStringList headerCells(QStringView line, CsvDialect dialect)
{
    const QList<CsvRow> rows = tokenizeCsv(line, dialect);
    return rows.isEmpty() ? QStringList() : rows.front().cells;
}

ImportReading readTable(QStringView text, const TableFormat& format, int referenceYear)
{
    // The header is checked here again because a format the user chose was never matched against
    // the file.
    CsvTable table = splitTable(tokenizeCsv(text, format.dialect));
    const QStringList missing = HeaderColumns(table.header.cells, format.columns()).missing();
    if (!missing.isEmpty()) {
        ImportReading reading;
        reading.format = format.format;
        // A header that ends the file without a line break was cut off, so the notice says so
        // instead of listing columns as missing.
        reading.error = kNotRecognised + u' ' +
                        (table.header.lastWithoutLineEnd
                             ? cutOffHeaderNotice()
                             : QStringLiteral("Es %1.").arg(missingColumnsText(missing)));
        return reading;
    }
    switch (format.format) {
    case ImportFormat::TarvoloExport:
        return readTarvoloExport(table, referenceYear);
    case ImportFormat::SpritmonitorFuel:
        return readSpritmonitorFuel(table, referenceYear);
    case ImportFormat::SpritmonitorCosts:
        return readSpritmonitorCosts(table, referenceYear);
    // Every LubeLogger format goes to one reader, which is told which kind of record it reads.
    default:
        return readLubeLogger(table, format.format, referenceYear);
    }
}

} // namespace

ImportFormat detectImportFormat(QStringView text, QString* reason)
{
    const QStringView line = headerLine(text);
    const CsvDialect dialect{guessSeparator(line), false};
    if (isFuelioBackup(tokenizeCsv(line, dialect)))
        return ImportFormat::Fuelio;
    const QStringList header = headerCells(line, dialect);
    // Without a match the reason names the format whose columns the header has most of.
    const TableFormat* closest = nullptr;
    // Starting at one means a format counts as closest only when the header has at least two of
    // its columns; a header sharing a single column gets the generic message.
    int closestFound = 1;
    for (const TableFormat& format : tableFormats()) {
        const HeaderColumns columns(header, format.columns());
        if (columns.missing().isEmpty())
            return format.format;
        if (columns.found() > closestFound) {
            closest = &format;
            closestFound = columns.found();
        }
    }
    // A header that some columns of a format begin and the file ends in was cut off.
    const bool endsText = line.data() + line.size() == text.data() + text.size();
    if (reason && closest && endsText)
        *reason = cutOffHeaderNotice();
    else if (reason && closest)
        *reason = QStringLiteral("Für „%1“ %2.")
                      .arg(importFormatCaption(closest->format),
                           missingColumnsText(HeaderColumns(header, closest->columns()).missing()));
    else if (reason)
        *reason = QStringLiteral("Die erste Zeile nennt keine bekannten Spalten. Für eine andere "
                                 "Tabelle wählen Sie „%1“.")
                      .arg(importFormatCaption(ImportFormat::Spreadsheet));
    return ImportFormat::Automatic;
}

ImportReading readImport(const ImportText& text, const ReadRequest& request)
{
    ImportReading reading;
    reading.format = request.format;
    if (text.binary) {
        reading.error = kNotRecognised + QStringLiteral(" Die Datei enthält keinen Text.");
        return reading;
    }
    if (text.text.trimmed().isEmpty()) {
        reading.error = kNotRecognised + QStringLiteral(" Die Datei ist leer.");
        return reading;
    }
    ImportFormat format = request.format;
    if (format == ImportFormat::Automatic) {
        QString reason;
        format = detectImportFormat(text.text, &reason);
        if (format == ImportFormat::Automatic) {
            reading.error = kNotRecognised + u' ' + reason;
            return reading;
        }
    }
    if (format == ImportFormat::Fuelio)
        return readFuelio(text.text, request.referenceYear);
    if (format == ImportFormat::Spreadsheet)
        return readSpreadsheet(text.text, request.mapping, request.referenceYear);
    // Any other format is read through the header-line entry of the same format.
    return readTable(text.text, *tableFormat(format), request.referenceYear);
}

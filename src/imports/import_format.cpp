/*
 * Gives the formats in the order the pick list shows them and a German caption for each one, which
 * the list displays.
 */
#include "imports/import_format.h"

const QList<ImportFormat>& importFormats()
{
    // Built once on first use; callers keep a reference to it.
    static const QList<ImportFormat> formats{
        ImportFormat::Automatic,         ImportFormat::SpritmonitorFuel,
        ImportFormat::SpritmonitorCosts, ImportFormat::Fuelio,
        ImportFormat::LubeLoggerFuel,    ImportFormat::LubeLoggerService,
        ImportFormat::LubeLoggerRepair,  ImportFormat::LubeLoggerUpgrade,
        ImportFormat::LubeLoggerTax,     ImportFormat::TarvoloExport,
        ImportFormat::Spreadsheet};
    return formats;
}

QString importFormatCaption(ImportFormat format)
{
    switch (format) {
    case ImportFormat::Automatic:
        return QStringLiteral("Automatisch erkennen");
    case ImportFormat::SpritmonitorFuel:
        return QStringLiteral("Spritmonitor Tankvorgänge");
    case ImportFormat::SpritmonitorCosts:
        return QStringLiteral("Spritmonitor Kosten");
    case ImportFormat::Fuelio:
        return QStringLiteral("Fuelio Sicherung");
    case ImportFormat::LubeLoggerFuel:
        return QStringLiteral("LubeLogger Kraftstoff");
    case ImportFormat::LubeLoggerService:
        return QStringLiteral("LubeLogger Wartung");
    case ImportFormat::LubeLoggerRepair:
        return QStringLiteral("LubeLogger Reparatur");
    case ImportFormat::LubeLoggerUpgrade:
        return QStringLiteral("LubeLogger Umbau");
    case ImportFormat::LubeLoggerTax:
        return QStringLiteral("LubeLogger Steuer");
    case ImportFormat::TarvoloExport:
        return QStringLiteral("Tarvolo Export");
    case ImportFormat::Spreadsheet:
        return QStringLiteral("Tabelle mit Spaltenzuordnung");
    }
    // Reached only for a value outside the enumerators, which gets an empty caption.
    return {};
}

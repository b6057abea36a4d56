#pragma once
// The formats the import reads, in the order the "Format" pick list offers them.

#include <QList>
#include <QString>

enum class ImportFormat {
    Automatic,
    SpritmonitorFuel,
    SpritmonitorCosts,
    Fuelio,
    LubeLoggerFuel,
    LubeLoggerService,
    LubeLoggerRepair,
    LubeLoggerUpgrade,
    LubeLoggerTax,
    TarvoloExport,
    Spreadsheet,
};

const QList<ImportFormat>& importFormats();
QString importFormatCaption(ImportFormat format);

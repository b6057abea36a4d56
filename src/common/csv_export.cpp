/*
 * Builds the bytes of a semicolon-separated export file and proposes a name and a folder for it.
 * exportFileBytes passes each cell through exportCell, joins a row with ";" and ends it with CR
 * LF, then encodes the whole text in one go.
 */
#include "common/csv_export.h"

#include "common/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString exportCell(const QString& text)
{
    // A cell with no separator, quote or line break stays bare; otherwise inner quotes are doubled
    // and the cell is wrapped, so a"b;c becomes "a""b;c".
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\r') &&
        !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray exportFileBytes(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row)
            cells << exportCell(cell);
        text += cells.join(u';') + QStringLiteral("\r\n");
    }
    return encodeText(text, TextEncoding::Utf8Bom);
}

QString exportFileNamePart(const QString& text)
{
    QString part;
    for (const QChar c : text.trimmed())
        part += c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c) ? u'_' : c;
    return part;
}

QString exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

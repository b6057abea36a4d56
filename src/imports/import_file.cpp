/*
 * Loads a file's bytes for the import and refuses anything above kMaxImportBytes. It either
 * returns the content or a German message, never both. loadImportFile checks the size reported on
 * disk, reads at most one byte past the limit and hands the bytes to unpackIfZip. For a zip
 * archive, unpackIfZip opens it in memory, picks an entry with goToCsvEntry and reads that entry
 * with the same limit. typedImportPath separately cleans a path the user typed.
 */
#include "imports/import_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <algorithm>

namespace {

QString tooLargeMessage(qint64 size)
{
    // Rounds up to whole megabytes: 20'000'001 bytes give 21 MB and 1 byte gives 1 MB.
    const qint64 megabytes = (size + 999'999) / 1'000'000;
    return QStringLiteral("Die Datei ist %1 MB groß; eingelesen werden Dateien bis %2 MB.")
        .arg(megabytes)
        .arg(kMaxImportBytes / 1'000'000);
}

bool isZip(const QByteArray& bytes)
{
    // Every zip archive starts with this local-entry signature; other bytes are passed on as text.
    return bytes.startsWith("PK\x03\x04");
}

// The first entry named *.csv, else the first entry of all.
bool goToCsvEntry(QuaZip& zip)
{
    QString first;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            return true;
        // Names ending in "/" are folders and are never chosen as the fallback entry.
        if (first.isEmpty() && !name.endsWith(u'/'))
            first = name;
    }
    // An archive with no file entries fails here; otherwise the remembered entry is made current
    // again, because the loop has moved past it.
    return !first.isEmpty() && zip.setCurrentFile(first);
}

} // namespace

ImportBytes unpackIfZip(QByteArray bytes)
{
    if (!isZip(bytes))
        return ImportBytes{std::move(bytes), QString()};
    const QString broken = QStringLiteral("Die ZIP-Datei kann nicht entpackt werden.");
    // The buffer and the archive read `bytes` in place, so it must stay alive until this function
    // returns.
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return ImportBytes{QByteArray(), broken};
    if (!goToCsvEntry(zip))
        return ImportBytes{QByteArray(), QStringLiteral("Die ZIP-Datei enthält keine CSV-Datei.")};
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return ImportBytes{QByteArray(), broken};
    // The size in the archive's directory may lie; read no more than allowed.
    QByteArray content = entry.read(kMaxImportBytes + 1);
    // Reading one byte past the limit is what shows that an entry is too large.
    if (content.size() > kMaxImportBytes)
        return ImportBytes{QByteArray(), tooLargeMessage(std::max(entry.usize(), content.size()))};
    entry.close();
    // Errors of the entry are read after closing it, so a failure found only at the end still
    // refuses the file.
    if (entry.getZipError() != UNZ_OK)
        return ImportBytes{QByteArray(), broken};
    return ImportBytes{std::move(content), QString()};
}

ImportBytes loadImportFile(const QString& path)
{
    const QFileInfo info(path);
    // Only regular files are checked by size up front; anything else is left to open() and its
    // error text.
    if (info.isFile() && info.size() > kMaxImportBytes)
        return ImportBytes{QByteArray(), tooLargeMessage(info.size())};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportBytes{QByteArray(),
                           QStringLiteral("Die Datei %1 kann nicht gelesen werden. %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString())};
    // The capped read also stops files whose size was not known in advance.
    QByteArray bytes = file.read(kMaxImportBytes + 1);
    if (bytes.size() > kMaxImportBytes)
        return ImportBytes{QByteArray(), tooLargeMessage(bytes.size())};
    return unpackIfZip(std::move(bytes));
}

QString typedImportPath(const QString& text)
{
    QString path = text.trimmed();
    // Removes one matching pair of each quote kind, double first, so "'a.csv'" in double quotes
    // ends as a.csv; a lone quote is kept.
    for (const QChar quote : {u'"', u'\''})
        if (path.size() >= 2 && path.startsWith(quote) && path.endsWith(quote))
            path = path.mid(1, path.size() - 2).trimmed();
    if (path.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    return path.isEmpty() ? QString() : QDir::fromNativeSeparators(path);
}

/*
 * Appends an import's new booking lines to each year's booking file so that either every file is
 * written or none is changed. writeImport groups the plan's lines by year, and keepOriginals then
 * reads every target file before anything is written. The years are then written one after
 * another. When one write fails, restore writes back the saved bytes of each file already replaced
 * and deletes each file the import created. Saved originals and years are walked in the same map
 * order, so one index pairs each year with its saved file.
 */
#include "imports/import_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// One target file and what it held before the import; restore uses it to decide between rewriting
// and deleting.
struct Replaced {
    QString path;
    std::optional<QByteArray> before; // nothing when the file is new
};

QString writeFailedMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Die Datei %1 kann nicht geschrieben werden. %2\n"
                          "Es wurde nichts importiert.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The files as they are now, so that they can be put back.
bool keepOriginals(const QMap<QString, QStringList>& linesByYear, const StoredBookings& bookings,
                   QList<Replaced>& originals, QString& error)
{
    // QMap iterates in key order, and writeImport pairs originals[index] with the year at the same
    // position, so the order of appending matters.
    for (auto it = linesByYear.cbegin(); it != linesByYear.cend(); ++it) {
        const QString path = bookings.pathOf(it.key());
        Replaced original{path, std::nullopt};
        // A path that is not a regular file keeps no bytes, and restore deletes it.
        if (QFileInfo(path).isFile()) {
            QFile file(path);
            // A file that exists but cannot be read stops the import before any file is written.
            if (!file.open(QIODevice::ReadOnly)) {
                error = writeFailedMessage(path, file.errorString());
                return false;
            }
            original.before = file.readAll();
        }
        originals.append(original);
    }
    return true;
}

// Puts back what was replaced; returns the files that could not be restored.
QStringList restore(const QList<Replaced>& replaced)
{
    QStringList failed;
    for (const Replaced& file : replaced) {
        // Every entry is attempted even after one fails, so the message can name every file that
        // was not restored.
        const bool ok =
            file.before ? writeBytesAtomically(file.path, *file.before) : QFile::remove(file.path);
        if (!ok)
            failed << QDir::toNativeSeparators(file.path);
    }
    return failed;
}

} // namespace

ImportWriteResult writeImport(const ImportPlan& plan, const StoredBookings& bookings)
{
    ImportWriteResult result;
    const QMap<QString, QStringList> linesByYear = newLinesByYear(plan);
    QList<Replaced> originals;
    // When an original cannot be read, ok stays false and the error names that file.
    if (!keepOriginals(linesByYear, bookings, originals, result.error))
        return result;
    QList<Replaced> replaced;
    qsizetype index = 0;
    // index moves with the iterator; it stays aligned because keepOriginals appended exactly one
    // entry per year key.
    for (auto it = linesByYear.cbegin(); it != linesByYear.cend(); ++it, ++index) {
        const BookingYearFile* existing = bookings.year(it.key());
        // A year with no booked file starts from an empty TextFile, so the written file holds only
        // the new lines.
        TextFile file = existing ? existing->file : TextFile{};
        file.lines += it.value();
        QString reason;
        if (!writeBookingLines(originals[index].path, file, &reason)) {
            result.error = writeFailedMessage(originals[index].path, reason);
            // Only the files written before this one are in replaced; the failing file is not,
            // because it is appended only after a successful write.
            const QStringList lost = restore(replaced);
            if (!lost.isEmpty())
                result.error +=
                    QStringLiteral("\nNicht wiederhergestellt: %1").arg(lost.join(u", "));
            return result;
        }
        replaced.append(originals[index]);
        // Counts lines appended across all years, e.g. 3 lines for one year and 5 for another give
        // 8.
        result.written += int(it.value().size());
    }
    result.ok = true;
    return result;
}

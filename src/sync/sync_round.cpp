/*
 * Runs one round of following a source against the link's records, keyed by source id. Unknown
 * rows are booked through planImport and writeImport; known rows with another fingerprint become
 * Changed entries, and records that no row matched become Deleted ones, left for takeOverChange or
 * ignoreChange. Records grow only once a round has booked, or has found nothing left to book.
 */
#include "sync/sync_round.h"

#include "common/conversions.h"
#include "imports/import_plan.h"
#include "imports/import_writer.h"
#include "imports/stored_bookings.h"

#include <QLocale>
#include <QSet>

namespace {

QString changeText(const QString& kind, const QString& fingerprint)
{
    const SyncContent content = contentOf(fingerprint);
    QStringList shown{formatDate(content.date)};
    if (!content.km.isEmpty())
        shown.append(content.km + QStringLiteral(" km"));
    // The quantity is not shown; QLocale() is the default locale, so under a German one 67.72
    // reads "67,72".
    shown.append(QLocale().toString(content.amount, 'f', 2) + QStringLiteral(" €"));
    return kind + QStringLiteral(": ") + shown.join(QStringLiteral(" · "));
}

// "Fuelio (GÖ-TV 77)"
QString sourceOf(const SyncTarget& target)
{
    return QStringLiteral("%1 (%2)").arg(target.sourceName, target.plate);
}

QString bookedText(int count, const SyncTarget& target)
{
    return count == 1 ? QStringLiteral("1 neue Buchung von ") + sourceOf(target)
                      : QStringLiteral("%1 neue Buchungen von %2").arg(count).arg(sourceOf(target));
}

QString waitingText(int count, const SyncTarget& target)
{
    const QString waits =
        count == 1
            ? QStringLiteral("1 neuer Eintrag von %1 wartet").arg(sourceOf(target))
            : QStringLiteral("%1 neue Einträge von %2 warten").arg(count).arg(sourceOf(target));
    return waits + QStringLiteral(": die Daten sind nur zum Lesen geöffnet");
}

} // namespace

SyncRoundResult runSyncRound(const SyncTarget& target, const ImportReading& reading,
                             SyncRecords& records)
{
    SyncRoundResult result;
    // A reading error wins over a cut-off, and the records stay as they were.
    if (!reading.error.isEmpty() || !reading.cutOff.isEmpty()) {
        result.error = reading.error.isEmpty() ? reading.cutOff : reading.error;
        return result;
    }
    // What is new, what changed, and what the source no longer has.
    ImportReading fresh = reading;
    // fresh keeps every other field of the reading but holds only the unknown rows.
    fresh.rows.clear();
    QSet<QString> seen;
    for (const ImportRow& row : reading.rows) {
        // These rows are skipped before being marked seen, so a known entry whose row now reads as
        // faulty is listed as deleted; of rows sharing an id, only the first counts.
        if (row.sourceId.isEmpty() || row.issue == RowIssue::Faulty || seen.contains(row.sourceId))
            continue;
        seen.insert(row.sourceId);
        const auto known = records.constFind(row.sourceId);
        if (known == records.constEnd()) {
            fresh.rows.append(row);
            continue;
        }
        const QString now = fingerprintOf(row);
        // The record keeps the booked fingerprint, which takeOverChange needs to find the booking.
        if (*known != now)
            result.changes.append({SyncChange::Kind::Changed, row.sourceId, now,
                                   changeText(QStringLiteral("geändert"), now)});
    }
    // QHash order is arbitrary, so deleted entries come in no fixed order.
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (!seen.contains(it.key()))
            result.changes.append({SyncChange::Kind::Deleted, it.key(), it.value(),
                                   changeText(QStringLiteral("gelöscht"), it.value())});
    }
    if (fresh.rows.isEmpty())
        return result;

    const StoredBookings bookings = loadStoredBookings(target.dataDir, target.vehicleNumber);
    if (!bookings.error.isEmpty()) {
        result.error = bookings.error;
        return result;
    }
    // The user chose to follow the source: what looks implausible is taken too.
    AcceptedRows all;
    for (qsizetype i = 0; i < fresh.rows.size(); ++i)
        all.insert(i);
    const ImportPlan plan =
        planImport(fresh, {}, bookings, target.plate, target.fuel, target.currentYear, all);
    // Read-only: the records stay as they were, so the same rows wait again next round.
    if (target.readOnly) {
        result.waiting = plan.newCount;
        if (plan.newCount > 0)
            result.status = waitingText(plan.newCount, target);
        return result;
    }
    if (plan.newCount > 0) {
        const ImportWriteResult written = writeImport(plan, bookings);
        // Returning before the records change lets the rows be tried again next round.
        if (!written.ok) {
            result.error = written.error;
            return result;
        }
        result.booked = written.written;
        result.highestKm = plan.highestKm;
        result.status = bookedText(written.written, target);
    }
    // Booked, there already, costing nothing or going nowhere: each is known now.
    for (qsizetype i = 0; i < plan.rows.size(); ++i) {
        // plan.rows is read index by index alongside fresh.rows; faulty rows stay unknown and come
        // back as new.
        if (plan.rows[i].status != RowStatus::Faulty)
            records.insert(fresh.rows[i].sourceId, fingerprintOf(fresh.rows[i]));
    }
    return result;
}

void ignoreChange(SyncRecords& records, const SyncChange& change)
{
    // Storing the new fingerprint makes the row match next round; removing a deleted one stops it
    // being listed again.
    if (change.kind == SyncChange::Kind::Changed)
        records.insert(change.sourceId, change.fingerprint);
    else
        records.remove(change.sourceId);
}

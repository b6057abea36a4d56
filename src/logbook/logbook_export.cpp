/*
 * Builds the rows of the trip export: a header row, then one row per trip in the order given,
 * taken from the trip's current version and from the flags checkTrips set.
 */
#include "logbook/logbook_export.h"

#include "common/conversions.h"
#include "common/csv_export.h"

namespace {

// Flags appear as "ja" or an empty cell.
QString yes(bool on)
{
    return on ? QStringLiteral("ja") : QString();
}

QString dateOrEmpty(const QDate& date)
{
    return date.isValid() ? formatDate(date) : QString();
}

} // namespace

QList<QStringList> logbookExportRows(const QList<LoggedTrip>& trips)
{
    // Twenty columns; every trip row below fills them in this same order.
    QList<QStringList> rows{{QStringLiteral("Nr"),
                             QStringLiteral("Datum"),
                             QStringLiteral("Km Beginn"),
                             QStringLiteral("Km Ende"),
                             QStringLiteral("Km"),
                             QStringLiteral("Art"),
                             QStringLiteral("Ziel"),
                             QStringLiteral("Zweck"),
                             QStringLiteral("Geschäftspartner"),
                             QStringLiteral("Notiz"),
                             QStringLiteral("Eingetragen am"),
                             QStringLiteral("Korrigiert am"),
                             QStringLiteral("Storniert am"),
                             QStringLiteral("Nachgetragen"),
                             QStringLiteral("Lücke km"),
                             QStringLiteral("Überschneidung km"),
                             QStringLiteral("Unvollständig"),
                             QStringLiteral("Ergänzt am"),
                             QStringLiteral("Tankung passt nicht"),
                             QStringLiteral("Außerhalb verändert")}};
    for (const LoggedTrip& trip : trips) {
        const TripContent& t = trip.current();
        QStringList fillUps;
        // Several readings that do not fit go into one cell, separated by spaces.
        for (int km : trip.unfitFillUps)
            fillUps << QString::number(km);
        rows.append({QString::number(trip.number),
                     formatDate(t.date),
                     QString::number(t.kmStart),
                     QString::number(t.kmEnd),
                     QString::number(t.km()),
                     tripKindText(t.kind),
                     t.destination,
                     t.purpose,
                     t.partner,
                     t.note,
                     logbookTimeText(trip.entered()),
                     trip.corrected() ? logbookTimeText(trip.versions.last().written) : QString(),
                     trip.cancelled ? logbookTimeText(trip.cancelledAt) : QString(),
                     yes(trip.late),
                     trip.kmFromPrevious > 0 ? QString::number(trip.kmFromPrevious) : QString(),
                     trip.kmFromPrevious < 0 ? QString::number(-trip.kmFromPrevious) : QString(),
                     yes(trip.incomplete),
                     dateOrEmpty(trip.completedLate),
                     fillUps.join(u' '),
                     yes(trip.suspect)});
    }
    return rows;
}

QString logbookExportFileName(const QString& plate, int year)
{
    // The plate goes through exportFileNamePart before it becomes part of the file name.
    return QStringLiteral("Fahrtenbuch_%1_%2.csv").arg(exportFileNamePart(plate)).arg(year);
}

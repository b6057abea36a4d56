/*
 * Turns one logged trip into rich text. The first line gives the number, the entry time and the
 * non-empty fields of the first version. Each later version adds a line naming every field whose
 * text differs from the version before, and a cancelled trip gets a closing line. namedFields
 * gives every version the same eight name/value pairs in the same order, which lets versions be
 * compared field by field by index.
 */
#include "logbook/logbook_history.h"

#include "common/conversions.h"

#include <QLocale>
#include <QStringList>

namespace {

// The named fields of a wording, as the user typed them.
QList<std::pair<QString, QString>> namedFields(const TripContent& t)
{
    const QLocale locale;
    return {{QStringLiteral("Datum"), formatDate(t.date)},
            {QStringLiteral("Km Beginn"), locale.toString(t.kmStart)},
            {QStringLiteral("Km Ende"), locale.toString(t.kmEnd)},
            {QStringLiteral("Art"), tripKindText(t.kind)},
            {QStringLiteral("Ziel"), t.destination},
            {QStringLiteral("Zweck"), t.purpose},
            {QStringLiteral("Geschäftspartner"), t.partner},
            {QStringLiteral("Bemerkung"), t.note}};
}

QString shown(const QString& value)
{
    // A cleared field shows as "(leer)" instead of vanishing; other values are escaped because the
    // result is rich text.
    return value.isEmpty() ? QStringLiteral("(leer)") : value.toHtmlEscaped();
}

} // namespace

QString tripHistoryHtml(const LoggedTrip& trip)
{
    QStringList first;
    for (const auto& [name, value] : namedFields(trip.versions.first().content))
        if (!value.isEmpty())
            first << value.toHtmlEscaped();
    QStringList lines{QStringLiteral("Fahrt Nr. %1, eingetragen am %2: %3")
                          .arg(trip.number)
                          .arg(logbookTimeText(trip.entered()), first.join(QStringLiteral(", ")))};
    // Starts at 1 because each version is compared with the one before; a trip never corrected
    // gets only the first line.
    for (qsizetype v = 1; v < trip.versions.size(); ++v) {
        const auto before = namedFields(trip.versions[v - 1].content);
        const auto after = namedFields(trip.versions[v].content);
        QStringList changes;
        // Both lists hold the same fields in the same order, so index f pairs like with like,
        // compared as formatted text.
        for (qsizetype f = 0; f < before.size(); ++f)
            if (before[f].second != after[f].second)
                changes << QStringLiteral("%1 <s>%2</s> %3")
                               .arg(before[f].first, shown(before[f].second),
                                    shown(after[f].second));
        // A correction that changed nothing still gets its line, marked "ohne Änderung".
        lines << QStringLiteral("korrigiert am %1: %2")
                     .arg(logbookTimeText(trip.versions[v].written),
                          changes.isEmpty() ? QStringLiteral("ohne Änderung")
                                            : changes.join(QStringLiteral("; ")));
    }
    if (trip.cancelled)
        lines << QStringLiteral("storniert am %1").arg(logbookTimeText(trip.cancelledAt));
    return lines.join(QStringLiteral("<br>"));
}

/*
 * Builds the logbook window's trip table. The constructor sets the twelve captions and the column
 * widths. showTrips refills the table from a list of LoggedTrip, one row per trip in the list's
 * order, adding the km of trips that count to a running total. Each row takes its wording from the
 * trip's current version and its entry time from the first version. The long text columns repeat
 * their text as tooltips, and the whole row is struck through or italic for cancelled or suspect
 * trips.
 */
#include "logbook/logbook_table.h"

#include "common/conversions.h"
#include "logbook/logbook_checks.h"

#include <QHeaderView>
#include <QLocale>

namespace {

// The flags come right after the kind of trip, where they stay in view.
constexpr int kFlagsColumn = 7;
constexpr int kDestinationColumn = 8;
constexpr int kPurposeColumn = 9;
constexpr int kPartnerColumn = 10;
// These four columns get a fixed, user-adjustable width and a tooltip with their full text.
constexpr int kTextColumns[] = {kFlagsColumn, kDestinationColumn, kPurposeColumn, kPartnerColumn};

QStringList captions()
{
    return {QStringLiteral("Nr"),
            QStringLiteral("Datum"),
            QStringLiteral("Km Beginn"),
            QStringLiteral("Km Ende"),
            QStringLiteral("Km"),
            QStringLiteral("Km im Jahr"),
            QStringLiteral("Art"),
            QStringLiteral("Hinweise"),
            QStringLiteral("Ziel"),
            QStringLiteral("Zweck"),
            QStringLiteral("Geschäftspartner"),
            QStringLiteral("Eingetragen")};
}

} // namespace

LogbookTable::LogbookTable(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TableFahrten"));
    setAccessibleName(QStringLiteral("Fahrten"));
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setHeaderLabels(captions());
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Flags and the texts of business trips get a fixed width (their whole
    // text in the tooltip and under the table), so every column stays in view.
    for (int c : kTextColumns) {
        header()->setSectionResizeMode(c, QHeaderView::Interactive);
        // 240 pixels for the flags and 110 for destination, purpose and partner.
        setColumnWidth(c, c == kFlagsColumn ? 240 : 110);
    }
}

void LogbookTable::showTrips(const QList<LoggedTrip>& trips)
{
    // Removes the rows of the previous call, so the table shows only the trips given now.
    clear();
    const QLocale locale;
    // Restarts at zero on each call, so it is the km of the list passed in. A cancelled trip shows
    // its own km but adds nothing: 50, cancelled 20, then 30 show 50, 50, 80.
    qint64 runningKm = 0;
    for (const LoggedTrip& trip : trips) {
        const TripContent& t = trip.current();
        if (trip.counts())
            runningKm += t.km();
        auto* item = new QTreeWidgetItem(QStringList{
            QString::number(trip.number) + (trip.corrected() ? QStringLiteral(" *") : QString()),
            formatDate(t.date), locale.toString(t.kmStart), locale.toString(t.kmEnd),
            locale.toString(t.km()), locale.toString(runningKm), tripKindText(t.kind),
            tripFlagTexts(trip).join(QStringLiteral(", ")), t.destination, t.purpose, t.partner,
            logbookTimeText(trip.entered())});
        for (int c : kTextColumns)
            item->setToolTip(c, item->text(c));
        // Columns 2 to 5 hold km figures.
        for (int c : {2, 3, 4, 5})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Fonts are only touched when the row needs marking. A trip can be both struck through and
        // italic.
        if (trip.cancelled || trip.suspect) {
            QFont font = item->font(0);
            font.setStrikeOut(trip.cancelled);
            font.setItalic(trip.suspect);
            for (int c = 0; c < columnCount(); ++c)
                item->setFont(c, font);
        }
        addTopLevelItem(item);
    }
}

#pragma once
// The rows of the window "Fälligkeiten": what falls due, judged against the
// warning times, in words, soonest first.

#include "reminders/due_item.h"
#include "reminders/reminder_settings.h"

#include <QList>

enum class DueState {
    Overdue, // the date or the mileage has passed
    Warning, // due within the warning time or the warning km
    Later,
    Unknown // the item cannot be computed
};

// "135.000 Km".
QString kmText(int km);

DueState dueState(const DueItem& item, const ReminderSettings& settings, const QDate& today);

// True when at least one item is overdue or due within the warning time.
bool anythingDue(const QList<DueItem>& items, const ReminderSettings& settings, const QDate& today);

struct DueRow {
    int vehicleLine = -1;
    QString plate; // "Kennzeichen"
    QString what;  // "Was"
    QString due;   // "Fällig": a date, or "bei 135.000 Km"
    QString stand; // "Stand": "überfällig seit 2 Monaten", "noch 800 Km", or the reason
    DueState state = DueState::Unknown;
};

// Overdue rows first, then those in the warning time, then the later ones,
// each soonest first; rows that cannot be computed come last. Items that tie
// keep their order.
QList<DueRow> dueRows(const QList<DueItem>& items, const ReminderSettings& settings,
                      const QDate& today);

#pragma once
// The due dates as an iCalendar file (RFC 5545) for the calendar people
// already use: one all-day event per dated item with a reminder the warning
// time before, written with libical.

#include "reminders/due_item.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// The same for the same vehicle and item from one export to the next, so that
// importing the file again updates the calendar instead of doubling it.
QString calendarUid(const DueItem& item);

// "HU M-AB 123", "Wartung M-AB 123 (voraussichtlich)", "Versicherung M-AB 123: 412,30 €".
QString calendarSummary(const DueItem& item);

// True for the items that become events: computable and with a date.
bool hasCalendarDate(const DueItem& item);

// The calendar of the dated items, UTF-8 with CR LF line ends. `stamp` is the
// time of the export (DTSTAMP); the alarm comes `warningDays` before each day.
QByteArray calendarText(const QList<DueItem>& items, int warningDays, const QDateTime& stamp);

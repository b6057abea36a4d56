#pragma once
// The due dates as an iCalendar file (RFC 5545) for the calendar people
// already use: one all-day event per dated item with a reminder the warning
// time before, written with libical.

#include "reminders/due_item.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// What an export needs besides the items.
struct CalendarExport {
    QString folderId;    // the data folder's identifier (calendar_id.h)
    int warningDays = 0; // "Vorwarnzeit Tage"
    QDateTime now;       // the time of the export (DTSTAMP); its day is today
};

// The same for the same data folder, vehicle and item from one export to the
// next, so that importing the file again updates the calendar instead of
// doubling it; different for another data folder.
QString calendarUid(const QString& folderId, const DueItem& item);

// True for the items that become events: computable and with a date, or
// overdue without one (a service past its mileage).
bool belongsInCalendar(const DueItem& item, const QDate& today);

// The day of the event: the item's date, or today when it is overdue, so that
// the reminder still comes.
QDate calendarDay(const DueItem& item, const QDate& today);

// "HU M-AB 123", "Wartung M-AB 123 (voraussichtlich)", "Versicherung M-AB 123: 412,30 €";
// when overdue with the day or mileage it is due since: "HU M-AB 123 (fällig seit 31.10.2026)",
// "Wartung M-AB 123 (fällig seit 135.000 Km)".
QString calendarSummary(const DueItem& item, const QDate& today);

// The calendar of the items that belong in it, UTF-8 with CR LF line ends.
// The alarm comes the warning time before each day, but not before today: an
// alarm in the past would never be shown.
QByteArray calendarText(const QList<DueItem>& items, const CalendarExport& how);

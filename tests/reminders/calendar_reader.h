#pragma once
// Reads an exported calendar back with libical, as a calendar program would.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct CalendarEvent {
    QString uid;
    QDateTime stamp; // DTSTAMP, in UTC
    QString summary;
    QDate start;
    QDate end;
    bool allDay = false; // DTSTART and DTEND are dates, not times
    QString alarmAction;
    QString alarmDescription;
    int alarmDaysBefore = -1; // the trigger before the start, in whole days
};

struct ReadCalendar {
    bool parsed = false;
    // Problems libical's parser and its check of RFC 5545's rules found.
    int errors = 0;
    QStringList problems; // their texts, to show when a test fails
    QString version;
    QString productId;
    QList<CalendarEvent> events;
};

ReadCalendar readCalendar(const QByteArray& text);

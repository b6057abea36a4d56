#pragma once
// Trips and logbooks made by hand for the logbook tests.

#include "logbook/logbook_journal.h"
#include "logbook/logbook_trips.h"

#include <QTest>

// A trip on day.month of 2024.
inline TripContent trip(int month, int day, int kmStart, int kmEnd,
                        TripKind kind = TripKind::Private, const QString& purpose = QString(),
                        const QString& partner = QString())
{
    TripContent t;
    t.date = QDate(2024, month, day);
    t.kmStart = kmStart;
    t.kmEnd = kmEnd;
    t.kind = kind;
    t.purpose = purpose;
    t.partner = partner;
    return t;
}

// 10:00 on that day of 2024, the time a record is written.
inline QDateTime at(int month, int day)
{
    return QDateTime(QDate(2024, month, day), QTime(10, 0));
}

inline LogbookRecord tripRecord(const TripContent& content)
{
    LogbookRecord record;
    record.trip = content;
    return record;
}

inline LogbookRecord referring(LogbookEntryKind kind, int number, const TripContent& content = {})
{
    LogbookRecord record;
    record.kind = kind;
    record.refersTo = number;
    record.trip = content;
    return record;
}

// Appends and fails the test when the journal refuses.
inline void appendTo(LogbookJournal& journal, const LogbookRecord& record, const QDateTime& when)
{
    const QString failed = journal.append(record, when);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// A trip entered on its own day, as a logged trip with its first version only.
inline LoggedTrip loggedTrip(int number, const TripContent& content)
{
    LoggedTrip logged;
    logged.number = number;
    logged.versions.append({content, QDateTime(content.date, QTime(20, 0))});
    return logged;
}

Q_DECLARE_METATYPE(TripContent)
Q_DECLARE_METATYPE(FillUpReading)

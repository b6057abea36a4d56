#include "calendar_reader.h"
#include "reminder_suites.h"
#include "reminders/calendar_export.h"

#include <QtTest>

namespace {

DueItem item(DueKind kind, const char* what, const char* nr, const char* plate,
             std::optional<QDate> date, double amount = 0)
{
    DueItem i;
    i.kind = kind;
    i.what = QString::fromUtf8(what);
    i.vehicleNumber = QString::fromLatin1(nr);
    i.plate = QString::fromUtf8(plate);
    i.date = date;
    i.amount = amount;
    return i;
}

QList<DueItem> sampleItems()
{
    DueItem unreadable = item(DueKind::Inspection, "HU", "2", "HH-XY 42", std::nullopt);
    unreadable.problem = QStringLiteral("Nächste HU \"k.A.\" ist kein Monat (MM/JJJJ)");
    return {item(DueKind::Inspection, "HU", "1", "M-AB 123", QDate(2024, 3, 31)),
            item(DueKind::Service, "Wartung", "1", "M-AB 123", QDate(2024, 4, 2)),
            item(DueKind::Service, "Wartung", "3", "B-ÖK 77", std::nullopt),
            item(DueKind::Recurring, "Versicherung", "3", "B-ÖK 77", QDate(2024, 1, 12), 412.3),
            unreadable};
}

const QDateTime kStamp(QDate(2024, 3, 15), QTime(10, 0));

} // namespace

// The iCalendar file, read back with libical.
class TestCalendarExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneAllDayEventPerDatedItem();
    void fileFollowsTheStandardsLineForm();
    void alarmComesTheWarningTimeBefore_data();
    void alarmComesTheWarningTimeBefore();
    void uidStaysForVehicleAndItem();
    void nothingDatedGivesAnEmptyCalendar();
};

void TestCalendarExport::oneAllDayEventPerDatedItem()
{
    const ReadCalendar calendar = readCalendar(calendarText(sampleItems(), 30, kStamp));
    QVERIFY(calendar.parsed);
    QVERIFY2(calendar.errors == 0, qPrintable(calendar.problems.join(u'\n')));
    // What RFC 5545 requires of the calendar and of each event and alarm.
    QCOMPARE(calendar.version, QStringLiteral("2.0"));
    QCOMPARE(calendar.productId, QStringLiteral("-//Tarvolo//Faelligkeiten//DE"));
    QCOMPARE(calendar.events.size(), 3);
    const struct {
        const char* uid;
        const char* summary;
        QDate day;
    } expected[] = {
        {"kfz1-hu@tarvolo", "HU M-AB 123", QDate(2024, 3, 31)},
        {"kfz1-wartung@tarvolo", "Wartung M-AB 123 (voraussichtlich)", QDate(2024, 4, 2)},
        {"kfz3-versicherung@tarvolo", "Versicherung B-ÖK 77: 412,30 €", QDate(2024, 1, 12)},
    };
    for (int i = 0; i < 3; ++i) {
        const CalendarEvent& e = calendar.events[i];
        QCOMPARE(e.uid, QString::fromUtf8(expected[i].uid));
        QCOMPARE(e.stamp, QDateTime(QDate(2024, 3, 15), QTime(9, 0), Qt::UTC));
        QCOMPARE(e.summary, QString::fromUtf8(expected[i].summary));
        QVERIFY(e.allDay);
        QCOMPARE(e.start, expected[i].day);
        QCOMPARE(e.end, expected[i].day.addDays(1));
        QCOMPARE(e.alarmAction, QStringLiteral("DISPLAY"));
        QCOMPARE(e.alarmDescription, e.summary);
        QCOMPARE(e.alarmDaysBefore, 30);
    }
}

void TestCalendarExport::fileFollowsTheStandardsLineForm()
{
    const QByteArray text = calendarText(sampleItems(), 30, kStamp);
    QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(text.endsWith("END:VCALENDAR\r\n"));
    QCOMPARE(text.count("\n"), text.count("\r\n"));
    QVERIFY(text.contains("\r\nDTSTART;VALUE=DATE:20240331\r\n"));
    QVERIFY(text.contains("\r\nDTEND;VALUE=DATE:20240401\r\n"));
    QVERIFY(text.contains("\r\nTRIGGER:-P30D\r\n"));
    // The time of the export, in UTC (10:00 in Berlin in winter).
    QVERIFY(text.contains("\r\nDTSTAMP:20240315T090000Z\r\n"));
    QVERIFY(text.contains(QStringLiteral("SUMMARY:Versicherung B-ÖK 77: 412\\,30 €\r\n").toUtf8()));
}

void TestCalendarExport::alarmComesTheWarningTimeBefore_data()
{
    QTest::addColumn<int>("warningDays");
    QTest::newRow("preset") << 30;
    QTest::newRow("a week") << 7;
    QTest::newRow("on the day") << 0;
    QTest::newRow("ten years") << 3650;
}

void TestCalendarExport::alarmComesTheWarningTimeBefore()
{
    QFETCH(int, warningDays);
    const ReadCalendar calendar = readCalendar(calendarText(sampleItems(), warningDays, kStamp));
    QVERIFY2(calendar.errors == 0, qPrintable(calendar.problems.join(u'\n')));
    for (const CalendarEvent& e : calendar.events)
        QCOMPARE(e.alarmDaysBefore, warningDays);
}

void TestCalendarExport::uidStaysForVehicleAndItem()
{
    DueItem first = item(DueKind::Inspection, "HU", "1", "M-AB 123", QDate(2024, 3, 31));
    DueItem later = item(DueKind::Inspection, "HU", "1", "M-XY 9", QDate(2026, 3, 31));
    QCOMPARE(calendarUid(later), calendarUid(first));
    QStringList uids;
    for (const DueItem& i : sampleItems())
        if (hasCalendarDate(i))
            uids << calendarUid(i);
    uids.removeDuplicates();
    QCOMPARE(uids.size(), 3);
    // A vehicle number that is no plain number cannot break the line.
    QCOMPARE(calendarUid(item(DueKind::Service, "Wartung", "1 2;x", "", QDate(2024, 1, 1))),
             QStringLiteral("kfz1%202%3Bx-wartung@tarvolo"));
}

void TestCalendarExport::nothingDatedGivesAnEmptyCalendar()
{
    const ReadCalendar calendar = readCalendar(calendarText({}, 30, kStamp));
    QVERIFY(calendar.parsed);
    QVERIFY2(calendar.errors == 0, qPrintable(calendar.problems.join(u'\n')));
    QCOMPARE(calendar.events.size(), 0);
}

int runCalendarExportTests(int argc, char** argv)
{
    TestCalendarExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_calendar_export.moc"

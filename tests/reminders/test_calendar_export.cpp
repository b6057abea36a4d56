/*
 * Turns due items into iCalendar text with calendarText and reads that text back through
 * readCalendar, as a calendar program would. The tests check that libical finds no errors, that
 * each dated item becomes one all-day event with a display alarm, and how the alarm is moved
 * forward to the export day at the earliest. They also check that overdue items move to that day
 * with a "fällig seit" note, which items belongsInCalendar admits, and how calendarUid builds
 * stable, escaped identifiers.
 */
#include "calendar_reader.h"
#include "reminder_suites.h"
#include "reminders/calendar_export.h"

#include <QtTest>

// Registering DueItem lets it serve as a QTest data column in overdueItemsComeOnToday_data.
Q_DECLARE_METATYPE(DueItem)

namespace {

// what and plate are read as UTF-8 because they contain umlauts such as "B-ÖK 77".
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

// A negative remainingKm means the mileage has been passed, as the overdue-service row below shows
// with −1200.
DueItem service(int serviceKm, int remainingKm, std::optional<QDate> expected)
{
    DueItem i = item(DueKind::Service, "Wartung", "1", "M-AB 123", expected);
    i.serviceKm = serviceKm;
    i.remainingKm = remainingKm;
    return i;
}

// Of the five items, only the first, second and fourth carry a date; the undated service and the
// unreadable HU do not become events.
QList<DueItem> sampleItems()
{
    DueItem unreadable = item(DueKind::Inspection, "HU", "2", "HH-XY 42", std::nullopt);
    unreadable.problem = QStringLiteral("Nächste HU \"k.A.\" ist kein Monat (MM/JJJJ)");
    return {item(DueKind::Inspection, "HU", "1", "M-AB 123", QDate(2024, 3, 31)),
            service(135000, 4000, QDate(2024, 4, 2)),
            item(DueKind::Service, "Wartung", "3", "B-ÖK 77", std::nullopt),
            item(DueKind::Recurring, "Versicherung", "3", "B-ÖK 77", QDate(2024, 1, 12), 412.3),
            unreadable};
}

// Every UID starts with this folder identifier.
const QString kFolderId = QStringLiteral("5f0c7a2e-3b61-4c1e-9d8a-0e4b2c6f1a73");
// Before every date of the sample items.
const QDateTime kStamp(QDate(2023, 12, 1), QTime(10, 0));

// Without arguments, exports at kStamp with a 30-day warning time.
CalendarExport exportAt(const QDateTime& now = kStamp, int warningDays = 30)
{
    return {kFolderId, warningDays, now};
}

QString problemsOf(const ReadCalendar& calendar)
{
    return calendar.problems.join(u'\n');
}

} // namespace

// The iCalendar file, read back with libical.
class TestCalendarExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneAllDayEventPerDatedItem();
    void fileFollowsTheStandardsLineForm();
    void alarmComesTheWarningTimeBeforeButNotBeforeToday_data();
    void alarmComesTheWarningTimeBeforeButNotBeforeToday();
    void overdueItemsComeOnToday_data();
    void overdueItemsComeOnToday();
    void uidIsTheFoldersAndStaysForVehicleAndItem();
    void nothingDatedGivesAnEmptyCalendar();
};

void TestCalendarExport::oneAllDayEventPerDatedItem()
{
    // The three dated sample items must come back as three events, in the same order.
    const ReadCalendar calendar = readCalendar(calendarText(sampleItems(), exportAt()));
    QVERIFY(calendar.parsed);
    QVERIFY2(calendar.errors == 0, qPrintable(problemsOf(calendar)));
    // What RFC 5545 requires of the calendar and of each event and alarm.
    QCOMPARE(calendar.version, QStringLiteral("2.0"));
    QCOMPARE(calendar.productId, QStringLiteral("-//Tarvolo//Faelligkeiten//DE"));
    QCOMPARE(calendar.events.size(), 3);
    const struct {
        const char* uid;
        const char* summary;
        QDate day;
    } expected[] = {
        {"-kfz1-hu@tarvolo", "HU M-AB 123", QDate(2024, 3, 31)},
        {"-kfz1-wartung@tarvolo", "Wartung M-AB 123 (voraussichtlich)", QDate(2024, 4, 2)},
        {"-kfz3-versicherung@tarvolo", "Versicherung B-ÖK 77: 412,30 €", QDate(2024, 1, 12)},
    };
    for (int i = 0; i < 3; ++i) {
        const CalendarEvent& e = calendar.events[i];
        QCOMPARE(e.uid, kFolderId + QString::fromUtf8(expected[i].uid));
        // 10:00 local time is written as 09:00 UTC, which is what the Berlin winter offset gives.
        QCOMPARE(e.stamp, QDateTime(QDate(2023, 12, 1), QTime(9, 0), Qt::UTC));
        QCOMPARE(e.summary, QString::fromUtf8(expected[i].summary));
        QVERIFY(e.allDay);
        QCOMPARE(e.start, expected[i].day);
        // DTEND is exclusive, so a one-day event ends on the following day.
        QCOMPARE(e.end, expected[i].day.addDays(1));
        QCOMPARE(e.alarmAction, QStringLiteral("DISPLAY"));
        QCOMPARE(e.alarmDescription, e.summary);
        // Every sample date lies at least 30 days after 01.12.2023, the nearest being 12.01.2024
        // at 42 days, so none of the alarms is moved.
        QCOMPARE(e.alarmDaysBefore, 30);
    }
}

void TestCalendarExport::fileFollowsTheStandardsLineForm()
{
    const QByteArray text = calendarText(sampleItems(), exportAt());
    QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(text.endsWith("END:VCALENDAR\r\n"));
    // Every newline must be part of a CRLF.
    QCOMPARE(text.count("\n"), text.count("\r\n"));
    QVERIFY(text.contains("\r\nDTSTART;VALUE=DATE:20240331\r\n"));
    QVERIFY(text.contains("\r\nDTEND;VALUE=DATE:20240401\r\n"));
    QVERIFY(text.contains("\r\nTRIGGER:-P30D\r\n"));
    // The time of the export, in UTC (10:00 in Berlin in winter).
    QVERIFY(text.contains("\r\nDTSTAMP:20231201T090000Z\r\n"));
    // The comma in the amount is escaped as \, in SUMMARY text.
    QVERIFY(text.contains(QStringLiteral("SUMMARY:Versicherung B-ÖK 77: 412\\,30 €\r\n").toUtf8()));
}

// An alarm before the day of the export would never be shown: it comes on that
// day at the earliest.
void TestCalendarExport::alarmComesTheWarningTimeBeforeButNotBeforeToday_data()
{
    QTest::addColumn<int>("warningDays");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("daysBefore"); // of the inspection on 31.03.2024
    const QDate farBefore(2023, 12, 1);
    QTest::newRow("preset") << 30 << farBefore << 30;
    QTest::newRow("a week") << 7 << farBefore << 7;
    QTest::newRow("on the day") << 0 << farBefore << 0;
    // Ten years would fall long before the export, so the alarm moves to the export day: from
    // 01.12.2023 to 31.03.2024 is 30 + 31 + 29 + 31 = 121 days.
    QTest::newRow("ten years, from today on") << 3650 << farBefore << 121;
    QTest::newRow("within the warning time") << 30 << QDate(2024, 3, 21) << 10;
    QTest::newRow("warning time ends today") << 10 << QDate(2024, 3, 21) << 10;
    QTest::newRow("due today") << 30 << QDate(2024, 3, 31) << 0;
    // Overdue on 01.04.2024, the event itself moves to that day, so the alarm comes 0 days before
    // it.
    QTest::newRow("overdue, on today") << 30 << QDate(2024, 4, 1) << 0;
}

void TestCalendarExport::alarmComesTheWarningTimeBeforeButNotBeforeToday()
{
    QFETCH(int, warningDays);
    QFETCH(QDate, today);
    const DueItem hu = item(DueKind::Inspection, "HU", "1", "M-AB 123", QDate(2024, 3, 31));
    const ReadCalendar calendar =
        readCalendar(calendarText({hu}, exportAt(QDateTime(today, QTime(10, 0)), warningDays)));
    QVERIFY2(calendar.errors == 0, qPrintable(problemsOf(calendar)));
    QCOMPARE(calendar.events.size(), 1);
    // QTEST compares against this row's "daysBefore" column.
    QTEST(calendar.events[0].alarmDaysBefore, "daysBefore");
}

// An overdue item is put on the day of the export, so its reminder still comes,
// and says since when it is due.
void TestCalendarExport::overdueItemsComeOnToday_data()
{
    QTest::addColumn<DueItem>("due");
    QTest::addColumn<bool>("included");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("summary");
    // Must match the today used in overdueItemsComeOnToday.
    const QDate today(2026, 12, 13);
    const auto hu = [](const QDate& day) {
        return item(DueKind::Inspection, "HU", "1", "M-AB 123", day);
    };
    QTest::newRow("inspection overdue")
        << hu(QDate(2026, 10, 31)) << true << today << "HU M-AB 123 (fällig seit 31.10.2026)";
    QTest::newRow("inspection due since yesterday")
        << hu(today.addDays(-1)) << true << today << "HU M-AB 123 (fällig seit 12.12.2026)";
    // Due on the export day is not yet overdue, so there is no "fällig seit" note.
    QTest::newRow("inspection due today") << hu(today) << true << today << "HU M-AB 123";
    QTest::newRow("inspection later")
        << hu(QDate(2027, 1, 31)) << true << QDate(2027, 1, 31) << "HU M-AB 123";
    QTest::newRow("payment overdue")
        << item(DueKind::Recurring, "Versicherung", "3", "B-ÖK 77", QDate(2026, 1, 12), 412.3)
        << true << today << "Versicherung B-ÖK 77: 412,30 € (fällig seit 12.01.2026)";
    // A service past its mileage has no date to name, so the note gives the mileage, written with
    // a thousands dot.
    QTest::newRow("service overdue, no expected day")
        << service(135000, -1200, std::nullopt) << true << today
        << "Wartung M-AB 123 (fällig seit 135.000 Km)";
    QTest::newRow("service expected") << service(135000, 800, QDate(2027, 2, 1)) << true
                                      << QDate(2027, 2, 1) << "Wartung M-AB 123 (voraussichtlich)";
    // With no expected day, a service counts as overdue only once remainingKm is below 0.
    QTest::newRow("service at its mileage, no expected day")
        << service(135000, 0, std::nullopt) << false << QDate() << QString();
    QTest::newRow("service ahead, no expected day")
        << service(135000, 800, std::nullopt) << false << QDate() << QString();
    DueItem unreadable = service(0, 0, std::nullopt);
    unreadable.problem = QStringLiteral("Aktueller Kmstand \"x\" ist keine ganze Zahl");
    // An item carrying a problem is left out even though its other fields are set.
    QTest::newRow("cannot be computed") << unreadable << false << QDate() << QString();
}

void TestCalendarExport::overdueItemsComeOnToday()
{
    QFETCH(DueItem, due);
    QFETCH(bool, included);
    QFETCH(QDate, day);
    const QDate today(2026, 12, 13);
    QCOMPARE(belongsInCalendar(due, today), included);
    const ReadCalendar calendar =
        readCalendar(calendarText({due}, exportAt(QDateTime(today, QTime(10, 0)))));
    QVERIFY2(calendar.errors == 0, qPrintable(problemsOf(calendar)));
    QCOMPARE(calendar.events.size(), included ? 1 : 0);
    if (!included)
        return;
    const CalendarEvent& e = calendar.events[0];
    QCOMPARE(e.start, day);
    QCOMPARE(e.end, day.addDays(1));
    QTEST(e.summary, "summary");
    QCOMPARE(e.alarmDescription, e.summary);
    // The alarm offset is checked only for events moved to today, where it must be 0.
    if (day == today)
        QCOMPARE(e.alarmDaysBefore, 0);
}

void TestCalendarExport::uidIsTheFoldersAndStaysForVehicleAndItem()
{
    const DueItem first = item(DueKind::Inspection, "HU", "1", "M-AB 123", QDate(2024, 3, 31));
    const DueItem later = item(DueKind::Inspection, "HU", "1", "M-XY 9", QDate(2026, 3, 31));
    // Plate and date differ, yet the UID stays the same, so it is built from folder, vehicle
    // number and item alone.
    QCOMPARE(calendarUid(kFolderId, later), calendarUid(kFolderId, first));
    // The same vehicle and item of another data folder is another event.
    const QString otherFolder = QStringLiteral("0b7e3f52-9c1d-4a86-b2e4-6d5f8a0c3e19");
    QCOMPARE_NE(calendarUid(otherFolder, first), calendarUid(kFolderId, first));
    QStringList uids;
    for (const DueItem& i : sampleItems())
        if (belongsInCalendar(i, kStamp.date()))
            uids << calendarUid(kFolderId, i);
    // The three calendar items must have three different UIDs.
    uids.removeDuplicates();
    QCOMPARE(uids.size(), 3);
    // An identifier or vehicle number that is no plain word cannot break the line.
    QCOMPARE(calendarUid(QStringLiteral("von Hand;1"),
                         item(DueKind::Service, "Wartung", "1 2;x", "", QDate(2024, 1, 1))),
             QStringLiteral("von%20Hand%3B1-kfz1%202%3Bx-wartung@tarvolo"));
}

void TestCalendarExport::nothingDatedGivesAnEmptyCalendar()
{
    // Even with no items, the text must still parse as a valid VCALENDAR.
    const ReadCalendar calendar = readCalendar(calendarText({}, exportAt()));
    QVERIFY(calendar.parsed);
    QVERIFY2(calendar.errors == 0, qPrintable(problemsOf(calendar)));
    QCOMPARE(calendar.events.size(), 0);
}

// qExec returns the number of failed tests, which the combined executable passes on.
int runCalendarExportTests(int argc, char** argv)
{
    TestCalendarExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_calendar_export.moc"

// A hand-made year: km by month and kind, shares, commute days and the summary.

#include "logbook/logbook_report.h"
#include "logbook/logbook_usage.h"
#include "logbook_fixture.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

namespace {

// The year, written to the logbook file as the window writes it:
//   Jan  3  business 1 000-1 300  (300 km)
//   Jan  4  commute  1 300-1 320  ( 20 km)
//   Jan  4  commute  1 320-1 340  ( 20 km, same day: one commute day)
//   Jan  8  commute  1 340-1 360  ( 20 km)
//   Jan 20  private  1 360-1 420  entered as 60 km, corrected to 1 360-1 400 (40 km)
//   Feb  2  private  1 400-1 500  cancelled (0 km)
//   Feb  3  business 1 400-1 500  (100 km)
//   Dec 30 2023 private  900-1 000: another year
// January: business 300, private 40, commute 60 on 2 days, 400 km in all:
//   shares 75,0 %, 10,0 %, 15,0 %.
// February: business 100 km, 100,0 %.
// Year: business 400, private 40, commute 60 = 500 km:
//   80,0 %, 8,0 %, 12,0 %.
QString writeYear(const TestEnv& env)
{
    const QString path = logbookFilePath(env.context.paths.dataDir, QStringLiteral("4"));
    LogbookJournal journal(path);
    TripContent lastYear = trip(12, 30, 900, 1000);
    lastYear.date = QDate(2023, 12, 30);
    const TripContent trips[] = {
        trip(1, 3, 1000, 1300, TripKind::Business, "Montage", "Meier GmbH"),
        trip(1, 4, 1300, 1320, TripKind::Commute),
        trip(1, 4, 1320, 1340, TripKind::Commute),
        trip(1, 8, 1340, 1360, TripKind::Commute),
        trip(1, 20, 1360, 1420),
        trip(2, 2, 1400, 1500),
        trip(2, 3, 1400, 1500, TripKind::Business, "Wartung", "Schulz KG"),
        lastYear};
    for (const TripContent& t : trips)
        appendTo(journal, tripRecord(t), at(3, 1));
    appendTo(journal, referring(LogbookEntryKind::Correction, 5, trip(1, 20, 1360, 1400)),
             at(3, 2));
    appendTo(journal, referring(LogbookEntryKind::Cancellation, 6), at(3, 2));
    return path;
}

} // namespace

class TestLogbookReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yearUsageOfTheLogbookFile();
    void monthAndYearRowsWithShares();
    void summaryLineNamesKmSharesAndFlags();
    void sharesOfNothing();
};

void TestLogbookReport::yearUsageOfTheLogbookFile()
{
    TestEnv env;
    LogbookJournal journal(writeYear(env));
    QVERIFY(journal.load());
    YearUsage expected;
    expected.year = 2024;
    expected.months[0] = MonthUsage{300, 40, 60, 2};
    expected.months[1] = MonthUsage{100, 0, 0, 0};
    QCOMPARE(logbookYearUsage(journal, 2024), expected);
    YearUsage before;
    before.year = 2023;
    before.months[11] = MonthUsage{0, 100, 0, 0};
    QCOMPARE(logbookYearUsage(journal, 2023), before);
}

void TestLogbookReport::monthAndYearRowsWithShares()
{
    TestEnv env;
    LogbookJournal journal(writeYear(env));
    QVERIFY(journal.load());
    const QList<QStringList> rows = reportRows(logbookYearUsage(journal, 2024));
    QCOMPARE(rows.size(), 13);
    QCOMPARE(rows[0], (QStringList{"Januar", "300 km", "75,0 %", "40 km", "10,0 %", "60 km",
                                   "15,0 %", "400 km"}));
    QCOMPARE(rows[1], (QStringList{"Februar", "100 km", "100,0 %", "0 km", "0,0 %", "0 km", "0,0 %",
                                   "100 km"}));
    QCOMPARE(rows[2],
             (QStringList{"März", "0 km", "0,0 %", "0 km", "0,0 %", "0 km", "0,0 %", "0 km"}));
    QCOMPARE(rows[12], (QStringList{"Jahr", "400 km", "80,0 %", "40 km", "8,0 %", "60 km", "12,0 %",
                                    "500 km"}));
    const QStringList lines = reportLines(logbookYearUsage(journal, 2024));
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[0], "Januar: dienstlich 300 km (75,0 %), privat 40 km (10,0 %), Arbeitsweg "
                       "60 km (15,0 %), gesamt 400 km");
}

void TestLogbookReport::summaryLineNamesKmSharesAndFlags()
{
    TestEnv env;
    LogbookJournal journal(writeYear(env));
    QVERIFY(journal.load());
    QList<LoggedTrip> trips = loggedTrips(journal.records());
    checkTrips(trips, {});
    const QList<LoggedTrip> year = tripsOfYear(trips, 2024);
    // Every trip was entered on 1 March: the five of January and 3 February are
    // late; the cancelled 2 February does not count, so 3 February follows
    // 20 January (corrected to end at 1 400) without a gap.
    const LogbookFlagCounts flags = countFlags(year);
    QCOMPARE(flags.late, 6);
    QCOMPARE(flags.gaps + flags.overlaps, 0);
    QCOMPARE(logbookSummaryLine(logbookYearUsage(journal, 2024), flags),
             "2024: dienstlich 400 km (80,0 %), privat 40 km (8,0 %), Arbeitsweg 60 km "
             "(12,0 %), gesamt 500 km; Hinweise: 6 (nachgetragen 6)");
    QCOMPARE(logbookSummaryLine(logbookYearUsage(journal, 2025), LogbookFlagCounts{}),
             "2025: dienstlich 0 km (0,0 %), privat 0 km (0,0 %), Arbeitsweg 0 km (0,0 %), "
             "gesamt 0 km; keine Hinweise");
}

void TestLogbookReport::sharesOfNothing()
{
    QCOMPARE(shareText(1, 3), "33,3 %");
    QCOMPARE(shareText(2, 3), "66,7 %");
    QCOMPARE(shareText(0, 0), "0,0 %");
    QCOMPARE(kmFigure(123456), "123.456 km");
}

int runLogbookReportTests(int argc, char** argv)
{
    return runTestClass<TestLogbookReport>(argc, argv);
}

#include "test_logbook_report.moc"

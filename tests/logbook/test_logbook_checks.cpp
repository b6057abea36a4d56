// The trips as they stand and the checks of an orderly logbook.

#include "logbook/logbook_checks.h"
#include "logbook/logbook_fill_ups.h"
#include "logbook_fixture.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

namespace {

// Sets the entry time of a logged trip's first version.
LoggedTrip enteredOn(LoggedTrip logged, const QDate& day)
{
    // first() needs a version; loggedTrip always adds one. This replaces its 20:00 on the trip day
    // with 9:00 on the given day.
    logged.versions.first().written = QDateTime(day, QTime(9, 0));
    return logged;
}

} // namespace

class TestLogbookChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void correctionsAndCancellationsMakeTheCurrentTrips();
    void refusals_data();
    void refusals();
    void lateEntryAfterSevenDays_data();
    void lateEntryAfterSevenDays();
    void gapAndOverlapBetweenCountingTrips();
    void businessTripWithoutPurposeOrPartner();
    void fillUpReadings_data();
    void fillUpReadings();
    void fillUpsAreReadFromTheYearsFuelBookings();
};

void TestLogbookChecks::correctionsAndCancellationsMakeTheCurrentTrips()
{
    // Records 1 to 3 are trips out of date order (5, 1 and 9 March). Record 4 corrects trip 1 from
    // end km 150 to 160, and record 5 cancels trip 3.
    QList<LogbookRecord> records{tripRecord(trip(3, 5, 100, 150)), tripRecord(trip(3, 1, 50, 100)),
                                 tripRecord(trip(3, 9, 150, 170)),
                                 referring(LogbookEntryKind::Correction, 1, trip(3, 5, 100, 160)),
                                 referring(LogbookEntryKind::Cancellation, 3)};
    // Record i gets number i+1 and is written at 10:00 on day 10+i, so the correction is written
    // on the 13th and the cancellation on the 14th.
    for (int i = 0; i < records.size(); ++i) {
        records[i].number = i + 1;
        records[i].written = at(3, 10 + i);
    }
    // Index 4 is the cancellation record. Trip 3, whose cancellation lies there, comes out
    // suspect; trip 1, whose correction lies at index 3, does not.
    const QList<LoggedTrip> trips = loggedTrips(records, 4);
    // Corrections and cancellations fold into the trips they name, so five records give three
    // trips.
    QCOMPARE(trips.size(), 3);
    // In date order: trip 2 (1 March) first.
    QCOMPARE(trips[0].number, 2);
    QCOMPARE(trips[1].number, 1);
    // current() is the latest version and versions.first() keeps the original.
    QCOMPARE(trips[1].current(), trip(3, 5, 100, 160));
    QCOMPARE(trips[1].versions.first().content, trip(3, 5, 100, 150));
    QVERIFY(trips[1].corrected());
    // entered() is the first version's time, at(3, 10), not the correction's at(3, 13).
    QCOMPARE(trips[1].entered(), at(3, 10));
    QVERIFY(trips[2].cancelled);
    // This is the cancellation record's write time: index 4, so 14 March.
    QCOMPARE(trips[2].cancelledAt, at(3, 14));
    // The cancellation is the record from which the chain does not fit.
    QCOMPARE(trips[2].suspect, true);
    QCOMPARE(trips[1].suspect, false);
}

void TestLogbookChecks::refusals_data()
{
    QTest::addColumn<TripContent>("content");
    QTest::addColumn<bool>("correction");
    // An empty message means the trip is accepted.
    QTest::addColumn<QString>("message");
    QTest::newRow("end below start")
        << trip(4, 2, 500, 499) << false << "Der Km-Stand am Ende liegt unter dem am Beginn.";
    // Even a correction is refused when its end km lies below its start.
    QTest::newRow("correction with end below start")
        << trip(4, 2, 500, 499) << true << "Der Km-Stand am Ende liegt unter dem am Beginn.";
    // The list of closed months given below holds March 2024, so a new trip on 31 March is
    // refused.
    QTest::newRow("new trip in a closed month")
        << trip(3, 31, 500, 510) << false
        << "Der Monat 03.2024 ist abgeschlossen; nur noch Korrekturen sind möglich.";
    // Corrections pass in a closed month.
    QTest::newRow("correction in a closed month") << trip(3, 31, 500, 510) << true << QString();
    // End equal to start is accepted: only an end below the start is refused.
    QTest::newRow("standing still") << trip(4, 1, 500, 500) << false << QString();
}

void TestLogbookChecks::refusals()
{
    QFETCH(TripContent, content);
    QFETCH(bool, correction);
    QFETCH(QString, message);
    // The closed month is given by its first day.
    QCOMPARE(tripRefusal(content, {QDate(2024, 3, 1)}, correction), message);
}

void TestLogbookChecks::lateEntryAfterSevenDays_data()
{
    QTest::addColumn<int>("daysLater");
    QTest::addColumn<bool>("late");
    QTest::newRow("same day") << 0 << false;
    // The limit is inclusive: 7 days later still counts as on time and 8 is the first late case.
    QTest::newRow("a week later") << 7 << false;
    QTest::newRow("eight days later") << 8 << true;
}

void TestLogbookChecks::lateEntryAfterSevenDays()
{
    QFETCH(int, daysLater);
    QFETCH(bool, late);
    const TripContent content = trip(5, 10, 0, 10);
    QList<LoggedTrip> trips{enteredOn(loggedTrip(1, content), content.date.addDays(daysLater))};
    // No fill-up readings, so only the entry date can raise a flag.
    checkTrips(trips, {});
    QCOMPARE(trips[0].late, late);
    // For 8 days after 10 May, the flag text reads "nachgetragen am 18.05.2024".
    QCOMPARE(tripFlagTexts(trips[0]).contains(
                 "nachgetragen am " + content.date.addDays(daysLater).toString("dd.MM.yyyy")),
             late);
    QCOMPARE(countFlags(trips).late, late ? 1 : 0);
}

void TestLogbookChecks::gapAndOverlapBetweenCountingTrips()
{
    // 100-200, then a gap of 1 250 km to 1 450-1 500, then 1 480-1 600 overlapping
    // by 20 km; the cancelled trip between does not count either way.
    QList<LoggedTrip> trips{loggedTrip(1, trip(6, 1, 100, 200)),
                            loggedTrip(2, trip(6, 2, 1450, 1500)), loggedTrip(3, trip(6, 3, 0, 5)),
                            loggedTrip(4, trip(6, 4, 1480, 1600))};
    trips[2].cancelled = true;
    // The gap is trip 2's start minus the previous counting trip's end: 1450 − 200 = 1250. The
    // overlap is measured from trip 2, skipping cancelled trip 3: 1480 − 1500 = −20.
    checkTrips(trips, {});
    QCOMPARE(trips[0].kmFromPrevious, 0);
    QCOMPARE(trips[1].kmFromPrevious, 1250);
    // The cancelled trip keeps 0, and so does the first trip, which has no trip before it.
    QCOMPARE(trips[2].kmFromPrevious, 0);
    QCOMPARE(trips[3].kmFromPrevious, -20);
    // The flag text uses a dot as the thousands separator.
    QVERIFY(tripFlagTexts(trips[1]).contains("Lücke 1.250 km"));
    QVERIFY(tripFlagTexts(trips[3]).contains("Überschneidung 20 km"));
    const LogbookFlagCounts counts = countFlags(trips);
    QCOMPARE(counts.gaps, 1);
    QCOMPARE(counts.overlaps, 1);
    // total() sums the flag counts; here only one gap and one overlap.
    QCOMPARE(counts.total(), 2);
}

void TestLogbookChecks::businessTripWithoutPurposeOrPartner()
{
    // A business trip lacks its partner here; the purpose alone is not enough.
    const TripContent bare = trip(7, 1, 0, 40, TripKind::Business, "Angebot", QString());
    const TripContent complete = trip(7, 1, 0, 40, TripKind::Business, "Angebot", "Meier GmbH");
    // Trip 1 completed within the week, trip 2 three weeks later, trip 3 never;
    // a private trip needs neither.
    QList<LoggedTrip> trips{loggedTrip(1, bare), loggedTrip(2, bare), loggedTrip(3, bare),
                            loggedTrip(4, trip(7, 1, 40, 50))};
    // This is completed on 6 July, five days after the trip, so it is not late. Trip 2 is
    // completed on 22 July, three weeks after the trip, and the date it was completed is kept.
    trips[0].versions.append({complete, QDateTime(QDate(2024, 7, 6), QTime(8, 0))});
    trips[1].versions.append({complete, QDateTime(QDate(2024, 7, 22), QTime(8, 0))});
    checkTrips(trips, {});
    QVERIFY(!trips[0].incomplete);
    QVERIFY(!trips[0].completedLate.isValid());
    QVERIFY(!trips[1].incomplete);
    QCOMPARE(trips[1].completedLate, QDate(2024, 7, 22));
    QVERIFY(tripFlagTexts(trips[1]).contains("ergänzt am 22.07.2024"));
    QVERIFY(trips[2].incomplete);
    QVERIFY(tripFlagTexts(trips[2]).contains("unvollständig"));
    // A private trip with neither purpose nor partner is not incomplete.
    QVERIFY(!trips[3].incomplete);
    const LogbookFlagCounts counts = countFlags(trips);
    // A late completion is counted apart from incompleteness: one each.
    QCOMPARE(counts.incomplete, 1);
    QCOMPARE(counts.completedLate, 1);
}

void TestLogbookChecks::fillUpReadings_data()
{
    QTest::addColumn<FillUpReading>("reading");
    QTest::addColumn<int>("flaggedTrip"); // index into the trips, -1 none
    // Trips: 2 Aug 1 000-1 100, 2 Aug 1 100-1 180, 9 Aug 1 180-1 300.
    QTest::newRow("during a trip of the day") << FillUpReading{QDate(2024, 8, 2), 1050} << -1;
    QTest::newRow("between two trips of the day") << FillUpReading{QDate(2024, 8, 2), 1100} << -1;
    QTest::newRow("on a day without trips, where the car stood")
        << FillUpReading{QDate(2024, 8, 5), 1180} << -1;
    // 1250 on 2 August lies beyond that day's last end of 1180, so the flag goes to index 0, the
    // first trip that day.
    QTest::newRow("beyond the day's trips") << FillUpReading{QDate(2024, 8, 2), 1250} << 0;
    // On 5 August the car stood at 1180, between trip 2's end and trip 3's start; 1200 differs, so
    // trip 2 (index 1) is flagged.
    QTest::newRow("a day without trips, other km") << FillUpReading{QDate(2024, 8, 5), 1200} << 1;
    QTest::newRow("before the first trip") << FillUpReading{QDate(2024, 8, 1), 990} << -1;
    // 1290 on 20 August is below the last trip's end of 1300, so trip 3 is flagged.
    QTest::newRow("after the last trip, km lower") << FillUpReading{QDate(2024, 8, 20), 1290} << 2;
}

void TestLogbookChecks::fillUpReadings()
{
    QFETCH(FillUpReading, reading);
    QFETCH(int, flaggedTrip);
    QList<LoggedTrip> trips{loggedTrip(1, trip(8, 2, 1000, 1100)),
                            loggedTrip(2, trip(8, 2, 1100, 1180)),
                            loggedTrip(3, trip(8, 9, 1180, 1300))};
    checkTrips(trips, {reading});
    for (int i = 0; i < trips.size(); ++i)
        QCOMPARE(trips[i].unfitFillUps, i == flaggedTrip ? QList<int>{reading.km} : QList<int>{});
    QCOMPARE(countFlags(trips).fillUps, flaggedTrip >= 0 ? 1 : 0);
}

void TestLogbookChecks::fillUpsAreReadFromTheYearsFuelBookings()
{
    TestEnv env;
    // Only fuel rows with a date and a km value in the ninth field count. Row 1 gives 1200 from
    // "1.200". Row 2 is not fuel, row 3 has no km and row 4 no date; row 5 gives 1500.
    env.writeData("Buch2024Kfz2.csv",
                  ansi("2;B-X 1;05.08.2024;Kraftstoff;80,00;;1;50;1.200;1000\r\n"
                       "2;B-X 1;06.08.2024;Wäsche;10,00;;2;;1250;1200\r\n"
                       "2;B-X 1;07.08.2024;Kraftstoff;70,00;;3;40;;1200\r\n"
                       "2;B-X 1;kein Datum;Kraftstoff;70,00;;4;40;1400;1200\r\n"
                       "2;B-X 1;20.08.2024;Kraftstoff;70,00;;5;40;1500;1200\r\n"));
    const QList<FillUpReading> readings =
        ::fillUpReadings(env.context.paths.dataDir, QStringLiteral("2"), 2024);
    QCOMPARE(readings.size(), 2);
    QCOMPARE(readings[0].date, QDate(2024, 8, 5));
    QCOMPARE(readings[0].km, 1200);
    QCOMPARE(readings[1].km, 1500);
    // No booking file exists for 2023, so the list is empty.
    QVERIFY(::fillUpReadings(env.context.paths.dataDir, QStringLiteral("2"), 2023).isEmpty());
}

int runLogbookChecksTests(int argc, char** argv)
{
    // runTestClass runs the class under QTest and returns its failure count.
    return runTestClass<TestLogbookChecks>(argc, argv);
}

#include "test_logbook_checks.moc"

/*
 * Tests collectDueItems, which reads the vehicle file Kfz.csv and the yearly booking files of a
 * data folder into DueItems, together with dueRows, which turns them into the window's rows. The
 * helpers write those files through the fixtures, then rowTexts collects and formats the rows
 * against the clock's fixed today, 15.03.2024, so every expected text is checked as the user would
 * read it. The cases cover inspection months, service mileage and its expected day, recurring
 * costs inferred from bookings, the yearly THG quota of electric cars, reasons for unreadable
 * fields and files, and stopping collection through a callback. Collection must leave the folder
 * unchanged.
 */
#include "reminder_fixtures.h"
#include "reminder_suites.h"
#include "reminders/due_collector.h"
#include "reminders/due_rows.h"

#include <QDir>
#include <QtTest>

namespace {

// "Kennzeichen | Was | Fällig | Stand" of every row, in the window's order.
QStringList rowTexts(const TestEnv& env, const ReminderSettings& settings = {})
{
    // The test clock's today is used for both collecting and formatting, so texts like "fällig in
    // 16 Tagen" count from the same day.
    const QDate today = env.clock.today();
    // Empty fields show as two blanks between separators, e.g. " | Kfz.csv |  | ..." for a row
    // without plate or due date.
    QStringList texts;
    for (const DueRow& row :
         dueRows(collectDueItems(env.context.paths.dataDir, today), settings, today))
        texts << QStringList{row.plate, row.what, row.due, row.stand}.join(QStringLiteral(" | "));
    return texts;
}

// Booking entries "date;category;amount[;km]" written into the files of their years.
void writeBookingYears(const TestEnv& env, int nr, const QStringList& entries)
{
    // The year is the last four characters of the date field, so "12.01.2023;Versicherung;412,30"
    // goes to the 2023 file; a broken date such as "31.02.2023" still lands in its year's file and
    // is left to the collector to reject. QMap keeps the years ascending.
    QMap<int, QStringList> byYear;
    for (const QString& entry : entries)
        byYear[entry.section(u';', 0, 0).right(4).toInt()] << entry;
    for (auto it = byYear.begin(); it != byYear.end(); ++it)
        writeBookings(env, nr, it.key(), it.value());
}

} // namespace

// Everything due across the vehicle file and the booking files of a data folder.
class TestDueCollector : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyKindOfRowFromTheFiles();
    void recurringCostsFromBookingFiles_data();
    void recurringCostsFromBookingFiles();
    void unreadableFieldsGiveTheirReason_data();
    void unreadableFieldsGiveTheirReason();
    void thgQuotaDueUntilBooked_data();
    void thgQuotaDueUntilBooked();
    void missingOrUnreadableVehicleFile();
    void stopsBetweenVehiclesWhenAsked();
};

void TestDueCollector::everyKindOfRowFromTheFiles()
{
    TestEnv env; // today is 15.03.2024
    writeVehicles(env, {vehicleLine({QStringLiteral("M-AB 123"), 1, QStringLiteral("03/2024"),
                                     QStringLiteral("134200"), QStringLiteral("135.000")}),
                        QString(),
                        vehicleLine({QStringLiteral("B-ÖK 77"), 3, QString(),
                                     QStringLiteral("61000"), QString()}),
                        QStringLiteral("   "),
                        vehicleLine({QStringLiteral("S-LK 900"), 4, QStringLiteral("5/2024"),
                                     QStringLiteral("87.000"), QStringLiteral("90000")}),
                        QStringLiteral("KAPUTT;;")});
    // Insurance paid in January 2022 and 2023 is yearly; leasing on the 1st or 2nd is monthly; the
    // two fuel bookings give mileage readings 129700 and 134200, 90 days apart.
    writeBookingYears(env, 1,
                      {"10.01.2022;Versicherung;400,00", "12.01.2023;Versicherung;412,30",
                       "01.12.2023;Leasing;299,00", "16.12.2023;Kraftstoff;80,00;129700",
                       "02.01.2024;Leasing;299,00", "01.02.2024;Leasing;299,00",
                       "01.03.2024;Leasing;299,00", "15.03.2024;Kraftstoff;75,00;134200"});
    const auto before = dataFolderContents(env);

    // Worked values: insurance 12.01.2023 plus 12 months is 12.01.2024, overdue; HU 03/2024 ends
    // 31.03.2024; service at 135.000 less 134.200 is 800 km, at 4500 km in 90 days = 50 km a day
    // that is 16 days, 31.03.2024; "87.000" is read as 87000, leaving 3.000 km. B-ÖK 77 has no HU
    // or service mileage and gives no row.
    QCOMPARE(rowTexts(env),
             (QStringList{
                 "M-AB 123 | Versicherung | 12.01.2024 | überfällig seit 2 Monaten, "
                 "voraussichtlich 412,30 €",
                 "M-AB 123 | HU | 31.03.2024 | fällig in 16 Tagen",
                 "M-AB 123 | Wartung | bei 135.000 Km | noch 800 Km, voraussichtlich am 31.03.2024",
                 "M-AB 123 | Leasing | 01.04.2024 | fällig in 17 Tagen, voraussichtlich 299,00 €",
                 "S-LK 900 | HU | 31.05.2024 | fällig im Mai 2024",
                 "S-LK 900 | Wartung | bei 90.000 Km | noch 3.000 Km",
             }));
    // The vehicle window counts blank lines too; a short broken line has no data.
    const QList<DueItem> items = collectDueItems(env.context.paths.dataDir, env.clock.today());
    QCOMPARE(items.first().vehicleLine, 0);
    QCOMPARE(items.last().vehicleLine, 4);
    // vehicleNumber is the record's number field as text, which for S-LK 900 happens to equal its
    // line.
    QCOMPARE(items.last().vehicleNumber, QStringLiteral("4"));
    // Collecting only reads: the folder's contents are the same afterwards.
    QCOMPARE(dataFolderContents(env), before);
}

void TestDueCollector::recurringCostsFromBookingFiles_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("rows");
    // The expected amount is the last booking's, 310,50, not the earlier 299,00.
    QTest::newRow("monthly") << QStringList{"01.12.2023;Leasing;299,00",
                                            "02.01.2024;Leasing;299,00",
                                            "01.02.2024;Leasing;299,00",
                                            "01.03.2024;Leasing;310,50"}
                             << QStringList{"M-AB 123 | Leasing | 01.04.2024 | fällig in 17 Tagen, "
                                            "voraussichtlich 310,50 €"};
    // 20.12.2023 plus three months is 20.03.2024, five days after today.
    QTest::newRow("quarterly") << QStringList{"20.06.2023;Finanzierung;250,00",
                                              "20.09.2023;Finanzierung;250,00",
                                              "20.12.2023;Finanzierung;250,00"}
                               << QStringList{
                                      "M-AB 123 | Finanzierung | 20.03.2024 | fällig in 5 Tagen, "
                                      "voraussichtlich 250,00 €"};
    // The bookings lie in three year files; 05.05.2023 plus 12 months is 05.05.2024, beyond the
    // warning time, so the month is named instead of the days.
    QTest::newRow("yearly, over three booking years")
        << QStringList{"03.05.2021;Steuer;140,00", "02.05.2022;Steuer;140,00",
                       "05.05.2023;Steuer;152,00"}
        << QStringList{"M-AB 123 | Steuer | 05.05.2024 | fällig im Mai 2024, "
                       "voraussichtlich 152,00 €"};
    // One booking gives no interval, so no next payment is expected.
    QTest::newRow("a single payment gives no row")
        << QStringList{"05.05.2023;Steuer;152,00"} << QStringList{};
    // Two monthly bookings of this category give no row, so only some categories are looked at for
    // recurring costs.
    QTest::newRow("other categories are not recurring")
        << QStringList{"01.02.2024;Reparatur;99,00", "01.03.2024;Reparatur;99,00"} << QStringList{};
    // Without the impossible 31.02.2023 the January dates of 2022 and 2023 remain, which are
    // yearly and give 12.01.2024.
    QTest::newRow("a booking with a broken date is left out")
        << QStringList{"12.01.2022;Versicherung;400,00", "31.02.2023;Versicherung;405,00",
                       "12.01.2023;Versicherung;412,30"}
        << QStringList{"M-AB 123 | Versicherung | 12.01.2024 | überfällig seit 2 Monaten, "
                       "voraussichtlich 412,30 €"};
    // Dropping the "viel" booking leaves 12.01.2022 and 14.01.2023, still yearly, so the next
    // payment moves to 14.01.2024.
    QTest::newRow("an amount that is no number is left out")
        << QStringList{"12.01.2022;Versicherung;400,00", "12.01.2023;Versicherung;viel",
                       "14.01.2023;Versicherung;412,30"}
        << QStringList{"M-AB 123 | Versicherung | 14.01.2024 | überfällig seit 2 Monaten, "
                       "voraussichtlich 412,30 €"};
}

void TestDueCollector::recurringCostsFromBookingFiles()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, rows);
    TestEnv env;
    // A vehicle with mileage but no HU or service mileage, so only rows from bookings can appear.
    writeVehicles(env,
                  {vehicleLine({QStringLiteral("M-AB 123"), 1, {}, QStringLiteral("1000"), {}})});
    writeBookingYears(env, 1, entries);
    QCOMPARE(rowTexts(env), rows);
}

void TestDueCollector::unreadableFieldsGiveTheirReason_data()
{
    QTest::addColumn<QString>("hu");
    QTest::addColumn<QString>("km");
    QTest::addColumn<QString>("serviceKm");
    QTest::addColumn<QStringList>("rows");
    // The reason quotes the field as typed, and the due column stays empty.
    QTest::newRow("HU that is no month")
        << "k.A."
        << "1000"
        << "" << QStringList{"X-1 | HU |  | Nächste HU \"k.A.\" ist kein Monat (MM/JJJJ)"};
    // A two-digit year is rejected rather than widened to a century.
    QTest::newRow("HU with a two-digit year")
        << "05/27"
        << "1000"
        << "" << QStringList{"X-1 | HU |  | Nächste HU \"05/27\" ist kein Monat (MM/JJJJ)"};
    // The mileage is empty here, so the only row is the HU's.
    QTest::newRow("HU with month 13")
        << "13/2027"
        << ""
        << "" << QStringList{"X-1 | HU |  | Nächste HU \"13/2027\" ist kein Monat (MM/JJJJ)"};
    // An unreadable current mileage gives a service row with its reason even though no service
    // mileage is set.
    QTest::newRow("current km with text, no service km")
        << ""
        << "abc"
        << "" << QStringList{"X-1 | Wartung |  | Aktueller Kmstand \"abc\" ist keine ganze Zahl"};
    QTest::newRow("service km with a decimal comma")
        << ""
        << "1000"
        << "12,5"
        << QStringList{"X-1 | Wartung |  | Nächste Wartung bei Km \"12,5\" ist keine ganze Zahl"};
    // With both mileage fields unreadable only one row appears, carrying the service mileage's
    // reason.
    QTest::newRow("both km fields: the service km's reason")
        << ""
        << "viel"
        << "wenig"
        << QStringList{"X-1 | Wartung |  | Nächste Wartung bei Km \"wenig\" ist keine ganze Zahl"};
    // A vehicle with every field empty produces no row at all, neither a reason nor a due date.
    QTest::newRow("no data at all") << ""
                                    << ""
                                    << "" << QStringList{};
}

void TestDueCollector::unreadableFieldsGiveTheirReason()
{
    QFETCH(QString, hu);
    QFETCH(QString, km);
    QFETCH(QString, serviceKm);
    QFETCH(QStringList, rows);
    TestEnv env;
    writeVehicles(env, {vehicleLine({QStringLiteral("X-1"), 1, hu, km, serviceKm})});
    QCOMPARE(rowTexts(env), rows);
}

void TestDueCollector::thgQuotaDueUntilBooked_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("rows");

    // The quota row is named after today's year and is due on the last day of that year.
    const QStringList due{"M-AB 123 | THG-Quote 2024 beantragen | 31.12.2024 | "
                          "fällig im Dezember 2024"};
    QTest::newRow("electric car, nothing booked") << "Elektro" << QStringList{} << due;
    // The quota counts as booked when a "Sonstiges" booking in this year's file carries "THG-Quote
    // 2024" in its field after the empty mileage.
    QTest::newRow("electric car, the year's quota booked")
        << "Elektro" << QStringList{"20.02.2024;Sonstiges;-350,00;;THG-Quote 2024"}
        << QStringList{};
    // Fuel and comment are compared after trimming and ignoring case.
    QTest::newRow("quota comment typed in other case, with blanks")
        << " elektro" << QStringList{"20.02.2024;Sonstiges;-350,00;; thg-quote 2024 "}
        << QStringList{};
    // Only a booking naming the current year clears the row; the year in the comment, not the
    // booking date, decides which quota it is.
    QTest::newRow("only last year's quota booked")
        << "Elektro" << QStringList{"10.03.2023;Sonstiges;-300,00;;THG-Quote 2023"} << due;
    QTest::newRow("last year's quota booked late, in this year's file")
        << "Elektro" << QStringList{"05.01.2024;Sonstiges;-300,00;;THG-Quote 2023"} << due;
    // Only this year's file is searched, so a matching comment booked in December of the previous
    // year does not count.
    QTest::newRow("this year's quota in last year's file")
        << "Elektro" << QStringList{"28.12.2023;Sonstiges;-300,00;;THG-Quote 2024"} << due;
    QTest::newRow("quota comment under another category")
        << "Elektro" << QStringList{"20.02.2024;Zubehör;-350,00;;THG-Quote 2024"} << due;
    // Fuel types other than these electric entries produce no quota row, even with nothing booked.
    QTest::newRow("petrol car") << "Super E10" << QStringList{} << QStringList{};
    QTest::newRow("plug-in hybrid") << "Plug-in-Hybrid Benzin" << QStringList{} << QStringList{};
}

// A battery-electric car's quota of the current year (15.03.2024) is due by
// the end of the year until a booking of it is in the year's file.
void TestDueCollector::thgQuotaDueUntilBooked()
{
    QFETCH(QString, fuel);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, rows);
    TestEnv env;
    writeVehicles(
        env, {vehicleLine({QStringLiteral("M-AB 123"), 1, {}, QStringLiteral("1000"), {}, fuel})});
    writeBookingYears(env, 1, entries);
    QCOMPARE(rowTexts(env), rows);
}

void TestDueCollector::missingOrUnreadableVehicleFile()
{
    TestEnv env;
    // A folder without Kfz.csv gives no rows and no error row.
    QCOMPARE(rowTexts(env), QStringList());
    // A folder in the vehicle file's place cannot be read as a file.
    QVERIFY(QDir(env.context.paths.dataDir).mkdir(QStringLiteral("Kfz.csv")));
    // The failure becomes a row with no plate, the file name as its "what" and the error text as
    // its state.
    QCOMPARE(rowTexts(env), QStringList{" | Kfz.csv |  | file to open is a directory"});
}

void TestDueCollector::stopsBetweenVehiclesWhenAsked()
{
    TestEnv env;
    writeVehicles(env, {vehicleLine({QStringLiteral("M-AB 1"), 1, QStringLiteral("03/2024"),
                                     QString(), QString()}),
                        vehicleLine({QStringLiteral("M-AB 2"), 2, QStringLiteral("04/2024"),
                                     QString(), QString()})});
    // The callback returns false on its first call and true from its second; only M-AB 1's item
    // comes back, so a true answer ends collection before the next vehicle is read.
    int asked = 0;
    const QList<DueItem> items = collectDueItems(env.context.paths.dataDir, env.clock.today(),
                                                 [&asked] { return ++asked > 1; });
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().plate, QStringLiteral("M-AB 1"));
    // A callback that answers false every time lets both vehicles through.
    QCOMPARE(
        collectDueItems(env.context.paths.dataDir, env.clock.today(), [] { return false; }).size(),
        2);
}

// Entry point used by the test runner; returns QTest::qExec's result, zero when every test passed.
int runDueCollectorTests(int argc, char** argv)
{
    TestDueCollector test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_due_collector.moc"

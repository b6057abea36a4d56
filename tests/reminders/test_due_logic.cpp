/*
 * Checks the pure date and mileage logic behind the reminder rows, all against the fixed day
 * 15.03.2024 and without any files. inspectionDueDate turns an HU month into that month's last
 * day; usualIntervalMonths finds the repeat interval of booked dates; expectedPayment projects the
 * next payment; kmPerDay derives a daily mileage from readings; and expectedDay turns remaining km
 * into a calendar day. dueRows then formats each DueItem into due and state texts with a DueState
 * against the warning days and km, and orders them, and anythingDue reports whether any row calls
 * for attention. The small builders make DueItems of each kind with only the fields each test
 * needs.
 */
#include "reminder_suites.h"
#include "reminders/due_rows.h"
#include "reminders/inspection_month.h"
#include "reminders/km_rate.h"
#include "reminders/recurring_interval.h"

#include <QtTest>

// The declarations let QTest data columns and QFETCH hold these types, including the std::optional
// variants used for results that may be absent.
Q_DECLARE_METATYPE(DueItem)
Q_DECLARE_METATYPE(KmReading)
Q_DECLARE_METATYPE(Payment)
Q_DECLARE_METATYPE(DueState)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QDate>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

const QDate kToday(2024, 3, 15);

// Parses "dd.MM.yyyy"; text that is no real date gives an invalid QDate.
QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}

QList<QDate> dates(std::initializer_list<const char*> texts)
{
    QList<QDate> result;
    for (const char* t : texts)
        result << d(t);
    return result;
}

DueItem inspection(const char* due)
{
    DueItem item;
    item.kind = DueKind::Inspection;
    item.what = QStringLiteral("HU");
    item.date = d(due);
    return item;
}

// The service mileage is fixed at 135000 so every service row's due text reads "bei 135.000 Km";
// the optional date stands for the expected service day.
DueItem service(int remainingKm, std::optional<QDate> expected = std::nullopt)
{
    DueItem item;
    item.kind = DueKind::Service;
    item.what = QStringLiteral("Wartung");
    item.serviceKm = 135000;
    item.remainingKm = remainingKm;
    item.date = expected;
    return item;
}

DueItem recurring(const char* category, const char* due, double amount)
{
    DueItem item;
    item.kind = DueKind::Recurring;
    item.what = QString::fromUtf8(category);
    item.date = d(due);
    item.amount = amount;
    return item;
}

} // namespace

// Reading the inspection month, the interval of recurring costs, the km rate,
// and how each kind of row reads and is coloured against the warning times.
class TestDueLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void inspectionMonth_data();
    void inspectionMonth();
    void interval_data();
    void interval();
    void nextPayment_data();
    void nextPayment();
    void kmRate_data();
    void kmRate();
    void expectedServiceDay_data();
    void expectedServiceDay();
    void rowTexts_data();
    void rowTexts();
    void soonestFirst();
    void anythingDueNeedsOverdueOrWarning();
};

void TestDueLogic::inspectionMonth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QDate>>("due");
    // One- or two-digit months with slash or dot and a four-digit year are accepted; the result is
    // the month's last day, e.g. 02/2028 gives 29.02.2028 in a leap year.
    QTest::newRow("MM/JJJJ") << "05/2027" << std::optional(d("31.05.2027"));
    QTest::newRow("M/JJJJ") << "5/2027" << std::optional(d("31.05.2027"));
    QTest::newRow("MM.JJJJ") << "05.2027" << std::optional(d("31.05.2027"));
    QTest::newRow("M.JJJJ") << "5.2027" << std::optional(d("31.05.2027"));
    QTest::newRow("blanks around") << " 12/2027 " << std::optional(d("31.12.2027"));
    QTest::newRow("February of a leap year") << "02/2028" << std::optional(d("29.02.2028"));
    // Anything else, including a month outside 1..12, a two-digit year or a full date, gives no
    // date.
    QTest::newRow("k.A.") << "k.A." << std::optional<QDate>();
    QTest::newRow("month 13") << "13/2027" << std::optional<QDate>();
    QTest::newRow("month 0") << "00/2027" << std::optional<QDate>();
    QTest::newRow("two-digit year") << "05/27" << std::optional<QDate>();
    QTest::newRow("year alone") << "2027" << std::optional<QDate>();
    QTest::newRow("day, month and year") << "01.05.2027" << std::optional<QDate>();
}

void TestDueLogic::inspectionMonth()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QDate>, due);
    QCOMPARE(inspectionDueDate(text), due);
}

void TestDueLogic::interval_data()
{
    QTest::addColumn<QList<QDate>>("booked");
    QTest::addColumn<std::optional<int>>("months");
    // Booking days drifting between the 1st and the 4th still count as monthly.
    QTest::newRow("monthly, booked on the 1st to the 4th")
        << dates(
               {"01.10.2023", "03.11.2023", "01.12.2023", "04.01.2024", "01.02.2024", "01.03.2024"})
        << std::optional(1);
    QTest::newRow("quarterly") << dates({"15.03.2023", "14.06.2023", "18.09.2023", "15.12.2023"})
                               << std::optional(3);
    QTest::newRow("half-yearly") << dates({"01.04.2022", "30.09.2022", "03.04.2023", "02.10.2023"})
                                 << std::optional(6);
    // Being weeks apart in different years still counts as yearly, and the input order does not
    // matter.
    QTest::newRow("yearly, booked weeks apart")
        << dates({"10.01.2021", "25.02.2022", "05.01.2023"}) << std::optional(12);
    QTest::newRow("yearly, in any order")
        << dates({"05.01.2023", "10.01.2021", "25.02.2022"}) << std::optional(12);
    // The extra booking two days after the 2023 one does not break the yearly interval.
    QTest::newRow("yearly, one payment booked in two parts")
        << dates({"10.01.2022", "10.01.2023", "12.01.2023"}) << std::optional(12);
    // Four yearly payments followed by monthly ones give 1: the recent pattern wins over the older
    // one.
    QTest::newRow("yearly, then monthly")
        << dates({"01.01.2020", "01.01.2021", "01.01.2022", "01.01.2023", "01.02.2023",
                  "01.03.2023", "01.04.2023", "01.05.2023"})
        << std::optional(1);
    // Two-month steps are not taken as an interval; the cases here find only 1, 3, 6 and 12.
    QTest::newRow("every two months fits no interval")
        << dates({"01.01.2023", "01.03.2023", "01.05.2023", "01.07.2023"}) << std::optional<int>();
    QTest::newRow("a single payment") << dates({"10.01.2023"}) << std::optional<int>();
    QTest::newRow("none") << QList<QDate>() << std::optional<int>();
}

void TestDueLogic::interval()
{
    QFETCH(QList<QDate>, booked);
    QFETCH(std::optional<int>, months);
    QCOMPARE(usualIntervalMonths(booked), months);
}

void TestDueLogic::nextPayment_data()
{
    QTest::addColumn<QList<Payment>>("payments");
    QTest::addColumn<std::optional<QDate>>("date");
    QTest::addColumn<double>("amount");
    // 20.12.2023 plus three months is 20.03.2024, and the amount is the last one, 120.
    QTest::newRow("last date plus the interval, last amount")
        << QList<Payment>{{d("20.06.2023"), 100}, {d("20.09.2023"), 110}, {d("20.12.2023"), 120}}
        << std::optional(d("20.03.2024")) << 120.0;
    // The refund of -50 is skipped both as date and amount, so the next date follows 12.01.2023.
    QTest::newRow("a refund is no payment")
        << QList<Payment>{{d("12.01.2022"), 400}, {d("12.01.2023"), 412.3}, {d("01.02.2023"), -50}}
        << std::optional(d("12.01.2024")) << 412.3;
    // 01.02.2024 plus one month is 01.03.2024, two weeks before today, yet it is still returned as
    // expected.
    QTest::newRow("one interval overdue is still expected")
        << QList<Payment>{{d("01.12.2023"), 299}, {d("01.01.2024"), 299}, {d("01.02.2024"), 299}}
        << std::optional(d("01.03.2024")) << 299.0;
    // 31.01.2024 plus one month clamps to 29.02.2024 rather than spilling into March.
    QTest::newRow("end of month stays in its month")
        << QList<Payment>{{d("31.12.2023"), 50}, {d("31.01.2024"), 50}}
        << std::optional(d("29.02.2024")) << 50.0;
    // 01.12.2023 plus one month is 01.01.2024, more than a full interval before today, so no
    // payment is expected; the amount 0.0 is only a filler because it is compared only when a date
    // exists.
    QTest::newRow("more than one interval overdue: the contract has ended")
        << QList<Payment>{{d("01.11.2023"), 299}, {d("01.12.2023"), 299}} << std::optional<QDate>()
        << 0.0;
}

void TestDueLogic::nextPayment()
{
    QFETCH(QList<Payment>, payments);
    QFETCH(std::optional<QDate>, date);
    QFETCH(double, amount);
    const std::optional<ExpectedPayment> next = expectedPayment(payments, kToday);
    // Presence must match first; date and amount are only compared when a payment is expected.
    QCOMPARE(next.has_value(), date.has_value());
    if (next) {
        QCOMPARE(next->date, *date);
        QCOMPARE(next->amount, amount);
    }
}

void TestDueLogic::kmRate_data()
{
    QTest::addColumn<QList<KmReading>>("readings");
    QTest::addColumn<std::optional<double>>("perDay");
    const KmReading start{d("16.12.2023"), 100000};
    const KmReading now{d("15.03.2024"), 104500};
    // 16.12.2023 to 15.03.2024 is 90 days; 104500 - 100000 = 4500 km; 4500 / 90 = 50 km a day.
    QTest::newRow("90 days, 4500 km") << QList<KmReading>{now, start} << std::optional(50.0);
    // 14.03.2023 is more than a year before today, so that reading is ignored and the rate stays
    // 50.
    QTest::newRow("readings older than a year do not count")
        << QList<KmReading>{{d("14.03.2023"), 60000}, start, now} << std::optional(50.0);
    QTest::newRow("readings after today do not count")
        << QList<KmReading>{start, now, {d("20.03.2024"), 200000}} << std::optional(50.0);
    // On the first day the lower reading 100000 is used and on the last day the higher 104500, so
    // the rate is still 50.
    QTest::newRow("first day's lowest and last day's highest reading")
        << QList<KmReading>{{d("16.12.2023"), 100300}, start, {d("15.03.2024"), 104000}, now}
        << std::optional(50.0);
    // 20.02.2024 to 15.03.2024 is 24 days, too short a span, so no rate is given.
    QTest::newRow("less than a month apart")
        << QList<KmReading>{{d("20.02.2024"), 103000}, now} << std::optional<double>();
    QTest::newRow("no distance") << QList<KmReading>{{start.date, 104500}, now}
                                 << std::optional<double>();
    QTest::newRow("one reading") << QList<KmReading>{now} << std::optional<double>();
}

void TestDueLogic::kmRate()
{
    QFETCH(QList<KmReading>, readings);
    QFETCH(std::optional<double>, perDay);
    QCOMPARE(kmPerDay(readings, kToday), perDay);
}

void TestDueLogic::expectedServiceDay_data()
{
    QTest::addColumn<int>("remainingKm");
    QTest::addColumn<double>("perDay");
    QTest::addColumn<std::optional<QDate>>("day");
    // 800 km at 50 km a day is 16 days after 15.03.2024, which is 31.03.2024.
    QTest::newRow("whole days") << 800 << 50.0 << std::optional(d("31.03.2024"));
    // 801 / 50 = 16.02 days, rounded up to 17, giving 01.04.2024.
    QTest::newRow("a part day counts as a day") << 801 << 50.0 << std::optional(d("01.04.2024"));
    // 400000 / 100 = 4000 days, more than ten years ahead, so no day is given.
    QTest::newRow("beyond ten years") << 400000 << 100.0 << std::optional<QDate>();
}

void TestDueLogic::expectedServiceDay()
{
    QFETCH(int, remainingKm);
    QFETCH(double, perDay);
    QFETCH(std::optional<QDate>, day);
    QCOMPARE(expectedDay(remainingKm, perDay, kToday), day);
}

void TestDueLogic::rowTexts_data()
{
    QTest::addColumn<DueItem>("item");
    QTest::addColumn<int>("warningDays");
    QTest::addColumn<DueState>("state");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("stand");
    // Adds one data row; the texts are UTF-8 literals because they contain umlauts and the euro
    // sign.
    const auto row = [](const char* name, const DueItem& item, int days, DueState state,
                        const char* due, const char* stand) {
        QTest::newRow(name) << item << days << state << QString::fromUtf8(due)
                            << QString::fromUtf8(stand);
    };
    using S = DueState;
    // Whole months are counted for the age: 31.12.2023 to 15.03.2024 is two full months; below a
    // month, days are counted instead.
    row("HU overdue for months", inspection("31.12.2023"), 30, S::Overdue, "31.12.2023",
        "überfällig seit 2 Monaten");
    row("HU overdue for a month", inspection("31.01.2024"), 30, S::Overdue, "31.01.2024",
        "überfällig seit 1 Monat");
    row("HU overdue for days", inspection("29.02.2024"), 30, S::Overdue, "29.02.2024",
        "überfällig seit 15 Tagen");
    // One month or one day uses the singular "Monat" and "Tag".
    row("HU overdue for a day", inspection("14.03.2024"), 30, S::Overdue, "14.03.2024",
        "überfällig seit 1 Tag");
    row("HU due today", inspection("15.03.2024"), 30, S::Warning, "15.03.2024", "fällig heute");
    row("HU due tomorrow", inspection("16.03.2024"), 30, S::Warning, "16.03.2024", "fällig morgen");
    row("HU within the warning time", inspection("31.03.2024"), 30, S::Warning, "31.03.2024",
        "fällig in 16 Tagen");
    // The warning time is inclusive: 30 days ahead with 30 warning days is still a warning.
    row("HU on the last warning day", inspection("14.04.2024"), 30, S::Warning, "14.04.2024",
        "fällig in 30 Tagen");
    // 46 days ahead is outside 30 warning days, so the state is Later and the text names the month
    // instead of the days.
    row("HU later", inspection("30.04.2024"), 30, S::Later, "30.04.2024", "fällig im April 2024");
    row("HU within a longer warning time", inspection("30.04.2024"), 60, S::Warning, "30.04.2024",
        "fällig in 46 Tagen");
    // With no warning time even tomorrow is Later, while the text still says "fällig morgen".
    row("HU tomorrow without a warning time", inspection("16.03.2024"), 0, S::Later, "16.03.2024",
        "fällig morgen");
    // A negative remaining mileage is overdue by its amount, written with a dot as thousands
    // separator.
    row("service overdue", service(-1200), 30, S::Overdue, "bei 135.000 Km",
        "überfällig seit 1.200 Km");
    // These rows run with 1000 warning km, so 800 and 0 remaining km are warnings and 35000 is
    // Later.
    row("service within the warning km", service(800), 30, S::Warning, "bei 135.000 Km",
        "noch 800 Km");
    row("service at its mileage", service(0), 30, S::Warning, "bei 135.000 Km", "noch 0 Km");
    row("service later", service(35000), 30, S::Later, "bei 135.000 Km", "noch 35.000 Km");
    row("service later, with the expected day", service(5000, d("24.06.2024")), 30, S::Later,
        "bei 135.000 Km", "noch 5.000 Km, voraussichtlich am 24.06.2024");
    // An expected day inside the warning time makes the row a warning even though 5000 km is above
    // the warning km.
    row("service expected within the warning time", service(5000, d("10.04.2024")), 30, S::Warning,
        "bei 135.000 Km", "noch 5.000 Km, voraussichtlich am 10.04.2024");
    // Recurring rows append the expected amount with a decimal comma and the euro sign.
    row("insurance overdue", recurring("Versicherung", "12.01.2024", 412.3), 30, S::Overdue,
        "12.01.2024", "überfällig seit 2 Monaten, voraussichtlich 412,30 €");
    row("leasing within the warning time", recurring("Leasing", "01.04.2024", 299), 30, S::Warning,
        "01.04.2024", "fällig in 17 Tagen, voraussichtlich 299,00 €");
    row("tax later", recurring("Steuer", "01.07.2024", 150), 30, S::Later, "01.07.2024",
        "fällig im Juli 2024, voraussichtlich 150,00 €");
    // An item whose date is gone and that carries a problem shows the problem as its state, an
    // empty due text and the Unknown state.
    DueItem unreadable = inspection("31.03.2024");
    unreadable.date.reset();
    unreadable.problem = QStringLiteral("Nächste HU \"k.A.\" ist kein Monat (MM/JJJJ)");
    row("cannot be computed", unreadable, 30, S::Unknown, "",
        "Nächste HU \"k.A.\" ist kein Monat (MM/JJJJ)");
}

void TestDueLogic::rowTexts()
{
    QFETCH(DueItem, item);
    QFETCH(int, warningDays);
    QFETCH(DueState, state);
    QFETCH(QString, due);
    QFETCH(QString, stand);
    // Plate and vehicle line are set on every row here to show dueRows copies them into the row
    // unchanged.
    item.plate = QStringLiteral("M-AB 123");
    item.vehicleLine = 4;
    // The same ReminderSettings field order as in the settings written elsewhere: warning days,
    // warning km, then the flag.
    const ReminderSettings settings{warningDays, 1000, true};
    const QList<DueRow> rows = dueRows({item}, settings, kToday);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].state, state);
    QCOMPARE(rows[0].plate, QStringLiteral("M-AB 123"));
    QCOMPARE(rows[0].what, item.what);
    QCOMPARE(rows[0].due, due);
    QCOMPARE(rows[0].stand, stand);
    QCOMPARE(rows[0].vehicleLine, 4);
}

void TestDueLogic::soonestFirst()
{
    DueItem unreadable = inspection("01.01.2024");
    unreadable.problem = QStringLiteral("kaputt");
    // Under the default settings 17 days and 500 km fall inside the warning and 35000 km and
    // 30.06.2024 outside it.
    const QList<DueItem> items = {
        unreadable,
        inspection("30.06.2024"),                       // later
        service(35000),                                 // later, no date
        recurring("Leasing", "01.04.2024", 299),        // warning
        service(500),                                   // warning, due now by mileage
        inspection("31.01.2024"),                       // overdue
        service(-100),                                  // overdue
        recurring("Versicherung", "12.01.2024", 412.3), // overdue, oldest
        service(20000, d("20.05.2024")),                // later, dated
    };
    QStringList order;
    for (const DueRow& row : dueRows(items, ReminderSettings{}, kToday))
        order << row.what + u' ' + row.due;
    // Overdue rows come first, dated ones oldest first and the undated service after them; among
    // warnings the service due now by mileage comes before the leasing date; among later rows the
    // dated service precedes the HU and the undated one follows; the item with a problem comes
    // last with an empty due text.
    QCOMPARE(order,
             (QStringList{"Versicherung 12.01.2024", "HU 31.01.2024", "Wartung bei 135.000 Km",
                          "Wartung bei 135.000 Km", "Leasing 01.04.2024", "Wartung bei 135.000 Km",
                          "HU 30.06.2024", "Wartung bei 135.000 Km", "HU "}));
    // Built again to look at the state texts by position, telling apart the four service rows that
    // share one due text.
    const QList<DueRow> rows = dueRows(items, ReminderSettings{}, kToday);
    QCOMPARE(rows[2].stand, QStringLiteral("überfällig seit 100 Km"));
    QCOMPARE(rows[3].stand, QStringLiteral("noch 500 Km"));
    QCOMPARE(rows[5].stand, QStringLiteral("noch 20.000 Km, voraussichtlich am 20.05.2024"));
    QCOMPARE(rows[7].stand, QStringLiteral("noch 35.000 Km"));
}

void TestDueLogic::anythingDueNeedsOverdueOrWarning()
{
    const ReminderSettings settings{};
    // An empty list has nothing due.
    QVERIFY(!anythingDue({}, settings, kToday));
    // 30.04.2024 is 46 days away and 35000 km are left, both outside the default warning, so
    // nothing is due.
    QVERIFY(!anythingDue({inspection("30.04.2024"), service(35000)}, settings, kToday));
    // One warning is enough: 900 km left is inside the default warning km.
    QVERIFY(anythingDue({inspection("30.04.2024"), service(900)}, settings, kToday));
    QVERIFY(anythingDue({inspection("01.01.2024")}, settings, kToday));
    DueItem unreadable = service(-5);
    unreadable.problem = QStringLiteral("kaputt");
    // An item with a problem does not count, even though its -5 km would otherwise make it
    // overdue.
    QVERIFY(!anythingDue({unreadable}, settings, kToday));
}

// Entry point used by the test runner; returns QTest::qExec's result, zero when every test passed.
int runDueLogicTests(int argc, char** argv)
{
    TestDueLogic test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_due_logic.moc"

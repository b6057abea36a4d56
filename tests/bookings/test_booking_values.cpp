/*
 * Table-driven Qt tests for the booking value helpers: amount and litre checks that return the
 * text to store or no value, the litre price, the odometer jump test, column sort order with its
 * conversion errors and click state, and category completion and browsing. Each *_data slot fills
 * a table whose rows QtTest feeds, one at a time, to the slot of the same name. That slot fetches
 * the columns and compares the result of one helper call. An empty optional means the input is
 * rejected, while an optional holding an empty text means the field is stored empty.
 * runBookingValuesTests runs the whole class.
 */
#include "bookings/booking_list_sort.h"
#include "bookings/booking_values.h"
#include "bookings/category_completion.h"
#include "common/conversions.h"
#include "test_suites.h"

#include <QtTest>

using OptionalText = std::optional<QString>;
// Registering the optional text as a metatype lets it serve as a QTest column type and a QFETCH
// target; CellKind is registered the same way.
Q_DECLARE_METATYPE(OptionalText)
Q_DECLARE_METATYPE(CellKind)

class TestBookingValues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void amount_data();
    void amount();
    void litres_data();
    void litres();
    void litrePrice_data();
    void litrePrice();
    void mileageJump();
    void sortOrder_data();
    void sortOrder();
    void badCellStopsSort_data();
    void badCellStopsSort();
    void sortStateStartsAscending();
    void categoryCompletion_data();
    void categoryCompletion();
    void categoryBrowsing_data();
    void categoryBrowsing();
};

namespace {
// Expected result for rejected input, kept apart from OptionalText(""), which is a valid field
// that is stored empty.
const OptionalText kNoNumber = std::nullopt;
}

void TestBookingValues::amount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OptionalText>("stored");
    // The point is dropped as a thousands separator and the comma is the decimal mark, so 1.234,5
    // becomes 1234,50, always written with two decimals.
    QTest::newRow("thousands separator") << "1.234,5" << OptionalText("1234,50");
    QTest::newRow("point is a thousands separator") << "10.59" << OptionalText("1059,00");
    // A text of blanks counts as zero rather than as no number, unlike letters further down.
    QTest::newRow("blank counts as zero") << "  " << OptionalText("0,00");
    QTest::newRow("negative") << "-12" << OptionalText("-12,00");
    QTest::newRow("line break dropped") << "65,5\r\n" << OptionalText("65,50");
    // Above 2^17 a 32-bit float steps in 1/64: 131072,01 lands on 131072,015625, which shows as
    // 131072,02. Below it, steps of 1/128 bring 99999,99 back to the same cent.
    QTest::newRow("32-bit float above 2^17") << "131072,01" << OptionalText("131072,02");
    QTest::newRow("exact cents below 2^17") << "99999,99" << OptionalText("99999,99");
    QTest::newRow("no number") << "zehn" << kNoNumber;
    QTest::newRow("two decimal commas") << "1,2,3" << kNoNumber;
    // A one followed by forty zeros, 1e40, is larger than any 32-bit float and is rejected.
    QTest::newRow("beyond a 32-bit float") << QString("1" + QString(40, '0')) << kNoNumber;
}

void TestBookingValues::amount()
{
    QFETCH(QString, typed);
    QFETCH(OptionalText, stored);
    QCOMPARE(checkedAmount(typed), stored);
}

void TestBookingValues::litres_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OptionalText>("stored");
    // Litres keep one decimal, so 45,37 shows as 45,4, and empty fuel litres are stored as 0,0
    // rather than left empty.
    QTest::newRow("fuel rounds to one decimal") << "Kraftstoff"
                                                << "45,37" << OptionalText("45,4");
    QTest::newRow("fuel without litres") << "Kraftstoff"
                                         << "" << OptionalText("0,0");
    // Blanks around the category name don't matter: Betriebsstoffe still keeps its litres, written
    // with one decimal.
    QTest::newRow("consumables keep litres") << " Betriebsstoffe "
                                             << "1" << OptionalText("1,0");
    // Categories other than fuel and consumables store an empty litre field whatever was typed, so
    // garbage there is no error.
    QTest::newRow("maintenance drops litres") << "Wartung"
                                              << "45" << OptionalText("");
    QTest::newRow("other category drops garbage") << "Maut"
                                                  << "x" << OptionalText("");
    // As a 32-bit float 45,35 lies below the half and was stored 45,3.
    QTest::newRow("litres at a half tenth round away from zero") << "Kraftstoff"
                                                                 << "45,35" << OptionalText("45,4");
    // Only where litres are kept does an unreadable number give no value.
    QTest::newRow("fuel with no number") << "Kraftstoff"
                                         << "viel" << kNoNumber;
}

void TestBookingValues::litres()
{
    QFETCH(QString, category);
    QFETCH(QString, typed);
    QFETCH(OptionalText, stored);
    QCOMPARE(checkedLitres(category, typed), stored);
}

void TestBookingValues::litrePrice_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<OptionalText>("price");
    // 65,50 / 45,4 = 1,4427..., shown with two decimals as 1,44.
    QTest::newRow("fuel") << "65,50"
                          << "45,4" << OptionalText("1,44");
    // 1,005 €/l; the quotient of 32-bit floats lay below the half and showed 1,00.
    QTest::newRow("half a cent per litre rounds away from zero") << "10,05"
                                                                 << "10,0" << OptionalText("1,01");
    // Only an empty text, 0 and 0,0 give an empty price; 0,00 is not among them and comes back as
    // no number, as does an empty amount.
    QTest::newRow("no litres") << "65,50"
                               << "" << OptionalText("");
    QTest::newRow("zero litres") << "65,50"
                                 << "0,0" << OptionalText("");
    QTest::newRow("litres zero without decimals") << "65,50"
                                                  << "0" << OptionalText("");
    QTest::newRow("division by zero") << "65,50"
                                      << "0,00" << kNoNumber;
    QTest::newRow("empty amount") << ""
                                  << "45,4" << kNoNumber;
    // Unlike checkedAmount, the price calculation accepts no thousands point in the amount.
    QTest::newRow("amount with thousands separator") << "1.234,50"
                                                     << "10,0" << kNoNumber;
}

void TestBookingValues::litrePrice()
{
    QFETCH(QString, amount);
    QFETCH(QString, litres);
    QFETCH(OptionalText, price);
    // The leading :: reaches the free function, which the test slot of the same name would
    // otherwise hide.
    QCOMPARE(::litrePrice(amount, litres), price);
}

void TestBookingValues::mileageJump()
{
    // Arguments are the new and the old reading: a rise of exactly 1000 km is not large, 1001 km
    // is, and a drop is not flagged.
    QVERIFY(!isLargeMileageJump(11000, 10000));
    QVERIFY(isLargeMileageJump(11001, 10000));
    QVERIFY(!isLargeMileageJump(5000, 10000));
    // The true difference, about 4.3 billion, does not fit in an int; the call must still report a
    // jump.
    QVERIFY(isLargeMileageJump(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
}

void TestBookingValues::sortOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("sorted");
    // Km is compared as text: 10200 sorts before 9500 because 1 precedes 9, and 9500 before 980
    // because 5 precedes 8.
    QTest::newRow("km by text") << int(BookingColumn::Km) << false
                                << QStringList{"9500", "10200", "980"}
                                << QStringList{"10200", "9500", "980"};
    // BuchNr compares as whole numbers, and the unreadable x must land between -1 and 9.
    QTest::newRow("number as integer")
        << int(BookingColumn::BuchNr) << false << QStringList{"10", "9", "x", "-1"}
        << QStringList{"-1", "x", "9", "10"};
    QTest::newRow("number descending")
        << int(BookingColumn::BuchNr) << true << QStringList{"9", "10", "1"}
        << QStringList{"10", "9", "1"};
    // Dates compare by year, month and day, so 31.01.2023 precedes 03.02.2023 although its text is
    // larger.
    QTest::newRow("date") << int(BookingColumn::Datum) << false
                          << QStringList{"15.01.2024", "03.02.2023", "31.01.2023"}
                          << QStringList{"31.01.2023", "03.02.2023", "15.01.2024"};
    QTest::newRow("date descending") << int(BookingColumn::Datum) << true
                                     << QStringList{"03.02.2023", "15.01.2024", "31.01.2023"}
                                     << QStringList{"15.01.2024", "03.02.2023", "31.01.2023"};
    // Amounts compare as numbers, with the negative one first.
    QTest::newRow("amount") << int(BookingColumn::Betrag) << false
                            << QStringList{"65,50", "5,00", "-12,00"}
                            << QStringList{"-12,00", "5,00", "65,50"};
    // Case is ignored, yet Öl follows Zubehör, so an umlaut does not sort with its base letter.
    QTest::newRow("text regardless of case A to Z")
        << int(BookingColumn::Kostenart) << false
        << QStringList{"wartung", "Zubehör", "Kraftstoff", "Öl"}
        << QStringList{"Kraftstoff", "wartung", "Zubehör", "Öl"};
}

void TestBookingValues::sortOrder()
{
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, sorted);
    QStringList result;
    // sortOrder returns indexes into cells, which the loop maps back to texts; 2024 is passed as
    // the year argument.
    for (int i : ::sortOrder(cells, kindOfColumn(column), descending, 2024))
        result << cells[i];
    QCOMPARE(result, sorted);
}

void TestBookingValues::badCellStopsSort_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    // Each cell kind reports an unreadable cell with its own text, which is compared letter for
    // letter, quoting included.
    QTest::newRow("date") << int(BookingColumn::Datum)
                          << "''kaputt'' ist keine gültige Datums-/Zeitangabe";
    QTest::newRow("amount") << int(BookingColumn::Betrag)
                            << "'kaputt' ist kein gültiger Gleitkommawert";
}

void TestBookingValues::badCellStopsSort()
{
    QFETCH(int, column);
    QFETCH(QString, message);
    // The message names only kaputt, so the ConversionError must come from the second cell;
    // getting past the call fails the test.
    try {
        ::sortOrder({"01.01.2024", "kaputt"}, kindOfColumn(column), false, 2024);
        QFAIL("no conversion error");
    } catch (const ConversionError& e) {
        QCOMPARE(e.message(), message);
    }
}

void TestBookingValues::sortStateStartsAscending()
{
    BookingListSort state;
    state.reset();
    // A first click on a column sorts ascending, a second click on the same column turns it
    // descending, and a click on another column starts ascending again.
    state.click(BookingColumn::Datum);
    QVERIFY(!state.descending());
    state.click(BookingColumn::Datum);
    QVERIFY(state.descending());
    state.click(BookingColumn::Betrag);
    QVERIFY(!state.descending());
    // Shown again: the same column sorts ascending first.
    state.reset();
    state.click(BookingColumn::Betrag);
    QVERIFY(!state.descending());
    // column() reports the last clicked column as its int value.
    QCOMPARE(state.column(), int(BookingColumn::Betrag));
}

void TestBookingValues::categoryCompletion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OptionalText>("completed");
    // Completion matches the start of a category name, ignoring case, and returns the name as it
    // is listed.
    QTest::newRow("kr") << "kr" << OptionalText("Kraftstoff");
    QTest::newRow("ver") << "ver" << OptionalText("Versicherung");
    QTest::newRow("capitals") << "PFLEGE/" << OptionalText("Pflege/Waschen");
    QTest::newRow("whole word") << "Reifen" << OptionalText("Reifen");
    QTest::newRow("umlaut") << "zubehö" << OptionalText("Zubehör");
    // With several matches the first in list order wins: s gives Steuer, while so fits only
    // Sonstiges.
    QTest::newRow("first in list order") << "s" << OptionalText("Steuer");
    QTest::newRow("second letter decides") << "so" << OptionalText("Sonstiges");
    // An empty text completes to nothing rather than to the first category.
    QTest::newRow("empty") << "" << OptionalText();
    QTest::newRow("no category") << "maut" << OptionalText();
    QTest::newRow("not from the start") << "stoff" << OptionalText();
    // A text longer than every name it begins with has no completion, and neither has one matching
    // only inside a name.
    QTest::newRow("past a category") << "Reifenx" << OptionalText();
}

void TestBookingValues::categoryCompletion()
{
    QFETCH(QString, typed);
    QFETCH(OptionalText, completed);
    QCOMPARE(completedCategory(typed), completed);
}

void TestBookingValues::categoryBrowsing_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("browsed");
    // A step moves through the category list and stops at either end instead of wrapping.
    QTest::newRow("down") << "Wartung" << 1 << "Reparatur";
    QTest::newRow("up") << "Wartung" << -1 << "Pflege/Waschen";
    QTest::newRow("up at the top") << "Kraftstoff" << -1 << "Kraftstoff";
    QTest::newRow("down at the bottom") << "Sonstiges" << 1 << "Sonstiges";
    // Empty text stepping down and unknown text stepping up both land on the first category,
    // Kraftstoff.
    QTest::newRow("down from nothing") << "" << 1 << "Kraftstoff";
    QTest::newRow("up from a typed text") << "Maut" << -1 << "Kraftstoff";
    // A step of 12 from Leasing goes past the end and is held at Sonstiges, the last category.
    QTest::newRow("page down") << "Leasing" << 12 << "Sonstiges";
}

void TestBookingValues::categoryBrowsing()
{
    QFETCH(QString, shown);
    QFETCH(int, step);
    QFETCH(QString, browsed);
    QCOMPARE(browsedCategory(shown, step), browsed);
}

// Runs every slot of the class with the given command line and returns the result of QTest::qExec,
// non-zero when a test fails.
int runBookingValuesTests(int argc, char** argv)
{
    TestBookingValues test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_booking_values.moc"

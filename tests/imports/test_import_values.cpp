/*
 * Checks the import helpers that turn cells from other apps' export files into numbers, kilometre
 * readings, dates, decoded text and file paths. Each helper gets a data-driven QtTest pair: the
 * *_data slot declares typed columns and named rows, then QtTest calls the matching slot once per
 * row, where QFETCH pulls each column by the same name and type. The class uses Q_OBJECT inside a
 * .cpp file, so the moc output included at the end must be built for the slots to register.
 * runImportValuesTests is the entry point that runs them all.
 */
#include "imports/import_dates.h"
#include "imports/import_file.h"
#include "imports/import_numbers.h"
#include "imports/import_text.h"
#include "test_suites.h"

#include <QtTest>

// Numbers, dates and text as the other apps write them.
class TestImportValues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest pairs each slot with the slot of the same name plus _data and runs the pairs in the
    // order declared here.
    void number_data();
    void number();
    void decimalMark_data();
    void decimalMark();
    void km_data();
    void km();
    void date_data();
    void date();
    void dateOrder_data();
    void dateOrder();
    void decode_data();
    void decode();
    void typedPath_data();
    void typedPath();
};

// Registering the enums with the meta-type system lets them be stored in test columns and fetched
// by QFETCH; without it, addColumn for DecimalMark or DateOrder does not compile.
Q_DECLARE_METATYPE(DecimalMark)
Q_DECLARE_METATYPE(DateOrder)

void TestImportValues::number_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DecimalMark>("mark");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("currency");
    const DecimalMark comma = DecimalMark::Comma;
    const DecimalMark point = DecimalMark::Point;
    // The currency column expects "$" and "CHF" to be reported as foreign, while euro signs and
    // "EUR" leave it empty.
    QTest::newRow("decimal comma") << "41,25" << comma << true << 41.25 << "";
    QTest::newRow("grouped comma") << "1.234,50" << comma << true << 1234.5 << "";
    QTest::newRow("grouped point with dollar") << "$1,204.50" << point << true << 1204.5 << "$";
    QTest::newRow("euro sign behind after a blank") << "184,00 €" << comma << true << 184.0 << "";
    QTest::newRow("euro sign behind a no-break space")
        << QString::fromUtf8("23,07\u00a0€") << comma << true << 23.07 << "";
    QTest::newRow("EUR before") << "EUR 10,00" << comma << true << 10.0 << "";
    QTest::newRow("francs") << "12,50 CHF" << comma << true << 12.5 << "CHF";
    QTest::newRow("minus before") << "-12,00" << comma << true << -12.0 << "";
    QTest::newRow("minus behind") << "12,00-" << comma << true << -12.0 << "";
    // Brackets mark a negative amount, just as a leading or trailing minus does.
    QTest::newRow("brackets") << "($12.50)" << point << true << -12.5 << "$";
    // With a comma as decimal mark, a point followed by exactly three digits is read as a group
    // separator, so "1.234" becomes 1234, while "1.5" has too few digits to group and is rejected.
    QTest::newRow("group separators in place") << "1.234" << comma << true << 1234.0 << "";
    QTest::newRow("the same with a point is decimal") << "1.234" << point << true << 1.234 << "";
    // Rows with ok false carry 0.0 and an empty currency only to fill the columns; number() never
    // compares them.
    QTest::newRow("a point that groups nothing") << "1.5" << comma << false << 0.0 << "";
    QTest::newRow("two decimal marks") << "1,2,3" << comma << false << 0.0 << "";
    QTest::newRow("letters") << "abc" << comma << false << 0.0 << "";
    QTest::newRow("a sign alone") << "-" << comma << false << 0.0 << "";
    QTest::newRow("empty") << "" << comma << false << 0.0 << "";
    QTest::newRow("old Spritmonitor km") << "28023,00" << comma << true << 28023.0 << "";
}

void TestImportValues::number()
{
    QFETCH(QString, text);
    QFETCH(DecimalMark, mark);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(QString, currency);
    const ImportNumber number = readImportNumber(text, mark);
    QCOMPARE(number.ok, ok);
    // Value and currency only mean something when parsing succeeded, so failed rows skip those
    // checks.
    if (ok) {
        QCOMPARE(number.value, value);
        QCOMPARE(number.foreignCurrency, currency);
    }
}

void TestImportValues::decimalMark_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<DecimalMark>("fallback");
    QTest::addColumn<DecimalMark>("mark");
    // Each row lists the cells of one column and the mark to use when they do not settle the
    // question; a cell with both marks, or with the same mark twice as grouping, decides it.
    QTest::newRow("German fuel file")
        << QStringList{"41,25", "72,19", "6,84", "0"} << DecimalMark::Point << DecimalMark::Comma;
    QTest::newRow("US costs") << QStringList{"$89.90", "$1,204.50"} << DecimalMark::Comma
                              << DecimalMark::Point;
    QTest::newRow("both marks in one cell")
        << QStringList{"1.234,56 €"} << DecimalMark::Point << DecimalMark::Comma;
    // Two commas in one cell can only be group separators, so the result is Point even though the
    // fallback is Comma.
    QTest::newRow("two group commas")
        << QStringList{"1,234,567"} << DecimalMark::Comma << DecimalMark::Point;
    // "1.234" fits either reading and "12" has no mark, so the fallback Point comes back
    // unchanged.
    QTest::newRow("three digits after tell nothing")
        << QStringList{"1.234", "12"} << DecimalMark::Point << DecimalMark::Point;
    QTest::newRow("no marks at all")
        << QStringList{"12", "40500"} << DecimalMark::Comma << DecimalMark::Comma;
}

void TestImportValues::decimalMark()
{
    QFETCH(QStringList, cells);
    QFETCH(DecimalMark, fallback);
    QFETCH(DecimalMark, mark);
    QCOMPARE(detectDecimalMark(cells, fallback), mark);
}

void TestImportValues::km_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DecimalMark>("mark");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("km"); // -1: no reading
    QTest::newRow("whole km") << "40500" << DecimalMark::Point << true << 40500;
    // The two decimals are rounded to whole kilometres, 28023.5 going up to 28024.
    QTest::newRow("two decimals rounded") << "28023,50" << DecimalMark::Comma << true << 28024;
    QTest::newRow("grouped") << "12.345" << DecimalMark::Comma << true << 12345;
    QTest::newRow("with unit") << "40500 km" << DecimalMark::Point << true << 40500;
    // A blank cell is accepted but gives no reading, unlike unparsable text, which sets ok to
    // false.
    QTest::newRow("empty is no reading") << " " << DecimalMark::Comma << true << -1;
    QTest::newRow("negative") << "-5" << DecimalMark::Comma << false << -1;
    // 3000000000 is above the largest 32-bit int, 2147483647, so it is refused rather than
    // wrapped.
    QTest::newRow("beyond an integer") << "3000000000" << DecimalMark::Comma << false << -1;
    QTest::newRow("text") << "n/a" << DecimalMark::Comma << false << -1;
}

void TestImportValues::km()
{
    QFETCH(QString, text);
    QFETCH(DecimalMark, mark);
    QFETCH(bool, ok);
    QFETCH(int, km);
    const ImportKm reading = readImportKm(text, mark);
    QCOMPARE(reading.ok, ok);
    // value_or maps an absent reading to -1, so rows with and without a value compare through the
    // same int column.
    QCOMPARE(reading.value.value_or(-1), km);
}

void TestImportValues::date_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DateOrder>("order");
    QTest::addColumn<QDate>("date");
    const DateOrder dmy = DateOrder::DayMonthYear;
    const DateOrder mdy = DateOrder::MonthDayYear;
    QTest::newRow("German") << "28.03.2025" << dmy << QDate(2025, 3, 28);
    QTest::newRow("short German") << "5.3.2024" << dmy << QDate(2024, 3, 5);
    QTest::newRow("trailing point") << "5.3.2024." << dmy << QDate(2024, 3, 5);
    QTest::newRow("US") << "5/12/2025" << mdy << QDate(2025, 5, 12);
    // Year-month-day text is read the same whatever order is passed.
    QTest::newRow("ISO with time, any order") << "2025-01-04 08:15" << mdy << QDate(2025, 1, 4);
    QTest::newRow("ISO with T") << "2025-01-04T08:15:00" << dmy << QDate(2025, 1, 4);
    // Two-digit years are placed relative to the reference year 2025 that date() passes: 25
    // becomes 2025 and 80 becomes 1980.
    QTest::newRow("two-digit year") << "04.01.25" << dmy << QDate(2025, 1, 4);
    QTest::newRow("two-digit year far back") << "04.01.80" << dmy << QDate(1980, 1, 4);
    // An empty QDate() is expected for an impossible day, a year before 1900, a three-digit year,
    // plain words and a date with only two parts.
    QTest::newRow("no such day") << "31.02.2025" << dmy << QDate();
    QTest::newRow("before 1900") << "01.01.1899" << dmy << QDate();
    QTest::newRow("three-digit year") << "01.01.202" << dmy << QDate();
    QTest::newRow("text") << "gestern" << dmy << QDate();
    QTest::newRow("two parts") << "03.2025" << dmy << QDate();
}

void TestImportValues::date()
{
    QFETCH(QString, text);
    QFETCH(DateOrder, order);
    QFETCH(QDate, date);
    // The third argument is the reference year for two-digit years, fixed at 2025 so the rows
    // above have a known reference.
    QCOMPARE(readImportDate(text, order, 2025), date);
}

void TestImportValues::dateOrder_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<DateOrder>("order");
    // A first part above 12 can only be a day, so one such cell makes the column day-month-year.
    QTest::newRow("a day above 12 first")
        << QStringList{"1/2/2025", "13/1/2025"} << DateOrder::DayMonthYear;
    QTest::newRow("a day above 12 second")
        << QStringList{"1/13/2025", "2/1/2025"} << DateOrder::MonthDayYear;
    // When no part exceeds 12, the separator decides: slashes fall back to month-day-year and
    // points to day-month-year.
    QTest::newRow("undecided slashes are US")
        << QStringList{"5/12/2025", "6/2/2025"} << DateOrder::MonthDayYear;
    QTest::newRow("undecided points are German")
        << QStringList{"05.03.2025"} << DateOrder::DayMonthYear;
    // Two cells have a day above 12 in second place and one in first, so month-day-year wins two
    // to one.
    QTest::newRow("the majority decides")
        << QStringList{"1/13/2025", "2/14/2025", "15/1/2025"} << DateOrder::MonthDayYear;
    // The ISO cell carries no vote, so the single point-separated cell decides.
    QTest::newRow("ISO tells nothing")
        << QStringList{"2025-01-13", "13.1.2025"} << DateOrder::DayMonthYear;
}

void TestImportValues::dateOrder()
{
    QFETCH(QStringList, cells);
    QFETCH(DateOrder, order);
    QCOMPARE(detectDateOrder(cells), order);
}

void TestImportValues::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("binary");
    // The leading byte-order mark must be dropped from the decoded text while the line ending is
    // kept.
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                              "W\xC3\xA4hrung\r\n")
                                                << QString::fromUtf8("Währung\r\n") << false;
    QTest::newRow("UTF-8 without")
        << QByteArray("Gro\xC3\x9Fraum") << QString::fromUtf8("Großraum") << false;
    // Bytes that are not valid UTF-8 are decoded as Windows-1252 instead, as the row name and
    // expected text show.
    QTest::newRow("Windows-1252") << QByteArray("W\xE4hrung;Gro\xDFraum;\x80")
                                  << QString::fromUtf8("Währung;Großraum;€") << false;
    // A byte-order mark inside the data, here inside a quoted cell, is removed as well.
    QTest::newRow("stray byte-order mark in a cell")
        << QByteArray("\"\xEF\xBB\xBFService \"") << QString::fromUtf8("\"Service \"") << false;
    // The explicit length 9 keeps the NUL bytes, which would otherwise end the array at the first
    // NUL; the literal is split so "abc" is not swallowed by the preceding hex escape, since a, b
    // and c are hex digits.
    QTest::newRow("NUL bytes") << QByteArray("PK\x03\x04\x00\x00"
                                             "abc",
                                             9)
                               << QString() << true;
    // A form feed is a control byte but does not make the input binary; it stays in the text.
    QTest::newRow("a form feed in a note is text") << QByteArray("a;b\x0C;c\r\n") << "a;b\x0C;c\r\n"
                                                   << false;
}

void TestImportValues::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, binary);
    const ImportText decoded = decodeImportText(bytes);
    QCOMPARE(decoded.binary, binary);
    // Binary input has no usable text, so the text is only checked for non-binary rows.
    if (!binary)
        QCOMPARE(decoded.text, text);
}

void TestImportValues::typedPath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    // Each row pairs what a user may type or paste into a path field with the local path expected
    // after cleanup.
    QTest::newRow("as typed") << "/home/anna/Export.csv"
                              << "/home/anna/Export.csv";
    QTest::newRow("blanks around") << "  /home/anna/Export.csv \n"
                                   << "/home/anna/Export.csv";
    QTest::newRow("pasted in double quotes") << "\"/home/anna/Meine Dateien/Export.csv\""
                                             << "/home/anna/Meine Dateien/Export.csv";
    QTest::newRow("pasted in single quotes") << "'/home/anna/Export.csv'"
                                             << "/home/anna/Export.csv";
    // A file URL becomes a local path with its percent escapes decoded, including the UTF-8
    // encoded umlaut.
    QTest::newRow("a file manager's address") << "file:///home/anna/Meine%20Dateien/%C3%96l.csv"
                                              << "/home/anna/Meine Dateien/Öl.csv";
    // Surrounding blanks and an empty pair of quotes together leave an empty path.
    QTest::newRow("nothing") << " \"\" "
                             << "";
}

void TestImportValues::typedPath()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(typedImportPath(text), path);
}

int runImportValuesTests(int argc, char** argv)
{
    TestImportValues test;
    // qExec runs every slot with its data rows and returns 0 when all pass, so the result can
    // serve as an exit status; argc and argv carry QtTest's own command-line options through, such
    // as picking single test functions.
    return QTest::qExec(&test, argc, argv);
}

#include "test_import_values.moc"

/*
 * Pins down, row by row, how the shared helpers turn text into numbers, dates and switches and
 * back, and how data files are read and written. Each _data slot builds a table whose rows its
 * partner slot fetches with QFETCH; a row gives the input, whether it should be accepted, and the
 * result or message expected. Parsers that throw are checked in a try block: a valid row must
 * return the value, and an invalid one must throw ConversionError with its exact German text. File
 * tests write bytes into a TestEnv data folder, read them back through the text-file functions,
 * and compare lines, detected encoding and, for round trips, the bytes themselves.
 */
#include "common/conversions.h"
#include "common/fixed_point.h"
#include "common/name_value_lines.h"
#include "common/number_format.h"
#include "common/safe_names.h"
#include "common/text_file.h"
#include "test_env.h"

#include <QtTest>

// The helpers every part of the program relies on: conversions with their
// German messages, the number patterns and the data files' text format.
class TestCommon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatFloat_data();
    void formatFloat();
    void formatDouble_data();
    void formatDouble();
    void integers_data();
    void integers();
    void decimals_data();
    void decimals();
    void fixedPoint_data();
    void fixedPoint();
    void heldAmounts_data();
    void heldAmounts();
    void dates_data();
    void dates();
    void kmValues_data();
    void kmValues();
    void fileNameParts_data();
    void fileNameParts();
    void readsLineEnds_data();
    void readsLineEnds();
    void windows1252RoundTripsEveryByte();
    void unencodableCharactersBecomeQuestionMarks();
    void byteOrderMarkIsKept_data();
    void byteOrderMarkIsKept();
    void writeFailsCleanly();
    void boundedNumbers_data();
    void boundedNumbers();
    void yesNoSwitches_data();
    void yesNoSwitches();
};

// formatFixed rounds the float's exact binary value half away from zero and prints a decimal comma
// without grouping. For example, 9.999f to two places carries into the integer part as 10,00, and
// -0.001f comes out as 0,00 with no sign.
void TestCommon::formatFloat_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // Above 2^17 floats are spaced 1/64 apart, so 131072.01f is stored as 131072.015625 and shows
    // as 131072,02.
    QTest::newRow("float above 2^17 rounds up") << 131072.01f << 2 << "131072,02";
    QTest::newRow("largest amount stays") << 99999.99f << 2 << "99999,99";
    QTest::newRow("exact half away from zero") << 0.125f << 2 << "0,13";
    QTest::newRow("negative half") << -0.125f << 2 << "-0,13";
    QTest::newRow("tiny negative is no -0,00") << -0.001f << 2 << "0,00";
    QTest::newRow("negative zero") << -0.0f << 2 << "0,00";
    QTest::newRow("one decimal") << 6.25f << 1 << "6,3";
    // The float 0.05f is stored slightly above 0.05 and 1.15f slightly below 1.15, so the first
    // rounds up to 0,1 and the second rounds down to 1,1.
    QTest::newRow("0.05 lies just above the half as a float") << 0.05f << 1 << "0,1";
    QTest::newRow("1.15 is below the half as a float") << 1.15f << 1 << "1,1";
    QTest::newRow("whole number") << 65.5f << 0 << "66";
    QTest::newRow("no grouping") << 1234567.0f << 2 << "1234567,00";
    QTest::newRow("carry into integer") << 9.999f << 2 << "10,00";
    // Even the largest float prints all 39 integer digits, with no exponent form.
    QTest::newRow("largest float, every digit exact")
        << std::numeric_limits<float>::max() << 2 << "340282346638528859811704183484516925440,00";
    // The smallest subnormal float is far below half a cent and rounds to 0,00.
    QTest::newRow("smallest float") << std::numeric_limits<float>::denorm_min() << 2 << "0,00";
}

void TestCommon::formatFloat()
{
    QFETCH(float, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(formatFixed(value, decimals), expected);
}

// The double overload takes a Rounding mode. The values 0.25, 2.25 and 2.75 are exact in binary
// and so are true ties: half away gives 0,3, while half to even gives 2,2 and 2,8 because 2 and 8
// are even.
void TestCommon::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half away") << 0.25 << int(Rounding::HalfAwayFromZero) << "0,3";
    QTest::newRow("half to even, down") << 2.25 << int(Rounding::HalfToEven) << "2,2";
    QTest::newRow("half to even, up") << 2.75 << int(Rounding::HalfToEven) << "2,8";
    // 2.2500001 lies past the tie, so half to even rounds it up to 2,3.
    QTest::newRow("above the half is not a tie") << 2.2500001 << int(Rounding::HalfToEven) << "2,3";
}

void TestCommon::formatDouble()
{
    QFETCH(double, value);
    QFETCH(int, rounding);
    QFETCH(QString, expected);
    QCOMPARE(formatFixed(value, 1, Rounding(rounding)), expected);
    // roundFixed must produce a value that the default one-decimal format prints as the same text,
    // so rounding first and formatting later agree with formatting in one step.
    QCOMPARE(formatFixed(roundFixed(value, 1, Rounding(rounding)), 1), expected);
}

// strToInt accepts blanks around an optional sign and digits within the 32-bit range. 2147483648
// is one past the largest int and is refused rather than wrapped.
void TestCommon::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("signs") << "-7" << true << -7;
    QTest::newRow("blanks around") << " 12 " << true << 12;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // The minimum is written as a long long literal and then narrowed, because the literal
    // 2147483648 does not fit an int.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
    QTest::newRow("decimal comma") << "12,5" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
}

void TestCommon::integers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // Only one branch can pass per row: a valid row must return without throwing, and an invalid
    // one must reach the catch. The value column is compared only when nothing is thrown.
    try {
        QCOMPARE(strToInt(text), value);
        QVERIFY(valid);
    } catch (const ConversionError& e) {
        QVERIFY(!valid);
        // The integer message wraps the text in doubled single quotes.
        QCOMPARE(e.message(), QStringLiteral("''%1'' ist kein gültiger Integer-Wert").arg(text));
    }
}

// strToFloat takes only the comma as decimal separator. A point is refused both alone and as a
// group separator, so 65.50 fails rather than being read as some other number.
void TestCommon::decimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "65,50" << true << 65.5;
    QTest::newRow("whole") << "12" << true << 12.0;
    QTest::newRow("blanks") << " 1,5 " << true << 1.5;
    QTest::newRow("negative") << "-3,25" << true << -3.25;
    QTest::newRow("group separator refused") << "1.234,5" << false << 0.0;
    QTest::newRow("point refused") << "65.50" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
}

void TestCommon::decimals()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    try {
        QCOMPARE(strToFloat(text), value);
        QVERIFY(valid);
    } catch (const ConversionError& e) {
        QVERIFY(!valid);
        // Unlike the integer message, this one wraps the text in plain single quotes.
        QCOMPARE(e.message(), QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    }
}

// tryParseFixed reads a comma decimal, optionally with an exponent, into a qint64 that
// formatFixedPoint shows back with the same number of decimals. It rounds half away from zero on
// the decimal digits themselves, so 1,005 gives 1,01 although the double nearest 1.005 lies below
// it.
void TestCommon::fixedPoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown"); // empty when the text is no number
    QTest::newRow("exact cents") << "65,50" << 2 << "65,50";
    QTest::newRow("third decimal rounds up at the half") << "1,005" << 2 << "1,01";
    QTest::newRow("negative half rounds away from zero") << "-1,005" << 2 << "-1,01";
    // The text is rounded once from its full digits: 45,3499 gives 45,3, whereas rounding to two
    // places first (45,35) and then to one would give 45,4.
    QTest::newRow("litres to one decimal, rounded once") << "45,3499" << 1 << "45,3";
    QTest::newRow("leading decimal separator") << ",5" << 2 << "0,50";
    QTest::newRow("trailing decimal separator") << "5," << 2 << "5,00";
    QTest::newRow("exponent") << "1,5e2" << 2 << "150,00";
    // Exponents may be upper or lower case; 25E-3 to three places is 0,025.
    QTest::newRow("negative exponent") << "25E-3" << 3 << "0,025";
    QTest::newRow("tiny negative is zero") << "-0,001" << 2 << "0,00";
    QTest::newRow("blanks around") << " 12 " << 1 << "12,0";
    QTest::newRow("group separator") << "1.234,5" << 2 << "";
    QTest::newRow("exponent without digits") << "1e" << 2 << "";
    QTest::newRow("two signs") << "+-1" << 2 << "";
    QTest::newRow("only a separator") << "," << 2 << "";
    // The accepted magnitude stops below one billion: 999999999,99 still passes, and 1000000000 is
    // refused.
    QTest::newRow("a billion is too large") << "1000000000" << 2 << "";
    QTest::newRow("just below a billion") << "999999999,99" << 2 << "999999999,99";
}

void TestCommon::fixedPoint()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    const std::optional<qint64> value = tryParseFixed(text, decimals);
    // A parsed value must exist exactly when the row gives a shown text. An empty shown column
    // marks input that must also make the throwing parseFixed raise ConversionError.
    QCOMPARE(value.has_value(), !shown.isEmpty());
    if (value)
        QCOMPARE(formatFixedPoint(*value, decimals, decimals), shown);
    if (shown.isEmpty())
        QVERIFY_THROWS_EXCEPTION(ConversionError, parseFixed(text, decimals));
}

// Amounts pass through a float when held. Cents therefore stay exact only while the float's
// spacing is finer than half a cent, which holds below 2^17, where the spacing is at most 1/128.
void TestCommon::heldAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("doubled"); // the amount added to itself, as sums hold it
    QTest::newRow("cents below 2^17 are exact") << "65535,99"
                                                << "65535,99"
                                                << "131071,98";
    // 2,675 as a float is 2,67499995…, just under the half cent, so it is stored as 2,67. Doubled
    // in millionths, the sum 5,350000 is exact and shows as 5,35.
    QTest::newRow("a float below the half cent") << "2,675"
                                                 << "2,67"
                                                 << "5,35";
    // 131072,01 becomes the float 131072.015625 and shows as 131072,02. The doubled 262144,02 is
    // held at a float spacing of 1/32 as 262144.03125 and shows as 262144,03.
    QTest::newRow("above 2^17 the float's cents") << "131072,01"
                                                  << "131072,02"
                                                  << "262144,03";
    // 65536,01 is held exactly, but its double, 131072,02, crosses 2^17 and is held as
    // 131072.015625, which still shows as 131072,02.
    QTest::newRow("a sum reaching 2^17 is held as a float") << "65536,01"
                                                            << "65536,01"
                                                            << "131072,02";
}

void TestCommon::heldAmounts()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, doubled);
    // If a row fails to parse, .value() throws std::bad_optional_access and the row fails instead
    // of comparing a default.
    QCOMPARE(formatCents(tryParseCents(text).value()), stored);
    // The sum is built exactly in millionths; only heldSum reduces it to the held precision, and
    // formatFixedPoint then shows two of its six decimals.
    const qint64 micro = tryParseAmount(text, 6).value();
    QCOMPARE(formatFixedPoint(heldSum(micro + micro, 6), 6, 2), doubled);
}

// strToDate reads day.month[.year] with one- or two-digit day and month and an optional time after
// a blank, and uses the passed 2024 when the year is absent. Two-digit years fall in the window
// 1974 to 2073 (73 gives 2073, 74 gives 1974), and a one-digit year 5 gives 2005.
void TestCommon::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("full") << "05.03.2024" << QDate(2024, 3, 5);
    QTest::newRow("short day and month") << "5.3.2024" << QDate(2024, 3, 5);
    QTest::newRow("two-digit year, this century") << "05.03.24" << QDate(2024, 3, 5);
    QTest::newRow("two-digit year, last century") << "05.03.80" << QDate(1980, 3, 5);
    QTest::newRow("two-digit year, last of the window") << "05.03.73" << QDate(2073, 3, 5);
    QTest::newRow("two-digit year, first of the window") << "05.03.74" << QDate(1974, 3, 5);
    QTest::newRow("one-digit year") << "1.2.5" << QDate(2005, 2, 1);
    QTest::newRow("no year: the current one") << "15.12" << QDate(2024, 12, 15);
    QTest::newRow("no year after the point") << "15.12." << QDate(2024, 12, 15);
    // 29.2. is valid only because the supplied year, 2024, is a leap year.
    QTest::newRow("no year, leap day of the current one") << "29.2." << QDate(2024, 2, 29);
    QTest::newRow("no year, with time") << "15.12. 10:30" << QDate(2024, 12, 15);
    // Three-digit years, and stray points before or after the year, are refused.
    QTest::newRow("three-digit year") << "1.2.123" << QDate();
    QTest::newRow("day only") << "15." << QDate();
    QTest::newRow("two points after the month") << "15.12.." << QDate();
    QTest::newRow("point after the year") << "15.12.2024." << QDate();
    QTest::newRow("with time") << "31.12.2023 14:30" << QDate(2023, 12, 31);
    QTest::newRow("leap day") << "29.02.2024" << QDate(2024, 2, 29);
    QTest::newRow("no leap day") << "29.02.2023" << QDate();
    QTest::newRow("month 13") << "01.13.2024" << QDate();
    QTest::newRow("ISO form") << "2024-03-05" << QDate();
    QTest::newRow("empty") << "" << QDate();
    // A time after the date is checked too, so 25:00 makes the whole text invalid.
    QTest::newRow("bad time") << "01.01.2024 25:00" << QDate();
    QTest::newRow("day 0") << "00.03.2024" << QDate();
    QTest::newRow("year 0") << "05.03.0000" << QDate();
    QTest::newRow("letter in the year") << "05.03.20x4" << QDate();
    // A leading blank is accepted even when the text then has the ten characters of a full date.
    QTest::newRow("ten characters with a leading blank") << " 5.03.2024" << QDate(2024, 3, 5);
    // Digits of another script are refused, even though Unicode classes them as digits.
    QTest::newRow("digits of another script") << "\u0660\u0665.03.2024" << QDate();
}

void TestCommon::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    // The reader that gives none instead of throwing reads alike.
    QCOMPARE(tryStrToDate(text, 2024).value_or(QDate()), expected);
    // strToDate must throw ConversionError for each row that tryStrToDate leaves empty, with the
    // date message in doubled quotes.
    try {
        QCOMPARE(strToDate(text, 2024), expected);
        QVERIFY(expected.isValid());
    } catch (const ConversionError& e) {
        QVERIFY(!expected.isValid());
        QCOMPARE(e.message(),
                 QStringLiteral("''%1'' ist keine gültige Datums-/Zeitangabe").arg(text));
    }
}

// kmValue drops thousands points and a trailing unit, and blank text gives 0 without error. The
// error column is the text quoted in the message, which is what remains after the dropped
// characters: nothing for abc, and 12,5 unchanged because its comma stays.
void TestCommon::kmValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("km");
    QTest::addColumn<QString>("error");
    QTest::newRow("blank is 0") << "   " << 0 << "";
    QTest::newRow("thousands point dropped") << "12.345" << 12345 << "";
    QTest::newRow("unit dropped") << "5000 km" << 5000 << "";
    QTest::newRow("comma fails") << "12,5" << 0 << "12,5";
    QTest::newRow("no digit fails") << "abc" << 0 << "";
}

void TestCommon::kmValues()
{
    QFETCH(QString, text);
    QFETCH(int, km);
    QFETCH(QString, error);
    // A row must fail when it expects 0 from non-blank text; in this table, blank text is the only
    // input that yields 0 without an exception.
    const bool shouldFail = km == 0 && !text.trimmed().isEmpty();
    try {
        QCOMPARE(kmValue(text), km);
        QVERIFY(!shouldFail);
    } catch (const ConversionError& e) {
        QVERIFY(shouldFail);
        QCOMPARE(e.message(), QStringLiteral("''%1'' ist kein gültiger Integer-Wert").arg(error));
    }
}

// isSafeFileNamePart refuses parent-folder steps and a backslash but passes other characters,
// including a wildcard. isPlainPositiveInteger wants unsigned digits above zero, and among these
// rows isFourDigitYear accepts only 2024.
void TestCommon::fileNameParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("safe");
    QTest::addColumn<bool>("number");
    QTest::addColumn<bool>("year");
    QTest::newRow("number") << "12" << true << true << false;
    QTest::newRow("year") << "2024" << true << true << true;
    QTest::newRow("parent folder") << "../../x" << false << false << false;
    QTest::newRow("backslash") << "a\\b" << false << false << false;
    QTest::newRow("zero") << "0" << true << false << false;
    QTest::newRow("wildcard") << "*" << true << false << false;
    QTest::newRow("signed") << "+3" << true << false << false;
}

void TestCommon::fileNameParts()
{
    QFETCH(QString, text);
    QFETCH(bool, safe);
    QFETCH(bool, number);
    QFETCH(bool, year);
    QCOMPARE(isSafeFileNamePart(text), safe);
    QCOMPARE(isPlainPositiveInteger(text), number);
    QCOMPARE(isFourDigitYear(text), year);
}

// readTextFile splits on CR LF or a bare LF, and keeps blank lines and a last line without a line
// end. An empty file gives no lines, and bytes without a byte order mark are read as Windows-1252.
void TestCommon::readsLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF alone") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // The expected line shows how two high bytes map to an umlaut and the euro sign under
    // Windows-1252.
    QTest::newRow("umlauts") << QByteArray("M\xFC\x6Cler;\x80\r\n") << QStringList{"Müller;€"};
}

void TestCommon::readsLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TestEnv env;
    env.writeData(QStringLiteral("f.csv"), bytes);
    TextFile file;
    QVERIFY(readTextFile(env.dataFile(QStringLiteral("f.csv")), file));
    QCOMPARE(file.lines, lines);
    QCOMPARE(file.encoding, TextEncoding::Windows1252);
}

// Every byte except CR and LF must survive decodeText followed by encodeText unchanged, including
// the few values Windows-1252 leaves unassigned.
void TestCommon::windows1252RoundTripsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += char(b);
    QCOMPARE(encodeText(decodeText(all)), all);
}

void TestCommon::unencodableCharactersBecomeQuestionMarks()
{
    // Each character without a Windows-1252 byte becomes one question mark, while Ä and € keep
    // their single bytes.
    QCOMPARE(encodeText(QStringLiteral("Ä→€ 漢")), QByteArray("\xC4?\x80 ?"));
}

// A file with a byte order mark records the matching encoding and reads as the single line Ä;1.
// Written back, it must match byte for byte, mark and CR LF included.
void TestCommon::byteOrderMarkIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF\xC3\x84;1\r\n")
                           << int(TextEncoding::Utf8Bom);
    // The length is given because the UTF-16 bytes contain zeros, and the char-pointer constructor
    // alone would stop at the first one.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE\xC4\x00;\x00\x31\x00\r\x00\n\x00", 12)
                               << int(TextEncoding::Utf16LeBom);
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\x00\xC4\x00;\x00\x31\x00\r\x00\n", 12)
                               << int(TextEncoding::Utf16BeBom);
}

void TestCommon::byteOrderMarkIsKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    TestEnv env;
    const QString path = env.dataFile(QStringLiteral("f.csv"));
    writeFileBytes(path, bytes);
    TextFile file;
    QVERIFY(readTextFile(path, file));
    QCOMPARE(file.lines, QStringList{QStringLiteral("Ä;1")});
    QCOMPARE(int(file.encoding), encoding);
    QVERIFY(writeTextFile(path, file));
    // Writing with the remembered encoding must reproduce the original bytes exactly.
    QCOMPARE(readFileBytes(path), bytes);
}

// A write into a folder that does not exist must return false, fill the error with the system's
// message, and leave no folder behind.
void TestCommon::writeFailsCleanly()
{
    TestEnv env;
    QString error;
    QVERIFY(!writeTextLines(env.dataFile(QStringLiteral("missing/f.csv")), {QStringLiteral("x")},
                            TextEncoding::Windows1252, &error));
    QCOMPARE(error, QStringLiteral("No such file or directory"));
    QVERIFY(!QFile::exists(env.dataFile(QStringLiteral("missing"))));
}

// Settings values typed by hand: only a valid one replaces the preset.
void TestCommon::boundedNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // The range is 1 to 240 and the preset 36.
    QTest::newRow("within") << "48" << 48;
    QTest::newRow("lowest") << "1" << 1;
    QTest::newRow("highest") << "240" << 240;
    QTest::newRow("below") << "0" << 36;
    QTest::newRow("above") << "241" << 36;
    QTest::newRow("no number") << "viele" << 36;
    QTest::newRow("empty") << "" << 36;
}

void TestCommon::boundedNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    int value = 36;
    // The bounds are inclusive: 1 and 240 replace the value, while 0 and 241 leave the preset.
    readBoundedNumber(text, 1, 240, value);
    QCOMPARE(value, expected);
}

// readYesNo sets true on ja and false on nein in any letter case, and leaves the value as it was
// for any other word, empty text included.
void TestCommon::yesNoSwitches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("preset");
    QTest::addColumn<bool>("expected");
    QTest::newRow("ja") << "ja" << false << true;
    QTest::newRow("JA") << "JA" << false << true;
    QTest::newRow("nein") << "nein" << true << false;
    QTest::newRow("Nein") << "Nein" << true << false;
    QTest::newRow("other word keeps on") << "vielleicht" << true << true;
    QTest::newRow("empty keeps off") << "" << false << false;
}

void TestCommon::yesNoSwitches()
{
    QFETCH(QString, text);
    QFETCH(bool, preset);
    QFETCH(bool, expected);
    bool value = preset;
    readYesNo(text, value);
    QCOMPARE(value, expected);
    // yesNoText writes the lower-case words, which readYesNo reads back.
    QCOMPARE(yesNoText(true), QStringLiteral("ja"));
    QCOMPARE(yesNoText(false), QStringLiteral("nein"));
}

TARVO_TEST_GUILESS_MAIN(TestCommon)

#include "test_common.moc"

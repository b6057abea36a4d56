/*
 * Tests the booking file functions: splitting and joining a semicolon line of ten fields, file
 * names and cost categories, reading lines with any line end and Windows-1252 text, write-back
 * that keeps a byte order mark, booking-number lookup, the conversion error on a bad number, a
 * large file, and the remembered last amount per category and vehicle. Tests that touch files each
 * make their own TestEnv and write into its data folder. runBookingFileTests hands the suite to
 * QTest::qExec with the caller's arguments.
 */
#include "bookings/booking_file.h"
#include "common/conversions.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

class TestBookingFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void formatTrimsAndKeepsSeparatorsOut();
    void pathAndCategories();
    void storedCategory_data();
    void storedCategory();
    void readLineEnds_data();
    void readLineEnds();
    void byteOrderMarkKeptOnWriteBack();
    void missingFileIsEmptyYear();
    void unwritableFileReportsError();
    void numbering_data();
    void numbering();
    void nonIntegerNumberStops_data();
    void nonIntegerNumberStops();
    void bigFileIsHandled();
    void lastAmount();
};

void TestBookingFile::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    const QString ten = QStringLiteral("3;AB-CD 123;08.12.2023;Kraftstoff;65,50;Kraftstoff;17;45,3;"
                                       "48210;47650");
    // parseBooking gives ten fields, in the order compared in parse(): a shorter line is padded
    // with empty text and a longer one keeps its first ten, so a seven-field line leaves Liter, Km
    // and AltKm empty.
    QTest::newRow("ten fields") << ten
                                << QStringList{"3",     "AB-CD 123",  "08.12.2023", "Kraftstoff",
                                               "65,50", "Kraftstoff", "17",         "45,3",
                                               "48210", "47650"};
    QTest::newRow("no separator") << "garbage"
                                  << QStringList{"garbage", "", "", "", "", "", "", "", "", ""};
    QTest::newRow("seven fields") << "1;K;01.01.2024;Wartung;10,00;x;4"
                                  << QStringList{"1", "K", "01.01.2024", "Wartung", "10,00",
                                                 "x", "4", "",           "",        ""};
    QTest::newRow("twelve fields read their first ten")
        << "1;K;d;c;5,00;k;2;;100;90;extra;more"
        << QStringList{"1", "K", "d", "c", "5,00", "k", "2", "", "100", "90"};
    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QString::number(i);
    QTest::newRow("thirty fields") << thirty.join(u';') << thirty.mid(0, 10);
}

void TestBookingFile::parse()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    const BookingRecord r = parseBooking(line);
    QCOMPARE((QStringList{r.KfzNr, r.Kennzeichen, r.Datum, r.Kostenart, r.Betrag, r.Kommentar,
                          r.BuchNr, r.Liter, r.Km, r.AltKm}),
             fields);
}

void TestBookingFile::formatTrimsAndKeepsSeparatorsOut()
{
    // formatBooking trims each field and turns a semicolon inside a field into a comma, so " 3 "
    // becomes "3" and "Tank; voll\r\n" becomes "Tank, voll".
    const BookingRecord r{" 3 ", "AB;CD 1", "08.12.2023", "Kraftstoff", "65,50", "Tank; voll\r\n",
                          "17",  "45,3",    "48210 ",     "47650"};
    const QString line = formatBooking(r);
    QCOMPARE(line, QStringLiteral("3;AB,CD 1;08.12.2023;Kraftstoff;65,50;Tank, voll;17;45,3;"
                                  "48210;47650"));
    // Reading the line back finds the booking number still in the seventh place, so no separator
    // inside a field shifted it.
    QCOMPARE(parseBooking(line).BuchNr, QStringLiteral("17"));
}

void TestBookingFile::pathAndCategories()
{
    // The folder is passed with its trailing slash and joined to the name as it stands.
    QCOMPARE(bookingFilePath("/data/", "2023", "3"), QStringLiteral("/data/Buch2023Kfz3.csv"));
    QCOMPARE(lastAmountPath("/data/", "Versicherung", "3"),
             QStringLiteral("/data/VersicherungKfz3.dat"));
    QCOMPARE(costCategories(),
             (QStringList{"Kraftstoff", "Betriebsstoffe", "Pflege/Waschen", "Wartung", "Reparatur",
                          "Versicherung", "Steuer", "Leasing", "Finanzierung", "Reifen", "Zubehör",
                          "Sonstiges"}));
    QVERIFY(keepsLitres("Kraftstoff") && keepsLitres("Betriebsstoffe") && !keepsLitres("Wartung"));
    // Only fuel and operating fluids keep litres here; tax and financing remember their last
    // amount, tyres do not.
    QVERIFY(remembersLastAmount("Steuer") && remembersLastAmount("Finanzierung") &&
            !remembersLastAmount("Reifen"));
}

void TestBookingFile::storedCategory_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("known") << "Zubehör"
                           << "Zubehör";
    // The typed text must match a category exactly, case included; anything else, even empty text,
    // is stored as "Sonstiges".
    QTest::newRow("unknown") << "Maut"
                             << "Sonstiges";
    QTest::newRow("other case") << "kraftstoff"
                                << "Sonstiges";
    QTest::newRow("empty") << ""
                           << "Sonstiges";
}

void TestBookingFile::storedCategory()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(::storedCategory(typed), stored);
}

void TestBookingFile::readLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a;1\r\nb;2\r\n") << QStringList{"a;1", "b;2"};
    QTest::newRow("LF alone") << QByteArray("a;1\nb;2\n") << QStringList{"a;1", "b;2"};
    QTest::newRow("last line without end") << QByteArray("a;1\r\nb;2") << QStringList{"a;1", "b;2"};
    // Without a byte order mark the byte 0xF6 reads as "ö", so such a file is decoded as
    // Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("1;K;d;Zubeh\xF6r;5,00\r\n")
                                  << QStringList{"1;K;d;Zubehör;5,00"};
    // Blank lines stay in the list, so each list index matches its line in the file; the numbering
    // skips them.
    QTest::newRow("blank line kept in list")
        << QByteArray("a;1\r\n\r\nb;2\r\n") << QStringList{"a;1", "", "b;2"};
}

void TestBookingFile::readLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TestEnv env;
    env.writeData("Buch2024Kfz1.csv", bytes);
    TextFile file;
    QVERIFY(readBookingLines(env.dataFile("Buch2024Kfz1.csv"), file));
    QCOMPARE(file.lines, lines);
}

void TestBookingFile::byteOrderMarkKeptOnWriteBack()
{
    TestEnv env;
    const QString path = env.dataFile("Buch2024Kfz1.csv");
    // The UTF-8 mark is kept in TextFile and written again, while the old LF ending comes back as
    // CR LF like every other line.
    env.writeData("Buch2024Kfz1.csv", QByteArray("\xEF\xBB\xBF") + "1;K;d;Zubehör;5,00;k;1\n");
    TextFile file;
    QVERIFY(readBookingLines(path, file));
    file.lines << "1;K;d;Zubehör;6,00;k;2";
    QVERIFY(writeBookingLines(path, file));
    QCOMPARE(env.readData("Buch2024Kfz1.csv"),
             QByteArray("\xEF\xBB\xBF") + "1;K;d;Zubehör;5,00;k;1\r\n1;K;d;Zubehör;6,00;k;2\r\n");
}

void TestBookingFile::missingFileIsEmptyYear()
{
    TestEnv env;
    TextFile file;
    // The stale line shows that reading a missing file clears the list and still succeeds: an
    // absent year is an empty year, with highest number 0 and no line found.
    file.lines << "stale";
    QVERIFY(readBookingLines(env.dataFile("Buch2030Kfz1.csv"), file));
    QVERIFY(file.lines.isEmpty());
    QCOMPARE(highestBookingNumber(file.lines), 0);
    QCOMPARE(findBookingLine(file.lines, 1), -1);
}

void TestBookingFile::unwritableFileReportsError()
{
    TestEnv env;
    TextFile file;
    file.lines << "1;K;d;Wartung;5,00;k;1;;0;0";
    QString error;
    // The subfolder does not exist, so the write fails and fills the error text.
    QVERIFY(!writeBookingLines(env.dataFile("missing-folder/Buch2024Kfz1.csv"), file, &error));
    QVERIFY(!error.isEmpty());
}

void TestBookingFile::numbering_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("index");
    // The booking number is the seventh field. The highest is taken over all lines in any order,
    // and the lookup gives a line index or -1: with numbers 1 and 3, number 2 is not found.
    QTest::newRow("gap") << QStringList{"1;K;d;c;1,00;k;1", "1;K;d;c;1,00;k;3"} << 3 << 2 << -1;
    QTest::newRow("unsorted") << QStringList{"1;K;d;c;1,00;k;9", "1;K;d;c;1,00;k;10",
                                             "1;K;d;c;1,00;k;4"}
                              << 10 << 4 << 2;
    // Number 5 is at index 0 and index 2; the lookup returns 2, the later line.
    QTest::newRow("duplicate: later line wins")
        << QStringList{"1;K;d;c;1,00;k;5", "1;K;d;c;2,00;k;6", "1;K;d;c;3,00;k;5"} << 6 << 5 << 2;
    QTest::newRow("blank lines skipped")
        << QStringList{"", "1;K;d;c;1,00;k;2", "   ", "1;K;d;c;1,00;k; 7 "} << 7 << 7 << 3;
}

void TestBookingFile::numbering()
{
    QFETCH(QStringList, lines);
    QFETCH(int, highest);
    QFETCH(int, wanted);
    QFETCH(int, index);
    QCOMPARE(highestBookingNumber(lines), highest);
    QCOMPARE(findBookingLine(lines, wanted), index);
}

void TestBookingFile::nonIntegerNumberStops_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    // A booking number that is no integer throws ConversionError quoting the field in doubled
    // single quotes; a line with too few fields quotes empty text.
    QTest::newRow("text") << "1;K;d;c;1,00;k;zwölf"
                          << "''zwölf'' ist kein gültiger Integer-Wert";
    QTest::newRow("too few fields") << "1;K;d"
                                    << "'''' ist kein gültiger Integer-Wert";
    const QString garbage = decodeText(QByteArray("\x01;\x02;\xFF;\x00;;\x7F;\x80\x9D;\x1A", 15));
    // The seventh field, bytes 0x80 0x9D, read as "€" and the control character U+009D.
    QTest::newRow("binary garbage") << garbage
                                    << QStringLiteral("''€") + QChar(0x9D) +
                                           QStringLiteral("'' ist kein gültiger Integer-Wert");
}

void TestBookingFile::nonIntegerNumberStops()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    // The first line is valid, so the error can only come from the second; both functions must
    // throw with the same message.
    const QStringList lines{"1;K;d;c;1,00;k;1", line};
    for (const auto& operation : {std::function<void()>([&] { highestBookingNumber(lines); }),
                                  std::function<void()>([&] { findBookingLine(lines, 1); })}) {
        try {
            operation();
            QFAIL("no conversion error");
        } catch (const ConversionError& e) {
            QCOMPARE(e.message(), message);
        }
    }
}

void TestBookingFile::bigFileIsHandled()
{
    TestEnv env;
    QByteArray bytes;
    int count = 0;
    // Lines are added until the text reaches 5 MiB, each with its own running number, so the line
    // count, the highest number and count all agree.
    while (bytes.size() < 5 * 1024 * 1024) {
        ++count;
        bytes += "1;AB-CD 123;08.12.2023;Kraftstoff;65,50;Kraftstoff;" + QByteArray::number(count) +
                 ";45,3;48210;47650\r\n";
    }
    env.writeData("Buch2024Kfz1.csv", bytes);
    TextFile file;
    QVERIFY(readBookingLines(env.dataFile("Buch2024Kfz1.csv"), file));
    QCOMPARE(file.lines.size(), count);
    QCOMPARE(highestBookingNumber(file.lines), count);
    QCOMPARE(findBookingLine(file.lines, 1), 0);
}

void TestBookingFile::lastAmount()
{
    TestEnv env;
    const QString dir = env.context.paths.dataDir;
    // Before any save there is no file and loadLastAmount gives an empty optional; each save
    // replaces the whole file with the amount and CR LF instead of appending.
    QVERIFY(!loadLastAmount(dir, "Versicherung", "3"));
    QVERIFY(saveLastAmount(dir, "Versicherung", "3", "480,00"));
    QCOMPARE(env.readData("VersicherungKfz3.dat"), QByteArray("480,00\r\n"));
    QVERIFY(saveLastAmount(dir, "Versicherung", "3", "495,00"));
    QCOMPARE(env.readData("VersicherungKfz3.dat"), QByteArray("495,00\r\n"));
    QCOMPARE(loadLastAmount(dir, "Versicherung", "3"), std::optional<QString>("495,00"));
    // The amount belongs to vehicle 3 only; vehicle 4 still has none.
    QVERIFY(!loadLastAmount(dir, "Versicherung", "4"));
}

// The suite has no main of its own; the caller passes its command-line arguments through to
// QTest::qExec and gets its result back.
int runBookingFileTests(int argc, char** argv)
{
    TestBookingFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_booking_file.moc"

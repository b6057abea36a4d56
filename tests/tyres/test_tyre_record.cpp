// The tyre file's lines and the tyre mileage.

#include "common/conversions.h"
#include "test_env.h"
#include "tyres/tyre_record.h"

#include <QtTest>

class TestTyreRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty record must still produce all eight lines, and each line has seven semicolons,
    // which means eight empty fields.
    void emptyRecordIsEightLinesOfSevenSemicolons();
    void fieldsAreTrimmedOnFormatting();
    void parsing_data();
    void parsing();
    void fileNameKeepsToTheDataFolder();
    void mileage_data();
    void mileage();
};

void TestTyreRecord::emptyRecordIsEightLinesOfSevenSemicolons()
{
    QCOMPARE(formatTyreLines(TyreRecord{}), QStringList(8, ";;;;;;;"));
}

void TestTyreRecord::fieldsAreTrimmedOnFormatting()
{
    TyreRecord record;
    // sets[1][2] is the third tyre of the second set, so it lands on line index 6 (4 + 2). Blanks
    // around every field are dropped on writing.
    record.sets[1][2] = {" Conti ", "Winter", "205", "55", "16", " Alu", "1.10.2023 ", " 40000"};
    const QStringList lines = formatTyreLines(record);
    QCOMPARE(lines.at(6), QString("Conti;Winter;205;55;16;Alu;1.10.2023;40000"));
    QCOMPARE(lines.at(5), QString(";;;;;;;"));
}

void TestTyreRecord::parsing_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected"); // the tyre's fields joined by "|"
    QTest::newRow("nine fields: the first eight")
        << QStringList{"a;b;c;d;e;f;g;h;i"} << 0 << 0 << "a|b|c|d|e|f|g|h";
    QTest::newRow("short line: the rest empty") << QStringList{"a;b"} << 0 << 0 << "a|b||||||";
    // Reading keeps blanks; only formatting trims them.
    QTest::newRow("blanks are kept on reading") << QStringList{" a ;b"} << 0 << 0 << " a |b||||||";
    const QStringList five{"1", "2", "3", "4", "w1;x", "", "", ""};
    QTest::newRow("five lines: winter tyre 1") << five.mid(0, 5) << 1 << 0 << "w1|x||||||";
    QTest::newRow("five lines: winter tyre 2 empty") << five.mid(0, 5) << 1 << 1 << "|||||||";
    QTest::newRow("three lines: summer tyre 4 empty")
        << QStringList{"1", "2", "3"} << 0 << 3 << "|||||||";
    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QString("m%1;t").arg(i);
    // Set 1, position 3 is the eighth line, index 7, which holds "m8;t". The lines after the
    // eighth are not read into any tyre.
    QTest::newRow("thirty lines: line 8 is winter tyre 4") << thirty << 1 << 3 << "m8|t||||||";
    // Control characters and bytes above 127 pass through as text and do not split or end a field.
    QTest::newRow("control characters stay text")
        << QStringList{QString::fromLatin1("\x01\x02;\xff")} << 0 << 0
        << QString::fromLatin1("\x01\x02|\xff||||||");
}

void TestTyreRecord::parsing()
{
    QFETCH(QStringList, lines);
    QFETCH(int, set);
    QFETCH(int, position);
    QFETCH(QString, expected);
    // The lines are parsed and the tyre at set and position is picked. Its fields are joined with
    // "|" so they can be compared with the expected column.
    const Tyre tyre = parseTyreLines(lines).sets[size_t(set)][size_t(position)];
    QCOMPARE(QStringList(tyre.begin(), tyre.end()).join(u'|'), expected);
}

void TestTyreRecord::fileNameKeepsToTheDataFolder()
{
    // The name is "Reifen" plus the vehicle number plus ".csv". A number holding a path separator
    // gives an empty name, so no file outside the data folder can be named.
    QCOMPARE(tyreFileName("1"), QString("Reifen1.csv"));
    QCOMPARE(tyreFileName("../1"), QString());
    QCOMPARE(tyreFileName("a/b"), QString());
}

void TestTyreRecord::mileage_data()
{
    QTest::addColumn<QString>("purchase");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("expected"); // "none", the mileage, or the error message
    QTest::newRow("bought at 10000, now 25000") << "10000"
                                                << "25000"
                                                << "15000";
    QTest::newRow("blanks around numbers") << " 10000 "
                                           << "25000 "
                                           << "15000";
    QTest::newRow("negative shown as is") << "30000"
                                          << "25000"
                                          << "-5000";
    QTest::newRow("no current km") << "10000"
                                   << "  "
                                   << "none";
    QTest::newRow("no purchase km") << ""
                                    << "25000"
                                    << "none";
    // 2147483647 − (−2147483648) = 4294967295, which is beyond the 32-bit range. It comes out
    // exact because the result is a qint64.
    QTest::newRow("extreme readings do not overflow") << "-2147483648"
                                                      << "2147483647"
                                                      << "4294967295";
    // A space or a dot used for grouping makes the reading invalid. The error message quotes the
    // text as it was given.
    QTest::newRow("letters") << "10 000"
                             << "25000"
                             << "''10 000'' ist kein gültiger Integer-Wert";
    QTest::newRow("grouped current km") << "10000"
                                        << "25.000"
                                        << "''25.000'' ist kein gültiger Integer-Wert";
}

void TestTyreRecord::mileage()
{
    QFETCH(QString, purchase);
    QFETCH(QString, current);
    QFETCH(QString, expected);
    QString shown;
    // tyreMileage gives no value when either reading is blank and throws ConversionError when one
    // is not an integer. All three outcomes are folded into one string to compare.
    try {
        const std::optional<qint64> km = tyreMileage(purchase, current);
        shown = km ? QString::number(*km) : QString("none");
    } catch (const ConversionError& e) {
        shown = e.message();
    }
    QCOMPARE(shown, expected);
}

TARVO_TEST_GUILESS_MAIN(TestTyreRecord)
#include "test_tyre_record.moc"

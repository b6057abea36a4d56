#include "imports/csv_tokenizer.h"
#include "test_suites.h"

#include <QtTest>

// The one tokenizer all import readers share.
class TestCsvTokenizer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tokenize_data();
    void tokenize();
    void unclosedQuoteRunsToTheEnd();
    void guessSeparator_data();
    void guessSeparator();
};

using Rows = QList<QStringList>;
using Lines = QList<int>;

void TestCsvTokenizer::tokenize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("backslash");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Lines>("lines");
    const QChar comma = u',';
    const QChar semicolon = u';';
    QTest::newRow("CR LF, last line ended")
        << "a,b,c\r\n1,2,3\r\n"
        << comma << false << Rows{{"a", "b", "c"}, {"1", "2", "3"}} << Lines{1, 2};
    QTest::newRow("LF, last line without end")
        << "a;b\nc;d" << semicolon << false << Rows{{"a", "b"}, {"c", "d"}} << Lines{1, 2};
    QTest::newRow("CR alone") << "a;b\rc;d\r" << semicolon << false << Rows{{"a", "b"}, {"c", "d"}}
                              << Lines{1, 2};
    QTest::newRow("separator and doubled quote inside quotes")
        << "\"a,b\",\"say \"\"hi\"\"\",c\n"
        << comma << false << Rows{{"a,b", "say \"hi\"", "c"}} << Lines{1};
    QTest::newRow("line breaks and a blank line inside quotes")
        << "\"x\r\n\r\ny\",z\r\nnext,row\r\n"
        << comma << false << Rows{{"x\r\n\r\ny", "z"}, {"next", "row"}} << Lines{1, 4};
    QTest::newRow("empty cells quoted and bare, bare last cell")
        << "\"\",,\"x\",\n"
        << comma << false << Rows{{"", "", "x", ""}} << Lines{1};
    QTest::newRow("quote inside a bare cell is a character")
        << "ab\"c,d\n"
        << comma << false << Rows{{"ab\"c", "d"}} << Lines{1};
    QTest::newRow("escaped separator, bare and quoted")
        << "Urlaub\\; Rückfahrt;\"A\\;B\";c\\d" << semicolon << true
        << Rows{{"Urlaub; Rückfahrt", "A;B", "c\\d"}} << Lines{1};
    QTest::newRow("backslash kept where it escapes nothing")
        << "a\\;b" << semicolon << false << Rows{{"a\\", "b"}} << Lines{1};
    QTest::newRow("blank line is a row of one empty cell")
        << "a\r\n\r\nb\r\n"
        << comma << false << Rows{{"a"}, {""}, {"b"}} << Lines{1, 2, 3};
    QTest::newRow("text after a closing quote joins the cell")
        << "\"ab\"cd,e" << comma << false << Rows{{"abcd", "e"}} << Lines{1};
    QTest::newRow("nothing") << "" << comma << false << Rows{} << Lines{};
}

void TestCsvTokenizer::tokenize()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, backslash);
    QFETCH(Rows, rows);
    QFETCH(Lines, lines);
    const QList<CsvRow> result = tokenizeCsv(text, CsvDialect{separator, backslash});
    Rows cells;
    Lines starts;
    for (const CsvRow& row : result) {
        cells << row.cells;
        starts << row.line;
        QVERIFY(!row.unclosedQuote);
    }
    QCOMPARE(cells, rows);
    QCOMPARE(starts, lines);
}

void TestCsvTokenizer::unclosedQuoteRunsToTheEnd()
{
    const QList<CsvRow> rows = tokenizeCsv(u"a,b\nc,\"d\ne,f", CsvDialect{});
    QCOMPARE(rows.size(), 2);
    QVERIFY(!rows[0].unclosedQuote);
    QVERIFY(rows[1].unclosedQuote);
    QCOMPARE(rows[1].cells, (QStringList{"c", "d\ne,f"}));
    const CsvRow blank{1, {" ", ""}, false};
    QVERIFY(blank.isBlank());
    QVERIFY(!rows[1].isBlank());
}

void TestCsvTokenizer::guessSeparator_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("semicolons") << "Datum;Km-Stand;Kosten" << QChar(u';');
    QTest::newRow("commas") << "Date,Odometer,Cost" << QChar(u',');
    QTest::newRow("tabs") << "Datum\tBetrag\tKm" << QChar(u'\t');
    QTest::newRow("separators inside quotes do not count") << "\"a;b;c\",x,y" << QChar(u',');
    QTest::newRow("none") << "Datum" << QChar(u';');
}

void TestCsvTokenizer::guessSeparator()
{
    QFETCH(QString, header);
    QFETCH(QChar, separator);
    QCOMPARE(::guessSeparator(header), separator);
}

int runCsvTokenizerTests(int argc, char** argv)
{
    TestCsvTokenizer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_csv_tokenizer.moc"

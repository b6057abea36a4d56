/*
 * Checks the German number and tip formatting of the chart texts with table-driven cases: each
 * _data function fills rows, and the matching slot fetches one row and compares one result.
 * Numbers use dots between thousands and a comma before decimals. The tip rows are built by
 * calling the formatters inside tips_data itself, so tips only compares two finished strings.
 * runChartTextsTests runs the suite under QTest::qExec and passes on its result.
 */
#include "charts/chart_texts.h"
#include "test_suites.h"

#include <QtTest>

class TestChartTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valuesWithUnit_data();
    void valuesWithUnit();
    void thousandsSeparators_data();
    void thousandsSeparators();
    void tips_data();
    void tips();
};

void TestChartTexts::valuesWithUnit_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("cents") << 412.3 << 2 << "€"
                           << "412,30 €";
    QTest::newRow("thousands") << 8710.894 << 2 << "€"
                               << "8.710,89 €";
    QTest::newRow("millions") << 1234567.0 << 0 << "km"
                              << "1.234.567 km";
    QTest::newRow("consumption") << 6.75 << 1 << "l/100 km"
                                 << "6,8 l/100 km";
    QTest::newRow("a litre's price") << 1.789 << 3 << "€/l"
                                     << "1,789 €/l";
    // A negative amount keeps its minus sign ahead of the grouped digits.
    QTest::newRow("refund") << -1250.5 << 2 << "€"
                            << "-1.250,50 €";
    // -0.004 rounds to zero at two decimals and is shown without a minus sign.
    QTest::newRow("no -0,00") << -0.004 << 2 << "€"
                              << "0,00 €";
}

void TestChartTexts::valuesWithUnit()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(valueWithUnit(value, decimals, unit), text);
}

void TestChartTexts::thousandsSeparators_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shown");
    QTest::newRow("cents") << "8710,89"
                           << "8.710,89";
    QTest::newRow("below a thousand") << "516,01"
                                      << "516,01";
    QTest::newRow("km") << "1234567"
                        << "1.234.567";
    QTest::newRow("exactly a thousand") << "1000"
                                        << "1.000";
    // Only digits before the comma are grouped, and a leading minus is not counted as a digit, so
    // "-123,45" stays unchanged.
    QTest::newRow("negative") << "-12345,6"
                              << "-12.345,6";
    QTest::newRow("negative below a thousand") << "-123,45"
                                               << "-123,45";
    // Text that is empty or holds no number comes back unchanged.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no number") << "Gesamt"
                               << "Gesamt";
}

void TestChartTexts::thousandsSeparators()
{
    QFETCH(QString, number);
    QFETCH(QString, shown);
    QCOMPARE(withThousandsSeparators(number), shown);
}

void TestChartTexts::tips_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("expected");
    // chartTip puts the name on the first line and "label: value" on the second.
    QTest::newRow("a month's column")
        << chartTip(categoryName(1), monthName(3), euroText(412.3)) << "Kraftstoff\nMärz: 412,30 €";
    QTest::newRow("a fill-up") << chartTip("AB-C 123", tipDate(QDate(2026, 3, 15)),
                                           valueWithUnit(6.8, 1, QStringLiteral("l/100 km")))
                               << "AB-C 123\n15.03.2026: 6,8 l/100 km";
    // shareValue writes the full euro amount, then the share rounded to one decimal, 51.41 to 51,4
    // %, in parentheses.
    QTest::newRow("a slice") << chartTip(categoryName(6), "2024", shareValue(1300, 51.41))
                             << "Versicherung\n2024: 1.300,00 € (51,4 %)";
    QTest::newRow("the ring's legend")
        << shareText(1, 163, 27.93) << "Kraftstoff: 163,00 € (27,9 %)";
    // sliceLabel shows only the category and its share, without the amount that shareText adds for
    // the legend.
    QTest::newRow("beside a slice") << sliceLabel(1, 27.93) << "Kraftstoff: 27,9 %";
    QStringList months;
    // All twelve names are joined, so one row checks every month, the umlaut in März included.
    for (int month = 1; month <= 12; ++month)
        months << monthName(month);
    QTest::newRow("the months")
        << months.join(u',')
        << "Januar,Februar,März,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember";
}

void TestChartTexts::tips()
{
    QFETCH(QString, tip);
    QFETCH(QString, expected);
    QCOMPARE(tip, expected);
}

int runChartTextsTests(int argc, char** argv)
{
    // qExec returns zero only when every case passes.
    TestChartTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_chart_texts.moc"

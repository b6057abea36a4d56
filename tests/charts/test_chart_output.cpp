#include "charts/chart_image.h"
#include "charts/chart_print.h"
#include "charts/chart_texts.h"
#include "test_suites.h"

#include <QtTest>

namespace {

// A landscape page of 3300 × 2300 pixels with offsets of 100 and 90: an x-unit
// of 3500 / 21 = 166,67 pixels, a y-unit of 2480 / 28,215 = 87,90 pixels.
PageMetrics landscapePage()
{
    return {3300, 2300, 100, 90, 300};
}

QList<PrintOp> textOps(const PrintDocument& doc)
{
    QList<PrintOp> texts;
    for (const PrintOp& op : doc.ops())
        if (op.kind == PrintOp::Kind::Text)
            texts << op;
    return texts;
}

std::optional<PrintOp> textOp(const PrintDocument& doc, const QString& text)
{
    for (const PrintOp& op : doc.ops())
        if (op.kind == PrintOp::Kind::Text && op.text == text)
            return op;
    return std::nullopt;
}

} // namespace

class TestChartOutput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void imageNames_data();
    void imageNames();
    void imageTargets_data();
    void imageTargets();
    void titles();
    void chartPageHasHeadAndFillsTheRest();
    void totalCostPageTableAboveChart();
    void chartGetsAPageOfItsOwnWhenTheTableLeavesTooLittle();
    void manyColumnsCloseUpToFitThePaper();
    void totalCostRowsContinueOnAnotherPage();
};

void TestChartOutput::imageNames_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("name");
    QTest::newRow("vehicle") << "Kosten je Monat"
                             << "M-AB 1234"
                             << "Kosten je Monat_M-AB 1234_2024.png";
    QTest::newRow("fleet") << "Verbrauch"
                           << "Fuhrpark"
                           << "Verbrauch_Fuhrpark_2024.png";
    QTest::newRow("separators and wildcards") << "Literpreis"
                                              << "A/B\\C:D*?\"<>|"
                                              << "Literpreis_A_B_C_D_______2024.png";
}

void TestChartOutput::imageNames()
{
    QFETCH(QString, chart);
    QFETCH(QString, plate);
    QFETCH(QString, name);
    QCOMPARE(chartImageName(chart, plate, QStringLiteral("2024")), name);
}

void TestChartOutput::imageTargets_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("svg");
    QTest::newRow("png") << "/b/k.png"
                         << "/b/k.png" << false;
    QTest::newRow("PNG") << "/b/k.PNG"
                         << "/b/k.PNG" << false;
    QTest::newRow("svg") << "/b/k.svg"
                         << "/b/k.svg" << true;
    QTest::newRow("Svg") << "/b/k.Svg"
                         << "/b/k.Svg" << true;
    QTest::newRow("no ending") << "/b/k"
                               << "/b/k.png" << false;
    QTest::newRow("other ending") << "/b/k.jpg"
                                  << "/b/k.jpg.png" << false;
}

void TestChartOutput::imageTargets()
{
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QFETCH(bool, svg);
    QCOMPARE(imageTarget(chosen), (ImageTarget{path, svg ? ImageFormat::Svg : ImageFormat::Png}));
}

void TestChartOutput::titles()
{
    QCOMPARE(chartPrintTitle(ChartKind::MonthlyCosts, false, "AB-C 123", "2023"),
             QStringLiteral("Kosten je Monat für Fahrzeug: AB-C 123   Jahr: 2023"));
    QCOMPARE(chartPrintTitle(ChartKind::Consumption, true, "Fuhrpark", "2023"),
             QStringLiteral("Verbrauch für Fuhrpark   Jahr: 2023"));
    QCOMPARE(chartTitle(ChartKind::UnitPrice, "AB-C 123", "2023"),
             QStringLiteral("Literpreis – AB-C 123 – 2023"));
    QCOMPARE(chartTitle(ChartKind::Fleet, "Fuhrpark", "2023"), QStringLiteral("Fuhrpark – 2023"));
    QCOMPARE(totalCostPrintTitle("AB-C 123"),
             QStringLiteral("Gesamtkosten für Fahrzeug: AB-C 123"));
    QCOMPARE(wholeEuros(1234.5), QStringLiteral("1.235 €"));
    QCOMPARE(wholeEuros(-0.4), QStringLiteral("0 €"));
}

void TestChartOutput::chartPageHasHeadAndFillsTheRest()
{
    const FixedFontMetrics metrics;
    const ChartPrintPage page =
        layoutChartPrint(QStringLiteral("Verbrauch für Fuhrpark   Jahr: 2023"), landscapePage(),
                         metrics, QDate(2024, 3, 15));
    // The page line ends 1,5 x-units (250 pixels) before the right edge; the
    // title, 35 characters of 90 pixels, is too wide to start at the left and is centred.
    const std::optional<PrintOp> pageLine =
        textOp(page.document, QStringLiteral("Date: 15.03.2024 Page: 1 / 1"));
    QVERIFY(pageLine);
    QCOMPARE(pageLine->at, QPoint(3300 - 250 - 28 * 40, 44));
    const std::optional<PrintOp> title =
        textOp(page.document, QStringLiteral("Verbrauch für Fuhrpark   Jahr: 2023"));
    QVERIFY(title);
    QCOMPARE(title->at, QPoint((3300 - 35 * 90) / 2, 88));
    QCOMPARE(textOps(page.document).size(), 2);
    // From 2,5 y-units (220) to one y-unit (88) above the bottom, 250 pixels from either side.
    QCOMPARE(page.chartArea, QRect(QPoint(250, 220), QPoint(3049, 2211)));
}

void TestChartOutput::totalCostPageTableAboveChart()
{
    const FixedFontMetrics metrics; // 50 pixels a character, 55 in bold, lines of 100
    const TotalCostPrintout printout{QStringLiteral("Gesamtkosten für Fahrzeug: AB-C 123"),
                                     {"Jahr", "Km"},
                                     {{"2023", "500"}, {"Gesamt", "1300"}},
                                     {QStringLiteral("Wertverlust: 11176,47 €")}};
    const ChartPrintPage page =
        layoutTotalCostPrint(printout, landscapePage(), metrics, QDate(2024, 3, 15));
    const PrintDocument& doc = page.document;
    // Columns as wide as their widest text plus a gap of 83: "Gesamt" 300 + 83,
    // "1300" 200 but the bold "Km" 110, so 200 + 83. Numbers end half a gap
    // before their column's right edge: 250 + 383 + 283 - 41 = 875.
    QCOMPARE(textOp(doc, "Jahr")->at, QPoint(250, 220));
    QCOMPARE(textOp(doc, "Km")->at, QPoint(875 - 110, 220));
    QCOMPARE(textOp(doc, "2023")->at, QPoint(250, 353));
    QCOMPARE(textOp(doc, "500")->at, QPoint(875 - 150, 353));
    QCOMPARE(textOp(doc, "Gesamt")->at, QPoint(250, 453));
    QCOMPARE(textOp(doc, "1300")->at, QPoint(875 - 200, 453));
    // After an empty line the true cost; after another one the chart across the page.
    QCOMPARE(textOp(doc, QStringLiteral("Wertverlust: 11176,47 €"))->at, QPoint(250, 653));
    QCOMPARE(page.chartArea, QRect(QPoint(250, 853), QPoint(3049, 2211)));
    QCOMPARE(page.chartPage, 1);
    QVERIFY(textOp(doc, "Date: 15.03.2024 Page: 1 / 1"));
}

// Ten columns of four bold characters (220 pixels) with gaps of 83 would end
// at 250 + 10 × 303 = 3280, beyond the 3050 left of the right margin; with
// gaps of (2800 − 2200) / 10 = 60 they end there. The last header ends half a
// gap before: 250 + 10 × 280 − 30 − 220 = 2800.
void TestChartOutput::manyColumnsCloseUpToFitThePaper()
{
    const FixedFontMetrics metrics;
    TotalCostPrintout printout{QStringLiteral("Gesamtkosten für Fahrzeug: X"), {}, {}, {}};
    QStringList cells;
    for (int column = 0; column < 10; ++column) {
        printout.headers << QStringLiteral("Abc%1").arg(column);
        cells << QString::number(column);
    }
    printout.rows << cells;
    const PrintDocument doc =
        layoutTotalCostPrint(printout, landscapePage(), metrics, QDate(2024, 3, 15)).document;
    QCOMPARE(textOp(doc, "Abc0")->at.x(), 250);
    QCOMPARE(textOp(doc, "Abc9")->at.x(), 2800);
    QCOMPARE(textOp(doc, "9")->at.x(), 250 + 10 * 280 - 30 - 50);
    // A table that fits keeps its gaps of 83.
    printout.headers = printout.headers.mid(0, 2);
    const PrintDocument narrow =
        layoutTotalCostPrint(printout, landscapePage(), metrics, QDate(2024, 3, 15)).document;
    QCOMPARE(textOp(narrow, "Abc1")->at.x(), 250 + 2 * 303 - 41 - 220);
}

void TestChartOutput::totalCostRowsContinueOnAnotherPage()
{
    const FixedFontMetrics metrics;
    TotalCostPrintout printout{QStringLiteral("Gesamtkosten für Fahrzeug: X"), {"Jahr"}, {}, {"-"}};
    // (2212 - 353 - 200) / 100 = 16 rows fit a page.
    for (int year = 2000; year < 2020; ++year)
        printout.rows << QStringList{QString::number(year)};
    const PrintDocument doc =
        layoutTotalCostPrint(printout, landscapePage(), metrics, QDate(2024, 3, 15)).document;
    const auto newPages = std::count_if(doc.ops().begin(), doc.ops().end(), [](const PrintOp& op) {
        return op.kind == PrintOp::Kind::NewPage;
    });
    QCOMPARE(newPages, 1);
    QCOMPARE(textOp(doc, "2015")->at.y(), 353 + 15 * 100);
    QCOMPARE(textOp(doc, "2016")->at.y(), 353);
    QVERIFY(textOp(doc, "Date: 15.03.2024 Page: 1 / 2"));
    QVERIFY(textOp(doc, "Date: 15.03.2024 Page: 2 / 2"));
    QCOMPARE(textOp(doc, "-")->at.y(), 353 + 5 * 100);
    // Below the four rows of the second page, the note and two empty lines the chart.
    const ChartPrintPage page =
        layoutTotalCostPrint(printout, landscapePage(), metrics, QDate(2024, 3, 15));
    QCOMPARE(page.chartPage, 2);
    QCOMPARE(page.chartArea.top(), 353 + 7 * 100);
}

void TestChartOutput::chartGetsAPageOfItsOwnWhenTheTableLeavesTooLittle()
{
    const FixedFontMetrics metrics;
    TotalCostPrintout printout{QStringLiteral("Gesamtkosten für Fahrzeug: X"), {"Jahr"}, {}, {"-"}};
    // 16 rows fill the first page; below the note 2212 − 2253 pixels are left.
    for (int year = 2000; year < 2016; ++year)
        printout.rows << QStringList{QString::number(year)};
    const ChartPrintPage page =
        layoutTotalCostPrint(printout, landscapePage(), metrics, QDate(2024, 3, 15));
    QCOMPARE(page.chartPage, 2);
    QCOMPARE(page.chartArea, QRect(QPoint(250, 220), QPoint(3049, 2211)));
    QVERIFY(textOp(page.document, "Date: 15.03.2024 Page: 1 / 2"));
    QVERIFY(textOp(page.document, "Date: 15.03.2024 Page: 2 / 2"));
    QCOMPARE(page.document.ops().last().kind, PrintOp::Kind::Text);
    QCOMPARE(textOps(page.document).last().text, QStringLiteral("Gesamtkosten für Fahrzeug: X"));
}

int runChartOutputTests(int argc, char** argv)
{
    TestChartOutput test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_chart_output.moc"

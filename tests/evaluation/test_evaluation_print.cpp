/*
 * Checks the annual evaluation printout: the text it prepares (title, summary, unit-dependent
 * wording, extra energy lines, grid rows) and the drawing operations `layoutEvaluationPrint`
 * produces for a page. `printout` builds one fixed printout from a FixedClock evaluation. `opsOf`
 * and `placesOf` filter the resulting PrintDocument by operation kind and drawn text, so positions
 * can be compared as points. Most expected coordinates are in tenths of a millimetre on A4
 * landscape; one test shows how a 600 dpi printer scales them.
 */
#include "evaluation/evaluation_print.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

namespace {

// A4 landscape at 254 dots per inch: one pixel is a tenth of a millimetre, so
// the layout's own numbers appear unchanged in the operations.
PageMetrics a4Landscape(int height = 2100)
{
    // The offsets keep their default; only the 600 dpi test sets them.
    PageMetrics page;
    page.width = 2970;
    page.height = height;
    page.resolution = 254;
    return page;
}

EvaluationPrintout printout()
{
    const FixedClock clock;
    const AnnualEvaluation evaluation(clock);
    const EvaluationBoxes boxes{
        "AB-C 123", "2023", {"1000", "0,23", "7,5", "1,47", "75,0", "150,0"}};
    // The first grid column is 90 wide and the rest 50, one width per column up to kGridSize. The
    // layout draws them three times wider, so February's column spans 150.
    QList<int> widths{90};
    for (int column = 1; column < kGridSize; ++column)
        widths << 50;
    return evaluationPrintout(evaluation, boxes, "kg", widths);
}

QList<PrintOp> opsOf(const PrintDocument& doc, PrintOp::Kind kind)
{
    // The operations keep the order of `doc.ops()`, so `first()` and index picks further down mean
    // drawing order.
    QList<PrintOp> found;
    for (const PrintOp& op : doc.ops())
        if (op.kind == kind)
            found << op;
    return found;
}

// Where each drawing of a text starts.
QList<QPoint> placesOf(const PrintDocument& doc, const QString& text)
{
    QList<QPoint> places;
    for (const PrintOp& op : opsOf(doc, PrintOp::Kind::Text))
        if (op.text == text)
            places << op.at;
    return places;
}

} // namespace

class TestEvaluationPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleAndSummary();
    void summaryNamesTheEnergyUnit_data();
    void summaryNamesTheEnergyUnit();
    void furtherEnergiesAndPlacesBelowTheSummary();
    void rowsPerPage_data();
    void rowsPerPage();
    void a4LandscapeFitsOnePage();
    void gridRowsAndRules();
    void shortPaperContinuesOnSecondPage();
    void printerResolutionScalesPositions();
};

void TestEvaluationPrint::titleAndSummary()
{
    const EvaluationPrintout p = printout();
    // The title carries a trailing CR LF, while the layout tests search for the text without it.
    QCOMPARE(p.title, QStringLiteral("Auswertung für Fahrzeug: AB-C 123   Jahr: 2023\r\n"));
    // The fuel wording comes from the default unit; "kg" for CO2 is the argument passed in.
    QCOMPARE(p.summary, QStringLiteral("Laufleistung: 1000   Kosten/Km: 0,23€   Verbrauch: "
                                       "7,5l/100Km   Literpreis: 1,47€   Verbrauch gesamt: "
                                       "75,0l   CO2 gesamt: 150,0kg"));
    QCOMPARE(p.rows.size(), 14);
    // Column 0 holds the row labels and column 1 January, so column 3 is March. Row 13 is the last
    // of the 14.
    QCOMPARE(p.rows[0][3], QStringLiteral("  März"));
    QCOMPARE(p.rows[13][13], QStringLiteral("0,00"));
}

// A plug-in hybrid's electricity and its prices per place each get a line
// below the summary, one row apart; a car with one liquid fuel gets none.
void TestEvaluationPrint::furtherEnergiesAndPlacesBelowTheSummary()
{
    // The default printout of a single liquid fuel has no further lines.
    QCOMPARE(printout().moreLines, QStringList());
    const FixedClock clock;
    const AnnualEvaluation evaluation(clock);
    EnergyFigureRow electricity = unitCaptions(EnergyUnit::KilowattHour);
    electricity.consumption = QStringLiteral("4,5");
    electricity.price = QStringLiteral("0,36");
    electricity.quantity = QStringLiteral("28,0");
    electricity.energy = QStringLiteral("Strom");
    electricity.unit = EnergyUnit::KilowattHour;
    const EvaluationBoxes boxes{
        "AB-C 123",        "2024",        {"550", "0,16", "3,0", "1,80", "42,0", ""},
        EnergyUnit::Litre, {electricity}, "Zuhause 0,30 €/kWh · öffentlich AC 0,50 €/kWh"};
    QList<int> widths{90};
    for (int column = 1; column < kGridSize; ++column)
        widths << 50;
    const EvaluationPrintout p = evaluationPrintout(evaluation, boxes, "kg", widths);
    const QStringList expected{
        "Strom: Verbrauch: 4,5kWh/100Km   Preis/kWh: 0,36€   Verbrauch gesamt: 28,0kWh",
        "Strompreis je Ladeort: Zuhause 0,30 €/kWh · öffentlich AC 0,50 €/kWh"};
    QCOMPARE(p.moreLines, expected);

    const FixedFontMetrics metrics;
    const PrintDocument doc = layoutEvaluationPrint(p, a4Landscape(), metrics);
    const QList<QPoint> summary = placesOf(doc, p.summary);
    QCOMPARE(summary.size(), 1);
    // The grid's 14 rows of 3,6 mm from 11 mm down, then a line each.
    QCOMPARE(summary[0].y(), 110 + 14 * 36);
    // Each further line sits one 36-pixel row below the one before it.
    QCOMPARE(placesOf(doc, expected[0]).value(0).y(), 110 + 15 * 36);
    QCOMPARE(placesOf(doc, expected[1]).value(0).y(), 110 + 16 * 36);
}

void TestEvaluationPrint::summaryNamesTheEnergyUnit_data()
{
    QTest::addColumn<EnergyUnit>("unit");
    QTest::addColumn<QString>("summary");
    // The unit replaces "l" in the consumption and totals, and "Literpreis" becomes
    // "Preis/<unit>". The CO2 unit stays the "kg" passed separately.
    QTest::newRow("kWh") << EnergyUnit::KilowattHour
                         << "Laufleistung: 1000   Kosten/Km: 0,23€   Verbrauch: 17,5kWh/100Km   "
                            "Preis/kWh: 0,35€   Verbrauch gesamt: 175,0kWh   CO2 gesamt: 150,0kg";
    QTest::newRow("kg") << EnergyUnit::Kilogram
                        << "Laufleistung: 1000   Kosten/Km: 0,23€   Verbrauch: 17,5kg/100Km   "
                           "Preis/kg: 0,35€   Verbrauch gesamt: 175,0kg   CO2 gesamt: 150,0kg";
}

void TestEvaluationPrint::summaryNamesTheEnergyUnit()
{
    QFETCH(EnergyUnit, unit);
    QFETCH(QString, summary);
    const EvaluationBoxes boxes{
        "AB-C 123", "2023", {"1000", "0,23", "17,5", "0,35", "175,0", "150,0"}, unit};
    QCOMPARE(evaluationSummaryLine(boxes, "kg"), summary);
}

void TestEvaluationPrint::rowsPerPage_data()
{
    QTest::addColumn<int>("paperHeight");
    QTest::addColumn<int>("rows");
    // Every expected count equals (height − 300) / 36 rounded down, with at least one. For
    // example, 2100 gives 1800 / 36 = 50, 800 gives 500 / 36 = 13, and 300 gives 0, kept at 1.
    QTest::newRow("A4 landscape") << 2100 << 50;
    QTest::newRow("A4 portrait") << 2970 << 74;
    QTest::newRow("short") << 800 << 13;
    QTest::newRow("no room for a row") << 300 << 1;
}

void TestEvaluationPrint::rowsPerPage()
{
    QFETCH(int, paperHeight);
    QFETCH(int, rows);
    QCOMPARE(evaluationRowsPerPage(paperHeight), rows);
}

void TestEvaluationPrint::a4LandscapeFitsOnePage()
{
    const FixedFontMetrics metrics; // 50 pixels a character at 10 points, 35 at 7
    const PrintDocument doc = layoutEvaluationPrint(printout(), a4Landscape(), metrics);
    // No page break means the whole evaluation fits on one page.
    QVERIFY(opsOf(doc, PrintOp::Kind::NewPage).isEmpty());
    // 46 characters of title at 50: 2970 / 3 - 2300 / 3.
    QCOMPARE(placesOf(doc, "Auswertung für Fahrzeug: AB-C 123   Jahr: 2023"),
             QList<QPoint>{QPoint(224, 20)});
    // 14 characters at 35: 2970 / 2 - 490 / 2, 150 above the paper's bottom.
    QCOMPARE(placesOf(doc, "Seite: 1 von 1"), QList<QPoint>{QPoint(1240, 1950)});
    // The first line drawn is the rule across the full paper width at 10 mm.
    const PrintOp rule = opsOf(doc, PrintOp::Kind::Line).first();
    QCOMPARE(rule.at, QPoint(0, 100));
    QCOMPARE(rule.to, QPoint(2970, 100));
    // The summary ends 500 right of the centre, below the 14th row; one too long
    // for that starts at the grid's left edge.
    const QString summary = printout().summary;
    // y 614 is 110 + 14 × 36. The full summary at 50 pixels a character is too wide to end at
    // 1985, so it starts at the grid's left edge, 120.
    QCOMPARE(placesOf(doc, summary), QList<QPoint>{QPoint(120, 614)});
    EvaluationPrintout shortSummary = printout();
    shortSummary.summary = QStringLiteral("Laufleistung: 0");
    // 15 characters × 50 = 750, so the short summary starts at 1235 and ends at 1985.
    QCOMPARE(
        placesOf(layoutEvaluationPrint(shortSummary, a4Landscape(), metrics), "Laufleistung: 0"),
        QList<QPoint>{QPoint(1985 - 15 * 50, 614)});
    const QList<PrintOp> fonts = opsOf(doc, PrintOp::Kind::SetFont);
    // The layout sets the 10 point font first and the 7 point font after it.
    QCOMPARE(fonts.first().font.pointSize, 10);
    QCOMPARE(fonts[1].font.pointSize, 7);
}

void TestEvaluationPrint::gridRowsAndRules()
{
    const FixedFontMetrics metrics;
    const PrintDocument doc = layoutEvaluationPrint(printout(), a4Landscape(), metrics);
    // Row labels start at x 120. " Kraftstoff" is one row lower, and " Total" is at 110 + 13 × 36
    // = 578, the fourteenth row.
    QCOMPARE(placesOf(doc, "Kosten/Monat"), QList<QPoint>{QPoint(120, 110)});
    QCOMPARE(placesOf(doc, " Kraftstoff"), QList<QPoint>{QPoint(120, 146)});
    QCOMPARE(placesOf(doc, " Total"), QList<QPoint>{QPoint(120, 578)});
    // January starts at its column (120 + 90 × 3); later months end at their
    // column's right edge: February's column runs from 540 to 690.
    QCOMPARE(placesOf(doc, "  Jan"), QList<QPoint>{QPoint(390, 110)});
    // "  Feb" is 5 characters × 35 = 175 left of 690. The Total column ends at 120 + 270 + 13 ×
    // 150 = 2340.
    QCOMPARE(placesOf(doc, "  Feb"), QList<QPoint>{QPoint(690 - 5 * 35, 110)});
    QCOMPARE(placesOf(doc, "  Total"), QList<QPoint>{QPoint(2340 - 7 * 35, 110)});

    int vertical = 0;
    int horizontal = 0;
    // `mid(1)` skips the top rule checked in a4LandscapeFitsOnePage.
    for (const PrintOp& op : opsOf(doc, PrintOp::Kind::Line).mid(1)) {
        if (op.at.x() == op.to.x()) {
            ++vertical;
            // Column rules are drawn upward: the start lies 41 below the end.
            QCOMPARE(op.at.y() - op.to.y(), 41);
        } else {
            ++horizontal;
            QCOMPARE(op.at.x(), 50);
            QCOMPARE(op.to.x(), 2290);
        }
    }
    // Eleven column rules from the second row on; a rule under every row but the last.
    QCOMPARE(vertical, 11 * 13);
    QCOMPARE(horizontal, 13);
    const PrintOp firstColumnRule = opsOf(doc, PrintOp::Kind::Line)[2];
    QCOMPARE(firstColumnRule.at, QPoint(565, 142));
    QCOMPARE(firstColumnRule.to, QPoint(565, 101));
}

void TestEvaluationPrint::shortPaperContinuesOnSecondPage()
{
    const FixedFontMetrics metrics;
    const PrintDocument doc = layoutEvaluationPrint(printout(), a4Landscape(800), metrics);
    // 800 high gives 13 rows a page, so the 14 rows need two pages and one page break.
    QCOMPARE(opsOf(doc, PrintOp::Kind::NewPage).size(), 1);
    QCOMPARE(placesOf(doc, "Seite: 1 von 2").size(), 1);
    QCOMPARE(placesOf(doc, "Seite: 2 von 2").size(), 1);
    // " Sonstiges" at 110 + 12 × 36 = 542 is the last row on page 1. " Total" starts page 2 at the
    // top.
    QCOMPARE(placesOf(doc, " Sonstiges"), QList<QPoint>{QPoint(120, 542)});
    QCOMPARE(placesOf(doc, " Total"), QList<QPoint>{QPoint(120, 110)});
    const QString summary = printout().summary;
    // The summary is drawn on both pages. On the second it sits one row below the single Total
    // row, at 146.
    QCOMPARE(placesOf(doc, summary).size(), 2);
    QCOMPARE(placesOf(doc, summary).last().y(), 146);

    const PrintDocument tiny = layoutEvaluationPrint(printout(), a4Landscape(300), metrics);
    // 300 high gives one row a page: 14 pages and 13 breaks.
    QCOMPARE(opsOf(tiny, PrintOp::Kind::NewPage).size(), 13);
    QCOMPARE(placesOf(tiny, "Seite: 14 von 14").size(), 1);
}

void TestEvaluationPrint::printerResolutionScalesPositions()
{
    PageMetrics page;
    page.width = 6816;
    page.height = 4761;
    page.offsetX = 100;
    page.offsetY = 100;
    // Positions scale by 600 / 254. The rule's y 100 becomes 236, its right end 2970 becomes 7016,
    // and the label's 120 and 110 become 283 and 260.
    page.resolution = 600;
    const FixedFontMetrics metrics;
    const PrintDocument doc = layoutEvaluationPrint(printout(), page, metrics);
    QVERIFY(opsOf(doc, PrintOp::Kind::NewPage).isEmpty());
    const PrintOp rule = opsOf(doc, PrintOp::Kind::Line).first();
    QCOMPARE(rule.at, QPoint(0, 236));
    QCOMPARE(rule.to, QPoint(7016, 236));
    QCOMPARE(placesOf(doc, "Kosten/Monat"), QList<QPoint>{QPoint(283, 260)});
}

// Gives the suite a way to run these tests without a main of their own, returning the status from
// `QTest::qExec`.
int runEvaluationPrintTests(int argc, char** argv)
{
    TestEvaluationPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_evaluation_print.moc"

// The printed logbook, checked on its drawing operations with fixed metrics.

#include "logbook/logbook_print.h"
#include "logbook_fixture.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

namespace {

// The page every test lays out on; its height of 6800 is the bound that
// everyPageNamesVehicleYearAndPage holds each drawn row to.
const PageMetrics kPage{4800, 6800, 0, 0, 600};
// Fixed metrics make every text width and line position predictable, so the helpers below can
// compute exactly where a strike-through line must lie.
const FixedFontMetrics kMetrics;
// 8-point text with the fixed metrics: 40 pixels a character, 80 a line.
constexpr int kCharWidth = 40;
constexpr int kLineHeight = 80;

// Every text drawing of exactly this string, in drawing order; the tests count them, e.g. one
// current value, or two for an unchanged date printed in both wordings.
QList<PrintOp> textOps(const PrintDocument& doc, const QString& text)
{
    QList<PrintOp> found;
    for (const PrintOp& op : doc.ops())
        if (op.kind == PrintOp::Kind::Text && op.text == text)
            found << op;
    return found;
}

// A text counts as struck through only if some line runs exactly across its middle, from its left
// edge to its length in characters times 40, at half a line down. E.g. "150" drawn at (100, 200)
// needs a line from (100, 240) to (220, 240); a line one pixel off does not count.
bool struckThrough(const PrintDocument& doc, const PrintOp& text)
{
    const int middle = text.at.y() + kLineHeight / 2;
    const int end = text.at.x() + int(text.text.size()) * kCharWidth;
    for (const PrintOp& op : doc.ops())
        if (op.kind == PrintOp::Kind::Line && op.at == QPoint(text.at.x(), middle) &&
            op.to == QPoint(end, middle))
            return true;
    return false;
}

// All drawn strings in drawing order, so indexOf can show what is printed before what.
QStringList allTexts(const PrintDocument& doc)
{
    QStringList texts;
    for (const PrintOp& op : doc.ops())
        if (op.kind == PrintOp::Kind::Text)
            texts << op.text;
    return texts;
}

// A printout of fixed vehicle, year and summary around the given trips; lastHash is 64 characters
// long, as a SHA-256 digest in hex is.
LogbookPrintout printoutOf(const QList<LoggedTrip>& trips)
{
    LogbookPrintout printout;
    printout.vehicle = QStringLiteral("B-AB 123 (Fahrzeug 3)");
    printout.year = 2024;
    printout.trips = trips;
    printout.summary = QStringLiteral("Zusammenfassung");
    printout.lastHash = QString(64, u'a');
    return printout;
}

} // namespace

class TestLogbookPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void correctionShowsTheOldValueStruckThrough();
    void cancelledTripStaysStruckThrough();
    void everyPageNamesVehicleYearAndPage();
    void endsWithTheLastChecksum();
};

void TestLogbookPrint::correctionShowsTheOldValueStruckThrough()
{
    LoggedTrip corrected =
        loggedTrip(1, trip(3, 5, 100, 150, TripKind::Business, "Besuch", "Meier"));
    // The correction starts from the latest wording and changes only end km (150 to 160) and
    // partner, so date and start km stay as they were.
    TripContent fixed = corrected.current();
    fixed.kmEnd = 160;
    fixed.partner = QStringLiteral("Schulz");
    corrected.versions.append({fixed, QDateTime(QDate(2024, 3, 12), QTime(8, 30))});
    const PrintDocument doc = layoutLogbookPrint(printoutOf({corrected}), kPage, kMetrics);

    // The current wording, not struck; the old one below it with the time of the change.
    const QList<PrintOp> current = textOps(doc, "160");
    QCOMPARE(current.size(), 1);
    QVERIFY(!struckThrough(doc, current.first()));
    const QList<PrintOp> changedAt = textOps(doc, "geändert am");
    QCOMPARE(changedAt.size(), 1);
    const QList<PrintOp> changeTime = textOps(doc, "12.03.2024 08:30");
    QCOMPARE(changeTime.size(), 1);
    // The change time sits directly under "geändert am", in the same column and exactly one line
    // height (80) lower.
    QCOMPARE(changeTime.first().at, changedAt.first().at + QPoint(0, kLineHeight));
    for (const char* oldValue : {"150", "Meier"}) {
        const QList<PrintOp> old = textOps(doc, oldValue);
        QCOMPARE(old.size(), 1);
        QVERIFY2(struckThrough(doc, old.first()), oldValue);
        // The old values are on the row of "geändert am", not on the row of the current wording.
        QCOMPARE(old.first().at.y(), changedAt.first().at.y());
    }
    // What the correction left as it was stands twice, struck through neither time.
    const QList<PrintOp> dates = textOps(doc, "05.03.2024");
    QCOMPARE(dates.size(), 2);
    QVERIFY(!struckThrough(doc, dates[0]) && !struckThrough(doc, dates[1]));
    QVERIFY(allTexts(doc).contains("Hinweise: korrigiert am 12.03.2024"));
}

void TestLogbookPrint::cancelledTripStaysStruckThrough()
{
    // The second trip follows the first without a gap, so it differs from it only in being
    // cancelled.
    LoggedTrip cancelled = loggedTrip(2, trip(3, 6, 150, 175, TripKind::Commute));
    cancelled.cancelled = true;
    cancelled.cancelledAt = QDateTime(QDate(2024, 3, 7), QTime(9, 15));
    const PrintDocument doc = layoutLogbookPrint(
        printoutOf({loggedTrip(1, trip(3, 5, 100, 150)), cancelled}), kPage, kMetrics);
    // Each value of the cancelled row is struck through, including the wording of its kind.
    for (const char* value : {"06.03.2024", "175", "Arbeitsweg"}) {
        const QList<PrintOp> ops = textOps(doc, value);
        QCOMPARE(ops.size(), 1);
        QVERIFY2(struckThrough(doc, ops.first()), value);
    }
    // The trip before, not cancelled, stays unstruck.
    QVERIFY(!struckThrough(doc, textOps(doc, "05.03.2024").first()));
    QVERIFY(allTexts(doc).contains("Hinweise: storniert am 07.03.2024"));
}

void TestLogbookPrint::everyPageNamesVehicleYearAndPage()
{
    QList<LoggedTrip> trips;
    // Month 1 + i / 12 and day 1 + i % 12: i = 0 gives 01.01.2024, i = 119 gives month 10, day 12,
    // i.e. 12.10.2024. Km run on without gaps, 10 km each.
    for (int i = 0; i < 120; ++i)
        trips << loggedTrip(i + 1, trip(1 + i / 12, 1 + i % 12, i * 10, i * 10 + 10));
    const PrintDocument doc = layoutLogbookPrint(printoutOf(trips), kPage, kMetrics);
    // Counting starts at 1 because the first page begins without a NewPage operation.
    int pages = 1;
    for (const PrintOp& op : doc.ops())
        pages += op.kind == PrintOp::Kind::NewPage ? 1 : 0;
    QVERIFY(pages > 1);
    const QStringList texts = allTexts(doc);
    QCOMPARE(texts.count("Fahrtenbuch B-AB 123 (Fahrzeug 3) – 2024"), pages);
    for (int page = 1; page <= pages; ++page)
        QVERIFY(texts.contains(QStringLiteral("Seite %1 von %2").arg(page).arg(pages)));
    // Every trip in date order, none lost at a page break.
    QStringList dates;
    for (const QString& text : texts)
        if (QDate::fromString(text, "dd.MM.yyyy").isValid())
            dates << text;
    QCOMPARE(dates.size(), 120);
    QCOMPARE(dates.first(), "01.01.2024");
    QCOMPARE(dates.last(), "12.10.2024");
    // Nothing is drawn below the page.
    for (const PrintOp& op : doc.ops())
        QVERIFY(op.at.y() + kLineHeight <= kPage.height);
}

void TestLogbookPrint::endsWithTheLastChecksum()
{
    LoggedTrip suspect = loggedTrip(1, trip(3, 5, 100, 150));
    suspect.suspect = true;
    LogbookPrintout printout = printoutOf({suspect});
    // Two month lines; the check below expects them printed next to each other and in this order.
    printout.months = QStringList{QStringLiteral("Januar: …"), QStringLiteral("Jahr: …")};
    printout.changedWarning =
        QStringLiteral("Das Fahrtenbuch wurde außerhalb des Programms verändert: Eintrag vom "
                       "05.03.2024");
    const QStringList texts = allTexts(layoutLogbookPrint(printout, kPage, kMetrics));
    QVERIFY(texts.contains("Hinweise: außerhalb verändert"));
    QVERIFY(texts.contains(printout.changedWarning));
    // The expected order: summary, the months heading, the month lines, then the checksum label
    // followed directly by the hash.
    const qsizetype checksum = texts.indexOf("Letzte Prüfsumme des Fahrtenbuchs (SHA-256):");
    QVERIFY(texts.indexOf("Kilometer nach Monaten") > texts.indexOf("Zusammenfassung"));
    QCOMPARE(texts.indexOf("Jahr: …"), texts.indexOf("Januar: …") + 1);
    QVERIFY(checksum > texts.indexOf("Jahr: …"));
    QCOMPARE(texts.value(checksum + 1), printout.lastHash);
    // The sentence after it, wrapped over the width of the page.
    QVERIFY(texts.mid(checksum + 2)
                .join(u' ')
                .startsWith("Bewahren Sie diese Prüfsumme mit Ihren Unterlagen auf"));
}

// Entry point used by test_logbook_main.cpp.
int runLogbookPrintTests(int argc, char** argv)
{
    return runTestClass<TestLogbookPrint>(argc, argv);
}

#include "test_logbook_print.moc"

// Printing through a real QPrinter writing PDF files, with the print dialog
// answered by script.

#include "bookings/booking_list_print.h"
#include "bookings/booking_list_window.h"
#include "printing/print_job.h"
#include "printing/printer_painter.h"
#include "printing/vehicle_data_sheet.h"
#include "printing_tests.h"
#include "test_env.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Accepts the print dialog with a PDF file as the printer.
void expectPdfPrinter(TestEnv& env, const QString& path)
{
    // The lambda captures path by value because it runs later, when a print job opens the dialog,
    // after this function has returned.
    env.prompts.expectPrinter(true, [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    });
}

// Runs pdftotext with -layout, writing to standard output ("-"), waits up to 20 s and returns that
// output decoded as UTF-8; it is empty if the program could not start, so callers first check that
// pdftotext is installed.
QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", path, "-"});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The left edge, in points, of the first appearance of a word on the PDF's pages.
double wordLeft(const QString& path, const QString& word)
{
    // -bbox writes one <word xMin=... ...>text</word> element per word; the first element whose
    // text equals word exactly gives its xMin, e.g. <word xMin="401.2" ...>Betrag</word> yields
    // 401.2, and -1 means no such word.
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", path, "-"});
    process.waitForFinished(20000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Static, so it is compiled once; it only matches when xMin is the element's first attribute.
    static const QRegularExpression box(
        QStringLiteral(R"re(<word xMin="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    for (auto it = box.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2) == word)
            return m.captured(1).toDouble();
    }
    return -1;
}

// pdfinfo prints a line such as "Pages:          1"; if there is no such line, the empty capture
// converts to 0.
int pdfPageCount(const QString& path)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdfinfo"), {path});
    process.waitForFinished(20000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(info).captured(1).toInt();
}

} // namespace

// The dialog asks for 3 copies in landscape, yet the test requires the printer to report 1 copy
// and portrait by the time the layout callback runs, so runPrintJob must reset both between the
// dialog and the layout.
void PrintJobTest::printsOneCopyInPortrait()
{
    TestEnv env;
    QPrinter* dialogPrinter = nullptr;
    // dialogPrinter keeps the address of the dialog's printer so the layout callback can inspect
    // it; it is used only while the job is running.
    env.prompts.expectPrinter(true, [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(env.dataFile("copies.pdf"));
        printer.setCopyCount(3);
        printer.setPageOrientation(QPageLayout::Landscape);
        dialogPrinter = &printer;
    });
    // The starting values differ from the expected ones, so the test fails if the layout callback
    // never runs.
    int copies = 0;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    PageMetrics seen;
    QVERIFY(runPrintJob(env.context, nullptr, "Kfzdaten",
                        [&](const PageMetrics& page, const PrintFontMetrics&) {
                            copies = dialogPrinter->copyCount();
                            orientation = dialogPrinter->pageLayout().orientation();
                            seen = page;
                            // An empty document is enough: the PDF file must still be created.
                            return PrintDocument();
                        }));
    QCOMPARE(copies, 1);
    QCOMPARE(orientation, QPageLayout::Portrait);
    QVERIFY(seen.height > seen.width);
    QVERIFY(QFile::exists(env.dataFile("copies.pdf")));
    QVERIFY_PROMPTS(env.prompts);
}

// Rejecting the dialog must make runPrintJob return false without ever calling the layout
// callback.
void PrintJobTest::cancelPrintsNothing()
{
    TestEnv env;
    env.prompts.expectPrinter(false);
    bool laidOut = false;
    QVERIFY(!runPrintJob(env.context, nullptr, "Kfzdaten",
                         [&](const PageMetrics&, const PrintFontMetrics&) {
                             laidOut = true;
                             return PrintDocument();
                         }));
    QVERIFY(!laidOut);
    QVERIFY_PROMPTS(env.prompts);
}

void PrintJobTest::failingPrinterIsReported()
{
    TestEnv env;
    // A PDF file in a folder that does not exist cannot be opened.
    expectPdfPrinter(env, env.dataFile("missing/folder/sheet.pdf"));
    env.prompts.expectMessage(MessageKind::Error, "Der gewählte Drucker ist ungültig.");
    // The failure has to show up both in the return value and in the error message expected above.
    QVERIFY(!printRecordSheet(env.context, nullptr, vehicleDataSheet(VehicleRecord())));
    QVERIFY_PROMPTS(env.prompts);
}

// Sixty 'W' characters are far wider than the cell, so any ink at x ≥ 100 means the text escaped
// its clip; the paint callback answers true every time it is asked.
void PrintJobTest::clippedTextStaysInsideItsCell()
{
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    PrintDocument doc;
    doc.setFont(tableFont());
    doc.clippedText(10, 10, 100, 60, 10, 10, QString(60, u'W'));
    QPainter painter(&image);
    QVERIFY(paintDocument(doc, painter, [] { return true; }));
    painter.end();

    // Counts dark pixels (gray below 128) in the columns fromX up to, but not including, toX, over
    // the whole height.
    const auto inkIn = [&image](int fromX, int toX) {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < toX; ++x)
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    QVERIFY(inkIn(10, 100) > 0);
    QCOMPARE(inkIn(100, image.width()), 0);
}

void PrintJobTest::sheetsAndListsReachThePdf()
{
    // pdfinfo is optional below, but without pdftotext nothing here can be checked.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestEnv env;
    // Fixing the clock makes the footer read "Date: 08.12.2023".
    env.clock.set(QDate(2023, 12, 8));

    VehicleRecord vehicle;
    vehicle[KfzNr] = "2";
    vehicle[Kennzeichen] = "K-AB 123";
    vehicle[Hersteller] = "Volkswagen";
    expectPdfPrinter(env, env.dataFile("sheet.pdf"));
    QVERIFY(printRecordSheet(env.context, nullptr, vehicleDataSheet(vehicle)));

    QTreeWidget view;
    view.setHeaderLabels({"", "Kennzeichen", "Hersteller", "Typ"});
    for (int c = 0; c < 4; ++c)
        view.setColumnWidth(c, QList<int>{2, 85, 150, 100}[c]);
    // The item is created with the view as its parent, which adds it as a top-level row.
    new QTreeWidgetItem(&view, QStringList{"", "K-AB 123", "Volkswagen", "Golf"});
    expectPdfPrinter(env, env.dataFile("list.pdf"));
    QVERIFY(printListview(env.context, nullptr, listTableOf(view), ListKind::Vehicles));

    expectPdfPrinter(env, env.dataFile("empty.pdf"));
    // An empty table: the PDF must have no text at all, yet one page, which is checked only when
    // pdfinfo is installed.
    QVERIFY(printListview(env.context, nullptr, ListTable(), ListKind::Bookings));

    const QString sheet = pdfText(env.dataFile("sheet.pdf"));
    for (const QString expected :
         {"Kfzdaten", "Rubrik", "Eintrag", "Amtl. Kennzeichen:", "K-AB 123", "Volkswagen",
          "Nächste Wartung bei Km:", "Date: 08.12.2023 Page: 1 / 1"})
        QVERIFY2(sheet.contains(expected), qPrintable(expected + " missing in:\n" + sheet));
    const QString list = pdfText(env.dataFile("list.pdf"));
    for (const QString expected : {"Fahrzeugliste", "Kennzeichen", "Hersteller", "Typ", "K-AB 123",
                                   "Golf", "Date: 08.12.2023 Page: 1 / 1"})
        QVERIFY2(list.contains(expected), qPrintable(expected + " missing in:\n" + list));
    QVERIFY(pdfText(env.dataFile("empty.pdf")).trimmed().isEmpty());
    if (!QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QCOMPARE(pdfPageCount(env.dataFile("empty.pdf")), 1);
    QVERIFY_PROMPTS(env.prompts);
}

void PrintJobTest::bookingListPrintsItsRows()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestEnv env;
    env.clock.set(QDate(2023, 12, 8));
    BookingListWindow list(env.context);
    // Fields are separated by semicolons; the second booking is dated after the fixed clock and
    // must still print.
    list.setBookings({"1;K-AB 123;03.02.2023;Kraftstoff;65,50;;1;40,2;10200;9800",
                      "1;K-AB 123;15.01.2024;Wartung;-12,00;Rabatt;2;;10950;10200"});
    list.setPrintHandler(
        [&env](BookingListWindow& shown) { printBookingList(env.context, shown); });
    expectPdfPrinter(env, env.dataFile("bookings.pdf"));
    // Printing goes through the toolbar action, which calls the handler set above with this
    // window.
    list.findChild<QAction*>("ToolPrint")->trigger();

    const QString text = pdfText(env.dataFile("bookings.pdf"));
    for (const QString expected :
         {"Buchungsliste", "BuchNr.", "Kostenart", "Betrag", "Kmstand", "03.02.2023", "65,50",
          "-12,00", "10950", "Date: 08.12.2023 Page: 1 / 1"})
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
    // The rows must appear in the order in which they were given.
    QVERIFY(text.indexOf("65,50") < text.indexOf("-12,00"));
    QVERIFY_PROMPTS(env.prompts);
}

// The columns print at the widths the user gave them on screen: widening
// "Kostenart" from 150 to 300 px moves the centred header "Betrag" on an A4
// page from about 401 pt (its column starts 292/472 into the usable 510 pt)
// to about 438 pt (442/622 into it).
void PrintJobTest::bookingListPrintsTheColumnWidthsShown()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestEnv env;
    BookingListWindow list(env.context);
    list.setBookings({"1;K-AB 123;03.02.2023;Kraftstoff;65,50;;1;40,2;10200;9800"});
    list.setPrintHandler(
        [&env](BookingListWindow& shown) { printBookingList(env.context, shown); });
    auto* table = list.findChild<QTreeWidget*>("MyList");

    expectPdfPrinter(env, env.dataFile("as_opened.pdf"));
    list.findChild<QAction*>("ToolPrint")->trigger();
    // Section 3 is widened only after the first print, so the two PDFs differ in that width alone.
    table->header()->resizeSection(3, 300);
    expectPdfPrinter(env, env.dataFile("widened.pdf"));
    list.findChild<QAction*>("ToolPrint")->trigger();

    const double before = wordLeft(env.dataFile("as_opened.pdf"), "Betrag");
    const double after = wordLeft(env.dataFile("widened.pdf"), "Betrag");
    QVERIFY(before > 0);
    // The 25 pt threshold lies well below the roughly 37 pt shift worked out above.
    QVERIFY2(after > before + 25, qPrintable(QString("%1 -> %2").arg(before).arg(after)));
    QVERIFY_PROMPTS(env.prompts);
}

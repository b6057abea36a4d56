/*
 * Tests BookingListWindow, which turns semicolon-separated booking lines into rows of a dialog's
 * tree and hands back the number of the booking the user takes. Each sort or take test registers a
 * handler with env.prompts.expectModal before calling execModal. The handler then runs inside the
 * modal "TFormBuchListe" dialog, so header clicks and actions act on the shown table.
 * QVERIFY_PROMPTS at the end checks that every expected dialog and message was met. The cases
 * cover column layout, the toolbar and print hook, per-column sort rules, date parsing with its
 * error message, and which booking number a closed or taken list reports.
 */
#include "bookings/booking_list_window.h"
#include "test_env.h"
#include "test_suites.h"
#include "widget_access.h"

#include <QtTest>

class TestBookingListWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnsAndToolbar();
    void sortByColumnClicks_data();
    void sortByColumnClicks();
    void reopenedListSortsAscendingFirst();
    void badDateStopsSort();
    void datesAsPeopleTypeThemSort();
    void takingABooking_data();
    void takingABooking();
};

namespace {

// Field 7 shows as BuchNr., field 3 as Datum, field 4 as Kostenart, field 5 as Betrag and field 9
// as Kmstand. The empty second line yields no row, so the list has three rows. Their numbers 9, 10
// and 2 and readings 10200, 9500 and 980 sort differently as text and as numbers.
const QStringList kLines = {
    "3;K;15.01.2024;Wartung;65,50;a;9;;10200;10000",
    "",
    "3;K;03.02.2023;kraftstoff;-12,00;b;10;45,0;9500;9000",
    "3;K;31.01.2023;Zubehör;5,00;c;2;;980;900",
};

// Looks the tree up by object name, so every helper works both on the window itself and on the
// dialog passed to a modal handler.
QTreeWidget* table(QDialog& list)
{
    return list.findChild<QTreeWidget*>("MyList");
}

// Returns the texts of column `c` in current row order, which is how sort results are compared.
QStringList column(QDialog& list, int c)
{
    return columnTexts(*table(list), c);
}

} // namespace

void TestBookingListWindow::columnsAndToolbar()
{
    TestEnv env;
    BookingListWindow list(env.context);
    QCOMPARE(list.windowTitle(), QStringLiteral("Buchungsliste"));
    QStringList captions;
    QList<int> widths;
    for (int c = 0; c < table(list)->columnCount(); ++c) {
        captions << table(list)->headerItem()->text(c);
        widths << table(list)->columnWidth(c);
    }
    QCOMPARE(captions,
             (QStringList{"", "BuchNr.", "Datum", "         Kostenart", "Betrag", "Kmstand"}));
    // Column 0 is a 2-pixel spacer that stays empty in every row.
    QCOMPARE(widths, (QList<int>{2, 60, 80, 150, 80, 100}));
    list.setBookings(kLines);
    // Three rows from four lines, because the empty line is skipped.
    QCOMPARE(table(list)->topLevelItemCount(), 3);
    QTreeWidgetItem* row = table(list)->topLevelItem(0);
    QStringList cells;
    for (int c = 0; c < table(list)->columnCount(); ++c)
        cells << row->text(c);
    // Before any sort the first row is the first line of kLines, so rows keep file order.
    QCOMPARE(cells, (QStringList{"", "9", "15.01.2024", "Wartung", "65,50", "10200"}));
    // The number, date, amount and reading columns are right-aligned; the spacer and category
    // columns are left-aligned.
    for (int c : {1, 2, 4, 5})
        QVERIFY(Qt::Alignment(row->textAlignment(c)) & Qt::AlignRight);
    for (int c : {0, 3})
        QVERIFY(Qt::Alignment(row->textAlignment(c)) & Qt::AlignLeft);
    QCOMPARE(table(list)->selectionBehavior(), QAbstractItemView::SelectRows);

    QStringList tools;
    for (const QAction* a : list.findChild<QToolBar*>("ToolBar")->actions())
        tools << a->toolTip();
    QCOMPARE(tools, (QStringList{"Buchung übernehmen", "Liste drucken", "Schliessen"}));
    QAction* print = list.findChild<QAction*>("ToolPrint");
    // Printing stays disabled until a handler is set, and triggering it then calls that handler
    // exactly once.
    QVERIFY(!print->isEnabled());
    int printed = 0;
    list.setPrintHandler([&printed](BookingListWindow&) { ++printed; });
    QVERIFY(print->isEnabled());
    print->trigger();
    QCOMPARE(printed, 1);
}

void TestBookingListWindow::sortByColumnClicks_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("cells");
    // Kmstand compares as text: "10200" < "9500" < "980" character by character, although 980 is
    // the smallest number.
    QTest::newRow("Kmstand as text") << QList<int>{5} << 5 << QStringList{"10200", "9500", "980"};
    // BuchNr. compares as integers, so 2, 9, 10 rather than the text order 10, 2, 9.
    QTest::newRow("BuchNr. as integer") << QList<int>{1} << 1 << QStringList{"2", "9", "10"};
    QTest::newRow("Datum") << QList<int>{2} << 2
                           << QStringList{"31.01.2023", "03.02.2023", "15.01.2024"};
    QTest::newRow("Datum twice: newest first")
        << QList<int>{2, 2} << 2 << QStringList{"15.01.2024", "03.02.2023", "31.01.2023"};
    // Betrag parses the comma as decimal separator, so the negative amount comes first.
    QTest::newRow("Betrag") << QList<int>{4} << 4 << QStringList{"-12,00", "5,00", "65,50"};
    // "kraftstoff" sorts before "Wartung" only because case is ignored.
    QTest::newRow("Kostenart regardless of case")
        << QList<int>{3} << 3 << QStringList{"kraftstoff", "Wartung", "Zubehör"};
    // Two clicks on BuchNr. leave it descending, but switching to Betrag starts that column
    // ascending again.
    QTest::newRow("other column sorts ascending")
        << QList<int>{1, 1, 4} << 4 << QStringList{"-12,00", "5,00", "65,50"};
}

void TestBookingListWindow::sortByColumnClicks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, shown);
    QFETCH(QStringList, cells);
    TestEnv env;
    BookingListWindow list(env.context);
    list.setBookings(kLines);
    // The handler must be registered before execModal, because execModal blocks until the dialog
    // closes.
    env.prompts.expectModal("TFormBuchListe", [&](QDialog& dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (int c : clicks)
            clickHeader(*table(dialog), c);
        QCOMPARE(column(dialog, shown), cells);
    });
    env.prompts.execModal(list);
    QVERIFY_PROMPTS(env.prompts);
}

void TestBookingListWindow::reopenedListSortsAscendingFirst()
{
    TestEnv env;
    BookingListWindow list(env.context);
    const QStringList oldestFirst{"31.01.2023", "03.02.2023", "15.01.2024"};
    // The list is reloaded and opened twice with the same window object, and the date header is
    // clicked twice per opening. The second opening must still sort ascending on its first click,
    // so the sort direction is not carried over between openings.
    for (int opening = 0; opening < 2; ++opening) {
        list.setBookings(kLines);
        env.prompts.expectModal("TFormBuchListe", [&](QDialog& dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            clickHeader(*table(dialog), 2);
            QCOMPARE(column(dialog, 2), oldestFirst);
            clickHeader(*table(dialog), 2);
        });
        env.prompts.execModal(list);
    }
    QVERIFY_PROMPTS(env.prompts);
}

void TestBookingListWindow::badDateStopsSort()
{
    TestEnv env;
    BookingListWindow list(env.context);
    list.setBookings(
        {"3;K;15.01.2024;Wartung;65,50;a;1;;1;1", "3;K;gestern;Wartung;5,00;a;2;;1;1"});
    env.prompts.expectModal("TFormBuchListe", [&](QDialog& dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The error message is expected before the click, because parsing the date happens during
        // the sort the click starts.
        env.prompts.expectMessage(MessageKind::Error,
                                  "''gestern'' ist keine gültige Datums-/Zeitangabe");
        clickHeader(*table(dialog), 2);
        // After the failed parse the rows keep file order 1, 2.
        QCOMPARE(column(dialog, 1), (QStringList{"1", "2"}));
    });
    env.prompts.execModal(list);
    QVERIFY_PROMPTS(env.prompts);
}

// Dates without a year lie in the clock's year; short years in the century window.
void TestBookingListWindow::datesAsPeopleTypeThemSort()
{
    TestEnv env;
    // With the clock at 15.03.2024, "15.12" becomes 15.12.2024 and "20.3." becomes 20.03.2024.
    // "1.2.5" falls at 2005, before every 2023 date, and "02.01.24" is 2024.
    env.clock.set(QDate(2024, 3, 15));
    BookingListWindow list(env.context);
    list.setBookings({"3;K;15.12;Wartung;1,00;a;1;;1;1", "3;K;1.2.5;Wartung;1,00;a;2;;1;1",
                      "3;K;20.3.;Wartung;1,00;a;3;;1;1", "3;K;02.01.24;Wartung;1,00;a;4;;1;1",
                      "3;K;31.12.2023;Wartung;1,00;a;5;;1;1"});
    env.prompts.expectModal("TFormBuchListe", [&](QDialog& dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickHeader(*table(dialog), 2);
        QCOMPARE(column(dialog, 2),
                 (QStringList{"1.2.5", "31.12.2023", "02.01.24", "20.3.", "15.12"}));
    });
    env.prompts.execModal(list);
    QVERIFY_PROMPTS(env.prompts);
}

void TestBookingListWindow::takingABooking_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("sortFirst");
    QTest::addColumn<int>("expected");
    // Row 1 in file order is the third line of kLines, booking number 10.
    QTest::newRow("selected row") << "ToolTake" << true << false << 10;
    // Sorting by BuchNr. moves that row to the last position, yet the taken number is still 10.
    QTest::newRow("selection follows its row when sorted") << "ToolTake" << true << true << 10;
    // Taking with no current row, or closing even with a row selected, leaves the chosen number at
    // -1.
    QTest::newRow("nothing selected") << "ToolTake" << false << false << -1;
    QTest::newRow("closed") << "ToolClose" << true << false << -1;
}

void TestBookingListWindow::takingABooking()
{
    QFETCH(QString, tool);
    QFETCH(bool, select);
    QFETCH(bool, sortFirst);
    QFETCH(int, expected);
    TestEnv env;
    BookingListWindow list(env.context);
    list.setBookings(kLines);
    env.prompts.expectModal("TFormBuchListe", [&](QDialog& dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (select)
            table(dialog)->setCurrentItem(table(dialog)->topLevelItem(1));
        if (sortFirst)
            clickHeader(*table(dialog), 1);
        dialog.findChild<QAction*>(tool)->trigger();
    });
    env.prompts.execModal(list);
    QCOMPARE(list.chosenBookingNumber(), expected);
    QVERIFY_PROMPTS(env.prompts);
}

int runBookingListWindowTests(int argc, char** argv)
{
    TestBookingListWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_booking_list_window.moc"

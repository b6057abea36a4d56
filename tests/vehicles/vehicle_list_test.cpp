// The vehicle list window, driven through its widgets on a vehicle window
// loaded from a small vehicle file.

#include "test_env.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_list_sort.h"
#include "vehicles/vehicle_list_window.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

namespace {

// One fleet entry: the plate and maker that fleetFile turns into a line of the vehicle file.
struct Vehicle {
    QString plate;
    QString maker;
};

// Numbered from 1 in the order given, each with its own type "Typ<number>".
QByteArray fleetFile(const QList<Vehicle>& vehicles)
{
    QStringList lines;
    for (const Vehicle& v : vehicles) {
        // The number is taken before the line is appended, so the first vehicle gets 1 and the
        // third gets 3 with type "Typ3". Tests later check these numbers through the KfzNr field.
        const int number = int(lines.size()) + 1;
        lines << vehicleLine(v.plate, number,
                             {{Hersteller, v.maker}, {Typ, QStringLiteral("Typ%1").arg(number)}});
    }
    return vehicleFile(lines);
}

// Members are built in declaration order, so env exists before model reads its data directory. The
// constructor body then runs: the file is written first, so startRun and loadVehicles both see it.
struct Fixture {
    explicit Fixture(const QList<Vehicle>& vehicles)
    {
        env.writeData(QStringLiteral("Kfz.csv"), fleetFile(vehicles));
        model.startRun();
        vehicleWindow.loadVehicles();
    }
    // Opens the list and works inside it while it is shown.
    void open(std::function<void(QTreeWidget&)> work)
    {
        // The expectation is registered before openList is called, so the work runs while the list
        // dialog is shown, on its ListView1 tree.
        env.prompts.expectModal("TFormKfzListe", [work](QDialog& dialog) {
            work(*dialog.findChild<QTreeWidget*>("ListView1"));
        });
        list.openList();
    }

    TestEnv env;
    VehicleModel model{env.context.paths.dataDir};
    VehicleWindow vehicleWindow{env.context, model};
    VehicleListWindow list{env.context, model};
};

// Fires an action of the list window by its object name, the same way a toolbar click would,
// without locating the button.
void trigger(QTreeWidget& table, const char* action)
{
    table.window()->findChild<QAction*>(QLatin1String(action))->trigger();
}

} // namespace

// Each slot is one test case; a slot ending in _data supplies the rows for the slot of the same
// name without it.
class TestVehicleList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compareFoldsOnlyAsciiLetters_data();
    void compareFoldsOnlyAsciiLetters();
    void filledInFileOrderWithHeadersAndTips();
    void platesSortUmlautsAfterZ();
    void sortStateOutlivesTheWindow();
    void sortKeepsTheChosenVehicle();
    void duplicatePlateShowsFirstVehicle();
    void choosingWithoutSelection_data();
    void choosingWithoutSelection();
    void printsRowsInShownOrder();
    void printCancelledPrintsNothing();
    void f1ShowsHelp();
};

void TestVehicleList::compareFoldsOnlyAsciiLetters_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    // Only the sign of the comparison matters here: 0 for equal, 1 when a sorts after b, and -1
    // when a sorts before b.
    QTest::newRow("case of ASCII letters ignored") << "k-ab 1"
                                                   << "K-AB 1" << 0;
    QTest::newRow("lower b after upper A") << "b-1"
                                           << "A-2" << 1;
    QTest::newRow("umlaut after Z") << QString::fromUtf8("Ä-3") << "z-1" << 1;
    // Only ASCII letters are folded, so a lower-case umlaut and its capital still differ.
    QTest::newRow("umlaut case not folded")
        << QString::fromUtf8("ä") << QString::fromUtf8("Ä") << 1;
    // This fits letters comparing as upper case: '_' is 0x5F, above 'Z' at 0x5A.
    QTest::newRow("underscore after letters") << "_"
                                              << "z" << 1;
    // When one text is a prefix of the other, the shorter text sorts first.
    QTest::newRow("prefix first") << "AB"
                                  << "abc" << -1;
    QTest::newRow("empty texts") << ""
                                 << "" << 0;
}

void TestVehicleList::compareFoldsOnlyAsciiLetters()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int result = compareTextAsciiFold(a, b);
    // Reduces the result to -1, 0 or 1, since the compare may return any magnitude; for example, 7
    // becomes 1.
    QCOMPARE((result > 0) - (result < 0), sign);
    // Swapping the arguments must flip the sign, so every row is also checked in reverse.
    const int reverse = compareTextAsciiFold(b, a);
    QCOMPARE((reverse > 0) - (reverse < 0), -sign);
}

void TestVehicleList::filledInFileOrderWithHeadersAndTips()
{
    Fixture f({{"K-1", "VW"}, {"B-2", "Opel"}});
    QStringList headers;
    QStringList tips;
    QList<int> widths;
    QStringList plates;
    QString caption;
    f.open([&](QTreeWidget& table) {
        for (int c = 0; c < table.columnCount(); ++c) {
            headers << table.headerItem()->text(c);
            widths << table.columnWidth(c);
        }
        // Column 0 has an empty header, so the plates are in column 1.
        plates = columnTexts(table, 1);
        for (const char* name : {"ToolShowInMain", "ToolPrint", "ToolClose"})
            tips << table.window()->findChild<QAction*>(name)->toolTip();
        caption = table.window()->windowTitle();
        // Closing from inside the dialog ends the modal, after which the list must no longer be
        // visible.
        trigger(table, "ToolClose");
    });
    QCOMPARE(caption, "Liste");
    QCOMPARE(headers, (QStringList{"", "Kennzeichen", "Hersteller", "Typ"}));
    QCOMPARE(widths, (QList<int>{2, 85, 150, 100}));
    QCOMPARE(plates, (QStringList{"K-1", "B-2"}));
    QCOMPARE(tips, (QStringList{"Im Hauptfenster anzeigen", "Liste ausdrucken", "Schliessen"}));
    QVERIFY(!f.list.isVisible());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleList::platesSortUmlautsAfterZ()
{
    // Case folding puts A-2 before b-1, and the umlaut plate goes last even though its maker sorts
    // first.
    Fixture f({{"b-1", "VW"}, {"A-2", "Opel"}, {QString::fromUtf8("Ä-3"), "BMW"}});
    QStringList ascending;
    QStringList descending;
    f.open([&](QTreeWidget& table) {
        clickHeader(table, 1);
        ascending = columnTexts(table, 1);
        clickHeader(table, 1);
        descending = columnTexts(table, 1);
    });
    QCOMPARE(ascending, (QStringList{"A-2", "b-1", QString::fromUtf8("Ä-3")}));
    QCOMPARE(descending, (QStringList{QString::fromUtf8("Ä-3"), "b-1", "A-2"}));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleList::sortStateOutlivesTheWindow()
{
    Fixture f({{"K-1", "Opel"}, {"K-2", "BMW"}, {"K-3", "VW"}});
    QStringList firstClick;
    QStringList secondClick;
    // The first click on the maker column sorts ascending and the second reverses it.
    f.open([&](QTreeWidget& table) {
        clickHeader(table, 2);
        firstClick = columnTexts(table, 2);
        clickHeader(table, 2);
        secondClick = columnTexts(table, 2);
    });
    QCOMPARE(firstClick, (QStringList{"BMW", "Opel", "VW"}));
    QCOMPARE(secondClick, (QStringList{"VW", "Opel", "BMW"}));

    QStringList reopened;
    QStringList thirdClick;
    // A reopened list shows the rows in file order again, not the last sorted order; a click then
    // sorts ascending.
    f.open([&](QTreeWidget& table) {
        reopened = columnTexts(table, 2);
        clickHeader(table, 2);
        thirdClick = columnTexts(table, 2);
    });
    QCOMPARE(reopened, (QStringList{"Opel", "BMW", "VW"}));
    QCOMPARE(thirdClick, (QStringList{"BMW", "Opel", "VW"}));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleList::sortKeepsTheChosenVehicle()
{
    Fixture f({{"K-1", "Opel"}, {"K-2", "VW"}, {"K-3", "BMW"}});
    QStringList ascending;
    QStringList chosenAfterSort;
    f.open([&](QTreeWidget& table) {
        // Clicks the third row, K-3 (BMW), before sorting, so the selection must follow that
        // vehicle as it moves to the top and then to the bottom.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualItemRect(table.topLevelItem(2)).center());
        clickHeader(table, 2);
        ascending = columnTexts(table, 2);
        for (QTreeWidgetItem* item : table.selectedItems())
            chosenAfterSort << item->text(1);
        clickHeader(table, 2);
        for (QTreeWidgetItem* item : table.selectedItems())
            chosenAfterSort << item->text(1);
        trigger(table, "ToolShowInMain");
    });
    QCOMPARE(ascending, (QStringList{"BMW", "Opel", "VW"}));
    QCOMPARE(chosenAfterSort, (QStringList{"K-3", "K-3"}));
    // Showing the chosen vehicle loads K-3, vehicle number 3, into the vehicle window, whatever
    // row it ended on.
    QCOMPARE(f.vehicleWindow.fieldText(Kennzeichen), "K-3");
    QCOMPARE(f.vehicleWindow.fieldText(KfzNr), "3");
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleList::duplicatePlateShowsFirstVehicle()
{
    // Vehicles 2 and 3 share the plate D-9; choosing row 3 is expected to show vehicle 2, the
    // first one with that plate.
    Fixture f({{"K-1", "VW"}, {"D-9", "Opel"}, {"D-9", "BMW"}});
    f.open([](QTreeWidget& table) {
        table.setCurrentItem(table.topLevelItem(2));
        trigger(table, "ToolShowInMain");
    });
    QVERIFY(!f.list.isVisible());
    QCOMPARE(f.vehicleWindow.fieldText(KfzNr), "2");
    QCOMPARE(f.vehicleWindow.fieldText(Hersteller), "Opel");
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleList::choosingWithoutSelection_data()
{
    QTest::addColumn<QString>("secondPlate");
    QTest::addColumn<QString>("shownNr");
    // With nothing selected, the expected vehicle depends on whether a vehicle has an empty plate:
    // vehicle 2 when its plate is empty, otherwise vehicle 1.
    QTest::newRow("no vehicle with an empty plate") << "D-9"
                                                    << "1";
    QTest::newRow("vehicle with an empty plate") << ""
                                                 << "2";
}

void TestVehicleList::choosingWithoutSelection()
{
    QFETCH(QString, secondPlate);
    QFETCH(QString, shownNr);
    Fixture f({{"K-1", "VW"}, {secondPlate, "Opel"}});
    f.open([](QTreeWidget& table) {
        table.clearSelection();
        trigger(table, "ToolShowInMain");
    });
    QCOMPARE(f.vehicleWindow.fieldText(KfzNr), shownNr);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleList::printsRowsInShownOrder()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The printed PDF is read back as text, so the test is skipped where the tool is not found.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    Fixture f({{"b-1", "VW"}, {"A-2", "Opel"}});
    const QString pdf = f.env.dataFile("list.pdf");
    // This is set up by hand instead of through open(), so the printer expectation can be
    // registered inside the dialog before ToolPrint fires.
    f.env.prompts.expectModal("TFormKfzListe", [&f, pdf](QDialog& dialog) {
        auto& table = *dialog.findChild<QTreeWidget*>("ListView1");
        clickHeader(table, 1);
        f.env.prompts.expectPrinter(true, [pdf](QPrinter& printer) {
            // The accepted printer is redirected to a PDF file in the data directory, so the
            // printed output can be inspected.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        trigger(table, "ToolPrint");
    });
    f.list.openList();

    QProcess process;
    process.start(pdftotext, {"-layout", pdf, "-"});
    // The wait gives the tool up to 20000 ms to finish.
    QVERIFY(process.waitForFinished(20000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(text.contains("Fahrzeugliste"), qPrintable(text));
    // The file lists b-1 first, so A-2 appearing earlier proves the sorted order shown on screen
    // was printed.
    QVERIFY2(text.indexOf("A-2") >= 0 && text.indexOf("A-2") < text.indexOf("b-1"),
             qPrintable(text));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleList::printCancelledPrintsNothing()
{
    Fixture f({Vehicle{"K-1", "VW"}});
    f.env.prompts.expectModal("TFormKfzListe", [&f](QDialog& dialog) {
        // Cancelling the print dialog must leave the list open and write no PDF into the data
        // directory.
        f.env.prompts.expectPrinter(false);
        trigger(*dialog.findChild<QTreeWidget*>("ListView1"), "ToolPrint");
        QVERIFY(dialog.isVisible());
    });
    f.list.openList();
    QVERIFY(QDir(f.env.context.paths.dataDir).entryList({"*.pdf"}).isEmpty());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestVehicleList::f1ShowsHelp()
{
    Fixture f({Vehicle{"K-1", "VW"}});
    f.open([](QTreeWidget& table) { QTest::keyClick(table.window(), Qt::Key_F1); });
    // F1 must request exactly one help topic, 60, and no other.
    QCOMPARE(f.env.prompts.helpTopics, QList<int>{60});
    QVERIFY_PROMPTS(f.env.prompts);
}

TARVO_TEST_MAIN(TestVehicleList)
#include "vehicle_list_test.moc"

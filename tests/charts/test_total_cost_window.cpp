/*
 * Drives TotalCostWindow through its widgets, found by object name, against bookings that TestEnv
 * writes into the test's data folder. The Fixture gives vehicle 3 two booking years and, on
 * request, a residual value file. Each test shows the window and then reads the table, the
 * true-cost fields, the chart series or the exported and printed files. Dialogs and messages are
 * scripted on env.prompts before the click that raises them, and QVERIFY_PROMPTS ends the tests
 * that script them. Tests that export point HOME at the test folder so that the save dialog's
 * starting folder is known.
 */
#include "app/tarvo_app.h"
#include "chart_fixtures.h"
#include "charts/total_cost_window.h"
#include "test_env.h"
#include "test_suites.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QPrinter>
#include <QStackedBarSeries>
#include <QtTest>
#include <QtWidgets>

namespace {

// Vehicle 3 with two years whose small amounts round away in each year alone.
struct Fixture {
    // The subject is the data folder, vehicle number 3 and its plate, matching the
    // Buch<year>Kfz3.csv files below. The 2023 fuel booking's km run from 10000 to 10500, which
    // gives 500 km, 40 l over them as 8,0 l/100 km and 50 € as 0,10 €/km. In 2024 the km run from
    // 10500 to 11300, which gives 800 km, 48 l as 6,0 and 466 € as 0,58 €/km.
    Fixture()
    {
        window.setSubject(
            {env.context.paths.dataDir, QStringLiteral("3"), QStringLiteral("AB-C 123")});
        env.writeData(
            "Buch2023Kfz3.csv",
            fileLines({booking("10.01.2023", "Kraftstoff", "50,00", "40,0", "10500", "10000"),
                       booking("20.01.2023", "Wartung", "0,004", "", "10500", "10500")}));
        env.writeData(
            "Buch2024Kfz3.csv",
            fileLines({booking("10.01.2024", "Kraftstoff", "66,00", "48,0", "11300", "10500"),
                       booking("20.01.2024", "Wartung", "0,004", "", "11300", "11300"),
                       booking("20.02.2024", "Reifen", "400,00", "", "11300", "11300")}));
    }
    ~Fixture() { window.close(); }

    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QTableWidget* table() const { return window.findChild<QTableWidget*>("TableGesamtkosten"); }
    // Header texts first, then each row's cell texts, so the whole table compares against one
    // nested list built from kHeaders and the expected rows.
    QList<QStringList> rows() const
    {
        QList<QStringList> texts;
        texts << QStringList();
        for (int c = 0; c < table()->columnCount(); ++c)
            texts.last() << table()->horizontalHeaderItem(c)->text();
        for (int r = 0; r < table()->rowCount(); ++r) {
            texts << QStringList();
            for (int c = 0; c < table()->columnCount(); ++c)
                texts.last() << table()->item(r, c)->text();
        }
        return texts;
    }
    QString figure(const char* name) const { return window.findChild<QLineEdit*>(name)->text(); }
    QLabel* note() const { return window.findChild<QLabel*>("LabelWertverlustHinweis"); }
    QChart* chart() const { return window.findChild<QChartView*>("ChartView")->chart(); }
    // 30000 € new in 06/2020, 39000 km: worth 18823,53 € in May 2023.
    void writeResidualValueFile()
    {
        env.writeData("RestWert3.txt",
                      fileLines({"AB-C 123", "06", "2020", "VW", "Golf", "39000", "77", "30000",
                                 "Diesel", "Euro6", "", "", "77", "105"}));
        // The worth depends on today's date, so the clock is fixed to give the 18823,53 € above.
        env.clock.set(QDate(2023, 5, 15));
    }

    // env is declared before window so env.context exists when the window is built; members are
    // destroyed in reverse, the window first.
    TestEnv env;
    TotalCostWindow window{env.context};
};

// Points HOME at a folder of the test for the lifetime of the object.
class HomeFolder {
public:
    // The old value is kept and put back by the destructor; copying is deleted so only one object
    // restores it.
    explicit HomeFolder(const QString& path) : m_old(qgetenv("HOME"))
    {
        qputenv("HOME", path.toLocal8Bit());
    }
    ~HomeFolder() { qputenv("HOME", m_old); }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    QByteArray m_old;
};

// The header row for a vehicle with one fuel; a plug-in hybrid gets ten columns instead.
const QStringList kHeaders{"Jahr",        "Gefahrene Km",      "Kosten", "davon Kraftstoff",
                           "Kosten/Km €", "Verbrauch L/100 Km"};

} // namespace

class TestTotalCostWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vehicleWindowOpensItForTheVehicleShown();
    void rowsPerYearAndTotalFromAllBookings();
    void trueCostWithResidualValueFile();
    void chartOfCostsAndKmPerYear();
    void withoutBookingFiles();
    void badLineShowsMessageWithFile();
    void tenYearsShownWholeOnTheSmallScreen_data();
    void tenYearsShownWholeOnTheSmallScreen();
    void hoveringShowsValueAndYear();
    void exportWritesTheTable();
    void plugInHybridHasEachEnergysCosts();
    void exportCancelledOrFailing();
    void printsTableAndChartOnOneLandscapePage();
};

// Expectations are queued before the calls that open the dialogs: first the freeware prompt at
// start-up, then the modal window. Its handler runs while the window is open, checks the plate and
// the three rows 2023, 2024 and Gesamt, and closes it.
void TestTotalCostWindow::vehicleWindowOpensItForTheVehicleShown()
{
    Fixture f;
    f.env.writeData("Kfz.csv", vehicleFile({bareVehicleLine("AB-C 123", 3)}));
    TarvoApp app(f.env.context);
    f.env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    f.env.prompts.expectModal("TotalCostWindow", [](QDialog& window) {
        QCOMPARE(window.windowTitle(), QStringLiteral("Gesamtkosten"));
        QCOMPARE(window.findChild<QLabel*>("LabelFahrzeug")->text(),
                 QStringLiteral("Fahrzeug: AB-C 123"));
        QCOMPARE(window.findChild<QTableWidget*>("TableGesamtkosten")->rowCount(), 3);
        click(window, "ButtonSchliessen");
        QVERIFY(!window.isVisible());
    });
    trigger(app.vehicleWindow(), "ActionGesamtkosten");
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestTotalCostWindow::rowsPerYearAndTotalFromAllBookings()
{
    Fixture f;
    f.show();
    // The Gesamt row adds 0,004 + 0,004 € before rounding: 516,01 €, while
    // the year rows show 50,00 € and 466,00 €.
    QCOMPARE(f.rows(),
             (QList<QStringList>{kHeaders,
                                 {"2023", "500", "50,00", "50,00", "0,10", "8,0"},
                                 {"2024", "800", "466,00", "66,00", "0,58", "6,0"},
                                 {"Gesamt", "1.300", "516,01", "116,00", "0,40", "6,8"}}));
    // Only the Gesamt row, index 2, is bold. Without RestWert3.txt the hint asks for the new
    // price, and the depreciation field stays hidden.
    QVERIFY(f.table()->item(2, 0)->font().bold());
    QVERIFY(!f.table()->item(1, 0)->font().bold());
    QVERIFY(f.note()->isVisible());
    QCOMPARE(
        f.note()->text(),
        QStringLiteral("Für den Wertverlust bitte im Restwert-Rechner den Neupreis speichern."));
    QVERIFY(!f.window.findChild<QLineEdit*>("EditWertverlust")->isVisible());
}

void TestTotalCostWindow::trueCostWithResidualValueFile()
{
    Fixture f;
    f.writeResidualValueFile();
    f.show();
    QVERIFY(!f.note()->isVisible());
    // 30000 − 18823,53 = 11176,47 € lost; 516,01 + 11176,47 = 11692,48 € over 1300 km.
    QCOMPARE(f.figure("EditWertverlust"), QStringLiteral("11.176,47 €"));
    // 11692,48 € over 1300 km is 8,994, shown as 8,99 €.
    QCOMPARE(f.figure("EditGesamtkostenMitWertverlust"), QStringLiteral("11.692,48 €"));
    QCOMPARE(f.figure("EditKostenKmMitWertverlust"), QStringLiteral("8,99 €"));
    for (const char* name :
         {"EditWertverlust", "EditGesamtkostenMitWertverlust", "EditKostenKmMitWertverlust"}) {
        QVERIFY(f.window.findChild<QLineEdit*>(name)->isReadOnly());
        QVERIFY(!f.window.findChild<QLineEdit*>(name)->accessibleName().isEmpty());
    }
    // Every opening reads the file afresh.
    f.window.close();
    // Removing the file before the next show brings the hint back, so the first opening's value is
    // not kept.
    QVERIFY(QFile::remove(f.env.dataFile("RestWert3.txt")));
    f.show();
    QVERIFY(f.note()->isVisible());
}

void TestTotalCostWindow::chartOfCostsAndKmPerYear()
{
    Fixture f;
    f.show();
    // The stacked bars are the first series and the km line the last. Wartung, at 0,004 € a year,
    // gets no bar set. Bar index 0 is 2023 and index 1 is 2024, with 0 for Reifen in 2023.
    auto* columns = qobject_cast<QStackedBarSeries*>(f.chart()->series().first());
    QVERIFY(columns);
    QStringList labels;
    for (const QBarSet* set : columns->barSets())
        labels << set->label();
    QCOMPARE(labels, (QStringList{"Kraftstoff", "Reifen"}));
    QCOMPARE(columns->barSets()[0]->at(0), 50.0);
    QCOMPARE(columns->barSets()[0]->at(1), 66.0);
    QCOMPARE(columns->barSets()[1]->at(0), 0.0);
    QCOMPARE(columns->barSets()[1]->at(1), 400.0);
    auto* km = qobject_cast<QLineSeries*>(f.chart()->series().last());
    QCOMPARE(km->name(), QStringLiteral("Gefahrene Km"));
    // The km line uses the bar indices as x, not the year numbers.
    QCOMPARE(km->points(), (QList<QPointF>{{0, 500}, {1, 800}}));
}

// Vehicle 5 has no booking files, so the table keeps only a Gesamt row of 0,00 and the no-data
// label shows; no prompt is scripted.
void TestTotalCostWindow::withoutBookingFiles()
{
    TestEnv env;
    TotalCostWindow window(env.context);
    window.setSubject({env.context.paths.dataDir, QStringLiteral("5"), QStringLiteral("NEU-1")});
    window.show();
    auto* table = window.findChild<QTableWidget*>("TableGesamtkosten");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Gesamt"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0,00"));
    auto* text = window.findChild<QLabel*>("LabelKeineDaten");
    QVERIFY(text->isVisible());
    QCOMPARE(text->text(), QStringLiteral("Keine Buchungen für diese Auswahl."));
    QVERIFY_PROMPTS(env.prompts);
}

void TestTotalCostWindow::badLineShowsMessageWithFile()
{
    Fixture f;
    // A 2022 file whose km field is x spoils the whole load. The error names the file, the table
    // is left with no rows at all, not even Gesamt, and printing and export are disabled. The
    // message is scripted before show, which raises it.
    f.env.writeData("Buch2022Kfz3.csv",
                    fileLines({booking("10.01.2022", "Kraftstoff", "5,00", "", "x", "0")}));
    f.env.prompts.expectMessage(MessageKind::Error,
                                QStringLiteral("''x'' ist kein gültiger Integer-Wert\nDatei: ") +
                                    f.env.dataFile("Buch2022Kfz3.csv"));
    f.show();
    QCOMPARE(f.table()->rowCount(), 0);
    QVERIFY(!f.note()->isVisible());
    QVERIFY(!f.window.findChild<QPushButton*>("ButtonDrucken")->isEnabled());
    QVERIFY(!f.window.findChild<QPushButton*>("ButtonExportieren")->isEnabled());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestTotalCostWindow::tenYearsShownWholeOnTheSmallScreen_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::newRow("diesel") << "Diesel";
    // Ten columns, the energies' beside the year's.
    QTest::newRow("plug-in hybrid") << "Plug-in-Hybrid Diesel";
}

void TestTotalCostWindow::tenYearsShownWholeOnTheSmallScreen()
{
    QFETCH(QString, fuel);
    TestEnv env;
    // Ten booking years from 2017 for vehicle 1. The fuel given with the subject decides between
    // six and ten columns.
    writeFleetOfTen(env, 2017, 10);
    // With the true cost, whose figures stand below the table.
    env.writeData("RestWert1.txt",
                  fileLines({"M-AB 1234", "06", "2020", "VW", "Golf", "39000", "77", "30000",
                             "Diesel", "Euro6", "", "", "77", "105"}));
    env.clock.set(QDate(2026, 5, 15));
    TotalCostWindow window(env.context);
    window.setSubject(
        {env.context.paths.dataDir, QStringLiteral("1"), QStringLiteral("M-AB 1234"), fuel});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFitsSmallScreen(window);
    QCOMPARE(window.findChild<QTableWidget*>("TableGesamtkosten")->columnCount(),
             fuel == "Diesel" ? 6 : 10);
    auto* table = window.findChild<QTableWidget*>("TableGesamtkosten");
    QCOMPARE(table->rowCount(), 11);
    // 4 × 327,19 € of fuel and 1566,34 € of other costs, 4 × 3020 km a year.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("2.875,10"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("12.080"));
    // Ten years of 12080 km give the Gesamt row's 120.800.
    QCOMPARE(table->item(10, 1)->text(), QStringLiteral("120.800"));
    // Every row and the figures whole in the window.
    const QRect tableArea(table->mapTo(&window, QPoint(0, 0)), table->size());
    QVERIFY(window.rect().contains(tableArea));
    // A scroll maximum of 0 means all eleven rows fit without scrolling, and the true-cost figures
    // below the table must stay visible too.
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QVERIFY(window.findChild<QLineEdit*>("EditKostenKmMitWertverlust")->isVisible());
    auto* view = window.findChild<QChartView*>("ChartView");
    QStringList texts;
    // Every year label from 2017 to 2026 must appear among the chart scene's text items, and
    // checkNothingCut gets the same texts.
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            texts << text->toPlainText();
    for (int year = 2017; year <= 2026; ++year)
        QVERIFY2(texts.contains(QString::number(year)), qPrintable(texts.join(" | ")));
    checkNothingCut(texts);
    window.close();
    QVERIFY_PROMPTS(env.prompts);
}

void TestTotalCostWindow::hoveringShowsValueAndYear()
{
    Fixture f;
    f.show();
    auto* columns = qobject_cast<QStackedBarSeries*>(f.chart()->series().first());
    // Bar set 1 is Reifen and index 1 is 2024; hovering off clears the tooltip.
    Q_EMIT columns->barSets()[1]->hovered(true, 1);
    QCOMPARE(f.chart()->toolTip(), QStringLiteral("Reifen\n2024: 400,00 €"));
    Q_EMIT columns->barSets()[1]->hovered(false, 1);
    QCOMPARE(f.chart()->toolTip(), QString());
    auto* km = qobject_cast<QLineSeries*>(f.chart()->series().last());
    // The pointer at x 0,1 and 520 is reported as 2023 with the line's own 500 km, not the
    // pointer's height.
    Q_EMIT km->hovered(QPointF(0.1, 520), true);
    QCOMPARE(f.chart()->toolTip(), QStringLiteral("Gefahrene Km\n2023: 500 km"));
}

void TestTotalCostWindow::exportWritesTheTable()
{
    Fixture f;
    // HOME points to the test root to control the dialog's starting folder; the residual file adds
    // the true-cost lines to the export.
    const HomeFolder home(f.env.root.path());
    f.writeResidualValueFile();
    f.show();
    const QString target = f.env.root.filePath("Gesamt.csv");
    f.env.prompts.expectSaveFile(target);
    f.env.prompts.expectMessage(MessageKind::Information, "Gesamtkosten exportiert.");
    click(f.window, "ButtonExportieren");
    // In the home folder while there is no documents folder, never in the data folder.
    QCOMPARE(f.env.prompts.lastDialogDir, f.env.root.filePath("Gesamtkosten_AB-C 123.csv"));
    QCOMPARE(f.env.prompts.lastDialogFilter, "CSV-Dateien (*.csv);;Alle Dateien (*)");
    // The file repeats the table with semicolons and CRLF line ends, and the Gesamt km have no
    // thousands dot. A blank line and the three true-cost figures, without the € sign, follow.
    QCOMPARE(readFileBytes(target),
             QByteArray("\xEF\xBB\xBF"
                        "Jahr;Gefahrene Km;Kosten;davon Kraftstoff;Kosten/Km \xE2\x82\xAC;"
                        "Verbrauch L/100 Km\r\n"
                        "2023;500;50,00;50,00;0,10;8,0\r\n"
                        "2024;800;466,00;66,00;0,58;6,0\r\n"
                        "Gesamt;1300;516,01;116,00;0,40;6,8\r\n"
                        "\r\n"
                        "Wertverlust;11176,47\r\n"
                        "Gesamtkosten mit Wertverlust;11692,48\r\n"
                        "Kosten/Km mit Wertverlust;8,99\r\n"));

    // Once HOME has a Documents folder, the proposed path moves into it.
    QVERIFY(QDir(f.env.root.path()).mkdir("Documents"));
    f.env.prompts.expectSaveFile(target);
    f.env.prompts.expectMessage(MessageKind::Information, "Gesamtkosten exportiert.");
    click(f.window, "ButtonExportieren");
    QCOMPARE(f.env.prompts.lastDialogDir,
             f.env.root.filePath("Documents/Gesamtkosten_AB-C 123.csv"));
    QVERIFY_PROMPTS(f.env.prompts);
}

// A plug-in hybrid, opened from the vehicle window, which hands over its fuel.
// 2023, km 19 900..20 450 = 550, 85,60 €:
//   petrol 54,00 € (30 l, full, 20 000 km) + 21,60 € (12 l, full, 20 400 km):
//     75,60 € / 550 km = 0,137 €/km; 12 l over 400 km = 3,0 l/100 km
//   electricity 3,00 + 4,00 + 3,00 € (10, 8, 10 kWh at 20 050, 20 200, 20 450 km):
//     10,00 € / 550 km = 0,018 €/km; 18 kWh over 400 km = 4,5 kWh/100 km
// 2024, km 20 450..21 100 = 650, 42,00 €:
//   petrol 36,00 € (20 l, full, 21 000 km): 0,055 €/km; 20 l over the 600 km
//     since the full fill-up of 2023 = 3,33 l/100 km
//   electricity 6,00 € (20 kWh, 21 100 km): 0,009 €/km; the year's only charge
//     opens its span, no consumption: "–"
// Gesamt, 1200 km: petrol 111,60 € = 0,093 €/km, 32 l over 1000 km = 3,2;
//   electricity 16,00 € = 0,013 €/km, 18 kWh over 400 km = 4,5.
void TestTotalCostWindow::plugInHybridHasEachEnergysCosts()
{
    Fixture f;
    const HomeFolder home(f.env.root.path());
    // The vehicle file makes vehicle 3 a plug-in hybrid, whose fuel reaches the window through the
    // vehicle window rather than setSubject.
    f.env.writeData("Kfz.csv", plugInHybridVehicleFile());
    f.env.writeData("Buch2023Kfz3.csv", plugInHybridMarch(2023));
    // The booking category is the same as the petrol one; the appended fields make the second
    // booking the 6,00 € electricity charge described above.
    f.env.writeData(
        "Buch2024Kfz3.csv",
        fileLines({booking("10.01.2024", "Kraftstoff", "36,00", "20,0", "21000", "20450"),
                   booking("15.01.2024", "Kraftstoff", "6,00", "20,0", "21100", "21000") +
                       ";2;;Zuhause"}));
    // Kosten/Km keeps two places, so 85,60 / 550 = 0,156 shows as 0,16. The per-energy €/km keep
    // three places, and 20 l over 600 km shows as 3,3.
    const QList<QStringList> expected{
        {"Jahr", "Gefahrene Km", "Kosten", "Kosten/Km €", "davon Kraftstoff", "Kraftstoff/Km €",
         "Verbr L/100 Km", "davon Strom", "Strom/Km €", "Verbr kWh/100 Km"},
        {"2023", "550", "85,60", "0,16", "75,60", "0,137", "3,0", "10,00", "0,018", "4,5"},
        {"2024", "650", "42,00", "0,06", "36,00", "0,055", "3,3", "6,00", "0,009", "–"},
        {"Gesamt", "1.200", "127,60", "0,11", "111,60", "0,093", "3,2", "16,00", "0,013", "4,5"}};
    TarvoApp app(f.env.context);
    f.env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    const QString target = f.env.root.filePath("Gesamt.csv");
    // Export is clicked inside the handler because the modal window is only open there; the file
    // is read after trigger returns.
    f.env.prompts.expectModal("TotalCostWindow", [&](QDialog& window) {
        auto* table = window.findChild<QTableWidget*>("TableGesamtkosten");
        QList<QStringList> shown{{}};
        for (int c = 0; c < table->columnCount(); ++c)
            shown.first() << table->horizontalHeaderItem(c)->text();
        for (int r = 0; r < table->rowCount(); ++r) {
            shown << QStringList();
            for (int c = 0; c < table->columnCount(); ++c)
                shown.last() << table->item(r, c)->text();
        }
        QCOMPARE(shown, expected);
        f.env.prompts.expectSaveFile(target);
        f.env.prompts.expectMessage(MessageKind::Information, "Gesamtkosten exportiert.");
        click(window, "ButtonExportieren");
        click(window, "ButtonSchliessen");
    });
    trigger(app.vehicleWindow(), "ActionGesamtkosten");
    // The dash for a missing consumption is written to the file as well.
    QCOMPARE(readFileBytes(target),
             QByteArray("\xEF\xBB\xBF"
                        "Jahr;Gefahrene Km;Kosten;Kosten/Km \xE2\x82\xAC;davon Kraftstoff;"
                        "Kraftstoff/Km \xE2\x82\xAC;Verbr L/100 Km;davon Strom;"
                        "Strom/Km \xE2\x82\xAC;Verbr kWh/100 Km\r\n"
                        "2023;550;85,60;0,16;75,60;0,137;3,0;10,00;0,018;4,5\r\n"
                        "2024;650;42,00;0,06;36,00;0,055;3,3;6,00;0,009;\xE2\x80\x93\r\n"
                        "Gesamt;1200;127,60;0,11;111,60;0,093;3,2;16,00;0,013;4,5\r\n"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestTotalCostWindow::exportCancelledOrFailing()
{
    Fixture f;
    f.show();
    const QStringList before = QDir(f.env.context.paths.dataDir).entryList(QDir::Files);
    // An empty path means the dialog was cancelled, and the data folder's file list must stay the
    // same.
    f.env.prompts.expectSaveFile(QString());
    click(f.window, "ButtonExportieren");
    QCOMPARE(QDir(f.env.context.paths.dataDir).entryList(QDir::Files), before);
    // The folder fehlt does not exist, so writing fails and the error shows the native path and
    // the system's reason.
    const QString target = f.env.dataFile("fehlt/Gesamt.csv");
    f.env.prompts.expectSaveFile(target);
    f.env.prompts.expectMessage(
        MessageKind::Error,
        QStringLiteral("Die Datei %1 kann nicht geschrieben werden. No such file or directory")
            .arg(QDir::toNativeSeparators(target)));
    click(f.window, "ButtonExportieren");
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestTotalCostWindow::printsTableAndChartOnOneLandscapePage()
{
    Fixture f;
    f.show();
    // First the print dialog is cancelled and no PDF may appear. Then it is accepted with a
    // handler that makes the printer write an A4 PDF.
    f.env.prompts.expectPrinter(false);
    click(f.window, "ButtonDrucken");
    const QString pdf = f.env.dataFile("Gesamt.pdf");
    QVERIFY(!QFile::exists(pdf));
    f.env.prompts.expectPrinter(true, [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
    });
    click(f.window, "ButtonDrucken");
    const QString bytes = QString::fromLatin1(readFileBytes(pdf));
    QVERIFY(bytes.startsWith("%PDF"));
    // Page objects match /Type /Page not followed by s, which keeps /Pages out; exactly one means
    // the table and the chart share a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    QCOMPARE(bytes.count(page), 1);
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[0 0 ([0-9.]+) ([0-9.]+)"));
    const QRegularExpressionMatch size = box.match(bytes);
    // A MediaBox wider than it is high means a landscape page.
    QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
    QVERIFY_PROMPTS(f.env.prompts);
}

// Returns QTest::qExec's result, which is non-zero when any test fails.
int runTotalCostWindowTests(int argc, char** argv)
{
    TestTotalCostWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_total_cost_window.moc"

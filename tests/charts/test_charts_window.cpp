/*
 * Exercises the charts window end to end. Each test writes vehicle and booking CSV files into the
 * environment's data folder and opens the window on vehicle 3. It then drives the three pick lists
 * the way a user would and inspects the shown QChart: series, axes, titles, tooltips and laid-out
 * scene texts. Fixture owns the TestEnv and the ChartsWindow and finds series by type or name, so
 * tests compare plotted points rather than pixels. On the month axis a point's x is the zero-based
 * month index plus the elapsed fraction of that month. Save, print and message prompts are queued
 * on env.prompts before the action and checked afterwards with QVERIFY_PROMPTS.
 */
#include "app/tarvo_app.h"
#include "chart_fixtures.h"
#include "charts/chart_look.h"
#include "charts/chart_opener.h"
#include "charts/charts_window.h"
#include "evaluation/evaluation_window.h"
#include "test_env.h"
#include "test_suites.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QStandardItemModel>
#include <QValueAxis>
#include <QtTest>
#include <QtWidgets>

namespace {

// The chart pick list's entries in list order, as shown for a fuel car; the first four apply to a
// single vehicle, which is why tests slice mid(0, 4).
const QStringList kChartNames{"Kosten je Monat", "Kostenverteilung", "Verbrauch", "Literpreis",
                              "Fuhrpark"};

// The window as the vehicle window opens it for vehicle 3, shown.
struct Fixture {
    // The subject is the data folder plus vehicle number 3 and its plate, with the third field
    // left empty; tests write their data after construction and before show().
    Fixture()
    {
        window.setSubject({env.context.paths.dataDir,
                           {QStringLiteral("3"), QStringLiteral("AB-C 123"), QString()}});
    }
    // Closes the window so each test ends with it hidden, also after a failed check has returned
    // early.
    ~Fixture() { window.close(); }

    // Vehicle 3 gets the hand-worked year 2024 and a lone 99,00 € tax booking in 2023. Vehicle 9
    // gets two fill-ups in 2024 only: 80 € in January and 40 € in February. Its second fill-up, 30
    // l over 2000 to 2500 km, is its one consumption point, 6,0 l/100 km.
    void writeFleet()
    {
        env.writeData("Kfz.csv",
                      vehicleFile({bareVehicleLine("AB-C 123", 3), bareVehicleLine("X-Y 9", 9)}));
        env.writeData("Buch2024Kfz3.csv", handWorkedYear());
        env.writeData("Buch2023Kfz3.csv",
                      fileLines({booking("05.05.2023", "Steuer", "99,00", "", "900", "900")}));
        env.writeData(
            "Buch2024Kfz9.csv",
            fileLines({booking("05.01.2024", "Kraftstoff", "80,00", "50,0", "2000", "1000", "9"),
                       booking("05.02.2024", "Kraftstoff", "40,00", "30,0", "2500", "2000", "9")}));
    }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QComboBox* list(const char* name) { return combo(window, name); }
    // Picks an entry as the user does.
    void pick(const char* listName, const QString& text)
    {
        QComboBox* box = list(listName);
        const int index = box->findText(text);
        // Fails with the missing text instead of selecting index -1.
        QVERIFY2(index >= 0, qPrintable(text));
        // setCurrentIndex alone does not emit activated, the signal that only a user's choice
        // sends; emitting it by hand makes the window react as after a real pick.
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    // Null while the window shows its no-data text instead of a chart.
    QChart* chart() const { return window.shownChart(); }
    // Returns the index-th series of that type in the chart's order, or nullptr when there are
    // fewer, because value() gives the default for an out-of-range index.
    template <typename Series> Series* series(int index = 0) const
    {
        QList<Series*> found;
        for (QAbstractSeries* s : chart()->series())
            if (auto* typed = qobject_cast<Series*>(s))
                found << typed;
        return found.value(index);
    }
    // The series of that name (a vehicle's points, the average line).
    QXYSeries* named(const QString& name) const
    {
        // The first series with that name wins; a same-named series that is not an XY series also
        // yields nullptr through qobject_cast.
        for (QAbstractSeries* s : chart()->series())
            if (s->name() == name)
                return qobject_cast<QXYSeries*>(s);
        return nullptr;
    }
    // The label shown in place of a chart when there is nothing to plot.
    QLabel* text() const { return window.findChild<QLabel*>("LabelKeineDaten"); }
    // Every text the chart view shows as an item: title, axis labels, legend.
    QStringList sceneTexts() const
    {
        QStringList texts;
        auto* view = window.findChild<QChartView*>("ChartView");
        // Walks every item of the view's scene, so a check covers text that was actually laid out;
        // dynamic_cast is needed because items() hands out QGraphicsItem pointers.
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* textItem = dynamic_cast<QGraphicsTextItem*>(item))
                texts << textItem->toPlainText();
        return texts;
    }
    // Sorted by name, so two snapshots compare equal whenever the same files exist.
    QStringList dataFiles() const
    {
        return QDir(env.context.paths.dataDir).entryList(QDir::Files, QDir::Name);
    }

    // Declared before window: members are built in declaration order, and the window's constructor
    // takes env.context, which must exist by then; destruction runs the other way, window first.
    TestEnv env;
    ChartsWindow window{env.context};
};

// All entries of a combo box in list order, for whole-list comparisons.
QStringList itemTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Precondition: the text is in the list and the model is a QStandardItemModel, as a plain
// QComboBox has.
bool itemEnabled(QComboBox* box, const QString& text)
{
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    return model->item(box->findText(text))->isEnabled();
}

// A missing series gives an empty list, so a size comparison fails the test instead of
// dereferencing null.
QList<QPointF> points(const QXYSeries* series)
{
    return series ? series->points() : QList<QPointF>{};
}

// Uses a 1e-9 tolerance because positions such as 1 + 9/29 are not exact in binary floating point;
// sizes are compared first, so the loop never indexes past either list.
void compareFuzzy(const QList<QPointF>& actual, const QList<QPointF>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QVERIFY(qAbs(actual[i].x() - expected[i].x()) < 1e-9);
        QVERIFY(qAbs(actual[i].y() - expected[i].y()) < 1e-9);
    }
}

// The charges of an electric car, vehicle `number`, in 2024:
//   05.02.  20 kWh   6,00 €  km 5000  Zuhause        0,30 €/kWh (opens)
//   20.02.  30 kWh  17,70 €  km 5150  öffentlich DC  0,59 €/kWh  30 kWh / 150 km = 20,0
//   10.03.  25 kWh   7,50 €  km 5400  Zuhause        0,30 €/kWh  25 kWh / 250 km = 10,0
// 55 kWh over 400 km: 13,75 kWh/100 km; 31,20 € for 75 kWh: 0,416 €/kWh.
QStringList electricCharges(const QString& number)
{
    // The appended fields give the charging place listed above; the vehicle number parameter lets
    // the same charges serve as vehicle 3 or vehicle 9.
    return {
        booking("05.02.2024", "Kraftstoff", "6,00", "20,0", "5000", "4800", number) + ";;;Zuhause",
        booking("20.02.2024", "Kraftstoff", "17,70", "30,0", "5150", "5000", number) +
            ";;;öffentlich DC",
        booking("10.03.2024", "Kraftstoff", "7,50", "25,0", "5400", "5150", number) + ";;;Zuhause"};
}

// The bar set's values in category order: one per month, or one per vehicle column.
QList<qreal> values(const QBarSet* set)
{
    QList<qreal> result;
    for (int i = 0; i < set->count(); ++i)
        result << set->at(i);
    return result;
}

} // namespace

// Each private slot is one QtTest case; a slot ending in _data feeds its rows to the slot of the
// same name without the suffix.
class TestChartsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vehicleWindowOpensItForTheVehicleShown();
    void evaluationWindowOpensItForWhatItShows();
    void pickListsAndPresetYear();
    void monthlyCostsAreTheEvaluationsCells();
    void costSharesRingWithPerCent();
    void consumptionPointsAndAverage();
    void litrePricePointsAndAverage();
    void partialFillUpCountsWhereTheAverageCounts();
    void electricCarInKwh();
    void plugInHybridShowsEachEnergy();
    void fleetNeverAddsLitresAndKwh();
    void pointsAtTheYearsEndsDrawnWhole();
    void fleetChartOnlyForTheFleet();
    void categoryKeepsItsColour();
    void vehicleKeepsItsColourInEveryYear();
    void hoveringShowsValueAndWhen();
    void openingSizeFitsTheSmallScreen_data();
    void openingSizeFitsTheSmallScreen();
    void axesInGermanNumberForms();
    void noBookingsShowsText_data();
    void noBookingsShowsText();
    void badBookingLineShowsMessageWithFile();
    void tenThousandBookingsInOneYear();
    void savesPngAndSvg();
    void saveCancelledOrFailing();
    void printsOneLandscapePage();
    void openingAndChoosingWriteNothing();
};

void TestChartsWindow::vehicleWindowOpensItForTheVehicleShown()
{
    TestEnv env;
    env.writeData("Kfz.csv",
                  vehicleFile({bareVehicleLine("AB-C 123", 3), bareVehicleLine("X-Y 9", 9)}));
    env.writeData("Buch2024Kfz9.csv",
                  fileLines({booking("05.01.2024", "Steuer", "99,00", "", "2000", "1000", "9")}));
    TarvoApp app(env.context);
    // The start-up shows the TFormFreeware modal first, so it has to be expected before
    // runStartUp.
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    // Steps from vehicle 3 to vehicle 9, whose only booking file is for 2024, so the charts have
    // to follow the vehicle shown rather than the first one.
    app.vehicleWindow().nextVehicle();
    QCOMPARE(app.vehicleWindow().fieldText(Kennzeichen), QStringLiteral("X-Y 9"));
    // The check runs while the modal dialog is open; after the close button it must be hidden.
    env.prompts.expectModal("ChartsWindow", [](QDialog& window) {
        QCOMPARE(window.windowTitle(), QStringLiteral("Diagramme"));
        QCOMPARE(combo(window, "ComboFahrzeug")->currentText(), QStringLiteral("X-Y 9"));
        QCOMPARE(combo(window, "ComboJahr")->currentText(), QStringLiteral("2024"));
        QVERIFY(static_cast<ChartsWindow&>(window).shownChart());
        click(window, "ButtonSchliessen");
        QVERIFY(!window.isVisible());
    });
    trigger(app.vehicleWindow(), "ActionDiagramme");
    QVERIFY_PROMPTS(env.prompts);

    // The menu "Auswertung" with its two new entries after "Kosten".
    QMenu* menu = nullptr;
    // Finds the menu by its text, mnemonic marker included.
    for (QAction* entry : app.vehicleWindow().menuBar()->actions())
        if (entry->text() == QStringLiteral("&Auswertung"))
            menu = entry->menu();
    QVERIFY(menu);
    QStringList entries;
    for (const QAction* entry : menu->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    // Separators read "-"; Diagramme and Gesamtkosten sit between Kosten and the first separator.
    QCOMPARE(entries, (QStringList{"&Kosten", "&Diagramme", "&Gesamtkosten", "-", "&Reifen",
                                   "&Fahrtenbuch", "-", "&Steuer/CO2-Rechner", "Rest&wert", "-",
                                   "&1 %-Regel oder Fahrtenbuch?"}));
}

void TestChartsWindow::evaluationWindowOpensItForWhatItShows()
{
    Fixture f;
    f.writeFleet();
    EvaluationWindow evaluation(f.env.context);
    evaluation.setSubject(
        {QStringLiteral("AB-C 123"), QStringLiteral("3"), f.env.context.paths.dataDir, {}});
    // Without a chart opener the action stays disabled.
    QVERIFY(!evaluation.action("ActionDiagramme")->isEnabled());
    // The opener receives number, plate and year from the evaluation window and opens the
    // fixture's charts window with them, so the queued checks read f.window.
    evaluation.setChartOpener(
        [&f](const QString& vehicleNumber, const QString& plate, const QString& year) {
            openChartsWindowFor(f.env.context, f.window, vehicleNumber, plate, year);
        });
    evaluation.show();
    // Queued before the trigger because the charts window runs as a modal dialog.
    f.env.prompts.expectModal("ChartsWindow", [&f](QDialog&) {
        QCOMPARE(f.list("ComboFahrzeug")->currentText(), QStringLiteral("AB-C 123"));
        QCOMPARE(f.list("ComboJahr")->currentText(), QStringLiteral("2024"));
    });
    evaluation.action("ActionDiagramme")->trigger();
    // After loading 2023 and a fleet run the charts show the fleet of 2023.
    f.env.prompts.expectModal("TFormJahre", [](QDialog& chooser) {
        auto* years = chooser.findChild<QListWidget*>("ListBoxJahre");
        years->setCurrentItem(years->findItems("2023", Qt::MatchExactly).first());
        chooser.findChild<QPushButton*>("ButtonOpen")->click();
    });
    evaluation.action("ActionJahrLaden")->trigger();
    // After the fleet run the evaluation shows the fleet of 2023, which the next opening passes on
    // as vehicle Fuhrpark and year 2023.
    evaluation.action("ActionFuhrpark")->trigger();
    f.env.prompts.expectModal("ChartsWindow", [&f](QDialog&) {
        QCOMPARE(f.list("ComboFahrzeug")->currentText(), QStringLiteral("Fuhrpark"));
        QCOMPARE(f.list("ComboJahr")->currentText(), QStringLiteral("2023"));
        QVERIFY(itemEnabled(f.list("ComboDiagramm"), "Fuhrpark"));
    });
    evaluation.action("ActionDiagramme")->trigger();
    evaluation.close();
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestChartsWindow::pickListsAndPresetYear()
{
    Fixture f;
    f.writeFleet();
    f.env.clock.set(QDate(2025, 6, 1));
    f.show();
    // Fuhrpark comes after all single vehicles.
    QCOMPARE(itemTexts(f.list("ComboFahrzeug")), (QStringList{"AB-C 123", "X-Y 9", "Fuhrpark"}));
    QCOMPARE(f.list("ComboFahrzeug")->currentText(), QStringLiteral("AB-C 123"));
    // Only years with a booking file for vehicle 3 are offered.
    QCOMPARE(itemTexts(f.list("ComboJahr")), (QStringList{"2023", "2024"}));
    // No bookings in 2025: the latest year.
    QCOMPARE(f.list("ComboJahr")->currentText(), QStringLiteral("2024"));
    QCOMPARE(itemTexts(f.list("ComboDiagramm")), kChartNames);
    QVERIFY(!itemEnabled(f.list("ComboDiagramm"), "Fuhrpark"));
    // Each pick list carries an accessible name.
    for (const char* name : {"ComboFahrzeug", "ComboJahr", "ComboDiagramm"})
        QVERIFY(!f.list(name)->accessibleName().isEmpty());
    // Another vehicle keeps the year when it has it, else the preset.
    f.pick("ComboJahr", "2023");
    f.pick("ComboFahrzeug", "X-Y 9");
    QCOMPARE(itemTexts(f.list("ComboJahr")), QStringList{"2024"});
    QCOMPARE(f.list("ComboJahr")->currentText(), QStringLiteral("2024"));
    // The fleet offers the years of all its vehicles combined, and only the fleet enables the
    // Fuhrpark chart.
    f.pick("ComboFahrzeug", "Fuhrpark");
    QCOMPARE(itemTexts(f.list("ComboJahr")), (QStringList{"2023", "2024"}));
    QVERIFY(itemEnabled(f.list("ComboDiagramm"), "Fuhrpark"));
}

void TestChartsWindow::monthlyCostsAreTheEvaluationsCells()
{
    Fixture f;
    f.writeFleet();
    f.show();
    QCOMPARE(f.list("ComboDiagramm")->currentText(), QStringLiteral("Kosten je Monat"));
    QCOMPARE(f.chart()->title(), QStringLiteral("Kosten je Monat – AB-C 123 – 2024"));
    auto* columns = f.series<QStackedBarSeries>();
    QVERIFY(columns);
    QCOMPARE(columns->count(), 3);
    const QList<QBarSet*> sets = columns->barSets();
    QCOMPARE(sets[0]->label(), QStringLiteral("Kraftstoff"));
    // Twelve values per set, January to December, with zero for months without bookings; fuel is
    // 60, 55 and 48 € in the first three months.
    QCOMPARE(values(sets[0]), (QList<qreal>{60, 55, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(sets[1]->label(), QStringLiteral("Wartung"));
    QCOMPARE(values(sets[1]), (QList<qreal>{120.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(sets[2]->label(), QStringLiteral("Versicherung"));
    QCOMPARE(values(sets[2]), (QList<qreal>{0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    auto* months = qobject_cast<QBarCategoryAxis*>(f.chart()->axes(Qt::Horizontal).first());
    QCOMPARE(months->categories(), (QStringList{"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul",
                                                "Aug", "Sep", "Okt", "Nov", "Dez"}));
    QVERIFY(f.chart()->legend()->isVisible());
    // Saving a picture is enabled once a chart is shown.
    QVERIFY(f.window.findChild<QPushButton*>("ButtonBild")->isEnabled());

    // The fleet adds up its vehicles as the fleet evaluation does.
    f.pick("ComboFahrzeug", "Fuhrpark");
    const QList<QBarSet*> fleetSets = f.series<QStackedBarSeries>()->barSets();
    // The fleet's fuel adds vehicle 9's fill-ups: 60 + 80 = 140 in January, 55 + 40 = 95 in
    // February, 48 in March.
    QCOMPARE(values(fleetSets[0]), (QList<qreal>{140, 95, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(f.chart()->title(), QStringLiteral("Kosten je Monat – Fuhrpark – 2024"));
}

void TestChartsWindow::costSharesRingWithPerCent()
{
    Fixture f;
    f.writeFleet();
    f.show();
    f.pick("ComboDiagramm", "Kostenverteilung");
    auto* ring = f.series<QPieSeries>();
    QVERIFY(ring);
    // A hole turns the pie into a ring.
    QVERIFY(ring->holeSize() > 0);
    QStringList labels;
    QList<qreal> amounts;
    for (const QPieSlice* slice : ring->slices()) {
        labels << slice->label();
        amounts << slice->value();
    }
    // Shares of the 583,50 € total, with one decimal and a decimal comma: 163 / 583,5 = 27,9 %,
    // 120,5 / 583,5 = 20,7 %, 300 / 583,5 = 51,4 %.
    QCOMPARE(labels,
             (QStringList{"Kraftstoff: 27,9 %", "Wartung: 20,7 %", "Versicherung: 51,4 %"}));
    QCOMPARE(amounts, (QList<qreal>{163, 120.5, 300}));
    // The legend gives the euros as well.
    QStringList legend;
    for (const QLegendMarker* marker : f.chart()->legend()->markers(ring))
        legend << marker->label();
    QCOMPARE(legend, (QStringList{"Kraftstoff: 163,00 € (27,9 %)", "Wartung: 120,50 € (20,7 %)",
                                  "Versicherung: 300,00 € (51,4 %)"}));
    // The legend text must also be laid out in the scene, not only set on the marker.
    QVERIFY(f.sceneTexts().contains(QStringLiteral("Versicherung: 300,00 € (51,4 %)")));
    // The title rounds the 583,50 € total to whole euros: 584 €.
    QCOMPARE(f.chart()->title(), QStringLiteral("Kostenverteilung – AB-C 123 – 2024: 584 €"));
}

void TestChartsWindow::consumptionPointsAndAverage()
{
    Fixture f;
    f.writeFleet();
    f.show();
    f.pick("ComboDiagramm", "Verbrauch");
    // Two series: the vehicle's points and a flat average line from x 0 to 12, whose name carries
    // the rounded average, 6500 / 900 = 7,22 shown as 7,2.
    QCOMPARE(f.chart()->series().size(), 2);
    QXYSeries* perFill = f.named("AB-C 123");
    QVERIFY(perFill->pointsVisible());
    // No pen: points are drawn as markers without connecting lines.
    QCOMPARE(perFill->pen().style(), Qt::NoPen);
    // 10.02. lies at 1 + 9/29 in leap-year February; 01.03. lies at exactly 2.0.
    compareFuzzy(points(perFill), {{1 + 9.0 / 29, 7.0}, {2.0, 7.5}});
    // The points' 65 l over their 900 km, not the evaluation's 105 l over 1500 km.
    compareFuzzy(points(f.named("Durchschnitt 7,2 l/100 km")),
                 {{0, 6500.0 / 900}, {12, 6500.0 / 900}});
    // The x axis is labelled with month names.
    QVERIFY(f.sceneTexts().contains(QStringLiteral("Mär")));

    // The fleet: one series per vehicle, the fleet's average.
    f.pick("ComboFahrzeug", "Fuhrpark");
    // In the fleet: one points series per vehicle plus one average.
    QCOMPARE(f.chart()->series().size(), 3);
    QCOMPARE(points(f.named("AB-C 123")).size(), 2);
    // Vehicle 9's single point: 30 l over 500 km on 05.02., at x = 1 + 4/29.
    compareFuzzy(points(f.named("X-Y 9")), {{1 + 4.0 / 29, 6.0}});
    // 95 l over 1400 km.
    QVERIFY(f.named("Durchschnitt 6,8 l/100 km"));
    // Each vehicle gets its own colour.
    QVERIFY(f.named("AB-C 123")->color() != f.named("X-Y 9")->color());
}

void TestChartsWindow::litrePricePointsAndAverage()
{
    Fixture f;
    f.writeFleet();
    f.show();
    f.pick("ComboDiagramm", "Literpreis");
    // Price per fill-up: 60 € / 40 l = 1,5 on 10.01., 55 € / 35 l on 10.02., 48 € / 30 l = 1,6 on
    // 01.03.
    compareFuzzy(points(f.named("AB-C 123")),
                 {{9.0 / 31, 1.5}, {1 + 9.0 / 29, 55.0 / 35}, {2.0, 1.6}});
    // The average weighs by litres: 163 € / 105 l = 1,552, shown as 1,55.
    QVERIFY(f.named("Durchschnitt 1,55 €/l"));
}

// A petrol car: 40 l full at 10 000 km, 20 l partial at 10 300, 15 l full at
// 10 500, 30 l full at 11 000. Full to full: 35 l over 500 km = 7,0 l/100 km
// on 10.02., 30 l over 500 km = 6,0 on 10.03.; 65 l over 1000 km = 6,5, the
// figure the evaluation window shows as "voll zu voll". Between consecutive
// fill-ups the partial one would have made points of 6,7 and 7,5.
void TestChartsWindow::partialFillUpCountsWhereTheAverageCounts()
{
    Fixture f;
    f.env.writeData("Kfz.csv",
                    vehicleFile({bareVehicleLine("AB-C 123", 3, {{Kraftstoff, "Benzin"}})}));
    // The ";;T" suffix marks the 25.01. booking as the partial fill-up.
    f.env.writeData(
        "Buch2024Kfz3.csv",
        fileLines({booking("10.01.2024", "Kraftstoff", "72,00", "40,0", "10000", "9500"),
                   booking("25.01.2024", "Kraftstoff", "36,00", "20,0", "10300", "10000") + ";;T",
                   booking("10.02.2024", "Kraftstoff", "27,00", "15,0", "10500", "10300"),
                   booking("10.03.2024", "Kraftstoff", "54,00", "30,0", "11000", "10500")}));
    f.show();
    f.pick("ComboDiagramm", "Verbrauch");
    // A single-energy vehicle hides the energy pick list.
    QVERIFY(!f.list("ComboEnergie")->isVisible());
    QCOMPARE(f.chart()->series().size(), 2);
    compareFuzzy(points(f.named("AB-C 123")), {{1 + 9.0 / 29, 7.0}, {2 + 9.0 / 31, 6.0}});
    compareFuzzy(points(f.named("Durchschnitt 6,5 l/100 km")), {{0, 6.5}, {12, 6.5}});
    // The y axis starts at zero and is labelled with one decimal and its unit.
    QVERIFY(f.sceneTexts().contains(QStringLiteral("0,0 l/100 km")));

    // The evaluation window has to show the same full-to-full figure as the chart's average.
    EvaluationWindow evaluation(f.env.context);
    evaluation.setSubject({QStringLiteral("AB-C 123"),
                           QStringLiteral("3"),
                           f.env.context.paths.dataDir,
                           {},
                           QStringLiteral("Benzin")});
    // Set before show(), so the evaluation window works on the booked year.
    f.env.clock.set(QDate(2024, 6, 1));
    evaluation.show();
    QCOMPARE(evaluation.findChild<QLineEdit*>("EditVollZuVoll")->text(),
             QStringLiteral("6,5 l/100 Km"));
    evaluation.close();

    // Every fill-up has its price, the partial one too: 1,80 €/l each.
    f.pick("ComboDiagramm", "Literpreis");
    // All four fill-ups, the partial one included, get a price point: 72/40, 36/20, 27/15 and
    // 54/30 are each 1,80 €/l.
    QCOMPARE(points(f.named("AB-C 123")).size(), 4);
    QVERIFY(f.named("Durchschnitt 1,80 €/l"));
}

void TestChartsWindow::electricCarInKwh()
{
    Fixture f;
    f.env.writeData("Kfz.csv",
                    vehicleFile({bareVehicleLine("AB-C 123", 3, {{Kraftstoff, "Elektro"}})}));
    f.env.writeData("Buch2024Kfz3.csv", fileLines(electricCharges("3")));
    f.show();
    // For an electric car the fourth entry reads Energiepreis instead of Literpreis.
    QCOMPARE(itemTexts(f.list("ComboDiagramm")),
             (QStringList{"Kosten je Monat", "Kostenverteilung", "Verbrauch", "Energiepreis",
                          "Fuhrpark"}));
    f.pick("ComboDiagramm", "Verbrauch");
    QVERIFY(!f.list("ComboEnergie")->isVisible());
    // The opening charge on 05.02. has no distance before it, so the first point is 20.02., at 1 +
    // 19/29.
    compareFuzzy(points(f.named("AB-C 123")), {{1 + 19.0 / 29, 20.0}, {2 + 9.0 / 31, 10.0}});
    compareFuzzy(points(f.named("Durchschnitt 13,8 kWh/100 km")), {{0, 13.75}, {12, 13.75}});
    // The axis labels switch to kWh.
    QVERIFY(f.sceneTexts().contains(QStringLiteral("0,0 kWh/100 km")));

    f.pick("ComboDiagramm", "Energiepreis");
    // Price per charge: 6,00/20 = 0,30, 17,70/30 = 0,59, 7,50/25 = 0,30 €/kWh; unlike consumption,
    // the opening charge has a point here, at 1 + 4/29.
    compareFuzzy(points(f.named("AB-C 123")),
                 {{1 + 4.0 / 29, 0.3}, {1 + 19.0 / 29, 0.59}, {2 + 9.0 / 31, 0.3}});
    // The average is 31,20 / 75 = 0,416, shown as 0,42.
    QVERIFY(f.named("Durchschnitt 0,42 €/kWh"));
    QCOMPARE(f.chart()->title(), QStringLiteral("Energiepreis – AB-C 123 – 2024"));
}

// Petrol: 30 l full at 20 000 km, 12 l full at 20 400: 3,0 l/100 km on 20.03.,
// 1,80 €/l both. Electricity: 10 kWh at 20 050 opens, 8 kWh at 20 200 (5,33
// kWh/100 km on 10.03.), 10 kWh at 20 450 (4,0 on 25.03.): 18 kWh over 400 km
// = 4,5 kWh/100 km; 3,00 € + 4,00 € + 3,00 € for 28 kWh = 0,357 €/kWh.
void TestChartsWindow::plugInHybridShowsEachEnergy()
{
    Fixture f;
    f.env.writeData("Kfz.csv", plugInHybridVehicleFile());
    f.env.writeData("Buch2024Kfz3.csv", plugInHybridMarch(2024));
    f.show();
    // The energy list stays hidden on the monthly costs chart.
    QVERIFY(!f.list("ComboEnergie")->isVisible());
    f.pick("ComboDiagramm", "Verbrauch");
    QComboBox* energy = f.list("ComboEnergie");
    QVERIFY(energy->isVisible());
    // Two energies: fuel in litres and electricity in kWh, with fuel chosen first.
    QCOMPARE(itemTexts(energy), (QStringList{"Kraftstoff (l)", "Strom (kWh)"}));
    QCOMPARE(energy->accessibleName(), QStringLiteral("Energie"));
    // Only the full fill-up of 20.03. makes a fuel point: 12 l over 400 km = 3,0, at x = 2 +
    // 19/31.
    compareFuzzy(points(f.named("AB-C 123")), {{2 + 19.0 / 31, 3.0}});
    QVERIFY(f.named("Durchschnitt 3,0 l/100 km"));

    f.pick("ComboEnergie", "Strom (kWh)");
    // 800 / 150 = 5,33 kWh/100 km on 10.03.; 10 kWh over 250 km = 4,0 on 25.03.
    compareFuzzy(points(f.named("AB-C 123")), {{2 + 9.0 / 31, 800.0 / 150}, {2 + 24.0 / 31, 4.0}});
    compareFuzzy(points(f.named("Durchschnitt 4,5 kWh/100 km")), {{0, 4.5}, {12, 4.5}});

    // The energy stays chosen for the price chart.
    f.pick("ComboDiagramm", "Energiepreis");
    // Prices 3/10, 4/8 and 3/10 €/kWh; the opening charge of 02.03. counts here, at x = 2 + 1/31.
    compareFuzzy(points(f.named("AB-C 123")),
                 {{2 + 1.0 / 31, 0.3}, {2 + 9.0 / 31, 0.5}, {2 + 24.0 / 31, 0.3}});
    // 10,00 € / 28 kWh = 0,357, shown as 0,36.
    QVERIFY(f.named("Durchschnitt 0,36 €/kWh"));
    f.pick("ComboEnergie", "Kraftstoff (l)");
    // Both fill-ups cost 1,80 €/l; the first falls on 01.03., at x = 2.0.
    compareFuzzy(points(f.named("AB-C 123")), {{2.0, 1.8}, {2 + 19.0 / 31, 1.8}});
    QVERIFY(f.named("Durchschnitt 1,80 €/l"));

    f.pick("ComboDiagramm", "Kosten je Monat");
    // Leaving the charts with a unit hides the energy list again.
    QVERIFY(!energy->isVisible());
    // No message may have appeared along the way.
    QVERIFY_PROMPTS(f.env.prompts);
}

// The fleet of a petrol car (the hand-worked year: 7,2 l/100 km) and an
// electric car (13,75 kWh/100 km): each unit's chart has its own vehicles and
// average, none adds litres to kWh.
void TestChartsWindow::fleetNeverAddsLitresAndKwh()
{
    Fixture f;
    f.env.writeData("Kfz.csv",
                    vehicleFile({bareVehicleLine("AB-C 123", 3, {{Kraftstoff, "Benzin"}}),
                                 bareVehicleLine("X-Y 9", 9, {{Kraftstoff, "Elektro"}})}));
    f.env.writeData("Buch2024Kfz3.csv", handWorkedYear());
    f.env.writeData("Buch2024Kfz9.csv", fileLines(electricCharges("9")));
    f.env.writeData("Buch2023Kfz3.csv",
                    fileLines({booking("05.05.2023", "Steuer", "99,00", "", "900", "900")}));
    f.show();
    f.pick("ComboFahrzeug", "Fuhrpark");
    f.pick("ComboDiagramm", "Verbrauch");
    // A fleet mixing fuel and electric cars offers both energies.
    QCOMPARE(itemTexts(f.list("ComboEnergie")), (QStringList{"Kraftstoff (l)", "Strom (kWh)"}));
    QCOMPARE(f.chart()->series().size(), 2);
    QCOMPARE(points(f.named("AB-C 123")).size(), 2);
    // The electric car has no series on the litre chart.
    QVERIFY(!f.named("X-Y 9"));
    QVERIFY(f.named("Durchschnitt 7,2 l/100 km"));

    f.pick("ComboEnergie", "Strom (kWh)");
    QCOMPARE(f.chart()->series().size(), 2);
    QVERIFY(!f.named("AB-C 123"));
    QCOMPARE(points(f.named("X-Y 9")).size(), 2);
    QVERIFY(f.named("Durchschnitt 13,8 kWh/100 km"));
    // With an electric vehicle in the fleet the fourth entry becomes Energiepreis.
    QCOMPARE(f.list("ComboDiagramm")->itemText(3), QStringLiteral("Energiepreis"));

    // The fleet of 2023 has the petrol car alone: its price chart is in litres again.
    f.pick("ComboJahr", "2023");
    QCOMPARE(f.list("ComboDiagramm")->itemText(3), QStringLiteral("Literpreis"));
    QVERIFY(!f.list("ComboEnergie")->isVisible());
}

void TestChartsWindow::pointsAtTheYearsEndsDrawnWhole()
{
    Fixture f;
    f.env.writeData("Kfz.csv", vehicleFile({bareVehicleLine("AB-C 123", 3)}));
    // Fill-ups on the first and last day of 2024, at x = 0 and x = 11 + 30/31, the extremes of the
    // month axis.
    f.env.writeData(
        "Buch2024Kfz3.csv",
        fileLines({booking("01.01.2024", "Kraftstoff", "60,00", "40,0", "10000", "9500"),
                   booking("31.12.2024", "Kraftstoff", "64,00", "40,0", "10600", "10000")}));
    f.show();
    f.pick("ComboDiagramm", "Literpreis");
    QXYSeries* fills = f.named("AB-C 123");
    QVERIFY(fills);
    QCOMPARE(fills->points().size(), 2);
    const QRectF plot = f.chart()->plotArea();
    // The marker size is a diameter, so half of it has to fit on either side of the mapped centre.
    const qreal radius = fills->markerSize() / 2;
    for (const QPointF& point : fills->points()) {
        // Maps the data point to chart coordinates through the series' own axes.
        const qreal x = f.chart()->mapToPosition(point, fills).x();
        QVERIFY2(x - radius >= plot.left() && x + radius <= plot.right(),
                 qPrintable(QString::number(point.x())));
    }
}

void TestChartsWindow::fleetChartOnlyForTheFleet()
{
    Fixture f;
    f.writeFleet();
    f.show();
    f.pick("ComboFahrzeug", "Fuhrpark");
    f.pick("ComboDiagramm", "Fuhrpark");
    // The fleet chart's title has no vehicle part.
    QCOMPARE(f.chart()->title(), QStringLiteral("Fuhrpark – 2024"));
    // A set per vehicle, with its costs in its own column.
    auto* columns = f.series<QStackedBarSeries>();
    QCOMPARE(columns->barSets().size(), 2);
    QCOMPARE(columns->barSets()[0]->label(), QStringLiteral("AB-C 123"));
    // Each set has one value per vehicle column and zero outside its own: 583,50 € for vehicle 3,
    // 120,00 € (80 + 40) for vehicle 9.
    QCOMPARE(values(columns->barSets()[0]), (QList<qreal>{583.5, 0}));
    QCOMPARE(columns->barSets()[1]->label(), QStringLiteral("X-Y 9"));
    QCOMPARE(values(columns->barSets()[1]), (QList<qreal>{0, 120}));
    auto* plates = qobject_cast<QBarCategoryAxis*>(f.chart()->axes(Qt::Horizontal).first());
    QCOMPARE(plates->categories(), (QStringList{"AB-C 123", "X-Y 9"}));
    auto* perKm = f.series<QScatterSeries>();
    QCOMPARE(perKm->name(), QStringLiteral("Kosten/Km"));
    // 583,50 € / 1500 km and 120,00 € / 1500 km as the evaluation rounds them.
    compareFuzzy(points(perKm), {{0, 0.39}, {1, 0.08}});
    // The costs per km get a second vertical axis beside the euros.
    QCOMPARE(f.chart()->axes(Qt::Vertical).size(), 2);
    // Back to one vehicle: the fleet chart gives way to the costs per month.
    f.pick("ComboFahrzeug", "X-Y 9");
    QVERIFY(!itemEnabled(f.list("ComboDiagramm"), "Fuhrpark"));
    QCOMPARE(f.list("ComboDiagramm")->currentText(), QStringLiteral("Kosten je Monat"));
    QVERIFY(f.series<QStackedBarSeries>());
}

void TestChartsWindow::categoryKeepsItsColour()
{
    Fixture f;
    f.writeFleet();
    f.show();
    // Colours are taken from the monthly chart: set 0 is fuel, set 2 is insurance.
    const QColor fuel = f.series<QStackedBarSeries>()->barSets()[0]->color();
    const QColor insurance = f.series<QStackedBarSeries>()->barSets()[2]->color();
    QVERIFY(fuel != insurance);
    f.pick("ComboDiagramm", "Kostenverteilung");
    // Ring slices use the same colour per category as the bars.
    QCOMPARE(f.series<QPieSeries>()->slices()[0]->color(), fuel);
    QCOMPARE(f.series<QPieSeries>()->slices()[2]->color(), insurance);
    // A year without fuel: insurance keeps its colour as the first set.
    f.pick("ComboJahr", "2023");
    f.pick("ComboDiagramm", "Kosten je Monat");
    QCOMPARE(f.series<QStackedBarSeries>()->barSets()[0]->label(), QStringLiteral("Steuer"));
    // Steuer, the only category in 2023, is set 0 yet takes categoryColour(7) rather than fuel's
    // colour, so the colour follows the category, not the set position.
    QCOMPARE(f.series<QStackedBarSeries>()->barSets()[0]->color(), categoryColour(7));
    QVERIFY(categoryColour(7) != fuel && categoryColour(7) != insurance);
}

void TestChartsWindow::vehicleKeepsItsColourInEveryYear()
{
    Fixture f;
    f.writeFleet();
    // In 2023 X-Y 9 is the only vehicle with fill-ups; in 2024 the second.
    f.env.writeData(
        "Buch2023Kfz9.csv",
        fileLines({booking("05.01.2023", "Kraftstoff", "80,00", "50,0", "1000", "500", "9"),
                   booking("05.02.2023", "Kraftstoff", "40,00", "30,0", "1500", "1000", "9")}));
    f.show();
    f.pick("ComboFahrzeug", "Fuhrpark");
    // Switches to the fleet chart and collects each vehicle's bar colour by plate.
    const auto fleetColours = [&f] {
        f.pick("ComboDiagramm", "Fuhrpark");
        QMap<QString, QColor> colours;
        for (QBarSet* set : f.series<QStackedBarSeries>()->barSets())
            colours.insert(set->label(), set->color());
        return colours;
    };
    // Switches to the consumption chart and returns the vehicle's point colour, or an invalid
    // QColor when it has no series.
    const auto pointColour = [&f](const QString& plate) {
        f.pick("ComboDiagramm", "Verbrauch");
        return f.named(plate) ? f.named(plate)->color() : QColor();
    };
    const QMap<QString, QColor> in2024 = fleetColours();
    QCOMPARE(in2024.keys(), (QStringList{"AB-C 123", "X-Y 9"}));
    QVERIFY(in2024["AB-C 123"] != in2024["X-Y 9"]);
    QCOMPARE(pointColour("AB-C 123"), in2024["AB-C 123"]);
    QCOMPARE(pointColour("X-Y 9"), in2024["X-Y 9"]);
    f.pick("ComboJahr", "2023");
    // In 2023 vehicle 3 has only a tax booking, yet both vehicles keep their 2024 colours.
    QCOMPARE(fleetColours(), in2024);
    // Vehicle 9's points plus the average: it is the only vehicle with points, yet keeps the
    // colour of its second place.
    QCOMPARE(f.chart()->series().size(), 2);
    QCOMPARE(pointColour("X-Y 9"), in2024["X-Y 9"]);
    // The vehicle alone keeps it as well.
    f.pick("ComboFahrzeug", "X-Y 9");
    QCOMPARE(pointColour("X-Y 9"), in2024["X-Y 9"]);
}

void TestChartsWindow::hoveringShowsValueAndWhen()
{
    Fixture f;
    f.writeFleet();
    f.show();
    // No tooltip before anything is hovered.
    QCOMPARE(f.chart()->toolTip(), QString());
    QBarSet* fuel = f.series<QStackedBarSeries>()->barSets()[0];
    // Hovering set 0 at index 2 means fuel in March: 48 €.
    Q_EMIT fuel->hovered(true, 2);
    QCOMPARE(f.chart()->toolTip(), QStringLiteral("Kraftstoff\nMärz: 48,00 €"));
    // The view shows it where the mouse rests.
    auto* view = f.window.findChild<QChartView*>("ChartView");
    // A tooltip event at the plot centre has to bring up the chart's tooltip text through the
    // view.
    const QPoint rest = view->mapFromScene(f.chart()->plotArea().center());
    QHelpEvent help(QEvent::ToolTip, rest, view->viewport()->mapToGlobal(rest));
    QApplication::sendEvent(view->viewport(), &help);
    QCOMPARE(QToolTip::text(), QStringLiteral("Kraftstoff\nMärz: 48,00 €"));
    Q_EMIT fuel->hovered(false, 2);
    // Leaving the bar clears the tooltip.
    QCOMPARE(f.chart()->toolTip(), QString());

    f.pick("ComboDiagramm", "Kostenverteilung");
    auto* ring = f.series<QPieSeries>();
    Q_EMIT ring->hovered(ring->slices()[2], true);
    // A slice's tooltip gives the year, the amount and the share.
    QCOMPARE(f.chart()->toolTip(), QStringLiteral("Versicherung\n2024: 300,00 € (51,4 %)"));

    // A point's series says where the mouse came in; the nearest point is meant.
    f.pick("ComboDiagramm", "Verbrauch");
    // The hover position (1.9, 7.4) is nearest the point (2.0, 7.5) of 01.03.; (1.3, 7.1) is
    // nearest (1 + 9/29, 7.0) of 10.02.
    Q_EMIT f.named("AB-C 123")->hovered(QPointF(1.9, 7.4), true);
    QCOMPARE(f.chart()->toolTip(), QStringLiteral("AB-C 123\n01.03.2024: 7,5 l/100 km"));
    Q_EMIT f.named("AB-C 123")->hovered(QPointF(1.3, 7.1), true);
    QCOMPARE(f.chart()->toolTip(), QStringLiteral("AB-C 123\n10.02.2024: 7,0 l/100 km"));
    f.pick("ComboDiagramm", "Literpreis");
    Q_EMIT f.named("AB-C 123")->hovered(QPointF(1 + 9.0 / 29, 55.0 / 35), true);
    // Prices show three decimals: 55/35 = 1,5714 gives 1,571.
    QCOMPARE(f.chart()->toolTip(), QStringLiteral("AB-C 123\n10.02.2024: 1,571 €/l"));

    f.pick("ComboFahrzeug", "Fuhrpark");
    f.pick("ComboDiagramm", "Fuhrpark");
    // Set 1 at column 1: vehicle 9 in its own column.
    Q_EMIT f.series<QStackedBarSeries>()->barSets()[1]->hovered(true, 1);
    QCOMPARE(f.chart()->toolTip(), QStringLiteral("X-Y 9\n2024: 120,00 €"));
    // The scatter point at x 0 is vehicle 3's cost per km.
    Q_EMIT f.series<QScatterSeries>()->hovered(QPointF(0, 0.39), true);
    QCOMPARE(f.chart()->toolTip(), QStringLiteral("AB-C 123\n2024: 0,39 €/km"));
}

void TestChartsWindow::openingSizeFitsTheSmallScreen_data()
{
    QTest::addColumn<QString>("vehicle");
    QTest::addColumn<QString>("chart");
    // Nine rows: the four single-vehicle charts for one vehicle, then all five for the fleet.
    for (const QString& chart : kChartNames.mid(0, 4))
        QTest::newRow(qPrintable(chart)) << "B-ÖK 77" << chart;
    for (const QString& chart : kChartNames)
        QTest::newRow(qPrintable(QStringLiteral("Fuhrpark, ") + chart)) << "Fuhrpark" << chart;
}

void TestChartsWindow::openingSizeFitsTheSmallScreen()
{
    QFETCH(QString, vehicle);
    QFETCH(QString, chart);
    Fixture f;
    // The rows pick B-ÖK 77, which has to be among the vehicles written here, or pick fails.
    writeFleetOfTen(f.env, 2024, 1);
    f.show();
    f.pick("ComboFahrzeug", vehicle);
    f.pick("ComboDiagramm", chart);
    QVERIFY(f.chart());
    // Both the window size and every laid-out text are checked for the chosen combination.
    checkFitsSmallScreen(f.window);
    checkNothingCut(f.sceneTexts());
}

void TestChartsWindow::axesInGermanNumberForms()
{
    Fixture f;
    f.env.writeData(
        "Buch2024Kfz3.csv",
        fileLines({booking("10.01.2024", "Kraftstoff", "90,00", "55,0", "10000", "9500"),
                   booking("12.01.2024", "Versicherung", "2345,60", "", "10000", "10000"),
                   booking("10.02.2024", "Kraftstoff", "60,00", "34,0", "10500", "10000")}));
    f.show();
    const QStringList costs = f.sceneTexts();
    // Costs above 2.000 € put a dot as thousands separator on the euro axis; on failure all scene
    // texts are printed.
    QVERIFY2(costs.contains(QStringLiteral("2.000 €")), qPrintable(costs.join(" | ")));
    QVERIFY(costs.contains(QStringLiteral("0 €")));
    f.pick("ComboDiagramm", "Verbrauch");
    const QStringList consumption = f.sceneTexts();
    QVERIFY2(consumption.contains(QStringLiteral("0,0 l/100 km")),
             qPrintable(consumption.join(" | ")));
    // The one point's 34 l over 500 km.
    QVERIFY(consumption.contains(QStringLiteral("Durchschnitt 6,8 l/100 km")));
    // Jan and Dez show that the month axis labels both ends of the year.
    QVERIFY(consumption.contains(QStringLiteral("Jan")));
    QVERIFY(consumption.contains(QStringLiteral("Dez")));
}

void TestChartsWindow::noBookingsShowsText_data()
{
    QTest::addColumn<QByteArray>("bookings"); // of vehicle 3 in 2024
    QTest::addColumn<QString>("chart");
    // An empty QByteArray means no booking file is written at all.
    QTest::newRow("empty folder") << QByteArray() << "Kosten je Monat";
    // A file holding only a line break exists but has no bookings.
    QTest::newRow("empty booking file") << QByteArray("\r\n") << "Kostenverteilung";
    // A single fill-up starts a distance but never ends one, so it yields no consumption point.
    QTest::newRow("one fuel booking: no consumption")
        << fileLines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", "10600", "10000")})
        << "Verbrauch";
    QTest::newRow("no fuel: no litre prices")
        << fileLines({booking("10.01.2024", "Wartung", "60,00", "", "10600", "10000")})
        << "Literpreis";
    // Odometer 0 on both fill-ups gives a zero distance, which must yield no point.
    QTest::newRow("fuel without km: no consumption, no division by zero")
        << fileLines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", "0", "0"),
                      booking("10.02.2024", "Kraftstoff", "50,00", "30,0", "0", "0")})
        << "Verbrauch";
}

void TestChartsWindow::noBookingsShowsText()
{
    QFETCH(QByteArray, bookings);
    QFETCH(QString, chart);
    Fixture f;
    // Only non-empty rows write the file, leaving the folder empty for the first row.
    if (!bookings.isEmpty())
        f.env.writeData("Buch2024Kfz3.csv", bookings);
    f.show();
    f.pick("ComboDiagramm", chart);
    // With nothing to plot there is no chart; the text shows instead, and saving and printing are
    // disabled.
    QVERIFY(!f.chart());
    QVERIFY(f.text()->isVisible());
    QCOMPARE(f.text()->text(), QStringLiteral("Keine Buchungen für diese Auswahl."));
    QVERIFY(!f.window.findChild<QPushButton*>("ButtonBild")->isEnabled());
    QVERIFY(!f.window.findChild<QPushButton*>("ButtonDrucken")->isEnabled());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestChartsWindow::badBookingLineShowsMessageWithFile()
{
    Fixture f;
    f.writeFleet();
    // The amount has a letter O in place of a zero, so it cannot parse as a number.
    f.env.writeData("Buch2024Kfz9.csv", fileLines({booking("05.01.2024", "Kraftstoff", "8O,00",
                                                           "50,0", "2000", "1000", "9")}));
    f.show();
    // Vehicle 3's files are still valid, so its chart appears and no message shows yet.
    QVERIFY(f.chart());
    // Queued before the fleet is picked, because loading the fleet reads vehicle 9's file.
    f.env.prompts.expectMessage(
        MessageKind::Error, QStringLiteral("'8O,00' ist kein gültiger Gleitkommawert\nDatei: ") +
                                f.env.dataFile("Buch2024Kfz9.csv"));
    f.pick("ComboFahrzeug", "Fuhrpark");
    QVERIFY(!f.chart());
    // After the error the no-data text stays empty; only the message reports the problem.
    QVERIFY(f.text()->text().isEmpty());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestChartsWindow::tenThousandBookingsInOneYear()
{
    Fixture f;
    QStringList lines;
    // Day i * 366 / 10000 spreads the bookings over all 366 days of 2024, the last on day 365,
    // 31.12.; each is 50 km after the previous one, and every tenth is car care without litres,
    // which leaves 9000 fill-ups.
    for (int i = 0; i < 10000; ++i)
        lines << booking(QDate(2024, 1, 1).addDays(i * 366 / 10000).toString("dd.MM.yyyy"),
                         i % 10 ? "Kraftstoff" : "Pflege/Waschen", "5,40", i % 10 ? "3,0" : "",
                         QString::number(10050 + 50 * i), QString::number(10000 + 50 * i));
    f.env.writeData("Buch2024Kfz3.csv", fileLines(lines));
    f.show();
    for (const QString& name : kChartNames.mid(0, 4)) {
        f.pick("ComboDiagramm", name);
        QVERIFY2(f.chart(), qPrintable(name));
    }
    // The last chart picked is Literpreis, with one point per fill-up: 9000.
    QCOMPARE(points(f.named("AB-C 123")).size(), 9000);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestChartsWindow::savesPngAndSvg()
{
    Fixture f;
    f.writeFleet();
    f.show();
    // The save dialog starts in the user's pictures folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString png = f.env.dataFile("bild.png");
    f.env.prompts.expectSaveFile(png);
    click(f.window, "ButtonBild");
    // The suggested name joins chart, vehicle and year with underscores and ends in .png.
    QCOMPARE(f.env.prompts.lastDialogDir, pictures + "/Kosten je Monat_AB-C 123_2024.png");
    // The written file begins with the PNG signature.
    QVERIFY(readFileBytes(png).startsWith("\x89PNG\r\n\x1a\n"));
    const QImage image(png);
    // The picture has the size of the chart view's viewport.
    QCOMPARE(image.size(), f.window.findChild<QChartView*>("ChartView")->viewport()->size());

    f.pick("ComboFahrzeug", "Fuhrpark");
    f.pick("ComboDiagramm", "Verbrauch");
    // An upper-case .SVG ending still selects SVG output.
    f.env.prompts.expectSaveFile(f.env.dataFile("bild.SVG"));
    click(f.window, "ButtonBild");
    // The suggestion ends in .png again after an SVG save.
    QCOMPARE(f.env.prompts.lastDialogDir, pictures + "/Verbrauch_Fuhrpark_2024.png");
    const QByteArray svg = f.env.readData("bild.SVG");
    QVERIFY(svg.contains("<svg"));
    // The SVG carries the chart title as its title element.
    QVERIFY(svg.contains("<title>Verbrauch – Fuhrpark – 2024</title>"));

    // Without an ending the picture is a PNG and says so.
    f.env.prompts.expectSaveFile(f.env.dataFile("ohne"));
    click(f.window, "ButtonBild");
    QVERIFY(f.env.readData("ohne.png").startsWith("\x89PNG"));
    // Only ohne.png is written; no file without an ending appears.
    QVERIFY(!QFile::exists(f.env.dataFile("ohne")));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestChartsWindow::saveCancelledOrFailing()
{
    Fixture f;
    f.writeFleet();
    f.show();
    const QStringList before = f.dataFiles();
    // The dialog returns no file name, as on cancel, and the data folder has to stay unchanged.
    f.env.prompts.expectSaveFile(QString());
    click(f.window, "ButtonBild");
    QCOMPARE(f.dataFiles(), before);

    // The folder fehlt does not exist, so creating the file fails and an error with the system's
    // reason is expected.
    const QString target = f.env.dataFile("fehlt/bild.png");
    f.env.prompts.expectSaveFile(target);
    f.env.prompts.expectMessage(
        MessageKind::Error,
        QStringLiteral("Datei \"%1\" kann nicht erstellt werden. No such file or directory")
            .arg(target));
    click(f.window, "ButtonBild");
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestChartsWindow::printsOneLandscapePage()
{
    Fixture f;
    f.writeFleet();
    f.show();
    // A cancelled print dialog produces no output.
    f.env.prompts.expectPrinter(false);
    click(f.window, "ButtonDrucken");
    const QString pdf = f.env.dataFile("Diagramm.pdf");
    QVERIFY(!QFile::exists(pdf));
    // The dialog already shows the orientation that will be printed.
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    // Records the orientation the window set before the dialog opened, then sends the output to an
    // A4 PDF file.
    f.env.prompts.expectPrinter(true, [&pdf, &offered](QPrinter& printer) {
        offered = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
    });
    click(f.window, "ButtonDrucken");
    QCOMPARE(offered, QPageLayout::Landscape);
    const QString bytes = QString::fromLatin1(readFileBytes(pdf));
    QVERIFY(bytes.startsWith("%PDF"));
    // Counts page objects; [^s] keeps /Pages from matching, so exactly one page was printed.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    QCOMPARE(bytes.count(page), 1);
    // A MediaBox wider than it is high means landscape.
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[0 0 ([0-9.]+) ([0-9.]+)"));
    const QRegularExpressionMatch size = box.match(bytes);
    QVERIFY(size.hasMatch());
    QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestChartsWindow::openingAndChoosingWriteNothing()
{
    Fixture f;
    f.writeFleet();
    // Snapshots every data file's bytes before the window opens.
    QMap<QString, QByteArray> before;
    for (const QString& name : f.dataFiles())
        before.insert(name, f.env.readData(name));
    f.show();
    for (const char* vehicle : {"AB-C 123", "X-Y 9", "Fuhrpark"}) {
        f.pick("ComboFahrzeug", vehicle);
        // Only enabled charts are chosen, as a user could.
        for (const QString& name : kChartNames)
            if (itemEnabled(f.list("ComboDiagramm"), name))
                f.pick("ComboDiagramm", name);
    }
    f.window.close();
    // The same names and the same bytes afterwards: browsing never writes to the data folder.
    QCOMPARE(f.dataFiles(), QStringList(before.keys()));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(f.env.readData(it.key()), it.value());
    QVERIFY_PROMPTS(f.env.prompts);
}

// Returns QTest's failure count, which main adds up.
int runChartsWindowTests(int argc, char** argv)
{
    TestChartsWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_charts_window.moc"

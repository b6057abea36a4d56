/*
 * Tests the evaluation window, which sums a vehicle's yearly booking files into a
 * month-by-category cost grid and a row of distance, cost, energy and CO2 figures. Each test
 * writes semicolon-separated bookings into the test environment's data directory with the helpers
 * at the top, opens the window through a Fixture or through the vehicle window, and reads grid
 * cells, figure boxes and labels back by object name. Modal dialogs, messages, save-file and
 * printer prompts are answered by expectations set on env.prompts before the action that raises
 * them, and most tests end by checking that every expectation was used. Further tests cover year
 * loading, the fleet view, export, printing, layout and cell drawing.
 */
#include "evaluation/evaluation_opener.h"
#include "evaluation/evaluation_window.h"
#include "evaluation/grid_look.h"
#include "test_env.h"
#include "test_suites.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_window.h"

#include <QPrinter>
#include <QtTest>
#include <QtWidgets>

using EvaluationActionMember = QAction* EvaluationWindowActions::*;
// Registers the pointer-to-member alias with Qt's meta-type system, so the menu data rows can
// carry a member of EvaluationWindowActions as a QTest column.
Q_DECLARE_METATYPE(EvaluationActionMember)

namespace {

// Object names of the six figure boxes, in the order figures() reads them and every expected list
// is written: distance, cost per km, consumption, unit price, total quantity and CO2.
const QStringList kFigureBoxes{"EditDiffKm",     "EditKostenKm", "EditVerbrauch",
                               "EditLiterpreis", "EditLiterMax", "EditCO2"};

// Builds one ten-field booking row for vehicle 3 with plate "AB-C 123", joined by semicolons; the
// category fills both the fourth and the sixth field, and the two readings go last as plain
// integers.
QString booking(const QString& date, const QString& category, const QString& amount,
                const QString& litres, int km, int previousKm)
{
    return QStringList{"3",
                       "AB-C 123",
                       date,
                       category,
                       amount,
                       category,
                       "1",
                       litres,
                       QString::number(km),
                       QString::number(previousKm)}
        .join(u';');
}

// Each text goes through ansi() and ends in CRLF, so the bytes match a booking or vehicle file on
// disk; an empty list gives an empty file.
QByteArray lines(const QStringList& texts)
{
    // Concatenated in order, so the first text becomes the first line of the file.
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += ansi(text) + "\r\n";
    return bytes;
}

// A vehicle with only plate, number and CO2 emission filled.
QString co2Vehicle(const QString& plate, int number, const QString& co2)
{
    // Every other field stays empty, so only the CO2 value can tell the vehicles apart in the
    // fleet sums.
    return bareVehicleLine(plate, number, {{CO2Emission, co2}});
}

// A window set up the way the main window opens it, for vehicle 3.
struct Fixture {
    // Both arguments default to empty, which the tests use for a vehicle with no CO2 value or no
    // fuel. The subject points at the environment's data directory, so files written later with
    // env.writeData are the ones the window reads when it is shown.
    explicit Fixture(const QString& co2 = QString(), const QString& fuel = QString())
    {
        window.setSubject({QStringLiteral("AB-C 123"), QStringLiteral("3"),
                           env.context.paths.dataDir, co2, fuel});
    }
    // Closing the window before the members are destroyed keeps it from outliving the test
    // environment it was built on.
    ~Fixture() { window.close(); }

    QString text(const char* objectName) const
    {
        // The name must exist among the window's line edits; findChild returns null otherwise and
        // the dereference aborts the test run.
        return window.findChild<QLineEdit*>(objectName)->text();
    }
    QStringList figures() const
    {
        // Empty boxes come back as empty strings, which is what kNoFigures compares against.
        QStringList texts;
        for (const QString& name : kFigureBoxes)
            texts << text(qPrintable(name));
        return texts;
    }
    QString label() const { return window.findChild<QLabel*>("Label1")->text(); }
    // The caption and text of each energy figure box, "caption=text".
    QStringList energyRow(const QStringList& boxNames) const
    {
        // One "caption=text" entry per box name, kept in the order given, so expected lists follow
        // the box order.
        QStringList texts;
        for (const QString& name : boxNames) {
            auto* box = window.findChild<QLineEdit*>(name);
            // Stays as "(no caption)" when no label names the box as its buddy; when several do,
            // the last one found wins.
            QString caption = QStringLiteral("(no caption)");
            for (QLabel* label : window.findChildren<QLabel*>())
                if (label->buddy() == box)
                    caption = label->text();
            // Screen readers announce the box by the same caption.
            if (box->accessibleName() != caption)
                caption += QStringLiteral(" (read as %1)").arg(box->accessibleName());
            // For example a buddy label "Literpreis €" over a box showing 1,80 gives "Literpreis
            // €=1,80".
            texts << caption + u'=' + box->text();
        }
        return texts;
    }
    bool visible(const char* objectName) const
    {
        // isVisible is only true once the window itself is shown, so callers check it after
        // show().
        return window.findChild<QWidget*>(objectName)->isVisible();
    }
    QString note() const { return window.findChild<QLabel*>("LabelVerbrauchHinweis")->text(); }
    QString unit() const { return window.findChild<QLabel*>("LabelCO2")->text(); }
    QTableWidget* grid() const { return window.findChild<QTableWidget*>("StringGrid1"); }
    QString cell(int column, int row) const { return grid()->item(row, column)->text(); }
    // Reads the enabled state of the tyre action, which the tests tie to a tyre opener being set
    // and to the window showing a single vehicle.
    bool tyresEnabled() const { return window.action("ActionReifen")->isEnabled(); }
    // Triggers synchronously, so any dialog or message it raises must already be expected on
    // env.prompts.
    void trigger(const char* objectName) { window.action(objectName)->trigger(); }
    // Picks a year in the year chooser, or cancels it when `year` is empty.
    void expectYearChooser(const QString& year)
    {
        // Registered before the triggering action, because the chooser runs modally inside
        // trigger() and the handler answers it there.
        env.prompts.expectModal("TFormJahre", [year](QDialog& chooser) {
            if (year.isEmpty()) {
                // Cancelling should leave the year, the grid and the figures as they were.
                chooser.findChild<QPushButton*>("ButtonCancel")->click();
                return;
            }
            auto* list = chooser.findChild<QListWidget*>("ListBoxJahre");
            const QList<QListWidgetItem*> found = list->findItems(year, Qt::MatchExactly);
            // The year must be listed exactly once; a failed QCOMPARE here only returns from the
            // lambda, and the test is then marked failed.
            QCOMPARE(found.size(), 1);
            // The chosen item must be current before Open is clicked, since the chooser takes the
            // current item as the year.
            list->setCurrentItem(found.first());
            chooser.findChild<QPushButton*>("ButtonOpen")->click();
        });
    }

    // Declared before the window because members are built in declaration order and the window is
    // constructed with env.context.
    TestEnv env;
    EvaluationWindow window{env.context};
};

void verifyAllValueCells(const Fixture& f, const QString& text)
{
    // Starts at 1 in both directions to skip the month header row and the category label column,
    // covering value cells and both total lines.
    for (int column = 1; column < kGridSize; ++column)
        for (int row = 1; row < kGridSize; ++row)
            QCOMPARE(f.cell(column, row), text);
}

// Six empty strings, one per box in kFigureBoxes: with no bookings the figure boxes stay blank
// rather than showing zeros.
const QStringList kNoFigures{"", "", "", "", "", ""};

// The three boxes of the first energy row, consumption, unit price and quantity; the second row
// below holds the electricity of a plug-in hybrid.
const QStringList kFirstEnergyBoxes{"EditVerbrauch", "EditLiterpreis", "EditLiterMax"};
const QStringList kSecondEnergyBoxes{"EditVerbrauch2", "EditPreis2", "EditMenge2"};
// Note the window shows for fuel counted from full fill-up to full fill-up; it is also joined to
// the charging note for a plug-in hybrid.
const QString kFullToFullNote =
    QStringLiteral("Verbrauch voll zu voll: Menge seit der letzten Vollbetankung je gefahrene "
                   "Km; Teilbetankungen zählen zur nächsten vollen.");
// Note for electricity; the first charge only opens the distance and its kWh are not counted.
const QString kChargingNote =
    QStringLiteral("Strom: kWh ab der zweiten Ladung je Km zwischen erster und letzter Ladung.");

// A "Kraftstoff" booking with the fields after the tenth (Energie;Merkmale;Ladeort).
QString fillUp(const QString& date, const QString& amount, const QString& quantity, int km,
               int previousKm, const QString& extra)
{
    // The extra text is appended after one more semicolon, so ";;Zuhause" leaves the next two
    // fields empty and sets only the last one.
    return booking(date, "Kraftstoff", amount, quantity, km, previousKm) + u';' + extra;
}

} // namespace

// Qt Test runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name, which then runs once per row.
class TestEvaluationWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnCurrentYearWithoutBookings();
    void vehicleWindowOpensItForTheVehicleShown();
    void vehicleWindowHandsOverTheFuel();
    void opensWithTheVehiclesBookings();
    void badBookingShowsMessageAndWindowStays();
    void datesAsPeopleTypeThemCountInTheirMonth();
    void loadYearCancelledChangesNothing();
    void loadYearShowsOnlyThatYear();
    void fleetWithoutFiles();
    void fleetOverThreeFilesThenBackToOwnVehicle();
    void fleetStopsAtBadBooking();
    void reopeningAfterFleetShowsVehicleAgain();
    void tyreWindowGetsVehicleAndReading();
    void exportOfFreshEvaluationByteForByte();
    void exportWritesFiguresAsShown();
    void exportCancelledWritesNothing();
    void exportOfElectricCarNamesKwh();
    void exportToMissingFolderShowsMessage();
    void exportOfPlugInHybridAddsItsElectricity();
    void resizeSpreadsColumnsAndRows();
    void cellLook_data();
    void cellLook();
    void gridDrawsTotalsNavyWithMaroonMarks();
    void menuOrderAndHelp();
    void menuEntriesAreTypedMembers_data();
    void menuEntriesAreTypedMembers();
    void printCancelledPrintsNothing();
    void printToPdfGivesOneLandscapePage();
    void petrolYearKeepsFiguresAndAddsFullToFull();
    void energyFiguresFollowTheFuel_data();
    void energyFiguresFollowTheFuel();
    void fleetAddsConsumptionOnlyWithinOneUnit_data();
    void fleetAddsConsumptionOnlyWithinOneUnit();
};

void TestEvaluationWindow::opensOnCurrentYearWithoutBookings()
{
    // A CO2 value of 150 is given, but with no bookings the CO2 box still stays empty while the
    // unit label reads "g".
    Fixture f(QStringLiteral("150"));
    // The checks run inside the handler, while execModal holds the window open as a modal dialog,
    // so sizes and layout are those of the shown window.
    f.env.prompts.expectModal("TFormAuswertung", [&f](QDialog&) {
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Auswertung"));
        QCOMPARE(f.text("EditKennzeichen"), QStringLiteral("AB-C 123"));
        // The year box starts on the current year of the test environment, which the test expects
        // to be 2024.
        QCOMPARE(f.text("EditJahr"), QStringLiteral("2024"));
        QCOMPARE(f.label(), QStringLiteral("Fahrzeug"));
        verifyAllValueCells(f, QStringLiteral("0,00"));
        QCOMPARE(f.figures(), kNoFigures);
        QCOMPARE(f.unit(), QStringLiteral("g"));
        QCOMPARE(f.cell(0, 0), QStringLiteral("Kosten/Monat"));
        QCOMPARE(f.cell(13, 0), QStringLiteral("  Total"));
        QCOMPARE(f.cell(0, 2), QStringLiteral(" Betriebsstoffe"));
        // The default size gives the label column 90 pixels and each value column 50, which
        // resizeSpreadsColumnsAndRows starts from.
        QCOMPARE(f.window.size(), QSize(795, 450));
        QCOMPARE(f.grid()->columnWidth(0), 90);
        QCOMPARE(f.grid()->columnWidth(1), 50);
        QCOMPARE(f.grid()->columnWidth(13), 50);
        QCOMPARE(f.grid()->rowHeight(7), 20);
        // No cell starts selected, so no highlight covers a value when the window opens.
        QVERIFY(f.grid()->selectedItems().isEmpty());
        QVERIFY(!f.tyresEnabled());
        // Every figure box plus the plate and year boxes must be read-only and carry an accessible
        // name; the box name is printed when one lacks it.
        for (const QString& name : kFigureBoxes + QStringList{"EditKennzeichen", "EditJahr"}) {
            auto* box = f.window.findChild<QLineEdit*>(name);
            QVERIFY(box->isReadOnly());
            QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(name));
        }
    });
    // Runs the window modally, which fires the handler registered above.
    f.env.prompts.execModal(f.window);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::vehicleWindowOpensItForTheVehicleShown()
{
    TestEnv env;
    VehicleModel model(env.context.paths.dataDir);
    VehicleWindow vehicles(env.context, model);
    // The evaluation window takes plate, vehicle number and CO2 from whatever the vehicle window
    // shows, not from a saved vehicle file.
    vehicles.setFieldText(Kennzeichen, QStringLiteral("M-XY 77"));
    vehicles.setFieldText(KfzNr, QStringLiteral("4"));
    vehicles.setFieldText(CO2Emission, QStringLiteral("110"));
    env.writeData("Buch2024Kfz4.csv",
                  lines({booking("10.01.2024", "Wartung", "80,00", "", 20100, 20000)}));
    EvaluationWindow window(env.context);
    env.prompts.expectModal("TFormAuswertung", [&window, &env](QDialog&) {
        QCOMPARE(window.findChild<QLineEdit*>("EditKennzeichen")->text(),
                 QStringLiteral("M-XY 77"));
        QCOMPARE(window.subject().dataDir, env.context.paths.dataDir);
        // One booking from 20 000 to 20 100 km gives 100 km.
        QCOMPARE(window.findChild<QLineEdit*>("EditDiffKm")->text(), QStringLiteral("100"));
        // 100 km × 110 g/km = 11 000 g, shown as 11,0 with the unit switched to kg.
        QCOMPARE(window.findChild<QLineEdit*>("EditCO2")->text(), QStringLiteral("11,0"));
        QCOMPARE(window.findChild<QLabel*>("LabelCO2")->text(), QStringLiteral("kg"));
    });
    // openEvaluationWindow builds the subject from model.shown() and opens the window modally, so
    // the handler above runs inside this call.
    openEvaluationWindow(env.context, window, model.shown());
    QVERIFY_PROMPTS(env.prompts);
}

// An electric car's charges: 12 kWh over 200 km once the first charge opened.
void TestEvaluationWindow::vehicleWindowHandsOverTheFuel()
{
    TestEnv env;
    VehicleModel model(env.context.paths.dataDir);
    VehicleWindow vehicles(env.context, model);
    vehicles.setFieldText(Kennzeichen, QStringLiteral("M-E 1"));
    vehicles.setFieldText(KfzNr, QStringLiteral("4"));
    vehicles.setFieldText(Kraftstoff, QStringLiteral("Elektro"));
    env.writeData("Buch2024Kfz4.csv",
                  lines({fillUp("10.01.2024", "5,00", "20,0", 1000, 900, ";;Zuhause"),
                         fillUp("20.01.2024", "3,60", "12,0", 1200, 1000, ";;Zuhause")}));
    EvaluationWindow window(env.context);
    env.prompts.expectModal("TFormAuswertung", [&window](QDialog&) {
        // The fuel typed into the vehicle window reaches the subject and picks the kWh captions.
        QCOMPARE(window.subject().fuel, QStringLiteral("Elektro"));
        auto* box = window.findChild<QLineEdit*>("EditVerbrauch");
        QCOMPARE(box->accessibleName(), QStringLiteral("Verbr kWh/100 Km"));
        // The first charge (20 kWh, 900 to 1000 km) only opens the span; the second adds 12 kWh
        // over 1000 to 1200 km, 12 / 200 × 100 = 6,0.
        QCOMPARE(box->text(), QStringLiteral("6,0"));
    });
    openEvaluationWindow(env.context, window, model.shown());
    QVERIFY_PROMPTS(env.prompts);
}

void TestEvaluationWindow::opensWithTheVehiclesBookings()
{
    Fixture f(QStringLiteral("150"));
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", 10600, 10000),
                           booking("10.02.2024", "Kraftstoff", "50,00", "35,0", 11000, 10600),
                           booking("", "Wartung", "120,00", "", 11000, 11000)}));
    // The previous year's file must not be counted: its tax would land in row 7.
    f.env.writeData("Buch2023Kfz3.csv",
                    lines({booking("10.01.2023", "Steuer", "99,00", "", 9000, 8000)}));
    // Showing the window loads the subject's year, 2024, from the data directory.
    f.window.show();
    QCOMPARE(f.cell(1, 1), QStringLiteral("60,00"));
    QCOMPARE(f.cell(2, 4), QStringLiteral("120,00"));
    // Column 13 and row 13 are the totals; 60 + 50 + 120 = 230,00 is the grand total.
    QCOMPARE(f.cell(13, 13), QStringLiteral("230,00"));
    // Row 7 is tax, left at 0,00 because only the 2023 file has any.
    QCOMPARE(f.cell(1, 7), QStringLiteral("0,00"));
    // 10 000 to 11 000 km = 1000 km; 230 € / 1000 km = 0,23 €/km; 75 l over 1000 km = 7,5 l/100
    // km; 110 € / 75 l = 1,47 €/l; 75,0 l; 1000 km × 150 g = 150 000 g = 150,0 kg.
    QCOMPARE(f.figures(), (QStringList{"1000", "0,23", "7,5", "1,47", "75,0", "150,0"}));
    QCOMPARE(f.unit(), QStringLiteral("kg"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::badBookingShowsMessageAndWindowStays()
{
    Fixture f;
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", 10600, 10000),
                           "3;AB-C 123;11.01.2024;Wartung;12,3x;Wartung;2;;10600;10600"}));
    // The message is expected before show(), since loading happens while the window is shown.
    f.env.prompts.expectMessage(MessageKind::Error,
                                QStringLiteral("'12,3x' ist kein gültiger Gleitkommawert"));
    f.window.show();
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.text("EditJahr"), QStringLiteral("2024"));
    // Nothing of the good first line stays either: the sums and figures are not filled from a file
    // that fails part way.
    verifyAllValueCells(f, QStringLiteral("0,00"));
    QCOMPARE(f.figures(), kNoFigures);
    // A failed load writes no evaluation file into the data directory.
    QVERIFY(!QFile::exists(f.env.dataFile("Auswertung2024Kfz3.csv")));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::datesAsPeopleTypeThemCountInTheirMonth()
{
    Fixture f;
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("15.12", "Wartung", "10,00", "", 10100, 10000),
                           booking("3.4.", "Wartung", "20,00", "", 10200, 10100),
                           booking("5.6.7", "Wartung", "30,00", "", 10300, 10200),
                           booking("7.8.24", "Wartung", "40,00", "", 10400, 10300)}));
    f.window.show();
    // Column 12 is December and row 4 maintenance; each short date lands in its own month.
    QCOMPARE(f.cell(12, 4), QStringLiteral("10,00"));
    QCOMPARE(f.cell(4, 4), QStringLiteral("20,00"));
    QCOMPARE(f.cell(6, 4), QStringLiteral("30,00"));
    QCOMPARE(f.cell(8, 4), QStringLiteral("40,00"));
    QCOMPARE(f.cell(13, 13), QStringLiteral("100,00"));
    // The readings run from 10 000 to 10 400 km, so the distance is 400.
    QCOMPARE(f.figures().first(), QStringLiteral("400"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::loadYearCancelledChangesNothing()
{
    Fixture f(QStringLiteral("150"));
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("10.01.2024", "Reifen", "400,00", "", 10600, 10000)}));
    f.env.writeData("Buch2023Kfz3.csv",
                    lines({booking("10.01.2023", "Steuer", "99,00", "", 9000, 8000)}));
    f.window.show();
    const QStringList before = f.figures();
    // An empty year makes the chooser handler click Cancel.
    f.expectYearChooser(QString());
    f.trigger("ActionJahrLaden");
    QCOMPARE(f.text("EditJahr"), QStringLiteral("2024"));
    // Row 10 is tyres, and January still holds the 400,00 from the 2024 file.
    QCOMPARE(f.cell(1, 10), QStringLiteral("400,00"));
    QCOMPARE(f.figures(), before);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::loadYearShowsOnlyThatYear()
{
    Fixture f(QStringLiteral("150"));
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("10.01.2024", "Reifen", "400,00", "", 10600, 10000)}));
    // The lower-case file name is still found for 2023, so the name is matched without regard to
    // case.
    f.env.writeData("buch2023kfz3.csv",
                    lines({booking("10.06.2023", "Steuer", "99,00", "", 9005, 9000)}));
    f.window.show();
    // 2024: 10 000 to 10 600 km × 150 g = 90 000 g, shown as 90,0 kg.
    QCOMPARE(f.figures().last(), QStringLiteral("90,0"));
    QCOMPARE(f.unit(), QStringLiteral("kg"));

    f.expectYearChooser(QStringLiteral("2023"));
    f.trigger("ActionJahrLaden");
    QCOMPARE(f.text("EditJahr"), QStringLiteral("2023"));
    // shownYear follows the chosen year, not only the text box.
    QCOMPARE(f.window.shownYear(), QStringLiteral("2023"));
    QCOMPARE(f.cell(1, 10), QStringLiteral("0,00"));
    // June tax from the 2023 file; the 2024 tyres are gone from the grid.
    QCOMPARE(f.cell(6, 7), QStringLiteral("99,00"));
    // 9000 to 9005 km = 5 km; 99 € / 5 = 19,80 €/km; no fuel, so zeros rather than blanks; 5 km ×
    // 150 g = 750 g, small enough to stay in grams.
    QCOMPARE(f.figures(), (QStringList{"5", "19,80", "0,0", "0,00", "0,0", "750,0"}));
    QCOMPARE(f.unit(), QStringLiteral("g"));
    // The labels keep their full width after a reset, so none is cut off.
    QCOMPARE(f.grid()->columnWidth(0), 90);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::fleetWithoutFiles()
{
    Fixture f(QStringLiteral("150"));
    // Setting any tyre opener enables the tyre action for a single vehicle.
    f.window.setTyreOpener([](const QString&, int, const QString&) {});
    f.env.writeData("Buch2023Kfz3.csv",
                    lines({booking("10.06.2023", "Steuer", "99,00", "", 9010, 9000)}));
    f.window.show();
    QVERIFY(f.tyresEnabled());
    f.trigger("ActionFuhrpark");
    QCOMPARE(f.label(), QStringLiteral("Fahrzeug"));
    // In the fleet view the plate box holds the count of files read, here 0, and the label stays
    // singular when none was found.
    QCOMPARE(f.text("EditKennzeichen"), QStringLiteral("0"));
    verifyAllValueCells(f, QStringLiteral("0,00"));
    QCOMPARE(f.figures(), kNoFigures);
    // The tyre action is disabled while the fleet is shown, even with an opener set.
    QVERIFY(!f.tyresEnabled());
    QVERIFY_PROMPTS(f.env.prompts);
}

// Vehicle 3 (the window's own, 200 g/km) is listed between 1 (100 g/km) and 7
// (no value); the files sort as 1, 3, 7. Each file gets its own vehicle's value.
void TestEvaluationWindow::fleetOverThreeFilesThenBackToOwnVehicle()
{
    Fixture f(QStringLiteral("200"));
    f.window.setTyreOpener([](const QString&, int, const QString&) {});
    f.env.writeData("Kfz.csv",
                    vehicleFile({co2Vehicle("K-7", 7, ""), co2Vehicle("AB-C 123", 3, "200"),
                                 co2Vehicle("K-1", 1, "100")}));
    f.env.writeData("Buch2024Kfz1.csv",
                    lines({booking("01.02.2024", "Kraftstoff", "100,00", "60,0", 21000, 20000)}));
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("01.02.2024", "Kraftstoff", "50,00", "30,0", 10500, 10000)}));
    // Mixed-case "buch2024KFZ7.csv" still counts as vehicle 7's file.
    f.env.writeData("buch2024KFZ7.csv",
                    lines({booking("01.03.2024", "Versicherung", "300,00", "", 7000, 5000)}));
    f.window.show();

    f.trigger("ActionFuhrpark");
    QCOMPARE(f.label(), QStringLiteral("Fahrzeuge"));
    // Three files were read, and the label turns plural.
    QCOMPARE(f.text("EditKennzeichen"), QStringLiteral("3"));
    // February fuel of vehicles 1 and 3 added, 100 + 50.
    QCOMPARE(f.cell(2, 1), QStringLiteral("150,00"));
    // Vehicle 7's insurance in March, row 6.
    QCOMPARE(f.cell(3, 6), QStringLiteral("300,00"));
    QCOMPARE(f.cell(13, 13), QStringLiteral("450,00"));
    // 1000 km × 100 g + 500 km × 200 g; vehicle 7 adds km but no CO2.
    QCOMPARE(f.figures(), (QStringList{"3500", "0,13", "2,6", "1,67", "90,0", "200,0"}));
    QCOMPARE(f.unit(), QStringLiteral("kg"));
    QVERIFY(!f.tyresEnabled());

    // Loading a year from the fleet view returns to the window's own vehicle.
    f.expectYearChooser(QStringLiteral("2024"));
    f.trigger("ActionJahrLaden");
    QCOMPARE(f.label(), QStringLiteral("Fahrzeug"));
    QCOMPARE(f.text("EditKennzeichen"), QStringLiteral("AB-C 123"));
    QVERIFY(f.tyresEnabled());
    // Vehicle 3 alone: 500 km, 50 € / 500 = 0,10, 30 l over 500 km = 6,0, 50 € / 30 l = 1,67, 30,0
    // l, 500 × 200 g = 100,0 kg.
    QCOMPARE(f.figures(), (QStringList{"500", "0,10", "6,0", "1,67", "30,0", "100,0"}));
    QVERIFY_PROMPTS(f.env.prompts);
}

// The first file's sums stay on screen; the label and plate box keep the vehicle.
void TestEvaluationWindow::fleetStopsAtBadBooking()
{
    Fixture f;
    f.env.writeData("Buch2024Kfz1.csv",
                    lines({booking("01.02.2024", "Wartung", "10,00", "", 1100, 1000)}));
    f.env.writeData("Buch2024Kfz2.csv",
                    lines({booking("01.02.2024", "Wartung", "5,00", "", 600, 500),
                           booking("31.02.2024", "Wartung", "5,00", "", 700, 600)}));
    f.window.show();
    f.env.prompts.expectMessage(
        MessageKind::Error, QStringLiteral("''31.02.2024'' ist keine gültige Datums-/Zeitangabe"));
    f.trigger("ActionFuhrpark");
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.label(), QStringLiteral("Fahrzeug"));
    QCOMPARE(f.text("EditKennzeichen"), QStringLiteral("AB-C 123"));
    // Vehicle 1's maintenance of 10,00 stays from the first file; nothing of the failed second
    // file is added.
    QCOMPARE(f.cell(2, 4), QStringLiteral("10,00"));
    // The distance is vehicle 1's alone, 1000 to 1100 km.
    QCOMPARE(f.text("EditDiffKm"), QStringLiteral("100"));
    QVERIFY(!f.tyresEnabled());
    // Only the two booking files remain, so the failed fleet run wrote no evaluation file.
    QCOMPARE(QDir(f.env.context.paths.dataDir).entryList(QDir::Files).size(), 2);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::reopeningAfterFleetShowsVehicleAgain()
{
    Fixture f;
    f.window.setTyreOpener([](const QString&, int, const QString&) {});
    f.env.writeData("Buch2024Kfz5.csv",
                    lines({booking("01.02.2024", "Wartung", "10,00", "", 100, 100)}));
    f.window.show();
    f.trigger("ActionFuhrpark");
    QCOMPARE(f.label(), QStringLiteral("Fahrzeuge"));
    f.window.hide();
    // Showing again reloads the subject, so the fleet view does not survive a hide.
    f.window.show();
    QCOMPARE(f.label(), QStringLiteral("Fahrzeug"));
    QCOMPARE(f.text("EditKennzeichen"), QStringLiteral("AB-C 123"));
    // Vehicle 3 has no bookings, so the fleet's maintenance is gone from the grid.
    QCOMPARE(f.cell(2, 4), QStringLiteral("0,00"));
    QVERIFY(f.tyresEnabled());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::tyreWindowGetsVehicleAndReading()
{
    Fixture f;
    // Four fields given, so the fifth, the fuel, takes its default.
    f.window.setSubject(
        {QStringLiteral("AB-C 123"), QStringLiteral("3"), f.env.context.paths.dataDir, {}});
    QStringList calls;
    f.window.setTyreOpener(
        [&calls](const QString& vehicleNumber, int highestKm, const QString& dataPath) {
            calls << vehicleNumber + u'|' + QString::number(highestKm) + u'|' + dataPath;
        });
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("10.01.2024", "Reifen", "400,00", "", 10600, 10000),
                           booking("10.02.2024", "Wartung", "40,00", "", 10450, 10600)}));
    f.window.show();
    f.trigger("ActionReifen");
    // Exactly one call, with the vehicle number, the highest km and the data directory.
    QCOMPARE(calls, QStringList{"3|10600|" + f.env.context.paths.dataDir});
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::exportOfFreshEvaluationByteForByte()
{
    Fixture f;
    f.window.show();
    const QString target = f.env.dataFile("export.csv");
    // The save prompt returns the target chosen here instead of asking anyone.
    f.env.prompts.expectSaveFile(target);
    f.trigger("ActionExportieren");
    // The save dialog is offered the default name "Auswertung<year>Kfz<number>.csv" inside the
    // data directory.
    QCOMPARE(f.env.prompts.lastDialogDir, f.env.dataFile("Auswertung2024Kfz3.csv"));

    // Twelve months and the row total, each "0,00" followed by a semicolon, so every line ends in
    // a semicolon.
    const QString zeros = QStringLiteral("0,00;").repeated(13);
    QByteArray expected = ansi("Kosten/Monat;  Jan;  Feb;  März;  April;  Mai;  Juni;  Juli;  "
                               "August;  Sept;  Okt;  Nov;  Dez;  Total;\r\n");
    for (const char* label : {" Kraftstoff", " Betriebsstoffe", " Pflege/Waschen", " Wartung",
                              " Reparatur", " Versicherung", " Steuer", " Leasing", " Finanzierung",
                              " Reifen", " Zubehör", " Sonstiges", " Total"})
        expected += ansi(QString::fromUtf8(label) + u';' + zeros) + "\r\n";
    // After the grid come an empty line, a header and a figure line; with no bookings all six
    // figures after plate and year are empty fields.
    expected += "\r\n"
                "Kennzeichen;Jahr;Gefarene Km;Kosten Km;Verbrauch L/100Km;Literpreis;"
                "Liter gesamt;CO2 gesamt\r\n"
                "AB-C 123;2024;;;;;;\r\n";
    // Compared byte for byte, including the CRLF line ends and the header spelling as written.
    QCOMPARE(readFileBytes(target), expected);
    // Shows the expected bytes hold the umlauts as single bytes, not as multi-byte UTF-8
    // sequences.
    QVERIFY(expected.contains("M\xE4rz") && expected.contains("Zubeh\xF6r"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::exportWritesFiguresAsShown()
{
    Fixture f(QStringLiteral("120"));
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", 10600, 10000)}));
    f.window.show();
    const QString target = f.env.dataFile("Auswertung2024Kfz3.csv");
    f.env.prompts.expectSaveFile(target);
    f.trigger("ActionExportieren");
    // Splitting on '\n' leaves each '\r' at the end of its piece and one empty piece after the
    // final newline: 17 lines give 18 pieces.
    const QList<QByteArray> written = readFileBytes(target).split('\n');
    QCOMPARE(written.size(), 18);
    QCOMPARE(written[1],
             QByteArray(" Kraftstoff;60,00;" + QByteArray("0,00;").repeated(11) + "60,00;\r"));
    // 600 km; 60 € / 600 = 0,10 €/km; 40 l over 600 km = 6,7 l/100 km; 60 € / 40 l = 1,50; 40,0 l;
    // 600 km × 120 g = 72 000 g, written as 72,0 without a unit.
    QCOMPARE(written[16], QByteArray("AB-C 123;2024;600;0,10;6,7;1,50;40,0;72,0\r"));
    QCOMPARE(written[17], QByteArray());
    QVERIFY_PROMPTS(f.env.prompts);
}

// Charges of 20 and 15 kWh: 15 kWh over 100 km once the first opened;
// 10,50 € for 35 kWh = 0,30 €/kWh, and over 200 km 0,05 €/km.
void TestEvaluationWindow::exportOfElectricCarNamesKwh()
{
    Fixture f(QString(), QStringLiteral("Elektro"));
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({fillUp("10.01.2024", "6,00", "20,0", 10100, 10000, ";;Zuhause"),
                           fillUp("20.01.2024", "4,50", "15,0", 10200, 10100, ";;Zuhause")}));
    f.window.show();
    const QString target = f.env.dataFile("Auswertung2024Kfz3.csv");
    f.env.prompts.expectSaveFile(target);
    f.trigger("ActionExportieren");
    const QList<QByteArray> written = readFileBytes(target).split('\n');
    QCOMPARE(written.size(), 18);
    // For an electric car the header names kWh and price per kWh instead of litres.
    QCOMPARE(written[15], QByteArray("Kennzeichen;Jahr;Gefarene Km;Kosten Km;Verbrauch "
                                     "kWh/100Km;Preis/kWh;kWh gesamt;CO2 gesamt\r"));
    // The CO2 field stays empty because the fixture was given no CO2 value.
    QCOMPARE(written[16], QByteArray("AB-C 123;2024;200;0,05;15,0;0,30;35,0;\r"));
    QVERIFY_PROMPTS(f.env.prompts);
}

// Petrol full to full: 12 l over 400 km = 3,0 l/100 km, 75,60 € for 42 l =
// 1,80 €/l. Electricity: 18 kWh over 400 km = 4,5 kWh/100 km, 10,00 € for
// 28 kWh = 0,36 €/kWh. 85,60 € over 550 km = 0,16 €/km. The 17 lines keep
// their form, the electricity follows them.
void TestEvaluationWindow::exportOfPlugInHybridAddsItsElectricity()
{
    Fixture f(QString(), QStringLiteral("Plug-in-Hybrid Benzin"));
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("01.03.2024", "Kraftstoff", "54,00", "30,0", 20000, 19900),
                           fillUp("02.03.2024", "3,00", "10,0", 20050, 20000, "2;;Zuhause"),
                           fillUp("10.03.2024", "4,00", "8,0", 20200, 20050, "2;;öffentlich AC"),
                           booking("20.03.2024", "Kraftstoff", "21,60", "12,0", 20400, 20200),
                           fillUp("25.03.2024", "3,00", "10,0", 20450, 20400, "2;;Zuhause")}));
    f.window.show();
    const QString target = f.env.dataFile("Auswertung2024Kfz3.csv");
    f.env.prompts.expectSaveFile(target);
    f.trigger("ActionExportieren");
    const QList<QByteArray> written = readFileBytes(target).split('\n');
    QCOMPARE(written.mid(14),
             (QList<QByteArray>{"\r",
                                "Kennzeichen;Jahr;Gefarene Km;Kosten Km;Verbrauch L/100Km;"
                                "Literpreis;Liter gesamt;CO2 gesamt\r",
                                "AB-C 123;2024;550;0,16;3,0;1,80;42,0;\r", "\r",
                                "Energie;Verbrauch kWh/100Km;Preis/kWh;kWh gesamt\r",
                                "Strom;4,5;0,36;28,0\r", ""}));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::exportCancelledWritesNothing()
{
    Fixture f;
    f.window.show();
    // An empty path stands for the user cancelling the save dialog.
    f.env.prompts.expectSaveFile(QString());
    f.trigger("ActionExportieren");
    // Cancelling leaves the data directory without any file.
    QCOMPARE(QDir(f.env.context.paths.dataDir).entryList(QDir::Files), QStringList());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::exportToMissingFolderShowsMessage()
{
    Fixture f;
    f.window.show();
    // The folder "missing" does not exist in the data directory, so the file cannot be created.
    const QString target = f.env.dataFile("missing/Auswertung.csv");
    f.env.prompts.expectSaveFile(target);
    f.env.prompts.expectMessage(
        MessageKind::Error,
        QStringLiteral("Datei \"%1\" kann nicht erstellt werden. No such file or directory")
            .arg(target));
    f.trigger("ActionExportieren");
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::resizeSpreadsColumnsAndRows()
{
    Fixture f;
    f.window.show();
    // Value columns and rows share the grown size (73 and 30 pixels here) while the label column
    // keeps its 90.
    f.window.resize(1100, 600);
    QCOMPARE(f.grid()->columnWidth(1), 73);
    QCOMPARE(f.grid()->columnWidth(13), 73);
    QCOMPARE(f.grid()->rowHeight(0), 30);
    QCOMPARE(f.grid()->rowHeight(13), 30);
    QCOMPARE(f.grid()->columnWidth(0), 90);
    // Back at the default size the values return to 50 and 20.
    f.window.resize(795, 450);
    QCOMPARE(f.grid()->columnWidth(5), 50);
    QCOMPARE(f.grid()->rowHeight(5), 20);
    // A width of 100 is too narrow to share, and valueColumnWidth still gives 1 and not zero or
    // less.
    QCOMPARE(valueColumnWidth(100), 1);
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::cellLook_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // Each look string has one letter per flag in this order, with '-' for an unset flag.
    QTest::addColumn<QString>("look"); // label, bold, total, mark left, mark top
    QTest::newRow("corner") << 0 << 0 << "Kosten/Monat"
                            << "L----";
    QTest::newRow("month label") << 5 << 0 << "  Mai"
                                 << "L----";
    QTest::newRow("row label") << 0 << 13 << " Total"
                               << "L----";
    // A zero value is drawn plain; any other value, negative ones too, is bold.
    QTest::newRow("empty value") << 3 << 4 << "0,00"
                                 << "-----";
    QTest::newRow("value") << 3 << 4 << "12,50"
                           << "-B---";
    QTest::newRow("negative value") << 12 << 12 << "-0,50"
                                    << "-B---";
    // Column 13 holds the row totals: always bold, total and marked on the left, even at 0,00.
    QTest::newRow("empty row total") << 13 << 4 << "0,00"
                                     << "-BTL-";
    // Row 13 holds the month totals, marked on top; the grand total in the corner has both marks.
    QTest::newRow("month total") << 2 << 13 << "10,00"
                                 << "-BT-M";
    QTest::newRow("grand total") << 13 << 13 << "0,00"
                                 << "-BTLM";
}

void TestEvaluationWindow::cellLook()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, look);
    // The global cellLook is called with the scope operator because the test slot of the same name
    // would hide it.
    const CellLook l = ::cellLook(column, row, text);
    const QString shown = QString(l.label ? u'L' : u'-') + (l.bold ? u'B' : u'-') +
                          (l.total ? u'T' : u'-') + (l.markLeft ? u'L' : u'-') +
                          (l.markTop ? u'M' : u'-');
    QCOMPARE(shown, look);
}

void TestEvaluationWindow::gridDrawsTotalsNavyWithMaroonMarks()
{
    Fixture f;
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("10.01.2024", "Reifen", "400,00", "", 10600, 10000)}));
    f.window.show();
    QTableWidget* grid = f.grid();
    // Grabs the viewport as painted, so the colours tested are those actually drawn.
    const QImage image = grid->viewport()->grab().toImage();
    const auto cellRect = [grid](int column, int row) {
        return grid->visualRect(grid->model()->index(row, column));
    };
    const auto countColour = [&image](const QRect& rect, QRgb colour) {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    };
    const QRgb navy = qRgb(0, 0, 0x80);
    const QRgb maroon = qRgb(0x80, 0, 0);
    const QRgb grey = qRgb(0xE4, 0xE4, 0xE4);
    QVERIFY(countColour(cellRect(13, 10), navy) > 0);
    QVERIFY(countColour(cellRect(1, 13), navy) > 0);
    QCOMPARE(countColour(cellRect(1, 10), navy), 0);
    const QRect total = cellRect(13, 5);
    // The left edge of a row total cell is maroon over its full height, even in a row without
    // bookings.
    QCOMPARE(countColour(QRect(total.left(), total.top(), 1, total.height()), maroon),
             total.height());
    const QRect monthTotal = cellRect(4, 13);
    // The top edge of a month total cell is maroon over its full width.
    QCOMPARE(countColour(QRect(monthTotal.left(), monthTotal.top(), monthTotal.width(), 1), maroon),
             monthTotal.width());
    // More grey pixels than one row of the cell means the label cell is filled grey, not just
    // outlined; the same holds for white in a value cell.
    QVERIFY(countColour(cellRect(0, 5), grey) > cellRect(0, 5).width());
    QVERIFY(countColour(cellRect(3, 5), qRgb(255, 255, 255)) > cellRect(3, 5).width());
    // The same "0,00" is drawn regular as a value and bold as a total.
    const auto inked = [&image](const QRect& rect) {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return count;
    };
    // Shrinking by one pixel on every side leaves the grid lines and the maroon marks out of the
    // dark-pixel count.
    const QRect emptyValue = cellRect(2, 4).adjusted(1, 1, -1, -1);
    const QRect emptyTotal = cellRect(13, 4).adjusted(1, 1, -1, -1);
    QVERIFY(inked(emptyValue) > 0);
    // Bold text inks more dark pixels than regular text of the same "0,00".
    QVERIFY(inked(emptyTotal) > inked(emptyValue));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::menuOrderAndHelp()
{
    Fixture f;
    f.window.show();
    auto* menuBar = f.window.findChild<QMenuBar*>();
    QVERIFY(menuBar);
    // The window has one menu, "&Datei"; all entries are in it, separated by lines.
    QCOMPARE(menuBar->actions().size(), 1);
    QMenu* menu = menuBar->actions().first()->menu();
    QCOMPARE(menuBar->actions().first()->text(), QStringLiteral("&Datei"));
    QStringList entries;
    for (const QAction* entry : menu->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(entries, (QStringList{"&Jahr laden", "-", "&Fuhrpark", "-", "&Reifen", "-",
                                   "Daten &exportieren...", "-", "&Drucken", "-", "D&iagramme", "-",
                                   "&Beenden"}));
    QCOMPARE(f.window.action("ActionDrucken")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // F1 on the window asks for help topic 90 through the prompts.
    QTest::keyClick(&f.window, Qt::Key_F1);
    QCOMPARE(f.env.prompts.helpTopics, QList<int>{90});
    f.trigger("ActionBeenden");
    // "Beenden" hides the window.
    QVERIFY(!f.window.isVisible());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::menuEntriesAreTypedMembers_data()
{
    QTest::addColumn<EvaluationActionMember>("member");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::newRow("Jahr laden") << &EvaluationWindowActions::loadYear << "ActionJahrLaden"
                                << "&Jahr laden";
    QTest::newRow("Fuhrpark") << &EvaluationWindowActions::fleet << "ActionFuhrpark"
                              << "&Fuhrpark";
    QTest::newRow("Reifen") << &EvaluationWindowActions::tyres << "ActionReifen"
                            << "&Reifen";
    QTest::newRow("Exportieren") << &EvaluationWindowActions::exportData << "ActionExportieren"
                                 << "Daten &exportieren...";
    QTest::newRow("Drucken") << &EvaluationWindowActions::print << "ActionDrucken"
                             << "&Drucken";
    QTest::newRow("Diagramme") << &EvaluationWindowActions::charts << "ActionDiagramme"
                               << "D&iagramme";
    QTest::newRow("Beenden") << &EvaluationWindowActions::exit << "ActionBeenden"
                             << "&Beenden";
}

// Each member is the one entry of the "Datei" menu that carries its objectName.
void TestEvaluationWindow::menuEntriesAreTypedMembers()
{
    QFETCH(EvaluationActionMember, member);
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    Fixture f;
    // Applying the member pointer to actions() gives the QAction held by that member.
    QAction* act = f.window.actions().*member;
    QVERIFY(act);
    QCOMPARE(act->objectName(), objectName);
    QCOMPARE(act->text(), text);
    // The object name belongs to that action and no other child.
    QCOMPARE(f.window.findChildren<QAction*>(objectName), QList<QAction*>{act});
}

void TestEvaluationWindow::printCancelledPrintsNothing()
{
    Fixture f;
    f.window.show();
    // The printer prompt answers as if the print dialog were cancelled.
    f.env.prompts.expectPrinter(false);
    f.trigger("ActionDrucken");
    QCOMPARE(QDir(f.env.context.paths.dataDir).entryList(QDir::Files), QStringList());
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::printToPdfGivesOneLandscapePage()
{
    Fixture f;
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", 10600, 10000)}));
    f.window.show();
    const QString pdf = f.env.dataFile("Auswertung.pdf");
    // Accepting the dialog prints to a PDF file on A4 instead of a real printer.
    f.env.prompts.expectPrinter(true, [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
    });
    f.trigger("ActionDrucken");
    const QByteArray bytes = readFileBytes(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    // "[^s]" after "/Page" skips the "/Pages" tree object, so only page objects are counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // The file is read as Latin-1 so every byte maps to one character and the regex can run over
    // the binary PDF.
    QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[0 0 ([0-9.]+) ([0-9.]+)"));
    const QRegularExpressionMatch size = box.match(QString::fromLatin1(bytes));
    QVERIFY(size.hasMatch());
    // Width above height in the page box means the page was printed landscape.
    QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
    QVERIFY_PROMPTS(f.env.prompts);
}

// 20.12.2023 full 40 l at 10 000 km opens; 05.01 partial 20 l and 15.01 full
// 25 l close 45 l over 700 km; 10.03 full 30 l after a missed fill-up leaves
// 10 700..11 200 out; 20.04 full 35 l closes 35 l over 500 km. Counted:
// 80 l / 1200 km = 6,67 l/100 km. The year's own figures: 1700 km (10 000 to
// 11 700), 110 l, 198,50 €: 0,12 €/km, 6,5 l/100 km, 1,80 €/l.
void TestEvaluationWindow::petrolYearKeepsFiguresAndAddsFullToFull()
{
    Fixture f(QString(), QStringLiteral("Benzin"));
    f.env.writeData("Buch2023Kfz3.csv",
                    lines({booking("20.12.2023", "Kraftstoff", "70,00", "40,0", 10000, 9500)}));
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({fillUp("05.01.2024", "36,00", "20,0", 10300, 10000, ";T;"),
                           booking("15.01.2024", "Kraftstoff", "45,50", "25,0", 10700, 10300),
                           fillUp("10.03.2024", "54,00", "30,0", 11200, 10700, ";F;"),
                           booking("20.04.2024", "Kraftstoff", "63,00", "35,0", 11700, 11200)}));
    f.window.show();
    // The CO2 box stays empty because no CO2 value was given; the year's figures ignore the
    // full-to-full rules.
    QCOMPARE(f.figures(), (QStringList{"1700", "0,12", "6,5", "1,80", "110,0", ""}));
    QCOMPARE(f.energyRow(kFirstEnergyBoxes),
             (QStringList{"Verbr L/100 Km=6,5", "Literpreis €=1,80", "Verbrauch L total=110,0"}));
    // The full-to-full box has its own caption and shows the unit with the value.
    QCOMPARE(f.energyRow({"EditVollZuVoll"}), QStringList{"Verbrauch voll zu voll=6,7 l/100 Km"});
    QVERIFY(f.visible("EditVollZuVoll"));
    // Petrol has no electricity, so the second energy row stays hidden.
    QVERIFY(!f.visible("EditVerbrauch2"));
    QCOMPARE(f.note(), kFullToFullNote);

    // A year without a span to count.
    f.env.writeData("Buch2022Kfz3.csv",
                    lines({booking("10.05.2022", "Kraftstoff", "50,00", "30,0", 9000, 8500)}));
    f.expectYearChooser(QStringLiteral("2022"));
    f.trigger("ActionJahrLaden");
    QCOMPARE(f.text("EditVerbrauch"), QStringLiteral("6,0"));
    // With no span between two full fill-ups the box shows a dash instead of a number.
    QCOMPARE(f.text("EditVollZuVoll"), QStringLiteral("–"));
    QVERIFY_PROMPTS(f.env.prompts);
}

void TestEvaluationWindow::energyFiguresFollowTheFuel_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QStringList>("bookings");
    QTest::addColumn<QString>("km");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("places");
    // Over the first row of figures.
    QTest::addColumn<QString>("caption");

    // Charges: the first opens; 30 + 25 kWh over 5000..5400 km = 13,75 kWh/100 km;
    // 31,50 € for 75 kWh = 0,42 €/kWh. At home 13,50 € for 45 kWh = 0,30 €/kWh,
    // public DC 18,00 € for 30 kWh = 0,60 €/kWh.
    QTest::newRow("electric")
        << "Elektro"
        << QStringList{fillUp("05.02.2024", "6,00", "20,0", 5000, 4800, ";;Zuhause"),
                       fillUp("20.02.2024", "18,00", "30,0", 5150, 5000, ";;öffentlich DC"),
                       fillUp("10.03.2024", "7,50", "25,0", 5400, 5150, ";;Zuhause")}
        << "600" << QStringList{"Verbr kWh/100 Km=13,8", "Preis/kWh=0,42", "kWh gesamt=75,0"}
        << QStringList{} << kChargingNote
        << "Strompreis je Ladeort: Zuhause 0,30 €/kWh · öffentlich DC 0,60 €/kWh"
        << "Strom";
    // A charge without its place: 8,00 € for 20 kWh = 0,40 €/kWh; 20 kWh over
    // 200 km = 10,0 kWh/100 km; 14,00 € for 40 kWh = 0,35 €/kWh.
    QTest::newRow("electric, a charge without its place")
        << "Elektro"
        << QStringList{fillUp("05.02.2024", "6,00", "20,0", 5000, 4800, ";;Zuhause"),
                       fillUp("20.02.2024", "8,00", "20,0", 5200, 5000, "")}
        << "400" << QStringList{"Verbr kWh/100 Km=10,0", "Preis/kWh=0,35", "kWh gesamt=40,0"}
        << QStringList{} << kChargingNote
        << "Strompreis je Ladeort: Zuhause 0,30 €/kWh · ohne Ladeort 0,40 €/kWh"
        << "Strom";
    // Fuel: 12 l over 400 km = 3,0 l/100 km; 75,60 € for 42 l = 1,80 €/l.
    // Electricity: 8 + 10 kWh over 20 050..20 450 km = 4,5 kWh/100 km;
    // 10,00 € for 28 kWh = 0,357 €/kWh. Km 19 900..20 450. At home 6,00 € for
    // 20 kWh = 0,30 €/kWh, public AC 4,00 € for 8 kWh = 0,50 €/kWh.
    QTest::newRow("plug-in hybrid")
        << "Plug-in-Hybrid Benzin"
        << QStringList{booking("01.03.2024", "Kraftstoff", "54,00", "30,0", 20000, 19900),
                       fillUp("02.03.2024", "3,00", "10,0", 20050, 20000, "2;;Zuhause"),
                       fillUp("10.03.2024", "4,00", "8,0", 20200, 20050, "2;;öffentlich AC"),
                       booking("20.03.2024", "Kraftstoff", "21,60", "12,0", 20400, 20200),
                       fillUp("25.03.2024", "3,00", "10,0", 20450, 20400, "2;;Zuhause")}
        << "550" << QStringList{"Verbr L/100 Km=3,0", "Literpreis €=1,80", "Verbrauch L total=42,0"}
        << QStringList{"Verbr kWh/100 Km=4,5", "Preis/kWh=0,36", "kWh gesamt=28,0"}
        << kFullToFullNote + u' ' + kChargingNote
        << "Strompreis je Ladeort: Zuhause 0,30 €/kWh · öffentlich AC 0,50 €/kWh"
        << "Kraftstoff";
    // 4,5 kg over 300 km = 1,5 kg/100 km; 17,40 € for 14,5 kg = 1,20 €/kg.
    QTest::newRow("natural gas")
        << "Erdgas (CNG)"
        << QStringList{booking("01.05.2024", "Kraftstoff", "12,00", "10,0", 3000, 2900),
                       booking("01.06.2024", "Kraftstoff", "5,40", "4,5", 3300, 3000)}
        << "400" << QStringList{"Verbr kg/100 Km=1,5", "Preis/kg=1,20", "kg gesamt=14,5"}
        << QStringList{} << kFullToFullNote << ""
        << "Erdgas";
}

void TestEvaluationWindow::energyFiguresFollowTheFuel()
{
    QFETCH(QString, fuel);
    QFETCH(QStringList, bookings);
    QFETCH(QString, km);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, note);
    QFETCH(QString, places);
    QFETCH(QString, caption);
    Fixture f(QString(), fuel);
    f.env.writeData("Buch2024Kfz3.csv", lines(bookings));
    f.window.show();
    // Distance in km, taken from the first and last readings of the year.
    QCOMPARE(f.text("EditDiffKm"), km);
    QCOMPARE(f.energyRow(kFirstEnergyBoxes), first);
    QVERIFY(!f.visible("EditVollZuVoll"));
    // The second energy row is shown only for a vehicle that also charges, the plug-in hybrid
    // here.
    QCOMPARE(f.visible("EditVerbrauch2"), !second.isEmpty());
    if (!second.isEmpty())
        QCOMPARE(f.energyRow(kSecondEnergyBoxes), second);
    QCOMPARE(f.note(), note);
    QCOMPARE(f.window.findChild<QLabel*>("LabelLadeorte")->text(), places);
    // The price per charging place is hidden when there is none, as for natural gas.
    QCOMPARE(f.visible("LabelLadeorte"), !places.isEmpty());
    // The bracket over the first row is announced by the name of the energy it holds.
    QCOMPARE(f.window.findChild<QWidget*>("BracketEnergie")->accessibleName(), caption);
}

void TestEvaluationWindow::fleetAddsConsumptionOnlyWithinOneUnit_data()
{
    QTest::addColumn<QString>("otherFuel");
    QTest::addColumn<QStringList>("otherBookings");
    QTest::addColumn<bool>("fullToFullShown");
    QTest::addColumn<QString>("fullToFull");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("caption");

    // Vehicle 3 counts 30 l over 500 km; vehicle 5 a partial and a full fill-up,
    // 25 l over 300 km: 55 l / 800 km = 6,875 l/100 km. The litre figures stay
    // the year's: 1000 + 300 km, 115 l for 191,50 €: 8,8 l/100 km, 1,67 €/l.
    QTest::newRow("two petrol cars")
        << "Diesel"
        << QStringList{booking("01.02.2024", "Kraftstoff", "30,00", "20,0", 100, 0),
                       fillUp("01.03.2024", "15,00", "10,0", 200, 100, ";T;"),
                       booking("01.04.2024", "Kraftstoff", "22,50", "15,0", 400, 200)}
        << true << "6,9 l/100 Km"
        << QStringList{"Verbr L/100 Km=8,8", "Literpreis €=1,67", "Verbrauch L total=115,0"}
        << kFullToFullNote << "Kraftstoff";
    // An electric car beside a petrol one: litres and kWh are not added, so the three boxes show
    // dashes under neutral captions and the full-to-full box is hidden.
    QTest::newRow("petrol and electric car")
        << "Elektro"
        << QStringList{fillUp("01.02.2024", "6,00", "20,0", 100, 0, ";;Zuhause"),
                       fillUp("01.03.2024", "9,00", "30,0", 400, 100, ";;Zuhause")}
        << false << "" << QStringList{"Verbr/100 Km=–", "Preis/Einheit=–", "Menge gesamt=–"}
        << QStringLiteral(
               "Fuhrpark: Verbrauch nur bei Fahrzeugen einer Einheit, nie Liter und kWh zusammen.")
        << "Energie";
}

void TestEvaluationWindow::fleetAddsConsumptionOnlyWithinOneUnit()
{
    QFETCH(QString, otherFuel);
    QFETCH(QStringList, otherBookings);
    QFETCH(bool, fullToFullShown);
    QFETCH(QString, fullToFull);
    QFETCH(QStringList, first);
    QFETCH(QString, note);
    QFETCH(QString, caption);
    Fixture f(QString(), QStringLiteral("Benzin"));
    // The vehicle file tells the fuel of each vehicle in the fleet, which decides whether their
    // quantities may be added.
    f.env.writeData("Kfz.csv",
                    vehicleFile({bareVehicleLine("AB-C 123", 3, {{Kraftstoff, "Benzin"}}),
                                 bareVehicleLine("K-5", 5, {{Kraftstoff, otherFuel}})}));
    f.env.writeData("Buch2024Kfz3.csv",
                    lines({booking("01.02.2024", "Kraftstoff", "70,00", "40,0", 10000, 9500),
                           booking("01.03.2024", "Kraftstoff", "54,00", "30,0", 10500, 10000)}));
    f.env.writeData("Buch2024Kfz5.csv", lines(otherBookings));
    f.window.show();
    f.trigger("ActionFuhrpark");
    // Two files read, so the plate box shows 2.
    QCOMPARE(f.text("EditKennzeichen"), QStringLiteral("2"));
    // The two vehicles' distances together, the same in both rows whatever the other vehicle's
    // fuel.
    QCOMPARE(f.text("EditDiffKm"), QStringLiteral("1300"));
    QCOMPARE(f.visible("EditVollZuVoll"), fullToFullShown);
    if (fullToFullShown)
        QCOMPARE(f.text("EditVollZuVoll"), fullToFull);
    QCOMPARE(f.energyRow(kFirstEnergyBoxes), first);
    QVERIFY(!f.visible("EditVerbrauch2"));
    QCOMPARE(f.note(), note);
    QCOMPARE(f.window.findChild<QWidget*>("BracketEnergie")->accessibleName(), caption);

    // Back to its own vehicle, the window shows its litres again: 1000 km,
    // 70 l for 124,00 €; 30 l over 500 km counted.
    f.expectYearChooser(QStringLiteral("2024"));
    f.trigger("ActionJahrLaden");
    // 70 l over 1000 km = 7,0; 124 € / 70 l = 1,77; the captions return to litres.
    QCOMPARE(f.energyRow(kFirstEnergyBoxes),
             (QStringList{"Verbr L/100 Km=7,0", "Literpreis €=1,77", "Verbrauch L total=70,0"}));
    // 30 l over the 500 km between the two full fill-ups = 6,0 l/100 km.
    QCOMPARE(f.text("EditVollZuVoll"), QStringLiteral("6,0 l/100 Km"));
    QVERIFY_PROMPTS(f.env.prompts);
}

// Runs every test slot of this class with the given command line and returns Qt Test's result,
// zero when all pass.
int runEvaluationWindowTests(int argc, char** argv)
{
    TestEvaluationWindow test;
    // The generated moc file included below must be compiled here because the Q_OBJECT class is
    // declared in this source file.
    return QTest::qExec(&test, argc, argv);
}

#include "test_evaluation_window.moc"

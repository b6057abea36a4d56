// The residual value calculator through its widgets: hand-over, calculation,
// kW/PS, fuel and emission class, the file and the sheet.

#include "calculators/calculator_opener.h"
#include "calculators/residual_value_window.h"
#include "common/text_file.h"
#include "test_env.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

// The example record that every residual test starts from. Its fields are the raw vehicle-window
// texts, so the tests can check what the calculator does with them. The emission class "Euro 6"
// shows as "Euro6", and the number field " 7 " yields the name RestWert7.txt that the save and
// open dialogs propose.
VehicleRecord passat()
{
    VehicleRecord v;
    v[VehicleField::Kennzeichen] = "HH X 77";
    v[VehicleField::ErstzulMonat] = "6";
    v[VehicleField::ErstzulJahr] = "2020";
    v[VehicleField::Hersteller] = "VW";
    v[VehicleField::Typ] = "Passat";
    v[VehicleField::AktuellerKm] = "39000";
    v[VehicleField::Kraftstoff] = "Super E10";
    v[VehicleField::LeistungKW] = "110";
    v[VehicleField::LeistungPS] = "150";
    v[VehicleField::Abgasnorm] = "Euro 6";
    v[VehicleField::KfzNr] = " 7 ";
    return v;
}

// The bytes that a save of the example must write, one CRLF line per value: plate, month, year,
// maker, type, mileage, kW, price, fuel, emission class, technical condition, optical condition,
// then kW and PS again. The optical condition was never chosen and is expected as two spaces. The
// open test shows that the thirteenth line, not the seventh, fills the kW box.
const QByteArray kSavedPassat = "HH X 77\r\n6\r\n2020\r\nVW\r\nPassat\r\n39000\r\n110\r\n30000\r\n"
                                "Super E10\r\nEuro6\r\nTopzustand\r\n  \r\n110\r\n150\r\n";

// A window filled from the example car, as shown, with today in May 2023.
struct Shown {
    // env is declared before window because members are built in declaration order, and the
    // window's initializer reads env.context. Swapping the two would hand the window a context
    // that is not yet built.
    TestEnv env;
    ResidualValueWindow window{env.context};
    Shown()
    {
        // The clock is set before the hand-over and before showing, so every age check in these
        // tests counts from the same day.
        env.clock.set(QDate(2023, 5, 10));
        window.takeVehicle(passat(), env.context.paths.dataDir);
        // Shown without a modal run, so the test keeps control and drives the widgets directly.
        window.show();
    }
};

} // namespace

// The class is declared in this source with Q_OBJECT, so the generated moc file is included at the
// end. QtTest runs each private slot as one test, and a slot ending in _data supplies the rows for
// the slot of the same name.
class TestResidualWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handOverFillsTheFields();
    void showingClearsPriceConditionsAndResult();
    void calculatesTheExample();
    void refusalKeepsTheResult();
    void olderThanTwelveYears();
    void powerIsConvertedOnEntering();
    void powerFollowsOnlyTheUsersMoveIntoABox();
    void powerLettersShowTheFloatError();
    void electricMeansEmissionFree();
    void pickListsKeepTheirEntries();
    void enterInTheFuelBoxReactsOnce();
    void pickListsAreNamedByTheirCaptions();
    void saveAsksOnceThenWritesTheSameFile();
    void saveRefusesWithoutPlate();
    void saveReportsAFailedWrite();
    void openReadsThirteenLinesAndCalculates();
    void openIgnoresShortFilesAndCancel();
    void openReportsAnUnreadableFile();
    void recordSheetRows();
    void openedFromTheVehicleWindow();
    void fuelHandedOverAsTheEngineBurnsIt_data();
    void fuelHandedOverAsTheEngineBurnsIt();
};

// The hand-over is tested without showing the window. Each box takes its record field, and the
// emission class is written as the list entry "Euro6". The last check ties the price box to its
// caption through its accessible name.
void TestResidualWindow::handOverFillsTheFields()
{
    TestEnv env;
    ResidualValueWindow window(env.context);
    window.takeVehicle(passat(), env.context.paths.dataDir);
    QCOMPARE(edit(window, "EditKennzeichen")->text(), QString("HH X 77"));
    QCOMPARE(edit(window, "EditMonat")->text(), QString("6"));
    QCOMPARE(edit(window, "EditJahr")->text(), QString("2020"));
    QCOMPARE(edit(window, "EditKmStand")->text(), QString("39000"));
    QCOMPARE(edit(window, "EditKW")->text(), QString("110"));
    QCOMPARE(edit(window, "EditPS")->text(), QString("150"));
    QCOMPARE(combo(window, "ComboBox1")->currentText(), QString("Super E10"));
    QCOMPARE(combo(window, "ComboBox2")->currentText(), QString("Euro6"));
    QCOMPARE(edit(window, "EditNeupreis")->accessibleName(), QString("Neupreis inkl. Extras"));
}

// Values typed before the modal run must be gone inside it: the price, both conditions and the
// result are cleared, while the handed-over kW stays.
void TestResidualWindow::showingClearsPriceConditionsAndResult()
{
    TestEnv env;
    ResidualValueWindow window(env.context);
    window.takeVehicle(passat(), env.context.paths.dataDir);
    edit(window, "EditNeupreis")->setText("30000");
    combo(window, "ComboBoxTechnik")->setCurrentText("Topzustand");
    combo(window, "ComboBoxOptik")->setCurrentText("Leichte Mängel");
    edit(window, "EditErgebnis")->setText("1,00");
    // expectModal only registers the checks for the dialog named TFormrestwert; execModal below
    // opens the window and runs them while it is open.
    env.prompts.expectModal("TFormrestwert", [](QDialog& shown) {
        QCOMPARE(edit(shown, "EditNeupreis")->text(), QString());
        QCOMPARE(combo(shown, "ComboBoxTechnik")->currentText(), QString());
        QCOMPARE(combo(shown, "ComboBoxOptik")->currentText(), QString());
        QCOMPARE(edit(shown, "EditErgebnis")->text(), QString());
        QCOMPARE(edit(shown, "EditKW")->text(), QString("110"));
    });
    env.prompts.execModal(window);
    QVERIFY_PROMPTS(env.prompts);
}

// With the clock from Shown, a price of 30000 gives 18823,53 for the example's 39000 km. Raising
// the mileage to 60000 lowers it to 16796,38, which shows that the mileage enters the result.
// Neither run may raise a prompt.
void TestResidualWindow::calculatesTheExample()
{
    Shown s;
    edit(s.window, "EditNeupreis")->setText("30000");
    click(s.window, "BitBtn1");
    QCOMPARE(edit(s.window, "EditErgebnis")->text(), QString("18823,53"));
    edit(s.window, "EditKmStand")->setText("60000");
    click(s.window, "BitBtn1");
    QCOMPARE(edit(s.window, "EditErgebnis")->text(), QString("16796,38"));
    QVERIFY_PROMPTS(s.env.prompts);
}

// Two refusals in a row, each leaving the earlier "5,00" in place. A mileage written with a
// thousands dot is refused with the plain message about price and year. With the price then
// emptied, the price warning comes even though the mileage is still invalid, so the price is
// checked first.
void TestResidualWindow::refusalKeepsTheResult()
{
    Shown s;
    edit(s.window, "EditErgebnis")->setText("5,00");
    edit(s.window, "EditNeupreis")->setText("30000");
    edit(s.window, "EditKmStand")->setText("39.000");
    s.env.prompts.expectMessage(MessageKind::Plain,
                                "Ungültige Werte. Überpüfen Sie Preis und Baujahrangaben!");
    click(s.window, "BitBtn1");
    edit(s.window, "EditNeupreis")->setText("");
    s.env.prompts.expectMessage(MessageKind::Warning,
                                "Bitte Neupreis angeben, sonst ist keine Berechnung möglich!");
    click(s.window, "BitBtn1");
    QCOMPARE(edit(s.window, "EditErgebnis")->text(), QString("5,00"));
    QVERIFY_PROMPTS(s.env.prompts);
}

// An older registration year is past the twelve-year limit for the clock set in Shown. The
// calculation stops with an information message and leaves the result empty.
void TestResidualWindow::olderThanTwelveYears()
{
    Shown s;
    edit(s.window, "EditNeupreis")->setText("30000");
    edit(s.window, "EditJahr")->setText("2010");
    s.env.prompts.expectMessage(
        MessageKind::Information,
        "Es können nur Fahrzeuge bis zu einem Alter von 12 Jahren berechnet werden");
    click(s.window, "BitBtn1");
    QCOMPARE(edit(s.window, "EditErgebnis")->text(), QString());
    QVERIFY_PROMPTS(s.env.prompts);
}

// The tab focus reason stands for the user moving between boxes. Leaving 100 kW and entering PS
// shows 136 PS, and 150 PS converts back to 110 kW. The conversion fills the box being entered,
// computed from the other box's text.
void TestResidualWindow::powerIsConvertedOnEntering()
{
    Shown s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    QLineEdit* kw = edit(s.window, "EditKW");
    QLineEdit* ps = edit(s.window, "EditPS");
    kw->setFocus(Qt::TabFocusReason);
    kw->setText("100");
    ps->setFocus(Qt::TabFocusReason);
    QCOMPARE(ps->text(), QString("136"));
    ps->setText("150");
    kw->setFocus(Qt::TabFocusReason);
    QCOMPARE(kw->text(), QString("110"));
    // A blank field converts nothing.
    kw->clear();
    // kW is now empty, so entering PS keeps 150 instead of converting a blank.
    ps->setFocus(Qt::TabFocusReason);
    QCOMPARE(ps->text(), QString("150"));
    QVERIFY_PROMPTS(s.env.prompts);
}

// Typing a power and going on to another field leaves the other power alone;
// only moving into a power box converts, not the focus coming back after a
// menu or from another window.
void TestResidualWindow::powerFollowsOnlyTheUsersMoveIntoABox()
{
    Shown s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.window.activateWindow();
    // Clicks and key presses only move the real focus once the window is active; QTRY polls until
    // the window system has activated it.
    QTRY_VERIFY(s.window.isActiveWindow());
    QLineEdit* kw = edit(s.window, "EditKW");
    QLineEdit* ps = edit(s.window, "EditPS");
    QTest::mouseClick(kw, Qt::LeftButton);
    kw->selectAll();
    QTest::keyClicks(kw, "100");
    // Clicking the price box after typing 100 kW leaves PS at 150, because this move leaves kW but
    // does not enter a power box.
    QTest::mouseClick(edit(s.window, "EditNeupreis"), Qt::LeftButton);
    QCOMPARE(ps->text(), QString("150"));
    // Clicking into PS is a move into a power box, so PS now shows the conversion of the 100 kW.
    QTest::mouseClick(ps, Qt::LeftButton);
    QCOMPARE(ps->text(), QString("136"));
    ps->selectAll();
    QTest::keyClicks(ps, "150");
    QMenu* file = s.window.findChild<QMenuBar*>()->actions().first()->menu();
    // The open menu takes the focus and returns it to PS when it closes; that return must not
    // count as entering PS.
    file->popup(s.window.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(file->isVisible());
    file->close();
    QTRY_COMPARE(QApplication::focusWidget(), ps);
    // A second top-level window takes the activation. Coming back restores the focus to PS, again
    // without converting.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    s.window.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), ps);
    // Neither return changed a box: PS holds the typed 150, and kW still holds the 100 typed
    // earlier.
    QCOMPARE(ps->text(), QString("150"));
    QCOMPARE(kw->text(), QString("100"));
    // Shift+Tab is a user move into kW, so only now is kW recomputed from 150 PS to 110.
    QTest::keyClick(ps, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), kw);
    QCOMPARE(kw->text(), QString("110"));
    QVERIFY_PROMPTS(s.env.prompts);
}

// Letters in kW are reported as an error naming the text when the focus enters PS, and PS keeps
// 150.
void TestResidualWindow::powerLettersShowTheFloatError()
{
    Shown s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    QLineEdit* kw = edit(s.window, "EditKW");
    kw->setFocus(Qt::TabFocusReason);
    kw->setText("abc");
    s.env.prompts.expectMessage(MessageKind::Error, "'abc' ist kein gültiger Gleitkommawert");
    edit(s.window, "EditPS")->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit(s.window, "EditPS")->text(), QString("150"));
    QVERIFY_PROMPTS(s.env.prompts);
}

// In the fuel list, the electric entry follows Autogas and Diesel follows Super E10, so one Down
// key chooses them as a user would; setCurrentIndex only sets the starting point without emitting
// activated. Choosing the electric fuel sets the emission-free class, and the next fuel choice
// clears that class. A class the user picked, here Euro4, survives the next fuel choice.
void TestResidualWindow::electricMeansEmissionFree()
{
    Shown s;
    QComboBox* fuel = combo(s.window, "ComboBox1");
    QComboBox* emission = combo(s.window, "ComboBox2");
    fuel->setCurrentIndex(fuel->findText("Autogas"));
    QTest::keyClick(fuel, Qt::Key_Down);
    QCOMPARE(fuel->currentText(), QString("Elektro"));
    QCOMPARE(emission->currentText(), QString("Emmissionsfrei"));
    fuel->setCurrentIndex(fuel->findText("Super E10"));
    QTest::keyClick(fuel, Qt::Key_Down);
    QCOMPARE(fuel->currentText(), QString("Diesel"));
    QCOMPARE(emission->currentText(), QString());
    emission->setCurrentText("Euro4");
    QTest::keyClick(fuel, Qt::Key_Down);
    QCOMPARE(emission->currentText(), QString("Euro4"));
}

// Text typed into a pick list and confirmed with Enter is taken as it stands
// but never becomes an entry of the list.
void TestResidualWindow::pickListsKeepTheirEntries()
{
    // Each editable box is tried in turn. The typed text becomes the current text, while count and
    // findText show that the list is unchanged, so confirming with Enter must not insert an entry.
    Shown s;
    for (const char* name : {"ComboBox2", "ComboBox1", "ComboBoxTechnik", "ComboBoxOptik"}) {
        QComboBox* box = combo(s.window, name);
        const int entries = box->count();
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), "Wasserstoff");
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(box->currentText(), QString("Wasserstoff"));
        QCOMPARE(box->count(), entries);
        QCOMPARE(box->findText("Wasserstoff"), -1);
    }
}

// The fuel reaction runs on every choice of an entry (the activated signal):
// once for a fuel typed and confirmed with Enter.
void TestResidualWindow::enterInTheFuelBoxReactsOnce()
{
    // The spy counts activated emissions, so a count of one shows that Enter yields a single
    // choice. The emission class that follows shows the typed electric text was taken as that
    // choice.
    Shown s;
    QComboBox* fuel = combo(s.window, "ComboBox1");
    QSignalSpy reactions(fuel, &QComboBox::activated);
    fuel->lineEdit()->clear();
    QTest::keyClicks(fuel->lineEdit(), "Elektro");
    QTest::keyClick(fuel->lineEdit(), Qt::Key_Return);
    QCOMPARE(reactions.count(), 1);
    QCOMPARE(combo(s.window, "ComboBox2")->currentText(), QString("Emmissionsfrei"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestResidualWindow::pickListsAreNamedByTheirCaptions()
{
    // Both condition boxes start empty, so an entry is chosen in each first. The loop then checks
    // that every box shows text and that its spoken name is its caption.
    Shown s;
    combo(s.window, "ComboBoxTechnik")->setCurrentIndex(0);
    combo(s.window, "ComboBoxOptik")->setCurrentIndex(1);
    const QList<std::pair<const char*, QString>> captions = {{"ComboBox2", "Abgasnorm"},
                                                             {"ComboBox1", "Kraftstoffart"},
                                                             {"ComboBoxTechnik", "Zustand Technik"},
                                                             {"ComboBoxOptik", "Zustand Optik"}};
    for (const auto& [name, caption] : captions) {
        QVERIFY(!combo(s.window, name)->currentText().isEmpty());
        QCOMPARE(spokenName(combo(s.window, name)), caption);
    }
}

void TestResidualWindow::saveAsksOnceThenWritesTheSameFile()
{
    // The first save asks for a file name, proposing RestWert7.txt in the data folder from the
    // record's number, and writes exactly kSavedPassat.
    Shown s;
    edit(s.window, "EditNeupreis")->setText("30000");
    combo(s.window, "ComboBoxTechnik")->setCurrentText("Topzustand");
    const QString path = s.env.dataFile("passat.txt");
    s.env.prompts.expectSaveFile(path);
    s.env.prompts.expectMessage(MessageKind::Information, "Datei " + path + " gespeichert.");
    click(s.window, "BitBtn3");
    QCOMPARE(s.env.prompts.lastDialogDir, s.env.dataFile("RestWert7.txt"));
    QCOMPARE(s.env.readData("passat.txt"), kSavedPassat);

    // After a field change, saving from the menu goes to the same path. No dialog is expected this
    // time, only the success message.
    edit(s.window, "EditHersteller")->setText("Volkswagen");
    s.env.prompts.expectMessage(MessageKind::Information, "Datei " + path + " gespeichert.");
    trigger(s.window, "Speichern1");
    QVERIFY(s.env.readData("passat.txt").contains("\r\nVolkswagen\r\n"));
    QVERIFY_PROMPTS(s.env.prompts);
}

// A plate of one space counts as no data, so the save stops with an error before any dialog opens.
void TestResidualWindow::saveRefusesWithoutPlate()
{
    Shown s;
    edit(s.window, "EditKennzeichen")->setText(" ");
    s.env.prompts.expectMessage(MessageKind::Error, "Keine Daten angegeben!");
    click(s.window, "BitBtn3");
    QVERIFY_PROMPTS(s.env.prompts);
}

// The chosen file lies in a folder that does not exist, so the write fails and the error names the
// full path.
void TestResidualWindow::saveReportsAFailedWrite()
{
    Shown s;
    const QString path = s.env.dataFile("missing/passat.txt");
    s.env.prompts.expectSaveFile(path);
    s.env.prompts.expectMessage(MessageKind::Error,
                                "Fehler beim Speichern der Datei:" + path + "!");
    click(s.window, "BitBtn3");
    QVERIFY_PROMPTS(s.env.prompts);
}

// The file holds fourteen lines. kW takes the thirteenth (100) rather than the seventh (90), and
// PS is converted from it to 136, so the fourteenth line (999) is not used. Because price and both
// conditions are present, the result is calculated right after reading.
void TestResidualWindow::openReadsThirteenLinesAndCalculates()
{
    Shown s;
    // The text is written through ansi(), and the condition with its umlaut must read back
    // unchanged.
    s.env.writeData("RestWert7.txt",
                    ansi("HH X 77\r\n6\r\n2020\r\nVW\r\nPassat\r\n60000\r\n90\r\n30000\r\n"
                         "Benzin\r\nEuro6\r\nTopzustand\r\nLeichte Mängel\r\n100\r\n999\r\n"));
    s.env.prompts.expectOpenFile(s.env.dataFile("RestWert7.txt"));
    trigger(s.window, "Oeffnen1");
    // Opening proposes the same RestWert7.txt name that saving does.
    QCOMPARE(s.env.prompts.lastDialogDir, s.env.dataFile("RestWert7.txt"));
    QCOMPARE(edit(s.window, "EditKmStand")->text(), QString("60000"));
    QCOMPARE(edit(s.window, "EditKW")->text(), QString("100"));
    QCOMPARE(edit(s.window, "EditPS")->text(), QString("136"));
    QCOMPARE(combo(s.window, "ComboBoxOptik")->currentText(), QString("Leichte Mängel"));
    // Three years, -5.3846 % for the mileage, -10 % for slight faults: -15.3846 % twice.
    QCOMPARE(edit(s.window, "EditErgebnis")->text(), QString("13031,67"));

    // The opened file is the one "Speichern" writes to.
    s.env.prompts.expectMessage(MessageKind::Information,
                                "Datei " + s.env.dataFile("RestWert7.txt") + " gespeichert.");
    // After an open, saving needs no dialog and writes to the opened file. Its last two lines are
    // the current kW and the PS derived from it, not the file's 999.
    click(s.window, "BitBtn3");
    QVERIFY(s.env.readData("RestWert7.txt").endsWith("\r\n100\r\n136\r\n"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestResidualWindow::openIgnoresShortFilesAndCancel()
{
    Shown s;
    s.env.writeData("one.txt", "X 1\r\n");
    s.env.prompts.expectOpenFile(s.env.dataFile("one.txt"));
    trigger(s.window, "Oeffnen1");
    QCOMPARE(edit(s.window, "EditKennzeichen")->text(), QString("HH X 77"));
    s.env.prompts.expectOpenFile("");
    trigger(s.window, "Oeffnen1");
    QCOMPARE(edit(s.window, "EditKennzeichen")->text(), QString("HH X 77"));

    // Line i holds the number i, so each box's text names the line it came from.
    QByteArray many;
    for (int i = 1; i <= 1000; ++i)
        many += QByteArray::number(i) + "\r\n";
    s.env.writeData("many.txt", many);
    s.env.prompts.expectOpenFile(s.env.dataFile("many.txt"));
    // Price and both conditions are there, so the calculation runs: year 3 is too old.
    s.env.prompts.expectMessage(
        MessageKind::Information,
        "Es können nur Fahrzeuge bis zu einem Alter von 12 Jahren berechnet werden");
    trigger(s.window, "Oeffnen1");
    QCOMPARE(edit(s.window, "EditKennzeichen")->text(), QString("1"));
    QCOMPARE(edit(s.window, "EditKW")->text(), QString("13"));
    QCOMPARE(edit(s.window, "EditPS")->text(), QString("18"));
    QVERIFY_PROMPTS(s.env.prompts);
}

// A directory with a file name cannot be read. The error carries the path and the reason text, and
// no field changes.
void TestResidualWindow::openReportsAnUnreadableFile()
{
    Shown s;
    const QString path = s.env.dataFile("folder.txt");
    QDir().mkpath(path);
    s.env.prompts.expectOpenFile(path);
    s.env.prompts.expectMessage(
        MessageKind::Error,
        QString("Datei %1 kann nicht geöffnet werden. file to open is a directory").arg(path));
    trigger(s.window, "Oeffnen1");
    QCOMPARE(edit(s.window, "EditKennzeichen")->text(), QString("HH X 77"));
    QVERIFY_PROMPTS(s.env.prompts);
}

// The rows follow the form as label and value. Registration becomes month/year, price and result
// gain " €", and the empty technical condition still gets a row with an empty value.
void TestResidualWindow::recordSheetRows()
{
    Shown s;
    edit(s.window, "EditNeupreis")->setText("30000");
    combo(s.window, "ComboBoxOptik")->setCurrentText("Topzustand");
    click(s.window, "BitBtn1");
    const RecordSheet sheet = s.window.recordSheet();
    QCOMPARE(sheet.title, QString("Restwertkalkulation"));
    QCOMPARE(sheet.jobName, QString("Kfzdaten"));
    const QList<QStringList> rows{{"Kennzeichen:", "HH X 77"},
                                  {"Erstzulassung:", "6/2020"},
                                  {"Hersteller:", "VW"},
                                  {"Typ:", "Passat"},
                                  {"Kmstand:", "39000"},
                                  {"Abgasnorm:", "Euro6"},
                                  {"KW:", "110"},
                                  {"PS:", "150"},
                                  {"Kraftstoffart:", "Super E10"},
                                  {"Neupreis inkl. Extras:", "30000 €"},
                                  {"Zustand Technik:", ""},
                                  {"Zustand Optik:", "Topzustand"},
                                  {"Restwert:", "18823,53 €"}};
    QCOMPARE(sheet.rows, rows);
}

// openResidualCalculator hands over the record shown in the vehicle window and runs the calculator
// modally. Inside that run, the plate and the emission class, now "Euro6", are checked.
void TestResidualWindow::openedFromTheVehicleWindow()
{
    TestEnv env;
    VehicleModel vehicles(env.context.paths.dataDir);
    VehicleWindow vehicleWindow(env.context, vehicles);
    ResidualValueWindow calculator(env.context);
    vehicleWindow.showRecord(passat());
    env.prompts.expectModal("TFormrestwert", [](QDialog& shown) {
        QCOMPARE(edit(shown, "EditKennzeichen")->text(), QString("HH X 77"));
        QCOMPARE(combo(shown, "ComboBox2")->currentText(), QString("Euro6"));
    });
    openResidualCalculator(env.context, vehicles.shown(), calculator);
    QVERIFY_PROMPTS(env.prompts);
}

// Each row pairs a record fuel with the entry the calculator should show. A plug-in hybrid shows
// as its combustion fuel, a bi-fuel as the part before the slash, and a fuel with no close entry
// as its own text.
void TestResidualWindow::fuelHandedOverAsTheEngineBurnsIt_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plug-in hybrid, petrol") << "Plug-in-Hybrid Benzin"
                                            << "Benzin";
    QTest::newRow("plug-in hybrid, diesel") << "Plug-in-Hybrid Diesel"
                                            << "Diesel";
    QTest::newRow("bi-fuel, petrol and CNG") << "Super E10/Erdgas (CNG)"
                                             << "Super E10";
    // The fuel box takes a text of its own; there is no entry closer to these.
    QTest::newRow("natural gas") << "Erdgas (CNG)"
                                 << "Erdgas (CNG)";
    QTest::newRow("electric") << "Elektro"
                              << "Elektro";
}

// The record's fuel is replaced before the vehicle window shows it, and the modal calculator must
// show the row's expected text.
void TestResidualWindow::fuelHandedOverAsTheEngineBurnsIt()
{
    QFETCH(QString, fuel);
    QFETCH(QString, shown);
    TestEnv env;
    VehicleModel vehicles(env.context.paths.dataDir);
    VehicleWindow vehicleWindow(env.context, vehicles);
    ResidualValueWindow calculator(env.context);
    VehicleRecord car = passat();
    car[VehicleField::Kraftstoff] = fuel;
    vehicleWindow.showRecord(car);
    env.prompts.expectModal("TFormrestwert", [&](QDialog& window) {
        QCOMPARE(combo(window, "ComboBox1")->currentText(), shown);
    });
    openResidualCalculator(env.context, vehicles.shown(), calculator);
    QVERIFY_PROMPTS(env.prompts);
}

TARVO_TEST_MAIN(TestResidualWindow)
#include "test_residual_window.moc"

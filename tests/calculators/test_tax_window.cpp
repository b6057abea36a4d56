// The tax and CO2 calculator through its widgets: hand-over, calculations,
// messages, the file and the sheet.

#include "calculators/calculator_opener.h"
#include "calculators/tax_calculator_window.h"
#include "test_env.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QPrinter>
#include <QtTest>

namespace {

// The tax example record. Displacement and CO2 carry spaces that the hand-over trims, and the fuel
// "Super E10" is expected to show as "Benzin".
VehicleRecord golf()
{
    VehicleRecord v;
    v[VehicleField::Kennzeichen] = "M AB 12";
    v[VehicleField::ErstzulMonat] = "3";
    v[VehicleField::ErstzulJahr] = "2021";
    v[VehicleField::Hersteller] = "VW";
    v[VehicleField::Typ] = "Golf";
    v[VehicleField::Hubraum] = " 1498 ";
    v[VehicleField::CO2Emission] = " 140 ";
    v[VehicleField::Kraftstoff] = "Super E10";
    v[VehicleField::Abgasnorm] = "Euro 6";
    return v;
}

// What a save of the example with 5,5 l and 15000 km writes: plate, month, year, maker, type,
// fuel, emission class, consumption, weight, mileage, displacement and the consumption again. The
// open test shows that the twelfth line, not the eighth, fills the consumption box.
const QByteArray kSavedGolf = "M AB 12\r\n3\r\n2021\r\nVW\r\nGolf\r\nBenzin\r\nEuro 6\r\n5,5\r\n"
                              "0\r\n15000\r\n1498\r\n5,5\r\n";

} // namespace

// Each slot runs as one QtTest case. The _data slots feed rows to the slot of the same name
// without that suffix.
class TestTaxWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handOverFillsTheFields();
    void handOverKeepsUnknownChoices();
    void handOverTakesTextsAsTheyStand();
    void showingClearsMileageConsumptionAndTotal();
    void digitFieldsRefuseLetters();
    void taxOfAHandedOverCar();
    void electricTaxShowsTheExemption();
    void refusalsKeepTheTax_data();
    void refusalsKeepTheTax();
    void co2FromConsumption();
    void co2WhenEnteringTheEmptyTotal();
    void co2RefusesLettersInTheConsumption();
    void newClearsTheResults();
    void saveWritesTwelveLines();
    void saveRefusesWithoutPlate();
    void saveReportsAFailedWrite();
    void openReadsTheFile();
    void openIgnoresAOneLineFile();
    void openTakesTheFirstTwelveOfManyLines();
    void cancelledOpenStillCalculatesCo2();
    void recordSheetRows();
    void printsToPdf();
    void helpKeyAndMenu();
    void co2GoesBackToTheVehicleWindow();
    void vehicleTaxedByItsEngine_data();
    void vehicleTaxedByItsEngine();
};

// The hand-over trims the spaced numbers, shows the fuel as "Benzin", keeps "Euro 6" with its
// space, and shows weight 0 because the record has none.
void TestTaxWindow::handOverFillsTheFields()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    QCOMPARE(edit(window, "EditKennzeichen")->text(), QString("M AB 12"));
    QCOMPARE(edit(window, "EditMonat")->text(), QString("3"));
    QCOMPARE(edit(window, "EditJahr")->text(), QString("2021"));
    QCOMPARE(edit(window, "EditHersteller")->text(), QString("VW"));
    QCOMPARE(edit(window, "EditTyp")->text(), QString("Golf"));
    QCOMPARE(edit(window, "EditCcm")->text(), QString("1498"));
    QCOMPARE(edit(window, "EditCO2")->text(), QString("140"));
    QCOMPARE(combo(window, "ComboBox1")->currentText(), QString("Benzin"));
    QCOMPARE(combo(window, "ComboBox2")->currentText(), QString("Euro 6"));
    QCOMPARE(edit(window, "EditGewicht")->text(), QString("0"));
    QCOMPARE(edit(window, "EditCcm")->accessibleName(), QString("Hubraum ccm"));
    QCOMPARE(spokenName(combo(window, "ComboBox1")), QString("Kraftstoffart"));
    QCOMPARE(spokenName(combo(window, "ComboBox2")), QString("Abgasnorm"));
}

// The first hand-over shows "Euro5" becoming "Euro 5". The second, with an unknown fuel and an
// empty class, leaves both of the first hand-over's choices in place.
void TestTaxWindow::handOverKeepsUnknownChoices()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    VehicleRecord diesel = golf();
    diesel[VehicleField::Kraftstoff] = "Diesel";
    diesel[VehicleField::Abgasnorm] = "Euro5";
    window.takeVehicle(diesel, env.context.paths.dataDir);
    VehicleRecord unknown = golf();
    unknown[VehicleField::Kraftstoff] = "Pflanzenöl";
    unknown[VehicleField::Abgasnorm] = "";
    window.takeVehicle(unknown, env.context.paths.dataDir);
    QCOMPARE(combo(window, "ComboBox1")->currentText(), QString("Diesel"));
    QCOMPARE(combo(window, "ComboBox2")->currentText(), QString("Euro 5"));
}

// The length limits of month, year and displacement hold for typing only: what
// the vehicle window hands over is taken whole, and " 07" stays July.
void TestTaxWindow::handOverTakesTextsAsTheyStand()
{
    TestEnv env;
    VehicleModel vehicles(env.context.paths.dataDir);
    VehicleWindow vehicleWindow(env.context, vehicles);
    TaxCalculatorWindow calculator(env.context);
    VehicleRecord car = golf();
    car[VehicleField::Kennzeichen] = "M-AB 1234 (Zweitwagen Familie Bauer)";
    car[VehicleField::ErstzulMonat] = " 07";
    car[VehicleField::ErstzulJahr] = " 2009 ";
    car[VehicleField::Hubraum] = "1598";
    car[VehicleField::CO2Emission] = "139";
    car[VehicleField::Abgasnorm] = "Euro 4";
    vehicleWindow.showRecord(car);
    // The spaced month and year stay as text inside the modal run, yet the tax still comes out as
    // the 70,00 worked out below.
    env.prompts.expectModal("TFormRechner", [](QDialog& shown) {
        QCOMPARE(edit(shown, "EditKennzeichen")->text(),
                 QString("M-AB 1234 (Zweitwagen Familie Bauer)"));
        QCOMPARE(edit(shown, "EditMonat")->text(), QString(" 07"));
        QCOMPARE(edit(shown, "EditJahr")->text(), QString(" 2009 "));
        // Registered in July 2009: the new rules, 16 × 2,00 + 19 × 2,00.
        click(shown, "BitBtn1");
        QCOMPARE(edit(shown, "Edit1")->text(), QString("70,00"));

        // Typed input is cut at two characters for the month and four for the year, so the third
        // and fifth key presses are dropped.
        QLineEdit* month = edit(shown, "EditMonat");
        month->clear();
        QTest::keyClicks(month, "123");
        QCOMPARE(month->text(), QString("12"));
        QLineEdit* year = edit(shown, "EditJahr");
        year->clear();
        QTest::keyClicks(year, "20091");
        QCOMPARE(year->text(), QString("2009"));
    });
    openTaxCalculator(env.context, vehicles, calculator);
    QVERIFY_PROMPTS(env.prompts);
}

// Values are set before the modal run. Mileage, consumption and total must be empty inside it,
// while weight and the tax result stay.
void TestTaxWindow::showingClearsMileageConsumptionAndTotal()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    edit(window, "EditLauf")->setText("15000");
    edit(window, "EditVerbrauch")->setText("5,5");
    edit(window, "EditCOtotal")->setText("2");
    edit(window, "EditGewicht")->setText("1800");
    edit(window, "Edit1")->setText("126,00");
    env.prompts.expectModal("TFormRechner", [](QDialog& shown) {
        QCOMPARE(edit(shown, "EditLauf")->text(), QString());
        QCOMPARE(edit(shown, "EditVerbrauch")->text(), QString());
        QCOMPARE(edit(shown, "EditCOtotal")->text(), QString());
        QCOMPARE(edit(shown, "EditGewicht")->text(), QString("1800"));
        QCOMPARE(edit(shown, "Edit1")->text(), QString("126,00"));
    });
    env.prompts.execModal(window);
    QVERIFY_PROMPTS(env.prompts);
}

// The displacement box accepts only digits, at most four of them. A pasted text containing a
// letter is refused whole, leaving the earlier 140.
void TestTaxWindow::digitFieldsRefuseLetters()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.show();
    QLineEdit* ccm = edit(window, "EditCcm");
    ccm->clear();
    QTest::keyClicks(ccm, "1a49x8");
    QCOMPARE(ccm->text(), QString("1498"));
    QTest::keyClicks(ccm, "7");
    QCOMPARE(ccm->text(), QString("1498"));
    QLineEdit* co2 = edit(window, "EditCO2");
    co2->setText("140");
    QGuiApplication::clipboard()->setText("12a");
    co2->selectAll();
    co2->paste();
    QCOMPARE(co2->text(), QString("140"));
    QVERIFY_PROMPTS(env.prompts);
}

// The petrol tax for the example: 15 × 2,00 for the displacement plus 96,50 for CO2 gives 126,50,
// rounded down to 126,00.
void TestTaxWindow::taxOfAHandedOverCar()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    click(window, "BitBtn1");
    QCOMPARE(edit(window, "Edit1")->text(), QString("126,00"));
    QVERIFY_PROMPTS(env.prompts);
}

// Choosing the electric fuel adds the exemption message to a run that still shows an amount, 68,00
// for a weight of 2400.
void TestTaxWindow::electricTaxShowsTheExemption()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    combo(window, "ComboBox1")->setCurrentText("Elektro");
    edit(window, "EditGewicht")->setText("2400");
    env.prompts.expectMessage(
        MessageKind::Information,
        "Für Elektrofahrzeuge mit Erstzulassung bis Ende 2030 gibt es eine 10-jährige "
        "Steuerbefreiung ab Erstzulassung, längstens bis 31.12.2035. Danach gilt der angezeigte "
        "Steuerbetrag.");
    click(window, "BitBtn1");
    QCOMPARE(edit(window, "Edit1")->text(), QString("68,00"));
    QVERIFY_PROMPTS(env.prompts);
}

// Each row names a box, the text put into it, the message kind as an int, and the expected text.
// Every refusal must leave the earlier tax in place.
void TestTaxWindow::refusalsKeepTheTax_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("no year") << "EditJahr"
                             << "" << int(MessageKind::Warning) << "Bitte Zulassungsdatum angeben.";
    QTest::newRow("year 1899") << "EditJahr"
                               << "1899" << int(MessageKind::Error) << "Ungültiges Zulassungsjahr!";
    // A single space counts as no displacement.
    QTest::newRow("no displacement") << "EditCcm"
                                     << " " << int(MessageKind::Error) << "Bitte Hubraum angeben!";
    QTest::newRow("no CO2") << "EditCO2"
                            << "" << int(MessageKind::Error) << "Bitte CO2-Ausstoß angeben!";
    // Text set directly bypasses the digits-only typing rule, so the calculation itself has to
    // refuse it.
    QTest::newRow("letters handed over")
        << "EditCcm"
        << "1,4l" << int(MessageKind::Error) << "''1,4l'' ist kein gültiger Integer-Wert";
}

// A tax of 99,00 is set first, so the test can see that a refused run leaves it untouched.
void TestTaxWindow::refusalsKeepTheTax()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, message);
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    edit(window, "Edit1")->setText("99,00");
    window.findChild<QLineEdit*>(field)->setText(text);
    env.prompts.expectMessage(MessageKind(kind), message);
    click(window, "BitBtn1");
    QCOMPARE(edit(window, "Edit1")->text(), QString("99,00"));
    QVERIFY_PROMPTS(env.prompts);
}

// 5,5 l of petrol per 100 km gives 130 g/km. Over 15000 km that is 1950000 g, or 1,95 t, shown
// rounded as 2 with the unit label switched to t.
void TestTaxWindow::co2FromConsumption()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    combo(window, "ComboBox1")->setCurrentText("Benzin");
    edit(window, "EditVerbrauch")->setText("5,5");
    edit(window, "EditLauf")->setText("15000");
    click(window, "BitBtn4");
    QCOMPARE(edit(window, "EditCO2")->text(), QString("130"));
    QCOMPARE(edit(window, "EditCOtotal")->text(), QString("2"));
    QCOMPARE(window.findChild<QLabel*>("LabelGramm")->text(), QString("t"));
    QVERIFY_PROMPTS(env.prompts);
}

// Entering the empty total starts the CO2 calculation. With no consumption or fuel it warns. With
// 10 l of diesel over 4 km it gives 265 g/km and 1060 g, shown as 1 with the label kg.
void TestTaxWindow::co2WhenEnteringTheEmptyTotal()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    edit(window, "EditVerbrauch")->setFocus(Qt::TabFocusReason);
    env.prompts.expectMessage(MessageKind::Warning,
                              "Bitte geben Sie zur Berechnung mindestens einen Verbrauch/100 Km "
                              "und die Kraftstoffart an");
    // Moving the focus from the consumption box into the total box is what triggers the
    // calculation.
    edit(window, "EditCOtotal")->setFocus(Qt::TabFocusReason);
    QVERIFY_PROMPTS(env.prompts);

    combo(window, "ComboBox1")->setCurrentText("Diesel");
    edit(window, "EditVerbrauch")->setText("10");
    edit(window, "EditLauf")->setText("4");
    edit(window, "EditVerbrauch")->setFocus(Qt::TabFocusReason);
    edit(window, "EditCOtotal")->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit(window, "EditCO2")->text(), QString("265"));
    QCOMPARE(edit(window, "EditCOtotal")->text(), QString("1"));
    QCOMPARE(window.findChild<QLabel*>("LabelGramm")->text(), QString("kg"));
    // Entering a total that is already there calculates nothing.
    edit(window, "EditLauf")->setText("8");
    // The mileage is now 8, but the total box is no longer empty, so entering it keeps 1.
    edit(window, "EditVerbrauch")->setFocus(Qt::TabFocusReason);
    edit(window, "EditCOtotal")->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit(window, "EditCOtotal")->text(), QString("1"));
    QVERIFY_PROMPTS(env.prompts);
}

// Letters in the consumption give the plain message about km or litres, and CO2 keeps 140.
void TestTaxWindow::co2RefusesLettersInTheConsumption()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    combo(window, "ComboBox1")->setCurrentText("Benzin");
    edit(window, "EditCO2")->setText("140");
    edit(window, "EditVerbrauch")->setText("abc");
    env.prompts.expectMessage(MessageKind::Plain, "Ungültige Km- oder Literangaben");
    click(window, "BitBtn4");
    QCOMPARE(edit(window, "EditCO2")->text(), QString("140"));
    QVERIFY_PROMPTS(env.prompts);
}

// New clears the results (total, CO2 per km and tax) but keeps vehicle data such as the
// displacement.
void TestTaxWindow::newClearsTheResults()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    edit(window, "EditCOtotal")->setText("2");
    edit(window, "Edit1")->setText("126,00");
    click(window, "ButtonNeu");
    QCOMPARE(edit(window, "EditCOtotal")->text(), QString());
    QCOMPARE(edit(window, "EditCO2")->text(), QString());
    QCOMPARE(edit(window, "Edit1")->text(), QString());
    QCOMPARE(edit(window, "EditCcm")->text(), QString("1498"));
}

// The save dialog proposes the plate without spaces as the file name, MAB12.txt, and the file must
// equal kSavedGolf.
void TestTaxWindow::saveWritesTwelveLines()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    edit(window, "EditVerbrauch")->setText("5,5");
    edit(window, "EditLauf")->setText("15000");
    env.prompts.expectSaveFile(env.dataFile("golf.txt"));
    trigger(window, "Speichern1");
    QCOMPARE(env.prompts.lastDialogDir, env.dataFile("MAB12.txt"));
    QCOMPARE(env.readData("golf.txt"), kSavedGolf);

    // A second save to the same name overwrites the file. The maker is written one byte per
    // character, so ä becomes 0xE4 and Ł, which the encoding cannot hold, becomes '?'. A type of
    // one space is written as two spaces.
    edit(window, "EditHersteller")->setText("Łada ä");
    edit(window, "EditTyp")->setText(" ");
    env.prompts.expectSaveFile(env.dataFile("golf.txt"));
    trigger(window, "Speichern1");
    QVERIFY(env.readData("golf.txt").startsWith("M AB 12\r\n3\r\n2021\r\n?ada \xE4\r\n  \r\n"));
    QVERIFY_PROMPTS(env.prompts);
}

// A blank plate stops the save with an error before any dialog opens.
void TestTaxWindow::saveRefusesWithoutPlate()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    edit(window, "EditKennzeichen")->setText("   ");
    env.prompts.expectMessage(MessageKind::Error, "Keine Daten angegeben!");
    trigger(window, "Speichern1");
    QVERIFY_PROMPTS(env.prompts);
}

// With the folder missing, the error quotes the path and the system reason, and no file is left
// behind.
void TestTaxWindow::saveReportsAFailedWrite()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    const QString path = env.dataFile("missing/golf.txt");
    env.prompts.expectSaveFile(path);
    env.prompts.expectMessage(
        MessageKind::Error,
        QString("Datei \"%1\" kann nicht erstellt werden. No such file or directory").arg(path));
    trigger(window, "Speichern1");
    QVERIFY(!QFile::exists(path));
    QVERIFY_PROMPTS(env.prompts);
}

void TestTaxWindow::openReadsTheFile()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    env.writeData("golf.txt", ansi("K ÄB 1\r\n7\r\n2009\r\nVW\r\nPolo\r\nDiesel\r\nEuro 4\r\n"
                                   "4,0\r\n1200\r\n\r\n1422\r\n5,0\r\n"));
    env.prompts.expectOpenFile(env.dataFile("golf.txt"));
    trigger(window, "Oeffnen1");
    QCOMPARE(env.prompts.lastDialogDir, env.context.paths.dataDir);
    QCOMPARE(edit(window, "EditKennzeichen")->text(), QString("K ÄB 1"));
    QCOMPARE(edit(window, "EditVerbrauch")->text(), QString("5,0"));
    QCOMPARE(edit(window, "EditGewicht")->text(), QString("1200"));
    QCOMPARE(edit(window, "EditCcm")->text(), QString("1422"));
    QCOMPARE(combo(window, "ComboBox1")->currentText(), QString("Diesel"));
    QCOMPARE(combo(window, "ComboBox2")->currentText(), QString("Euro 4"));
    QVERIFY_PROMPTS(env.prompts);
}

// A one-line file is ignored whole: plate and CO2 stay, and no CO2 warning is expected even though
// a mileage is set.
void TestTaxWindow::openIgnoresAOneLineFile()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    edit(window, "EditLauf")->setText("15000");
    env.writeData("one.txt", "X Y 1\r\n");
    env.prompts.expectOpenFile(env.dataFile("one.txt"));
    trigger(window, "Oeffnen1");
    QCOMPARE(edit(window, "EditKennzeichen")->text(), QString("M AB 12"));
    QCOMPARE(edit(window, "EditCO2")->text(), QString("140"));
    QVERIFY_PROMPTS(env.prompts);
}

void TestTaxWindow::openTakesTheFirstTwelveOfManyLines()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    QByteArray lines = "B X 9\nabc\n2015\n\x01\x02\n\n\xFF\n\n1\n";
    for (int i = 9; i <= 1000; ++i)
        lines += QByteArray::number(i) + '\n';
    env.writeData("many.txt", lines);
    env.prompts.expectOpenFile(env.dataFile("many.txt"));
    // Line 6 names no fuel, so the CO2 cannot be calculated for the mileage read.
    env.prompts.expectMessage(MessageKind::Warning,
                              "Bitte geben Sie zur Berechnung mindestens einen Verbrauch/100 Km "
                              "und die Kraftstoffart an");
    trigger(window, "Oeffnen1");
    QCOMPARE(edit(window, "EditKennzeichen")->text(), QString("B X 9"));
    QCOMPARE(edit(window, "EditLauf")->text(), QString("10"));
    QCOMPARE(edit(window, "EditVerbrauch")->text(), QString("12"));
    // The month field's two characters limit typing only; the file's text stands.
    QCOMPARE(edit(window, "EditMonat")->text(), QString("abc"));
    QVERIFY_PROMPTS(env.prompts);
}

// Cancelling the dialog still runs the CO2 calculation: 130 g/km over 100 km is 13000 g, shown as
// 13 kg. The emission class chosen earlier stays.
void TestTaxWindow::cancelledOpenStillCalculatesCo2()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    combo(window, "ComboBox1")->setCurrentText("Benzin");
    combo(window, "ComboBox2")->setCurrentText("Euro 5");
    edit(window, "EditVerbrauch")->setText("5,5");
    edit(window, "EditLauf")->setText("100");
    env.prompts.expectOpenFile("");
    trigger(window, "Oeffnen1");
    QCOMPARE(edit(window, "EditCO2")->text(), QString("130"));
    QCOMPARE(edit(window, "EditCOtotal")->text(), QString("13"));
    QCOMPARE(window.findChild<QLabel*>("LabelGramm")->text(), QString("kg"));
    QCOMPARE(combo(window, "ComboBox2")->currentText(), QString("Euro 5"));
    QVERIFY_PROMPTS(env.prompts);
}

// BitBtn4 first replaces the handed-over 140 g/km with 130 from the consumption. The tax is
// therefore 15 × 2,00 + 20 × 2,00 + 15 × 2,20 = 103,00 instead of 126,00. Units are added to the
// total, the CO2 and the tax rows.
void TestTaxWindow::recordSheetRows()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    edit(window, "EditVerbrauch")->setText("5,5");
    edit(window, "EditLauf")->setText("15000");
    click(window, "BitBtn4");
    click(window, "BitBtn1");
    const RecordSheet sheet = window.recordSheet();
    QCOMPARE(sheet.title, QString("CO2 Emissionen"));
    QCOMPARE(sheet.jobName, QString("Kfzdaten"));
    QCOMPARE(sheet.closingRuleOffset, 0.01);
    const QList<QStringList> rows{{"Kennzeichen:", "M AB 12"},     {"Erstzulassung:", "3/2021"},
                                  {"Hersteller:", "VW"},           {"Typ:", "Golf"},
                                  {"Abgasnorm:", "Euro 6"},        {"Kraftstoffart:", "Benzin"},
                                  {"Hubraum ccm:", "1498"},        {"Laufleistung/Jahr:", "15000"},
                                  {"Zul. Gesamtgewicht Kg:", "0"}, {"(Norm)Verbrauch:", "5,5"},
                                  {"CO2 gesamt:", "2 t"},          {"CO2-Emissionen:", "130g/Km"},
                                  {"Steuer/Jahr:", "103,00 €"}};
    QCOMPARE(sheet.rows, rows);
}

void TestTaxWindow::printsToPdf()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(golf(), env.context.paths.dataDir);
    const QString pdf = env.dataFile("co2.pdf");
    // The printer hook turns the printer into a PDF writer into the data folder, so the printed
    // output is a file whose header can be checked.
    env.prompts.expectPrinter(true, [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    trigger(window, "Drucken1");
    QVERIFY(readFileBytes(pdf).startsWith("%PDF"));
    // The second run expects the printer dialog to be answered false, and the final check demands
    // that no other prompt came.
    env.prompts.expectPrinter(false);
    trigger(window, "Drucken1");
    QVERIFY_PROMPTS(env.prompts);
}

// F1 in a box and the menu entry each record a help topic, and both must record the same one.
void TestTaxWindow::helpKeyAndMenu()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(edit(window, "EditJahr"), Qt::Key_F1);
    trigger(window, "Inhalt1");
    QCOMPARE(env.prompts.helpTopics, (QList<int>{120, 120}));
    // The key is shown in the menu.
    QCOMPARE(window.findChild<QAction*>("Inhalt1")->shortcut(), QKeySequence(Qt::Key_F1));
}

// A CO2 worked out in the calculator goes back to the vehicle window: 4,2 l of diesel gives 111
// g/km, in line with 265 for 10 l. A later run cleared with New hands no empty value back, and
// neither run writes Kfz.csv.
void TestTaxWindow::co2GoesBackToTheVehicleWindow()
{
    TestEnv env;
    VehicleModel vehicles(env.context.paths.dataDir);
    VehicleWindow vehicleWindow(env.context, vehicles);
    TaxCalculatorWindow calculator(env.context);
    vehicleWindow.showRecord(golf());
    env.prompts.expectModal("TFormRechner", [](QDialog& shown) {
        QCOMPARE(edit(shown, "EditCO2")->text(), QString("140"));
        combo(shown, "ComboBox1")->setCurrentText("Diesel");
        edit(shown, "EditVerbrauch")->setText("4,2");
        click(shown, "BitBtn4");
    });
    openTaxCalculator(env.context, vehicles, calculator);
    QCOMPARE(vehicleWindow.fieldText(VehicleField::CO2Emission), QString("111"));

    env.prompts.expectModal("TFormRechner", [](QDialog& shown) { click(shown, "ButtonNeu"); });
    openTaxCalculator(env.context, vehicles, calculator);
    QCOMPARE(vehicleWindow.fieldText(VehicleField::CO2Emission), QString("111"));
    QVERIFY(!QFile::exists(env.dataFile("Kfz.csv")));
    QVERIFY_PROMPTS(env.prompts);
}

void TestTaxWindow::vehicleTaxedByItsEngine_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QString>("taxedAs");
    QTest::addColumn<QString>("tax");

    // The golf's 1498 ccm and 140 g/km from 2021: petrol 15 × 2,00 €, diesel
    // 15 × 9,50 €, and for CO2 20 × 2,00 + 20 × 2,20 + 5 × 2,50 = 96,50 €,
    // rounded down to whole euros.
    QTest::newRow("plug-in hybrid, petrol") << "Plug-in-Hybrid Benzin"
                                            << "Benzin"
                                            << "126,00";
    // Diesel: 15 × 9,50 = 142,50, plus 96,50 for CO2, gives 239,00.
    QTest::newRow("plug-in hybrid, diesel") << "Plug-in-Hybrid Diesel"
                                            << "Diesel"
                                            << "239,00";
    QTest::newRow("bi-fuel, petrol and LPG") << "Super E10/Autogas"
                                             << "Benzin"
                                             << "126,00";
    // Natural gas is taxed as the Autogas entry, at the same amount as petrol.
    QTest::newRow("natural gas") << "Erdgas (CNG)"
                                 << "Autogas"
                                 << "126,00";
    QTest::newRow("hydrogen") << "Wasserstoff"
                              << "Benzin"
                              << "126,00";
}

// The vehicle window hands a vehicle of two energies, or of a fuel the
// calculator has no entry for, over as the fuel its engine is taxed by.
void TestTaxWindow::vehicleTaxedByItsEngine()
{
    // The vehicle window hands over the row's fuel, and the modal calculator must show the
    // taxed-as entry and compute the row's tax from it.
    QFETCH(QString, fuel);
    QFETCH(QString, taxedAs);
    QFETCH(QString, tax);
    TestEnv env;
    VehicleModel vehicles(env.context.paths.dataDir);
    VehicleWindow vehicleWindow(env.context, vehicles);
    TaxCalculatorWindow calculator(env.context);
    VehicleRecord car = golf();
    car[VehicleField::Kraftstoff] = fuel;
    vehicleWindow.showRecord(car);
    env.prompts.expectModal("TFormRechner", [&](QDialog& shown) {
        QCOMPARE(combo(shown, "ComboBox1")->currentText(), taxedAs);
        click(shown, "BitBtn1");
        QCOMPARE(edit(shown, "Edit1")->text(), tax);
    });
    openTaxCalculator(env.context, vehicles, calculator);
    QVERIFY_PROMPTS(env.prompts);
}

TARVO_TEST_MAIN(TestTaxWindow)
#include "test_tax_window.moc"

// The tyre window through its widgets and files.

#include "common/text_file.h"
#include "test_env.h"
#include "tyres/tyre_opener.h"
#include "tyres/tyre_window.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QPrinter>
#include <QtTest>

namespace {

// Eight empty tyres with CRLF line ends, which is what saving an untouched record writes.
const QByteArray kEmptyFile = QByteArray(";;;;;;;\r\n").repeated(8);

QString label(QWidget& window, const char* name)
{
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Picks a position as the user does: into the selector, then the arrow keys.
void choose(QWidget& window, const char* selectorName, int position)
{
    // Each arrow key moves the selection one step, so going from 0 to 3 passes through 1 and 2.
    // The window therefore sees every change as a user would cause it.
    QComboBox* selector = combo(window, selectorName);
    selector->setFocus(Qt::MouseFocusReason);
    while (selector->currentIndex() < position)
        QTest::keyClick(selector, Qt::Key_Down);
    while (selector->currentIndex() > position)
        QTest::keyClick(selector, Qt::Key_Up);
}

// Selecting everything first makes the typed text replace the box's content. The keys still pass
// through the box's input rules, so a semicolon is dropped.
void typeInto(QWidget& window, const char* name, const QString& text)
{
    QLineEdit* box = edit(window, name);
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The tyre window of vehicle 1, shown, with the current km given.
struct Shown {
    // `env` is declared before `window`, so its context exists when the window is built from it.
    TestEnv env;
    TyreWindow window{env.context};
    explicit Shown(const QString& currentKm = QString(), const QByteArray& tyreFile = QByteArray())
    {
        // With no bytes given, no tyre file is written and the window starts from an empty record.
        if (!tyreFile.isEmpty())
            env.writeData("Reifen1.csv", tyreFile);
        // Vehicle "1" in the data folder makes the window read and write Reifen1.csv there.
        window.setVehicle("1", env.context.paths.dataDir);
        window.setCurrentKm(currentKm);
    }
    // Waiting until the window is exposed and then activating it lets focus changes and key clicks
    // reach its widgets.
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }
};

// Only five lines: the third has two extra fields that reading drops, the fourth is empty, and the
// fifth is winter tyre 1, bought at 8000 km.
const QByteArray kFiveLines = ansi("Conti;Eco;205;55;16;Alu;1.4.2022;10000\r\n"
                                   "Conti;Eco;205;55;16;Alu;1.4.2022;12000\r\n"
                                   "Conti;Eco;205;55;16;Alu;1.4.2022;14000;x;y\r\n"
                                   ";;;;;;;\r\n"
                                   "Nokian;WR;205;55;16;Stahl;1.10.2021;8000\r\n");

} // namespace

class TestTyreWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savingAtOnceWritesEightEmptyTyres();
    void copyFillsTheWholeSet();
    void loadsAndShowsTyreOneWithItsMileage();
    void choosingAPositionStoresTheShownTyre();
    void mileageOnlyWithBothReadings();
    void mileageBoxRecomputesOnEntering();
    void letterKmShowTheIntegerErrorAndTheWindowOpens();
    void clearEmptiesTheBoxesOnly();
    void semicolonCannotBeTyped();
    void pickListsAreNamedByTheirCaptions();
    void saveAsWritesElsewhereAndKeepsTheFile();
    void saveReportsAFailedWrite();
    void unreadableTyreFileIsReported();
    void openReplacesEverything();
    void writesBackInTheEncodingRead();
    void reopeningShowsPositionOne();
    void recordSheetRows();
    void printsToPdf();
    void helpAndEscape();
    void openers();
};

void TestTyreWindow::savingAtOnceWritesEightEmptyTyres()
{
    Shown s;
    // When the window opens modally as TFormReifen, the callback presses Save at once, before
    // anything is changed.
    s.env.prompts.expectModal("TFormReifen", [](QDialog& shown) { click(shown, "ButtonSave"); });
    s.env.prompts.execModal(s.window);
    QCOMPARE(s.env.readData("Reifen1.csv"), kEmptyFile);
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::copyFillsTheWholeSet()
{
    Shown s("25000");
    s.show();
    typeInto(s.window, "EditMarke", "Michelin");
    typeInto(s.window, "EditTyp", " Primacy ");
    // With the current km at 25000, a purchase km of 20000 gives a mileage of 5000.
    typeInto(s.window, "EditKaufKm", "20000");
    combo(s.window, "ComboFelge")->setCurrentText("Alu");
    // Copy puts the shown tyre into all four summer positions. Saving trims " Primacy " to
    // "Primacy", and the winter set stays empty.
    click(s.window, "ButtonCopy");
    trigger(s.window, "Speichern1");
    const QByteArray tyre = "Michelin;Primacy;;;;Alu;;20000\r\n";
    QCOMPARE(s.env.readData("Reifen1.csv"),
             tyre.repeated(4) + QByteArray(";;;;;;;\r\n").repeated(4));
    QCOMPARE(edit(s.window, "EditLauf")->text(), QString("5000"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::loadsAndShowsTyreOneWithItsMileage()
{
    // Summer tyre 1 was bought at 10000, so it shows 25000 − 10000 = 15000. Winter tyre 1 was
    // bought at 8000, so it shows 17000.
    Shown s("25000", kFiveLines);
    s.show();
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString("Conti"));
    QCOMPARE(combo(s.window, "ComboFelge")->currentText(), QString("Alu"));
    QCOMPARE(edit(s.window, "EditLauf")->text(), QString("15000"));
    QCOMPARE(edit(s.window, "EditMarke2")->text(), QString("Nokian"));
    QCOMPARE(edit(s.window, "EditLauf2")->text(), QString("17000"));
    // Position 2 is the third line, bought at 14000, so it shows 11000.
    choose(s.window, "ComboBox1", 2);
    QCOMPARE(label(s.window, "LabelSreifen"), QString("Links hinten"));
    QCOMPARE(edit(s.window, "EditKaufKm")->text(), QString("14000"));
    QCOMPARE(edit(s.window, "EditLauf")->text(), QString("11000"));
    // Winter position 1 has no line in the five-line file, so every box and the rim combo are
    // empty.
    choose(s.window, "ComboBox2", 1);
    QCOMPARE(label(s.window, "LabelWreifen"), QString("Rechts vorn"));
    QCOMPARE(edit(s.window, "EditMarke2")->text(), QString());
    QCOMPARE(combo(s.window, "ComboFelge2")->currentText(), QString());
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::choosingAPositionStoresTheShownTyre()
{
    Shown s("25000", kFiveLines);
    s.show();
    // Position 3 is the empty fourth line. The brand typed there is kept when another position is
    // chosen and shown again on return.
    choose(s.window, "ComboBox1", 3);
    typeInto(s.window, "EditMarke", "Pirelli");
    choose(s.window, "ComboBox1", 0);
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString("Conti"));
    choose(s.window, "ComboBox1", 3);
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString("Pirelli"));
    QCOMPARE(label(s.window, "LabelSreifen"), QString("Rechts hinten"));
    // Saving stores the tyre each set shows.
    typeInto(s.window, "EditDatum2", "2.10.2021");
    click(s.window, "ButtonSave");
    // Eight CRLF-ended lines split at "\r\n" give nine parts, the last one empty.
    const QStringList lines = QString::fromLatin1(s.env.readData("Reifen1.csv")).split("\r\n");
    QCOMPARE(lines.at(3), QString("Pirelli;;;;;;;"));
    QCOMPARE(lines.at(4), QString("Nokian;WR;205;55;16;Stahl;2.10.2021;8000"));
    QCOMPARE(lines.size(), 9);
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::mileageOnlyWithBothReadings()
{
    // A blank current km leaves no mileage. A value typed into the box is replaced by the empty
    // result once another position is chosen.
    Shown s(" ", kFiveLines);
    s.show();
    QCOMPARE(edit(s.window, "EditLauf")->text(), QString());
    typeInto(s.window, "EditLauf", "123");
    choose(s.window, "ComboBox1", 1);
    QCOMPARE(edit(s.window, "EditLauf")->text(), QString());
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::mileageBoxRecomputesOnEntering()
{
    Shown s("25000");
    s.show();
    typeInto(s.window, "EditKaufKm", "10000");
    typeInto(s.window, "EditLauf", "1");
    // Focus leaves the mileage box and comes back by tab. Entering the box recomputes it, so the
    // typed 1 becomes 25000 − 10000 = 15000.
    edit(s.window, "EditMarke")->setFocus(Qt::TabFocusReason);
    edit(s.window, "EditLauf")->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit(s.window, "EditLauf")->text(), QString("15000"));
    typeInto(s.window, "EditKaufKm", "30000");
    edit(s.window, "EditLauf")->setFocus(Qt::TabFocusReason);
    // A purchase km above the current km gives a negative mileage, and it is shown as it is.
    QCOMPARE(edit(s.window, "EditLauf")->text(), QString("-5000"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::letterKmShowTheIntegerErrorAndTheWindowOpens()
{
    // The purchase km of tyre 1 is "zehn", which is not an integer.
    Shown s("25000", ansi("A;;;;;;;zehn\r\n"));
    s.env.prompts.expectModal("TFormReifen", [&s](QDialog& shown) {
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        shown.activateWindow();
        QCOMPARE(edit(shown, "EditMarke")->text(), QString("A"));
        // The mileage box keeps what it had when entering fails.
        edit(shown, "EditLauf")->setText("7");
        // Entering the mileage box reports the bad reading again. The box keeps the 7 that was put
        // into it.
        s.env.prompts.expectMessage(MessageKind::Error, "''zehn'' ist kein gültiger Integer-Wert");
        edit(shown, "EditMarke")->setFocus(Qt::TabFocusReason);
        edit(shown, "EditLauf")->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit(shown, "EditLauf")->text(), QString("7"));
        // Saving writes the file and leaves the mileage quietly as it is.
        click(shown, "ButtonSave");
        QCOMPARE(edit(shown, "EditLauf")->text(), QString("7"));
    });
    // The same error is also expected once for the opening of the window, which still opens.
    s.env.prompts.expectMessage(MessageKind::Error, "''zehn'' ist kein gültiger Integer-Wert");
    s.env.prompts.execModal(s.window);
    // The bad reading is written back unchanged, and the missing lines follow as empty tyres.
    QVERIFY(s.env.readData("Reifen1.csv").startsWith("A;;;;;;;zehn\r\n;;;;;;;\r\n"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::clearEmptiesTheBoxesOnly()
{
    Shown s("25000", kFiveLines);
    s.show();
    // Clear empties the text boxes of the summer set only. The winter set keeps its values.
    click(s.window, "ButtonClear");
    for (const char* name : {"EditMarke", "EditTyp", "EditSize1", "EditSize2", "EditZoll",
                             "EditDatum", "EditKaufKm", "EditCurKm", "EditLauf"})
        QCOMPARE(edit(s.window, name)->text(), QString());
    // The rim combo is not emptied by Clear and still holds a rim type.
    QCOMPARE(combo(s.window, "ComboFelge")->currentText(), QString("Stahl"));
    QCOMPARE(edit(s.window, "EditMarke2")->text(), QString("Nokian"));
    // Choosing tyre 2 stores the cleared boxes into tyre 1 first.
    choose(s.window, "ComboBox1", 1);
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString("Conti"));
    choose(s.window, "ComboBox1", 0);
    // The cleared boxes were stored into tyre 1 when position 1 was chosen, so coming back shows
    // them empty.
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString());
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::semicolonCannotBeTyped()
{
    Shown s;
    s.show();
    // The semicolon separates the fields in the file, so the box does not take it: "A;B" becomes
    // "AB".
    typeInto(s.window, "EditMarke", "A;B");
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString("AB"));
    QComboBox* rim = combo(s.window, "ComboFelge");
    rim->lineEdit()->selectAll();
    // The editable rim combo drops the semicolon the same way.
    QTest::keyClicks(rim->lineEdit(), "Alu;");
    QCOMPARE(rim->currentText(), QString("Alu"));
}

void TestTyreWindow::pickListsAreNamedByTheirCaptions()
{
    Shown s(QString(), kFiveLines);
    // Each pick list must show a value even without a current km, and its spoken name must be the
    // caption of its label.
    s.env.prompts.expectModal("TFormReifen", [](QDialog& shown) {
        const QList<std::pair<const char*, QString>> captions = {{"ComboFelge", "Felgenart"},
                                                                 {"ComboBox1", "Reifennr."},
                                                                 {"ComboFelge2", "Felgenart"},
                                                                 {"ComboBox2", "Reifennr."}};
        for (const auto& [name, caption] : captions) {
            QVERIFY(!combo(shown, name)->currentText().isEmpty());
            QCOMPARE(spokenName(combo(shown, name)), caption);
        }
    });
    s.env.prompts.execModal(s.window);
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::saveAsWritesElsewhereAndKeepsTheFile()
{
    Shown s("", kFiveLines);
    s.show();
    typeInto(s.window, "EditMarke", "Pirelli");
    // The save dialog answers with a name without extension, and the copy is written as kopie.csv.
    s.env.prompts.expectSaveFile(s.env.dataFile("kopie"));
    trigger(s.window, "SpeichernUnter1");
    // The save dialog opens on the current tyre file.
    QCOMPARE(s.env.prompts.lastDialogDir, s.env.dataFile("Reifen1.csv"));
    QVERIFY(s.env.readData("kopie.csv").startsWith("Pirelli;Eco;205;55;16;Alu;1.4.2022;10000\r\n"));
    QCOMPARE(s.env.readData("Reifen1.csv"), kFiveLines);
    // Saving a copy does not switch the window's file, and Reifen1.csv still holds what was read.
    QCOMPARE(s.window.tyreFile(), s.env.dataFile("Reifen1.csv"));
    // An empty answer cancels the second "Speichern unter"; the Save button then writes the
    // changed brand into Reifen1.csv.
    s.env.prompts.expectSaveFile("");
    trigger(s.window, "SpeichernUnter1");
    click(s.window, "ButtonSave");
    QVERIFY(s.env.readData("Reifen1.csv").startsWith("Pirelli;"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::saveReportsAFailedWrite()
{
    Shown s;
    // A subfolder that does not exist, so writing the tyre file there fails.
    const QString folder = s.env.dataFile("missing/");
    s.window.setVehicle("1", folder);
    s.show();
    // The message is the text followed directly by the folder, which ends in "/", and the file
    // name, with no blank in between.
    s.env.prompts.expectMessage(MessageKind::Warning,
                                "Fehler beim Speichern der Datei:" + folder + "Reifen1.csv");
    click(s.window, "ButtonSave");
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::unreadableTyreFileIsReported()
{
    Shown s;
    const QString path = s.env.dataFile("Reifen1.csv");
    // A directory where the tyre file should be makes opening it fail. The message carries the
    // text of that failure.
    QDir().mkpath(path);
    s.env.prompts.expectMessage(
        MessageKind::Error,
        QString("Datei %1 kann nicht geöffnet werden. file to open is a directory").arg(path));
    s.show();
    // After the failed read the window shows empty boxes.
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString());
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::openReplacesEverything()
{
    Shown s("25000", kFiveLines);
    s.show();
    choose(s.window, "ComboBox1", 2);
    // Only three lines, the second and third with a single field each. Saving pads them to eight
    // fields.
    s.env.writeData("other.csv", "O1;;;;;;;1\r\nO2\r\nO3\r\n");
    s.env.prompts.expectOpenFile(s.env.dataFile("other.csv"));
    trigger(s.window, "Oeffnen1");
    // The open dialog starts in the data folder, not at the tyre file.
    QCOMPARE(s.env.prompts.lastDialogDir, s.env.context.paths.dataDir);
    // Opening a file resets the summer position to 0, even though position 2 was chosen before.
    QCOMPARE(combo(s.window, "ComboBox1")->currentIndex(), 0);
    QCOMPARE(label(s.window, "LabelSreifen"), QString("Links vorn"));
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString("O1"));
    // O1 was bought at 1 km, so it shows 25000 − 1 = 24999.
    QCOMPARE(edit(s.window, "EditLauf")->text(), QString("24999"));
    // The opened file has fewer than five lines, so the winter set is empty.
    QCOMPARE(edit(s.window, "EditMarke2")->text(), QString());
    choose(s.window, "ComboBox1", 2);
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString("O3"));
    // "Speichern" now writes the opened file.
    click(s.window, "ButtonSave");
    QVERIFY(s.env.readData("other.csv").startsWith("O1;;;;;;;1\r\nO2;;;;;;;\r\nO3;;;;;;;\r\n"));
    // Opening and saving another file leaves Reifen1.csv as it was.
    QCOMPARE(s.env.readData("Reifen1.csv"), kFiveLines);
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::writesBackInTheEncodingRead()
{
    // The file starts with a UTF-8 byte order mark and uses LF line ends; the brand must come out
    // as "Krämer".
    Shown s("", "\xEF\xBB\xBF"
                "Kr\xC3\xA4mer;;;;;;;\n");
    s.show();
    QCOMPARE(edit(s.window, "EditMarke")->text(), QString("Krämer"));
    click(s.window, "ButtonSave");
    // Saving keeps the byte order mark and UTF-8 but writes CRLF line ends.
    QVERIFY(s.env.readData("Reifen1.csv")
                .startsWith("\xEF\xBB\xBF"
                            "Kr\xC3\xA4mer;;;;;;;\r\n"));

    // A vehicle without a tyre file gets a Windows-1252 one.
    s.window.hide();
    s.window.setVehicle("2", s.env.context.paths.dataDir);
    s.show();
    edit(s.window, "EditMarke")->setText("Krämer");
    click(s.window, "ButtonSave");
    // In Windows-1252 the "ä" is written as a single byte.
    QVERIFY(s.env.readData("Reifen2.csv").startsWith("Kr\xE4mer;;;;;;;\r\n"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::reopeningShowsPositionOne()
{
    Shown s("25000", kFiveLines);
    // The first opening moves both selectors and types a brand, then closes without saving.
    s.env.prompts.expectModal("TFormReifen", [](QDialog& shown) {
        choose(shown, "ComboBox1", 3);
        choose(shown, "ComboBox2", 2);
        typeInto(shown, "EditMarke", "nicht gespeichert");
    });
    // The second opening starts again at position 1 of both sets, reread from the file and with
    // the current km shown.
    s.env.prompts.expectModal("TFormReifen", [](QDialog& shown) {
        QCOMPARE(combo(shown, "ComboBox1")->currentText(), QString("1"));
        QCOMPARE(combo(shown, "ComboBox2")->currentText(), QString("1"));
        QCOMPARE(label(shown, "LabelSreifen"), QString("Links vorn"));
        QCOMPARE(label(shown, "LabelWreifen"), QString("Links vorn"));
        QCOMPARE(edit(shown, "EditMarke")->text(), QString("Conti"));
        QCOMPARE(edit(shown, "EditCurKm")->text(), QString("25000"));
    });
    s.env.prompts.execModal(s.window);
    s.env.prompts.execModal(s.window);
    // Nothing was saved, so the file is unchanged.
    QCOMPARE(s.env.readData("Reifen1.csv"), kFiveLines);
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::recordSheetRows()
{
    Shown s("25000", kFiveLines);
    s.show();
    const RecordSheet sheet = s.window.recordSheet();
    QCOMPARE(sheet.title, QString("Reifendaten"));
    QVERIFY(sheet.separatorLines);
    // Each row holds a caption, then summer tyre 1, then winter tyre 1. The size is width/ratio,
    // the rim is the inch size with a quote mark before the rim type, and the mileage is computed
    // as in the window.
    const QList<QStringList> rows{
        {"Hersteller", "Conti", "Nokian"},      {"Typ", "Eco", "WR"},
        {"Reifengrösse", "205/55", "205/55"},   {"Felge", "16\" Alu", "16\" Stahl"},
        {"Kaufdatum", "1.4.2022", "1.10.2021"}, {"Kmstand bei Kauf", "10000", "8000"},
        {"Akt. Kmstand", "25000", "25000"},     {"Laufleistung", "15000", "17000"}};
    QCOMPARE(sheet.rows, rows);
}

void TestTyreWindow::printsToPdf()
{
    Shown s("25000", kFiveLines);
    s.show();
    const QString pdf = s.env.dataFile("reifen.pdf");
    // The printer prompt is accepted, and the callback turns output into a PDF file whose first
    // bytes are then checked.
    s.env.prompts.expectPrinter(true, [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    trigger(s.window, "Drucken1");
    QVERIFY(readFileBytes(pdf).startsWith("%PDF"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestTyreWindow::helpAndEscape()
{
    Shown s;
    s.show();
    QTest::keyClick(edit(s.window, "EditMarke"), Qt::Key_F1);
    trigger(s.window, "Inhalt1");
    // F1 in a box asks for topic 140 and the "Inhalt" menu asks for 120, recorded in that order.
    QCOMPARE(s.env.prompts.helpTopics, (QList<int>{140, 120}));
    // Escape in a box closes the window.
    QTest::keyClick(edit(s.window, "EditMarke"), Qt::Key_Escape);
    QVERIFY(!s.window.isVisible());
    QCOMPARE(s.window.findChild<QAbstractButton*>("ButtonCopy")->toolTip(),
             QString("Daten für gesamten Reifensatz übernehmen"));
    QCOMPARE(s.window.findChild<QAbstractButton*>("ButtonClear2")->toolTip(), QString("Löschen"));
}

void TestTyreWindow::openers()
{
    TestEnv env;
    TyreWindow window(env.context);
    VehicleModel vehicles(env.context.paths.dataDir);
    VehicleWindow vehicleWindow(env.context, vehicles);
    VehicleRecord vehicle;
    // The vehicle number has blanks around it, yet Reifen3.csv is the file opened.
    vehicle[VehicleField::KfzNr] = " 3 ";
    vehicle[VehicleField::AktuellerKm] = "25000";
    vehicleWindow.showRecord(vehicle);
    env.writeData("Reifen3.csv", "V;;;;;;;5000\r\n");
    // Registers a check for the next modal opening: the brand and the current km of both sets.
    auto expectShown = [&env](const QString& marke, const QString& curKm) {
        env.prompts.expectModal("TFormReifen", [marke, curKm](QDialog& shown) {
            QCOMPARE(edit(shown, "EditMarke")->text(), marke);
            QCOMPARE(edit(shown, "EditCurKm")->text(), curKm);
            QCOMPARE(edit(shown, "EditCurKm2")->text(), curKm);
        });
    };
    expectShown("V", "25000");
    // Opened from the vehicle window, the current km comes from the shown vehicle, 25000.
    openTyresForShownVehicle(env.context, vehicles.shown(), window);
    QCOMPARE(window.tyreFile(), env.dataFile("Reifen3.csv"));

    expectShown("V", "26000");
    // From the bookings, " 3" still finds vehicle 3's file, and 26000 is shown as the current km.
    openTyresFromBookings(env.context, window, " 3", env.context.paths.dataDir, 26000);
    expectShown("", "26000");
    // For vehicle 4 there is no tyre file, so the brand is empty. With 0 passed as km, the window
    // shows the 26000 of the call before.
    openTyresFromBookings(env.context, window, "4", env.context.paths.dataDir, 0);
    QCOMPARE(window.tyreFile(), env.dataFile("Reifen4.csv"));

    expectShown("V", "27500");
    // From the evaluation the km comes before the folder; "3 " with a trailing blank still opens
    // vehicle 3's file.
    openTyresFromEvaluation(env.context, window, "3 ", 27500, env.context.paths.dataDir);
    QVERIFY_PROMPTS(env.prompts);
}

TARVO_TEST_MAIN(TestTyreWindow)
#include "test_tyre_window.moc"

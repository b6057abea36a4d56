/*
 * Drives TarvoApp through its start-up, its closing and several menu commands on real folders from
 * TestEnv, with scripted prompts standing in for every dialog. Each test queues the modals and
 * messages it expects on env.prompts before the step that raises them, and QVERIFY_PROMPTS then
 * checks that the expectations were met. Helpers in the anonymous namespace build vehicle files
 * field by field and the exact German texts the program must show. initTestCase and two tests call
 * setUpProgram so that Qt's own texts and the decimal point are German. main builds a
 * GuardedApplication so that the event loop's last guard can be tested through GuardPrompts.
 */
#include "app/guarded_application.h"
#include "app/program_setup.h"
#include "app/tarvo_app.h"
#include "common/conversions.h"
#include "common/qt_prompts.h"
#include "test_env.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <stdexcept>

// The start-up and close sequences of the program, on real folders.
class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void firstStartCreatesEmptyDataDir();
    void legacyFolderIsCopiedOnce();
    void legacyFolderIgnoredWhenDataDirExists();
    void uncreatableDataDirStopsStartUp();
    void closeDropsBlankLinesAndLeftover();
    void closeByTitleBarAsksNothing();
    void standardButtonsSpeakGerman();
    void escapeInSaveQuestionCancels();
    void kmTextOpensForCorrection_data();
    void kmTextOpensForCorrection();
    void startKmTextStopsSaveAndKeepsFile();
    void unreadableVehicleFileRefusesEverySave_data();
    void unreadableVehicleFileRefusesEverySave();
    void vehicleFileUnreadableLaterRefusesSaves();
    void bookingMenuImportsAndExports();
    void importWindowMadeOnFirstUseAndKept();
    void logbookWindowMadeOnFirstUseAsksSettingsOnce();
    void lastGuardShowsMessageAndKeepsRunning_data();
    void lastGuardShowsMessageAndKeepsRunning();
};

namespace {

// Deleting the data folder makes the next start take the path for a missing folder: it creates an
// empty folder, or it copies the legacy folder when one exists.
void removeDataDir(const TestEnv& env)
{
    QDir(env.context.paths.dataDir).removeRecursively();
}

// The nested sub/notes.txt lets a test tell a copy of the whole tree from a copy of single files.
// legacyDir is joined to "sub" with no separator, so it must already end in one.
void makeLegacy(const TestEnv& env, const QByteArray& vehicles)
{
    QDir().mkpath(env.context.paths.legacyDir + QStringLiteral("sub"));
    writeFileBytes(env.context.paths.legacyDir + QStringLiteral("Kfz.csv"), vehicles);
    writeFileBytes(env.context.paths.legacyDir + QStringLiteral("sub/notes.txt"), "n");
}

// A vehicle's fields, for a test to change one before the file is written.
QStringList vehicleFields(const QString& plate, int nr)
{
    // Field numbers in these tests are one-based, so field F is found at index F - 1 of this list,
    // as the km tests do with WartungKm, AktuellerKm and StartKm.
    return vehicleLine(plate, nr).split(u';');
}

// Rejoins each vehicle's fields with ';' so that a test can build the expected file from the same
// list it changed and compare the two byte for byte.
QByteArray fileOfFields(const QList<QStringList>& vehicles)
{
    QStringList lines;
    for (const QStringList& fields : vehicles)
        lines << fields.join(u';');
    return vehicleFile(lines);
}

// Vehicles A-1, A-2 and A-3, numbered 1 to 3. The refusal tests write this file and then check
// that the bytes on disk are still exactly these after every refused save.
QByteArray threeVehicles()
{
    return fileOfFields({vehicleFields(QStringLiteral("A-1"), 1),
                         vehicleFields(QStringLiteral("A-2"), 2),
                         vehicleFields(QStringLiteral("A-3"), 3)});
}

// A folder in the place of a file, with Qt's reason in German.
QString openFailure(const QString& path)
{
    // The path is given with native separators, so the expected text matches what the program
    // shows on each platform.
    return QStringLiteral(
               "Datei %1 kann nicht geöffnet werden. die zu öffnende Datei ist ein Verzeichnis")
        .arg(QDir::toNativeSeparators(path));
}

QString saveRefusal(const QString& path)
{
    // The text each save shows once the vehicle file failed to be read in this run. There is no
    // space after the colon, and the text is compared exactly.
    return QStringLiteral("Fehler beim Speichern der Datei:%1!")
        .arg(QDir::toNativeSeparators(path));
}

// Makes the last guard show its messages through a test's prompts while in scope.
struct GuardPrompts {
    explicit GuardPrompts(Prompts& prompts) { guardedApp().setPrompts(&prompts); }
    // In lastGuardShowsMessageAndKeepsRunning the guard is declared after the TestEnv, so it is
    // destroyed first and unhooks the prompts while they still exist.
    ~GuardPrompts() { guardedApp().setPrompts(nullptr); }
    // Relies on main having built a GuardedApplication as qApp.
    static GuardedApplication& guardedApp() { return *static_cast<GuardedApplication*>(qApp); }
};

} // namespace

// Set up as the program sets itself up, so that Qt's own texts, such as the
// reasons in file errors, are German as the users see them.
void TestStartup::initTestCase()
{
    setUpProgram(*qApp);
}

void TestStartup::firstStartCreatesEmptyDataDir()
{
    TestEnv env;
    removeDataDir(env);
    // Constructing the app only builds its windows; the folder checks and the loading happen in
    // runStartUp.
    TarvoApp app(env.context);
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    QVERIFY(QDir(env.context.paths.dataDir).exists());
    // An empty folder after start-up shows that a first start writes no file, not even an empty
    // vehicle file.
    QVERIFY(QDir(env.context.paths.dataDir).isEmpty());
    // With no vehicle file, the window offers a new vehicle, numbered 1, that is not yet saved.
    QCOMPARE(app.vehicleWindow().fieldText(KfzNr), QStringLiteral("1"));
    QVERIFY(app.vehicleModel().newPending());
    QVERIFY_PROMPTS(env.prompts);
}

void TestStartup::legacyFolderIsCopiedOnce()
{
    TestEnv env;
    removeDataDir(env);
    // ansi encodes the line in the program's file encoding, as the legacy program would have
    // stored it.
    makeLegacy(env, ansi(QStringLiteral("ALT-1;;;;;;;;;1;;;;;;;;;\r\n")));
    {
        TarvoApp app(env.context);
        env.prompts.expectModal(QStringLiteral("TFormFreeware"));
        app.runStartUp();
        QCOMPARE(app.vehicleWindow().fieldText(Kennzeichen), QStringLiteral("ALT-1"));
    }
    // The nested file arrived in the data folder, so the whole legacy tree was copied, not only
    // Kfz.csv.
    QCOMPARE(env.readData(QStringLiteral("sub/notes.txt")), QByteArray("n"));
    // The legacy file changes after the copy; the second start still shows ALT-1, so the copy
    // happens only while the data folder is missing.
    writeFileBytes(env.context.paths.legacyDir + QStringLiteral("Kfz.csv"), "NEU-2;\r\n");
    TarvoApp again(env.context);
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    again.runStartUp();
    QCOMPARE(again.vehicleWindow().fieldText(Kennzeichen), QStringLiteral("ALT-1"));
    // The copy leaves the legacy folder itself as it was.
    QCOMPARE(readFileBytes(env.context.paths.legacyDir + QStringLiteral("Kfz.csv")),
             QByteArray("NEU-2;\r\n"));
    QVERIFY_PROMPTS(env.prompts);
}

void TestStartup::legacyFolderIgnoredWhenDataDirExists()
{
    TestEnv env;
    // The data folder is kept, so the legacy folder must be ignored even though it holds a vehicle
    // file.
    makeLegacy(env, "ALT-1;\r\n");
    env.writeData(QStringLiteral("Kfz.csv"), "MEIN-1;\r\n");
    TarvoApp app(env.context);
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    QCOMPARE(app.vehicleWindow().fieldText(Kennzeichen), QStringLiteral("MEIN-1"));
    QVERIFY(!QFile::exists(env.dataFile(QStringLiteral("sub/notes.txt"))));
    QVERIFY_PROMPTS(env.prompts);
}

void TestStartup::uncreatableDataDirStopsStartUp()
{
    TestEnv env;
    removeDataDir(env);
    // A file where the data folder's parent should be makes the folder impossible.
    const QString parent = QFileInfo(QDir::cleanPath(env.context.paths.dataDir)).absolutePath();
    QDir(parent).removeRecursively();
    writeFileBytes(parent, "not a folder");
    // The message names both the folder that was wanted and the parent where access failed.
    env.prompts.expectMessage(
        MessageKind::Error,
        QStringLiteral(
            "Das Verzeichnis \"%1\" kann nicht angelegt werden. Zugriff auf \"%2\" verweigert.")
            .arg(QDir::toNativeSeparators(env.context.paths.dataDir),
                 QDir::toNativeSeparators(parent)));
    TarvoApp app(env.context);
    app.runStartUp();
    // No new vehicle is pending, so the start stopped before the vehicle window was prepared.
    QVERIFY(!app.vehicleModel().newPending());
    QVERIFY_PROMPTS(env.prompts);
}

void TestStartup::closeDropsBlankLinesAndLeftover()
{
    TestEnv env;
    // An empty line and a line of three spaces sit between the two vehicles.
    env.writeData(QStringLiteral("Kfz.csv"), "A-1;;;;;;;;;1\r\n\r\n   \r\nA-2;;;;;;;;;2\r\n");
    QDir().mkpath(QFileInfo(env.context.paths.tempLeftover).absolutePath());
    writeFileBytes(env.context.paths.tempLeftover, "x");
    TarvoApp app(env.context);
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    // show() is used here rather than runStartUp, and QTRY_COMPARE waits because the vehicle
    // appears only once events have been processed.
    app.show();
    QTRY_COMPARE(app.vehicleWindow().fieldText(Kennzeichen), QStringLiteral("A-1"));
    // Closing the window rewrites Kfz.csv without the blank lines and removes the leftover
    // temporary file.
    app.vehicleWindow().close();
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")),
             QByteArray("A-1;;;;;;;;;1\r\nA-2;;;;;;;;;2\r\n"));
    QVERIFY(!QFile::exists(env.context.paths.tempLeftover));
    QVERIFY_PROMPTS(env.prompts);
}

void TestStartup::closeByTitleBarAsksNothing()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), "A-1;;;;;;;;;1\r\n");
    TarvoApp app(env.context);
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.show();
    QTRY_COMPARE(app.vehicleWindow().fieldText(Kennzeichen), QStringLiteral("A-1"));
    auto* maker = app.vehicleWindow().findChild<QLineEdit*>(QStringLiteral("EditHersteller"));
    QTest::keyClicks(maker, QStringLiteral("Opel"));
    // No confirmation is queued, and the file keeps its old bytes, so the maker typed in is
    // dropped without a question.
    app.vehicleWindow().close();
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), QByteArray("A-1;;;;;;;;;1\r\n"));
    QVERIFY_PROMPTS(env.prompts);
}

void TestStartup::standardButtonsSpeakGerman()
{
    // Called again so that this test passes on its own as well.
    setUpProgram(*qApp);
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // remove('&') strips the mnemonic marker that button texts may carry.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Nein"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
    // The German locale uses a comma as its decimal point, as in the "12,5" km texts below.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

// Esc in a question with "Abbrechen" answers Abbrechen, never "Nein", which
// would throw typed data away.
void TestStartup::escapeInSaveQuestionCancels()
{
    setUpProgram(*qApp);
    QtPrompts prompts;
    QStringList buttons;
    // The zero-delay timer fires inside the message box's modal loop; QTRY_VERIFY polls until the
    // box is the active modal widget.
    QTimer::singleShot(0, qApp, [&buttons] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* box = static_cast<QMessageBox*>(QApplication::activeModalWidget());
        for (const QAbstractButton* button : box->buttons())
            buttons << button->text().remove(u'&');
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const Answer answer =
        prompts.message(nullptr, MessageKind::Confirmation, QString(),
                        QStringLiteral("Buchung speichern?"), MessageButtons::YesNoCancel);
    QCOMPARE(answer, Answer::Cancel);
    // Sorted so that the check does not depend on the order in which the box lists its buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Abbrechen", "Ja", "Nein"}));
}

void TestStartup::kmTextOpensForCorrection_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    // Both "12,5" and "12,5 km" are expected to report ''12,5'', so the unit is not part of the
    // quoted value.
    const QString noDigits = QStringLiteral("'''' ist kein gültiger Integer-Wert");
    const QString decimal = QStringLiteral("''12,5'' ist kein gültiger Integer-Wert");
    // The last column is the vehicle's index in the file: 0 for A-1, 1 for A-2.
    QTest::newRow("service km k.A., first vehicle") << int(WartungKm) << "k.A." << noDigits << 0;
    QTest::newRow("current km 12,5, first vehicle") << int(AktuellerKm) << "12,5" << decimal << 0;
    QTest::newRow("service km k.A., second vehicle") << int(WartungKm) << "k.A." << noDigits << 1;
    QTest::newRow("current km 12,5 km, second vehicle")
        << int(AktuellerKm) << "12,5 km" << decimal << 1;
}

// A km field holding text stops only the loading of that vehicle: the message
// comes, the vehicle is shown, and the user corrects and saves it.
void TestStartup::kmTextOpensForCorrection()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, line);
    TestEnv env;
    QList<QStringList> vehicles = {vehicleFields(QStringLiteral("A-1"), 1),
                                   vehicleFields(QStringLiteral("A-2"), 2)};
    vehicles[line][field - 1] = text;
    env.writeData(QStringLiteral("Kfz.csv"), fileOfFields(vehicles));
    TarvoApp app(env.context);
    VehicleWindow& vehicleWindow = app.vehicleWindow();
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    // The first vehicle is loaded during start-up, so its error is queued before runStartUp.
    if (line == 0)
        env.prompts.expectMessage(MessageKind::Error, message);
    app.runStartUp();
    // The second vehicle is read only when ToolForward moves to it, so its error is queued after
    // start-up.
    if (line == 1) {
        env.prompts.expectMessage(MessageKind::Error, message);
        trigger(vehicleWindow, "ToolForward");
    }
    QCOMPARE(vehicleWindow.fieldText(Kennzeichen), vehicles[line][0]);
    // The window shows the raw text, so the user can see what to correct.
    QCOMPARE(vehicleWindow.fieldText(VehicleField(field)), text);

    QLineEdit* box = edit(vehicleWindow, field == AktuellerKm ? "EditKmStand" : "EditWartung");
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12000"));
    trigger(vehicleWindow, "ToolSave");
    // The expected file is the original with only the corrected field changed, so the other
    // vehicle is written back untouched.
    vehicles[line][field - 1] = QStringLiteral("12000");
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), fileOfFields(vehicles));
    QVERIFY_PROMPTS(env.prompts);
}

// The start km is not shown, so a text in it cannot be corrected in the
// window: every save says why it stops, and the file stays as it is.
void TestStartup::startKmTextStopsSaveAndKeepsFile()
{
    TestEnv env;
    QStringList fields = vehicleFields(QStringLiteral("A-1"), 1);
    fields[StartKm - 1] = QStringLiteral("k.A.");
    const QByteArray file = fileOfFields({fields, vehicleFields(QStringLiteral("A-2"), 2)});
    env.writeData(QStringLiteral("Kfz.csv"), file);
    TarvoApp app(env.context);
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    // Typing into the maker field changes the record, so the save has something to write.
    QTest::keyClicks(edit(app.vehicleWindow(), "EditHersteller"), QStringLiteral("x"));
    env.prompts.expectMessage(MessageKind::Error,
                              QStringLiteral("'''' ist kein gültiger Integer-Wert"));
    trigger(app.vehicleWindow(), "ToolSave");
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), file);
    QVERIFY_PROMPTS(env.prompts);
}

void TestStartup::unreadableVehicleFileRefusesEverySave_data()
{
    QTest::addColumn<QString>("command");
    // Row names are the command texts; the values are the object names that trigger() looks up.
    QTest::newRow("Daten speichern") << "ToolSave";
    QTest::newRow("Neues Kfz anlegen") << "ToolNew";
    QTest::newRow("Kfz löschen") << "ToolDelete";
    QTest::newRow("Beenden, saving") << "ActionBeenden";
}

// "Kfz.csv" exists but cannot be read (here: a folder of that name, as good as
// a file another program holds locked). The start says why; once the file can
// be read again behind the program's back, no save of this run may replace it.
void TestStartup::unreadableVehicleFileRefusesEverySave()
{
    QFETCH(QString, command);
    TestEnv env;
    const QString path = env.dataFile(QStringLiteral("Kfz.csv"));
    // mkpath turns Kfz.csv into a folder, so opening it fails at start-up.
    QVERIFY(QDir().mkpath(path));
    TarvoApp app(env.context);
    VehicleWindow& vehicleWindow = app.vehicleWindow();
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    env.prompts.expectMessage(MessageKind::Error, openFailure(path));
    app.runStartUp();

    // The folder is replaced by a readable file behind the program's back; the saves must still
    // leave it unchanged.
    QVERIFY(QDir(path).removeRecursively());
    env.writeData(QStringLiteral("Kfz.csv"), threeVehicles());
    QTest::keyClicks(edit(vehicleWindow, "EditKennzeichen"), QStringLiteral("NEU-1"));
    // Beenden first asks whether to save; the answer Yes leads to the same refusal as the other
    // commands.
    if (command == QLatin1String("ActionBeenden"))
        env.prompts.expectMessage(MessageKind::Confirmation,
                                  QStringLiteral("Daten vor dem Beenden speichern?"), Answer::Yes);
    env.prompts.expectMessage(MessageKind::Error, saveRefusal(path));
    trigger(vehicleWindow, qPrintable(command));
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), threeVehicles());
    // Closing the window after the refusal writes nothing either.
    vehicleWindow.close();
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), threeVehicles());
    QVERIFY_PROMPTS(env.prompts);
}

// A file that fails to be read at a later step (say, locked by a backup
// program for a moment) refuses the saves of the rest of the run as well.
void TestStartup::vehicleFileUnreadableLaterRefusesSaves()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), threeVehicles());
    const QString path = env.dataFile(QStringLiteral("Kfz.csv"));
    TarvoApp app(env.context);
    VehicleWindow& vehicleWindow = app.vehicleWindow();
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    // The file is swapped for a folder after a good start, so the read that ToolForward does is
    // the first to fail.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    env.prompts.expectMessage(MessageKind::Error, openFailure(path));
    trigger(vehicleWindow, "ToolForward");

    QVERIFY(QDir(path).removeRecursively());
    env.writeData(QStringLiteral("Kfz.csv"), threeVehicles());
    QTest::keyClicks(edit(vehicleWindow, "EditHersteller"), QStringLiteral("x"));
    env.prompts.expectMessage(MessageKind::Error, saveRefusal(path));
    trigger(vehicleWindow, "ToolSave");
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), threeVehicles());

    // Read whole again, the file still is not written in this run.
    env.prompts.expectMessage(MessageKind::Confirmation,
                              QStringLiteral("Geänderte Daten speichern?"), Answer::No);
    // ToolFirst with unsaved changes asks first; the answer No drops them, and the maker "VW" of
    // A-1 is shown, so the file is read again.
    trigger(vehicleWindow, "ToolFirst");
    QCOMPARE(vehicleWindow.fieldText(Hersteller), QStringLiteral("VW"));
    QTest::keyClicks(edit(vehicleWindow, "EditHersteller"), QStringLiteral("x"));
    env.prompts.expectMessage(MessageKind::Error, saveRefusal(path));
    // Even after a whole successful read, the save is refused for the rest of the run.
    trigger(vehicleWindow, "ToolSave");
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), threeVehicles());
    QVERIFY_PROMPTS(env.prompts);
}

// "Buchen" > "Importieren..." opens the import window for the vehicle shown;
// "Exportieren..." writes its bookings into the file the user names.
void TestStartup::bookingMenuImportsAndExports()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), threeVehicles());
    // One booking for vehicle 1 in 2024, stored in the program's file encoding.
    env.writeData(QStringLiteral("Buch2024Kfz1.csv"),
                  ansi(QStringLiteral("1;A-1;05.01.2024;Wartung;99,90;Öl;1;;1100;1000\r\n")));
    TarvoApp app(env.context);
    VehicleWindow& vehicleWindow = app.vehicleWindow();
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    env.prompts.expectModal(QStringLiteral("ImportWindow"), [](QDialog& window) {
        QCOMPARE(window.windowTitle(), QStringLiteral("Buchungen importieren"));
        QCOMPARE(combo(window, "ComboVehicle")->currentText(), QStringLiteral("A-1"));
    });
    trigger(vehicleWindow, "ActionBuchenImportieren");
    const QString target = env.root.filePath(QStringLiteral("export.csv"));
    // The save-file prompt returns target as the file name the user chose.
    env.prompts.expectSaveFile(target);
    env.prompts.expectMessage(MessageKind::Information, QStringLiteral("1 Buchung exportiert."));
    trigger(vehicleWindow, "ActionBuchenExportieren");
    // The export starts with the UTF-8 byte order mark and writes "Öl" as UTF-8. Its columns are
    // reordered: the input "1;A-1;05.01.2024;Wartung;99,90;Öl;1;;1100;1000" becomes date, km 1100,
    // cost type, amount, empty litres, comment, year 2024 and booking number 1.
    QCOMPARE(readFileBytes(target),
             QByteArray("\xEF\xBB\xBF"
                        "Datum;Kmstand;Kostenart;Betrag;Liter;Kommentar;Jahr;BuchungsNr;"
                        "Energie;Merkmale;Ladeort\r\n"
                        "05.01.2024;1100;Wartung;99,90;;\xC3\x96l;2024;1;;;\r\n"));
    QVERIFY_PROMPTS(env.prompts);
}

// The import window is not made at start but when first opened, and then kept.
void TestStartup::importWindowMadeOnFirstUseAndKept()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), threeVehicles());
    TarvoApp app(env.context);
    VehicleWindow& vehicleWindow = app.vehicleWindow();
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    // No ImportWindow child exists before first use.
    QCOMPARE(vehicleWindow.findChildren<QDialog*>(QStringLiteral("ImportWindow")).size(), 0);

    QDialog* first = nullptr;
    env.prompts.expectModal(QStringLiteral("ImportWindow"),
                            [&first](QDialog& window) { first = &window; });
    trigger(vehicleWindow, "ActionBuchenImportieren");
    env.prompts.expectModal(QStringLiteral("ImportWindow"),
                            [&first](QDialog& window) { QCOMPARE(&window, first); });
    trigger(vehicleWindow, "ActionBuchenImportieren");
    // Exactly one child shows that the second opening made no new window.
    QCOMPARE(vehicleWindow.findChildren<QDialog*>(QStringLiteral("ImportWindow")).size(), 1);
    QVERIFY_PROMPTS(env.prompts);
}

// The logbook window is made when first opened, and kept; its "Einstellungen..."
// opens the company car settings once, however often the window was opened.
void TestStartup::logbookWindowMadeOnFirstUseAsksSettingsOnce()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), threeVehicles());
    env.writeData(QStringLiteral("FahrtenbuchKfz1.ini"), "Fahrtenbuch f\xfchren=ja\r\n");
    TarvoApp app(env.context);
    VehicleWindow& vehicleWindow = app.vehicleWindow();
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    QCOMPARE(vehicleWindow.findChildren<QDialog*>(QStringLiteral("TFormFahrtenbuch")).size(), 0);

    QDialog* first = nullptr;
    env.prompts.expectModal(QStringLiteral("TFormFahrtenbuch"),
                            [&first](QDialog& window) { first = &window; });
    trigger(vehicleWindow, "ActionFahrtenbuch");
    env.prompts.expectModal(QStringLiteral("TFormFahrtenbuch"), [&first](QDialog& window) {
        QCOMPARE(&window, first);
        // Only the second opening clicks "Einstellungen...", so the settings dialog is expected
        // once.
        click(window, "ButtonEinstellungen");
    });
    env.prompts.expectModal(QStringLiteral("LogbookSettingsDialog"));
    trigger(vehicleWindow, "ActionFahrtenbuch");
    QCOMPARE(vehicleWindow.findChildren<QDialog*>(QStringLiteral("TFormFahrtenbuch")).size(), 1);
    QVERIFY_PROMPTS(env.prompts);
}

void TestStartup::lastGuardShowsMessageAndKeepsRunning_data()
{
    // conversion chooses between throwing a ConversionError and a std::runtime_error.
    QTest::addColumn<bool>("conversion");
    QTest::addColumn<QString>("message");
    QTest::newRow("failed conversion")
        << true << QStringLiteral("''k.A.'' ist kein gültiger Integer-Wert");
    // Other exceptions are shown with a prefix: runtime_error("kaputt") becomes "Unerwarteter
    // Fehler: kaputt", while a ConversionError's text is shown as it is.
    QTest::newRow("other failure") << false << QStringLiteral("Unerwarteter Fehler: kaputt");
}

// Should a handler ever let a failure escape, the event loop's last guard
// shows it and the program goes on.
void TestStartup::lastGuardShowsMessageAndKeepsRunning()
{
    QFETCH(bool, conversion);
    QFETCH(QString, message);
    TestEnv env;
    GuardPrompts guard(env.prompts);
    env.prompts.expectMessage(MessageKind::Error, message);
    // The exception leaves a timer slot, so only the guard in the event loop can catch it.
    QTimer::singleShot(0, qApp, [conversion] {
        if (conversion)
            throw ConversionError(integerErrorMessage(QStringLiteral("k.A.")));
        throw std::runtime_error("kaputt");
    });
    bool goesOn = false;
    // This later timer can fire only if the loop keeps running after the throw.
    QTimer::singleShot(10, qApp, [&goesOn] { goesOn = true; });
    QTRY_VERIFY(goesOn);
    QVERIFY_PROMPTS(env.prompts);
}

// The program's own application object, so that its last guard is in place.
int main(int argc, char** argv)
{
    // Must be the application object, because GuardPrompts casts qApp to GuardedApplication.
    GuardedApplication app(argc, argv);
    prepareTestApplication();
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_startup.moc"

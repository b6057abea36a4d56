/*
 * Checks the path info dialog that PathInfoWindow::chooseMultiUser opens. Each test first
 * registers a handler with env.prompts.expectModal for the dialog named "TFormSettings", then
 * calls chooseMultiUser. The dialog runs modally inside that call, so the handler is where the
 * test inspects and drives it. After the call returns, the test checks the return value, and
 * sometimes dataPath, and finishes with QVERIFY_PROMPTS. The handler has to be registered before
 * the call, because the call does not return until the dialog closes.
 */
#include "test_env.h"
#include "vehicles/path_info_window.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Clicks where a user would: on the round indicator at the left, not into the
// empty stretch of a wide button.
void clickRadio(QDialog& dialog, const char* name)
{
    auto* radio = dialog.findChild<QRadioButton*>(QLatin1String(name));
    // Half the height serves as both x and y, so the click lands in a square as wide as the button
    // is tall, at its left end. A button 20 pixels tall is clicked at (10, 10), however wide it
    // is.
    const int middle = radio->height() / 2;
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(middle, middle));
}

} // namespace

class TestPathInfoWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsFoldersAndChoice_data();
    void showsFoldersAndChoice();
    void choiceIsTakenOverHoweverTheWindowCloses_data();
    void choiceIsTakenOverHoweverTheWindowCloses();
    void folderButtonsChangeNothing();
    void folderChooserStartsNowhereWhenTheDataFolderIsMissing();
    void f1ShowsHelp();
};

// Runs the same check once with single-user and once with multi-user passed in; the row names
// match the radio buttons' names.
void TestPathInfoWindow::showsFoldersAndChoice_data()
{
    QTest::addColumn<bool>("multiUser");
    QTest::newRow("Einzelplatz") << false;
    QTest::newRow("Multiuser") << true;
}

void TestPathInfoWindow::showsFoldersAndChoice()
{
    QFETCH(bool, multiUser);
    TestEnv env;
    PathInfoWindow window(env.context);
    const Paths& paths = env.context.paths;
    // The handler captures paths and multiUser by reference; it runs while chooseMultiUser is
    // still on the stack, so both are alive.
    env.prompts.expectModal(QStringLiteral("TFormSettings"), [&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Pfadinfo"));
        auto* program = dialog.findChild<QLineEdit*>(QStringLiteral("EditProgrammverzeichnis"));
        auto* data = dialog.findChild<QLineEdit*>(QStringLiteral("EditDatenverzeichnis"));
        QCOMPARE(program->text(), paths.progDir);
        QCOMPARE(data->text(), paths.dataDir);
        // Both folders are shown for reading only; they are changed only through the folder
        // buttons.
        QVERIFY(program->isReadOnly() && data->isReadOnly());
        QCOMPARE(program->accessibleName(), QStringLiteral("Programmverzeichnis"));
        QCOMPARE(data->accessibleName(), QStringLiteral("Datenverzeichnis"));
        // The radio buttons mirror the third argument of chooseMultiUser: exactly one of the two
        // is checked.
        QCOMPARE(dialog.findChild<QRadioButton*>(QStringLiteral("RadioMultiuser"))->isChecked(),
                 multiUser);
        QCOMPARE(dialog.findChild<QRadioButton*>(QStringLiteral("RadioEinzelplatz"))->isChecked(),
                 !multiUser);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK")),
                          Qt::LeftButton);
        // OK must hide the dialog, otherwise chooseMultiUser would not return.
        QVERIFY(!dialog.isVisible());
    });
    // With OK pressed and no radio touched, the result equals the flag that was passed in.
    QCOMPARE(window.chooseMultiUser(paths.dataDir, paths.progDir, multiUser), multiUser);
    QCOMPARE(window.dataPath, paths.dataDir);
    QVERIFY_PROMPTS(env.prompts);
}

void TestPathInfoWindow::choiceIsTakenOverHoweverTheWindowCloses_data()
{
    // byOk picks between the OK button and dialog.close(), which is the same as closing from the
    // title bar.
    QTest::addColumn<bool>("byOk");
    QTest::newRow("OK") << true;
    QTest::newRow("title bar") << false;
}

void TestPathInfoWindow::choiceIsTakenOverHoweverTheWindowCloses()
{
    QFETCH(bool, byOk);
    TestEnv env;
    PathInfoWindow window(env.context);
    env.prompts.expectModal(QStringLiteral("TFormSettings"), [byOk](QDialog& dialog) {
        clickRadio(dialog, "RadioMultiuser");
        if (byOk)
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK")),
                              Qt::LeftButton);
        else
            dialog.close();
    });
    // The current setting passed in is false, so a true result shows the click on multi-user was
    // kept, whichever way the dialog was closed.
    QVERIFY(window.chooseMultiUser(env.context.paths.dataDir, env.context.paths.progDir, false));
    // And back to single-user at the next opening.
    env.prompts.expectModal(QStringLiteral("TFormSettings"),
                            [](QDialog& dialog) { clickRadio(dialog, "RadioEinzelplatz"); });
    // Here the handler only clicks single-user and presses nothing else; the false result shows
    // the choice is still taken over.
    QVERIFY(!window.chooseMultiUser(env.context.paths.dataDir, env.context.paths.progDir, true));
    QVERIFY_PROMPTS(env.prompts);
}

void TestPathInfoWindow::folderButtonsChangeNothing()
{
    TestEnv env;
    PathInfoWindow window(env.context);
    const Paths& paths = env.context.paths;
    const QString elsewhere = env.root.path() + QStringLiteral("/elsewhere");
    // The folder must exist so that the scripted folder chooser can return it as a real directory.
    QDir().mkpath(elsewhere);
    env.prompts.expectModal(QStringLiteral("TFormSettings"), [&](QDialog& dialog) {
        for (const char* name : {"ButtonProgrammverzeichnis", "ButtonDatenverzeichnis"}) {
            auto* button = dialog.findChild<QToolButton*>(QLatin1String(name));
            QCOMPARE(button->toolTip(), QStringLiteral("Neues Datenverzeichnis auswählen"));
            // Registered inside the loop and before each click, because the chooser opens
            // synchronously within the click.
            env.prompts.expectFolder(elsewhere);
            QTest::mouseClick(button, Qt::LeftButton);
            // Both buttons start the chooser in the data folder, even the one beside the program
            // folder.
            QCOMPARE(env.prompts.lastDialogDir, paths.dataDir);
        }
        // Although the chooser answered with another folder, both edits keep the paths they were
        // opened with.
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("EditDatenverzeichnis"))->text(),
                 paths.dataDir);
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("EditProgrammverzeichnis"))->text(),
                 paths.progDir);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK")),
                          Qt::LeftButton);
    });
    window.chooseMultiUser(paths.dataDir, paths.progDir, false);
    QCOMPARE(window.dataPath, paths.dataDir);
    QVERIFY_PROMPTS(env.prompts);
}

void TestPathInfoWindow::folderChooserStartsNowhereWhenTheDataFolderIsMissing()
{
    TestEnv env;
    PathInfoWindow window(env.context);
    // This folder is not created, so the data path handed to chooseMultiUser does not exist on
    // disk.
    const QString missing = env.root.path() + QStringLiteral("/missing/tarvo/");
    env.prompts.expectModal(QStringLiteral("TFormSettings"), [&](QDialog& dialog) {
        env.prompts.expectFolder(QString());
        QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("ButtonDatenverzeichnis")),
                          Qt::LeftButton);
        // When the data folder is missing, the chooser gets no start directory.
        QCOMPARE(env.prompts.lastDialogDir, QString());
    });
    window.chooseMultiUser(missing, env.context.paths.progDir, false);
    QVERIFY_PROMPTS(env.prompts);
}

void TestPathInfoWindow::f1ShowsHelp()
{
    TestEnv env;
    PathInfoWindow window(env.context);
    env.prompts.expectModal(QStringLiteral("TFormSettings"),
                            [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_F1); });
    window.chooseMultiUser(env.context.paths.dataDir, env.context.paths.progDir, false);
    // helpTopics records each help request in order; one F1 press gives the single topic 70.
    QCOMPARE(env.prompts.helpTopics, QList<int>{70});
    QVERIFY_PROMPTS(env.prompts);
}

TARVO_TEST_MAIN(TestPathInfoWindow)

#include "test_path_info_window.moc"

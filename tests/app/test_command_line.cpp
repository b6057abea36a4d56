// The command line: how arguments are read, what is printed, and the real
// program answering them.

#include "app/command_line.h"
#include "app/program_setup.h"
#include "common/paths.h"
#include "test_env.h"

#include <QProcess>
#include <QtTest>

// Checks how the command line is read, what it prints, and that the built program follows it.
// CommandLine is built straight from argument lists, with the program name first, and its action,
// data folder, exit code and message are compared. Paths::withDataDir is checked for how it makes
// a folder absolute. The real program runs as a child process through runProgram, with an
// environment from withoutDisplay and privateHome that keeps it off the user's display and data.
// initTestCase has to make the temporary folders first, since the rows of the data functions point
// into them through folder().
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// When a run takes longer than this, waitForFinished gives up and runProgram returns a result that
// no expected exit code matches.
constexpr int kProcessTimeoutMs = 15000;
// Long enough for a program that refuses its command line to have ended.
constexpr int kStillRunningMs = 1000;

// The defaults stand for a program that did not end normally in time: exit code -1 and no output,
// so a comparison with 0 or 2 fails.
struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// The real program with these arguments, in this environment, to its end.
Finished runProgram(const QStringList& arguments, const QProcessEnvironment& environment,
                    const QString& workingDirectory = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(TARVO_PROGRAM), arguments);
    Finished result;
    // A hang or a crash leaves the result at its defaults instead of reading exit code and output
    // from a run that did not end normally.
    if (!process.waitForFinished(kProcessTimeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// A terminal without any display: help, version and refusals must not need one.
QProcessEnvironment
withoutDisplay(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    // All three are removed, so neither a display nor a platform chosen in the test's own
    // environment reaches the child, and help or version can pass only if they need no display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

// The program's own folders below `root`, so a run cannot touch the user's data.
QProcessEnvironment privateHome(const QString& root)
{
    // HOME and both XDG folders point below root, so the usual data folder, which the tests look
    // for as root/share/tarvo, lies inside the test's own folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    // A display name is given, so these runs are not started without one; withoutDisplay can still
    // remove it, as programRefusesMissingDataDir does.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":tarvo-command-line-test"));
    return environment;
}

// The version message ends with a line break, and the whole printed text is compared against this
// line, not just its start.
const QString kVersionLine = QStringLiteral("Tarvolo " TARVO_VERSION "\n");

// The German help: Qt's headings from its translations, our options, and the
// program by its name, not by the path it was started from.
void verifyGermanHelp(const QString& help)
{
    QVERIFY2(help.startsWith(QStringLiteral("Aufruf: tarvo [Optionen]\n")), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("\nOptionen:\n")), qPrintable(help));
    const QStringList lines = help.split(u'\n');
    // Each line is trimmed before the match, so the indentation of the option lines does not
    // matter; the first line that matches is taken.
    const auto optionLine = [&lines](const QString& start) {
        return std::find_if(lines.begin(), lines.end(), [&start](const QString& line) {
            return line.trimmed().startsWith(start);
        });
    };
    // The space after the option names keeps a longer option with the same start from matching.
    // Help and version must end with their own description.
    const auto help1 = optionLine(QStringLiteral("-h, --help "));
    QVERIFY2(help1 != lines.end() && help1->endsWith(QStringLiteral("Zeigt diese Hilfe an.")),
             qPrintable(help));
    const auto version = optionLine(QStringLiteral("-v, --version "));
    QVERIFY2(version != lines.end() &&
                 version->endsWith(QStringLiteral("Zeigt Programmname und Version an.")),
             qPrintable(help));
    // For --data-dir only one piece of its description has to be present, anywhere on its line.
    const auto dataDir = optionLine(QStringLiteral("--data-dir <Ordner> "));
    QVERIFY2(dataDir != lines.end() && dataDir->contains(QStringLiteral("Arbeitet in diesem Lauf")),
             qPrintable(help));
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void reading_data();
    void reading();
    void helpIsGerman();
    void versionNamesProgramAndVersion();
    void refusalGivesReasonAndHelp_data();
    void refusalGivesReasonAndHelp();
    void missingDataDirIsRefusedWithoutHelp_data();
    void missingDataDirIsRefusedWithoutHelp();
    void dataDirIsMadeAbsolute_data();
    void dataDirIsMadeAbsolute();

    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
    void programRefusesUnknownOptionBeforeStartUp();
    void programRefusesMissingDataDir();
    void programRunsOnTheGivenDataDir();

private:
    // Data folders that exist, and a file that is none.
    QString folder(const char* name) const { return m_folders.filePath(QLatin1String(name)); }
    QTemporaryDir m_folders;
};

void TestCommandLine::initTestCase()
{
    installGermanQtTexts(*QCoreApplication::instance());
    QVERIFY(m_folders.isValid());
    // "c" and "stick/tarvoo" are left out on purpose, so the rows that refuse a folder have one
    // that does not exist to name.
    for (const char* name : {"stick/tarvo", "Kopie", "Meine Daten", "a", "b"})
        QVERIFY(QDir(m_folders.path()).mkpath(QLatin1String(name)));
    // Kfz.csv is a file, for the row that gives a file where a folder is expected.
    writeFileBytes(folder("Kfz.csv"), "1;M-AB 123\r\n");
}

void TestCommandLine::reading_data()
{
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<int>("exitCode");

    // The program name comes first in each list, as CommandLine reads it. The exit code follows
    // from the action: Refuse gives 2 and every other action 0, so the "help" row expects
    // ShowHelp, 0 and no data folder.
    const auto row = [](const char* name, const QStringList& arguments, Action action,
                        const QString& dataDir = QString()) {
        QTest::newRow(name) << (QStringList{QStringLiteral("tarvo")} + arguments) << action
                            << dataDir << (action == Action::Refuse ? 2 : 0);
    };
    row("nothing", {}, Action::Run);
    row("data dir", {"--data-dir", folder("stick/tarvo")}, Action::Run, folder("stick/tarvo"));
    row("data dir with =", {"--data-dir=" + folder("Kopie")}, Action::Run, folder("Kopie"));
    row("data dir with blanks", {"--data-dir", folder("Meine Daten")}, Action::Run,
        folder("Meine Daten"));
    // Of several data folders the last one counts; the next rows show that a missing later folder
    // refuses the run even when an earlier one exists.
    row("last data dir counts", {"--data-dir", folder("a"), "--data-dir", folder("b")}, Action::Run,
        folder("b"));
    row("data dir missing", {"--data-dir", folder("stick/tarvoo")}, Action::Refuse);
    row("data dir missing, existing one before",
        {"--data-dir", folder("a"), "--data-dir", folder("c")}, Action::Refuse);
    row("data dir is a file", {"--data-dir", folder("Kfz.csv")}, Action::Refuse);
    row("help", {"--help"}, Action::ShowHelp);
    row("short help", {"-h"}, Action::ShowHelp);
    // Help wins over a data folder that does not exist and over version, but an unknown option
    // beside help still refuses.
    row("help with data dir", {"--data-dir", "x", "--help"}, Action::ShowHelp);
    row("help before version", {"--version", "--help"}, Action::ShowHelp);
    row("version", {"--version"}, Action::ShowVersion);
    row("short version", {"-v"}, Action::ShowVersion);
    row("unknown long option", {"--bogus"}, Action::Refuse);
    row("unknown short option", {"-x"}, Action::Refuse);
    row("unknown option beside help", {"--help", "--bogus"}, Action::Refuse);
    row("data dir without folder", {"--data-dir"}, Action::Refuse);
    row("data dir empty", {"--data-dir", ""}, Action::Refuse);
    row("plain argument", {"Kfz.csv"}, Action::Refuse);
}

void TestCommandLine::reading()
{
    QFETCH(QStringList, arguments);
    const CommandLine commandLine(arguments);
    QTEST(commandLine.action(), "action");
    QTEST(commandLine.dataDir(), "dataDir");
    QTEST(commandLine.exitCode(), "exitCode");
}

void TestCommandLine::helpIsGerman()
{
    const CommandLine commandLine({QStringLiteral("tarvo"), QStringLiteral("--help")});
    verifyGermanHelp(commandLine.message());
}

void TestCommandLine::versionNamesProgramAndVersion()
{
    const CommandLine commandLine({QStringLiteral("tarvo"), QStringLiteral("--version")});
    QCOMPARE(commandLine.message(), kVersionLine);
}

void TestCommandLine::refusalGivesReasonAndHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // Unknown options are quoted as typed, with their dashes.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")}
                                    << QStringLiteral("tarvo: Unbekannte Option '--bogus'.");
    // A value after '=' is left out of the quoted option name.
    QTest::newRow("unknown option with value")
        << QStringList{QStringLiteral("--bogus=1")}
        << QStringLiteral("tarvo: Unbekannte Option '--bogus'.");
    QTest::newRow("unknown short option")
        << QStringList{QStringLiteral("-x")} << QStringLiteral("tarvo: Unbekannte Option '-x'.");
    // Qt reads "-data-dir" as the short options d, a, t, … and names each.
    QTest::newRow("long option with one dash")
        << QStringList{QStringLiteral("-data-dir"), QStringLiteral("Kopie")}
        << QStringLiteral("tarvo: Unbekannte Option '-data-dir'.");
    // Both unknown options are named, in the plural form, while the known --version between them
    // is not named.
    QTest::newRow("two unknown options")
        << QStringList{QStringLiteral("--foo"), QStringLiteral("--version"), QStringLiteral("-x")}
        << QStringLiteral("tarvo: Unbekannte Optionen: '--foo', '-x'.");
    // A missing value and an empty value are told apart: one lacks "Wert", the other "Ordner".
    QTest::newRow("missing folder") << QStringList{QStringLiteral("--data-dir")}
                                    << QStringLiteral("tarvo: Nach '--data-dir' fehlt der Wert.");
    QTest::newRow("empty folder") << QStringList{QStringLiteral("--data-dir"), QString()}
                                  << QStringLiteral("tarvo: Nach '--data-dir' fehlt der Ordner.");
    QTest::newRow("plain argument") << QStringList{QStringLiteral("Kfz.csv")}
                                    << QStringLiteral("tarvo: Unerwartetes Argument 'Kfz.csv'.");
}

void TestCommandLine::refusalGivesReasonAndHelp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const CommandLine commandLine(QStringList{QStringLiteral("tarvo")} + arguments);
    const QString message = commandLine.message();
    // A refusal is the reason, a blank line, then the full help. mid(reason.size() + 2) skips the
    // two line breaks, so the help check starts at "Aufruf:".
    QVERIFY2(message.startsWith(reason + QStringLiteral("\n\n")), qPrintable(message));
    verifyGermanHelp(message.mid(reason.size() + 2));
}

// The options were used right, so the reason stands alone.
void TestCommandLine::missingDataDirIsRefusedWithoutHelp_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << folder("stick/tarvoo")
                             << "tarvo: Datenordner '" + folder("stick/tarvoo") +
                                    "' existiert nicht.\n";
    // A relative folder is quoted as it was typed, not made absolute first.
    QTest::newRow("relative, as typed")
        << "./nicht/da/" << QStringLiteral("tarvo: Datenordner './nicht/da/' existiert nicht.\n");
    QTest::newRow("a file") << folder("Kfz.csv")
                            << "tarvo: Datenordner '" + folder("Kfz.csv") + "' ist kein Ordner.\n";
}

void TestCommandLine::missingDataDirIsRefusedWithoutHelp()
{
    QFETCH(QString, dir);
    const CommandLine commandLine({QStringLiteral("tarvo"), QStringLiteral("--data-dir"), dir});
    QCOMPARE(commandLine.action(), CommandLine::Action::Refuse);
    QTEST(commandLine.message(), "message");
    QCOMPARE(commandLine.exitCode(), 2);
    // A refused run names no data folder.
    QCOMPARE(commandLine.dataDir(), QString());
}

void TestCommandLine::dataDirIsMadeAbsolute_data()
{
    // Relative rows are worked out from the current folder at the time the rows are made; the test
    // itself runs in the same process, from that folder.
    const QString here = QDir::currentPath();
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("dataDir");
    // The data folder always ends with one slash: "/media/stick/tarvo" and "/media/stick/tarvo/"
    // both give "/media/stick/tarvo/", and "/" stays "/" without a second slash.
    QTest::newRow("absolute") << "/media/stick/tarvo"
                              << "/media/stick/tarvo/";
    QTest::newRow("absolute with slash") << "/media/stick/tarvo/"
                                         << "/media/stick/tarvo/";
    QTest::newRow("relative") << "Kopie" << here + "/Kopie/";
    // The steps are resolved: "./a/../Kopie" becomes here + "/Kopie/", the same as plain "Kopie".
    QTest::newRow("relative with steps") << "./a/../Kopie" << here + "/Kopie/";
    QTest::newRow("root") << "/"
                          << "/";
}

void TestCommandLine::dataDirIsMadeAbsolute()
{
    QFETCH(QString, dir);
    const Paths standard = Paths::below(QStringLiteral("/standard"));
    const Paths paths = standard.withDataDir(dir);
    QTEST(paths.dataDir, "dataDir");
    // Only the data folder follows the option; the program, legacy and leftover paths stay those
    // of the standard layout.
    QCOMPARE(paths.progDir, standard.progDir);
    QCOMPARE(paths.legacyDir, standard.legacyDir);
    QCOMPARE(paths.tempLeftover, standard.tempLeftover);
}

void TestCommandLine::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("help") << QStringLiteral("--help");
    QTest::newRow("version") << QStringLiteral("--version");
}

void TestCommandLine::programAnswersWithoutDisplay()
{
    QFETCH(QString, option);
    // Nothing may appear on standard error, such as a complaint about a missing display.
    const Finished finished = runProgram({option}, withoutDisplay());
    QCOMPARE(finished.exitCode, 0);
    QCOMPARE(finished.err, QString());
    if (option == QLatin1String("--version"))
        QCOMPARE(finished.out, kVersionLine);
    else
        verifyGermanHelp(finished.out);
}

void TestCommandLine::programRefusesUnknownOptionBeforeStartUp()
{
    TestEnv env;
    // The unknown option must end the run before start-up: with code 2, with only the reason and
    // the help on standard error, and without the usual data folder being created.
    const Finished finished = runProgram({QStringLiteral("--bogus")}, privateHome(env.root.path()));
    QCOMPARE(finished.exitCode, 2);
    QCOMPARE(finished.out, QString());
    const QString reason = QStringLiteral("tarvo: Unbekannte Option '--bogus'.\n\n");
    QVERIFY2(finished.err.startsWith(reason), qPrintable(finished.err));
    verifyGermanHelp(finished.err.mid(reason.size()));
    QVERIFY(!QFileInfo::exists(env.root.path() + QStringLiteral("/share/tarvo")));
}

// A mistyped folder ends the program before it starts on empty data, without a
// display too; nothing is created, neither that folder nor the usual one.
void TestCommandLine::programRefusesMissingDataDir()
{
    TestEnv env;
    const QString root = env.root.path();
    QVERIFY(QDir(root).mkpath(QStringLiteral("Stick/tarvo")));
    // "Stik" misses the "c" of the folder that was made, and the working directory is root, so the
    // relative name is looked up there. withoutDisplay also removes the display that privateHome
    // set.
    const Finished finished =
        runProgram({QStringLiteral("--data-dir"), QStringLiteral("Stik/tarvo")},
                   withoutDisplay(privateHome(root)), root);
    QCOMPARE(finished.exitCode, 2);
    QCOMPARE(finished.out, QString());
    // The message quotes the folder exactly as typed, relative, with no help after it, because the
    // option itself was used right.
    QCOMPARE(finished.err, QStringLiteral("tarvo: Datenordner 'Stik/tarvo' existiert nicht.\n"));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/Stik")));
    QVERIFY(QDir(root + QStringLiteral("/Stick/tarvo")).isEmpty());
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/share/tarvo")));
}

// A relative folder counts from where the program was started; an empty one
// is started on as before, and the usual data folder stays untouched.
void TestCommandLine::programRunsOnTheGivenDataDir()
{
    TestEnv env;
    const QString root = env.root.path();
    QVERIFY(QDir(root).mkpath(QStringLiteral("Stick/tarvo")));
    QProcess program;
    program.setProcessEnvironment(privateHome(root));
    program.setWorkingDirectory(root);
    program.start(QStringLiteral(TARVO_PROGRAM),
                  {QStringLiteral("--data-dir"), QStringLiteral("Stick/tarvo")});
    QVERIFY(program.waitForStarted());
    // A refusal ends the program at once; this one keeps running on the empty folder.
    QVERIFY2(!program.waitForFinished(kStillRunningMs), program.readAllStandardError().constData());
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY(QDir(root + QStringLiteral("/Stick/tarvo")).exists());
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/share/tarvo")));
    // kill is followed by a wait, so the program has ended before the test returns.
    program.kill();
    program.waitForFinished();
}

TARVO_TEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"

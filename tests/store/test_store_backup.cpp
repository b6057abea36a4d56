/*
 * Tests the data backup and the vehicle export. runBackup asks for a target folder through the
 * prompts, copies with copyDataFiles and then reports either success or a warning. copyDataFiles
 * copies the plain, non-hidden files of the data folder, replacing files of the same name, and
 * returns how many were copied and how many failed. runVehicleExport asks for a save path and
 * writes kHeaderBytes and then the lines of Kfz.csv with CR LF endings. Tests that go through
 * runBackup or runVehicleExport script the user's answers in order on env.prompts and finish with
 * QVERIFY_PROMPTS.
 */
#include "common/text_file.h"
#include "store/backup.h"
#include "store/backup_opener.h"
#include "test_env.h"
#include "vehicle_lines.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// The exact message texts the backup shows; the success text is followed by the target folder with
// a trailing separator.
const QString kChooseFolder =
    QStringLiteral("Wählen Sie ein Zielverzeichnis für das Datenbackup aus.");
const QString kBackupFailed =
    QStringLiteral("Fehler Datensicherung! Eine oder mehrere Datein konnten nicht kopiert werden!");
const QString kBackupDone = QStringLiteral("Sicherungen erfolgreich angelegt im Verzeichnis:");

// The export's header line in the same ansi encoding as the vehicle lines, so the whole file can
// be compared byte for byte.
const QByteArray kHeaderBytes =
    ansi(QStringLiteral("Amtl. Kennzeichen;Erstzulassung Monat;Schlüsselnummer 2.1;Hersteller;"
                        "Abgasnorm;Nächste HU;Plakette;Kmstand_alt;Kmstand;Fahrzeugnr.;"
                        "Schlüsselnummer2;Kmstand_start;Typ;Baujahr;CO2/g Km;KW;PS;"
                        "Kraftstoffart;Hubraum ccm"));

// A vehicle line in Windows-1252, its maker with a letter outside Latin-1.
QByteArray skodaLine(const QString& plate, int number)
{
    // The maker "Škoda" cannot be written in Latin-1, so any output that went through Latin-1
    // instead of Windows-1252 would no longer match these bytes.
    return ansi(vehicleLine(plate, number, {{Hersteller, QStringLiteral("Škoda")}}));
}

// The data folder of the tests: two vehicles' files, one hidden file and a subfolder.
void fillDataDir(const TestEnv& env)
{
    env.writeData(QStringLiteral("Kfz.csv"), skodaLine(QStringLiteral("M-AB 1"), 1) + "\r\n");
    env.writeData(QStringLiteral("Buch2024Kfz1.csv"), ansi(QStringLiteral("1;M-AB 1;ä\r\n")));
    // Raw bytes that are not text, so only a byte-for-byte copy reproduces them.
    env.writeData(QStringLiteral("kfzkosten.ini"), QByteArray("\x01\x02\xff", 3));
    // Hidden files and the subfolder below must be left out of a backup.
    env.writeData(QStringLiteral(".hidden"), "not part of the data");
    QDir(env.context.paths.dataDir).mkdir(QStringLiteral("sub"));
    env.writeData(QStringLiteral("sub/inner.csv"), "inside a subfolder");
}

// Maps each file name to its bytes. Hidden files are included and folders are not, so comparing
// two maps checks both which files exist and what they hold.
QMap<QString, QByteArray> filesIn(const QString& dir)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(info.fileName(), readFileBytes(info.filePath()));
    return files;
}

} // namespace

class TestStoreBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backupCopiesEveryPlainDataFile();
    void backupReplacesSameNamesAndKeepsOthers();
    void backupIntoTheDataFolderLosesNothing_data();
    void backupIntoTheDataFolderLosesNothing();
    void backupThroughALinkToADataFileLosesNothing();
    void failedCopyKeepsTheOlderBackup();
    void backupCancelledAsksNothingMore();
    void backupOfAnEmptyDataFolderSucceeds();

    void exportWritesHeaderAndVehicleLines_data();
    void exportWritesHeaderAndVehicleLines();
    void exportCancelledWritesNothing();
    void exportWithoutVehicleFileShowsTheOpenError();
    void exportWriteFailureIsShown();
};

void TestStoreBackup::backupCopiesEveryPlainDataFile()
{
    TestEnv env;
    fillDataDir(env);
    const QString target = env.root.filePath(QStringLiteral("backup"));
    QDir().mkpath(target);
    // A known modification time on Kfz.csv lets the test check that the copy keeps it.
    const QDateTime stamp(QDate(2023, 4, 5), QTime(6, 7, 8));
    QFile vehicleWindow(env.dataFile(QStringLiteral("Kfz.csv")));
    QVERIFY(vehicleWindow.open(QIODevice::ReadWrite));
    QVERIFY(vehicleWindow.setFileTime(stamp, QFileDevice::FileModificationTime));
    vehicleWindow.close();

    // Info text, folder answer, success message, then a file-open dialog that is answered with an
    // empty path.
    env.prompts.expectMessage(MessageKind::Information, kChooseFolder)
        .expectFolder(target)
        .expectMessage(MessageKind::Information, kBackupDone + target + u'/')
        .expectOpenFile(QString());
    runBackup(env.context, nullptr);
    QVERIFY_PROMPTS(env.prompts);
    // The last dialog, the file-open one, started in the backup folder.
    QCOMPARE(env.prompts.lastDialogDir, target + u'/');

    QMap<QString, QByteArray> expected = filesIn(env.context.paths.dataDir);
    // The data folder's own listing minus the hidden file is exactly what a backup must hold:
    // Kfz.csv, Buch2024Kfz1.csv and kfzkosten.ini, three files.
    expected.remove(QStringLiteral(".hidden"));
    QCOMPARE(filesIn(target), expected);
    QCOMPARE(expected.size(), 3);
    // Subfolders are not copied, not even as empty folders.
    QVERIFY(!QFile::exists(target + QStringLiteral("/sub")));
    QCOMPARE(QFileInfo(target + QStringLiteral("/Kfz.csv")).lastModified(), stamp);
}

void TestStoreBackup::backupReplacesSameNamesAndKeepsOthers()
{
    TestEnv env;
    fillDataDir(env);
    const QString target = env.root.filePath(QStringLiteral("backup"));
    QDir().mkpath(target);
    // The older copy is longer than the new data, so a copy that overwrote without truncating
    // would leave old bytes behind.
    writeFileBytes(target + QStringLiteral("/Kfz.csv"), "an older, longer backup of the file");
    // A file that is not in the data folder; the backup must leave it untouched.
    writeFileBytes(target + QStringLiteral("/Buch2019Kfz7.csv"), "older year");

    // The target is passed with a trailing separator, the same form runBackup reports.
    const BackupResult result = copyDataFiles(env.context.paths.dataDir, target + u'/');
    // Three copies: the hidden file and the subfolder are not counted.
    QCOMPARE(result.copied, 3);
    QCOMPARE(result.failed, 0);
    QCOMPARE(readFileBytes(target + QStringLiteral("/Kfz.csv")), env.readData("Kfz.csv"));
    QCOMPARE(readFileBytes(target + QStringLiteral("/Buch2019Kfz7.csv")), QByteArray("older year"));
}

void TestStoreBackup::backupIntoTheDataFolderLosesNothing_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("the data folder itself") << false;
    QTest::newRow("a link to the data folder") << true;
}

void TestStoreBackup::backupIntoTheDataFolderLosesNothing()
{
    QFETCH(bool, throughLink);
    TestEnv env;
    fillDataDir(env);
    const QMap<QString, QByteArray> before = filesIn(env.context.paths.dataDir);
    QString target = env.context.paths.dataDir;
    // The data folder path ends in a separator; without it the path has the form a folder dialog
    // returns.
    target.chop(1);
    if (throughLink) {
        const QString link = env.root.filePath(QStringLiteral("link-to-data"));
        QVERIFY(QFile::link(target, link));
        target = link;
    }

    env.prompts.expectMessage(MessageKind::Information, kChooseFolder)
        .expectFolder(target)
        .expectMessage(MessageKind::Warning, kBackupFailed);
    runBackup(env.context, nullptr);
    QVERIFY_PROMPTS(env.prompts);
    // Every file of the data folder, the hidden one included, still has its bytes, and all four
    // are still there.
    QCOMPARE(filesIn(env.context.paths.dataDir), before);
    QCOMPARE(QDir(env.context.paths.dataDir).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

void TestStoreBackup::backupThroughALinkToADataFileLosesNothing()
{
    TestEnv env;
    fillDataDir(env);
    const QString target = env.root.filePath(QStringLiteral("backup"));
    QDir().mkpath(target);
    // Kfz.csv in the target is a link back to the data file, so copying onto it would mean copying
    // the file onto itself.
    QVERIFY(
        QFile::link(env.dataFile(QStringLiteral("Kfz.csv")), target + QStringLiteral("/Kfz.csv")));
    const QByteArray vehicleWindow = env.readData("Kfz.csv");

    const BackupResult result = copyDataFiles(env.context.paths.dataDir, target + u'/');
    // Only the linked file fails; the other two are still copied, and the data file keeps its
    // contents.
    QCOMPARE(result.failed, 1);
    QCOMPARE(result.copied, 2);
    QCOMPARE(env.readData("Kfz.csv"), vehicleWindow);
}

void TestStoreBackup::failedCopyKeepsTheOlderBackup()
{
    TestEnv env;
    fillDataDir(env);
    const QString target = env.root.filePath(QStringLiteral("backup"));
    QDir().mkpath(target + QStringLiteral("/Kfz.csv")); // a folder where the copy should go
    writeFileBytes(target + QStringLiteral("/kfzkosten.ini"), "older settings");
    // In the data folder kfzkosten.ini becomes a folder, so there is no plain file left to copy
    // under that name.
    QFile::remove(env.dataFile(QStringLiteral("kfzkosten.ini")));
    QDir(env.context.paths.dataDir).mkdir(QStringLiteral("kfzkosten.ini"));

    env.prompts.expectMessage(MessageKind::Information, kChooseFolder)
        .expectFolder(target)
        .expectMessage(MessageKind::Warning, kBackupFailed);
    runBackup(env.context, nullptr);
    QVERIFY_PROMPTS(env.prompts);
    // The copy that failed did not replace the folder in its way.
    QVERIFY(QFileInfo(target + QStringLiteral("/Kfz.csv")).isDir());
    // The older backup of kfzkosten.ini survives, because no file of that name was copied over it.
    QCOMPARE(readFileBytes(target + QStringLiteral("/kfzkosten.ini")),
             QByteArray("older settings"));
    // One failure does not stop the rest: Buch2024Kfz1.csv is still copied.
    QCOMPARE(readFileBytes(target + QStringLiteral("/Buch2024Kfz1.csv")),
             env.readData("Buch2024Kfz1.csv"));
}

void TestStoreBackup::backupCancelledAsksNothingMore()
{
    TestEnv env;
    fillDataDir(env);
    // An empty folder answer cancels the backup, and nothing after it is scripted.
    env.prompts.expectMessage(MessageKind::Information, kChooseFolder).expectFolder(QString());
    runBackup(env.context, nullptr);
    QVERIFY_PROMPTS(env.prompts);
}

void TestStoreBackup::backupOfAnEmptyDataFolderSucceeds()
{
    TestEnv env;
    const QString target = env.root.filePath(QStringLiteral("backup"));
    QDir().mkpath(target);
    // With nothing to copy, the backup still reports success.
    env.prompts.expectMessage(MessageKind::Information, kChooseFolder)
        .expectFolder(target)
        .expectMessage(MessageKind::Information, kBackupDone + target + u'/')
        .expectOpenFile(QStringLiteral("/somewhere/else.csv"));
    runBackup(env.context, nullptr);
    QVERIFY_PROMPTS(env.prompts);
    QVERIFY(filesIn(target).isEmpty());
}

void TestStoreBackup::exportWritesHeaderAndVehicleLines_data()
{
    QTest::addColumn<QByteArray>("vehicleFile");
    QTest::addColumn<QByteArray>("expectedLines");
    const QByteArray a = skodaLine(QStringLiteral("M-AB 1"), 1);
    const QByteArray b = skodaLine(QStringLiteral("KÖ-X 2"), 2);
    const QByteArray c = skodaLine(QStringLiteral("B-C 3"), 3);
    // CR LF input is kept as it is.
    QTest::newRow("three vehicles, CR LF") << a + "\r\n" + b + "\r\n" + c + "\r\n"
                                           << a + "\r\n" + b + "\r\n" + c + "\r\n";
    // Lone LF endings become CR LF, and the last line gets an ending too.
    QTest::newRow("LF, no end on the last line")
        << a + "\n" + b + "\n" + c << a + "\r\n" + b + "\r\n" + c + "\r\n";
    // A blank line in the vehicle file stays a blank line in the export.
    QTest::newRow("blank line kept") << a + "\r\n\r\n" + c + "\r\n" << a + "\r\n\r\n" + c + "\r\n";
    // An empty vehicle file still gives the header line with its CR LF.
    QTest::newRow("empty file") << QByteArray() << QByteArray();
}

void TestStoreBackup::exportWritesHeaderAndVehicleLines()
{
    QFETCH(QByteArray, vehicleFile);
    QFETCH(QByteArray, expectedLines);
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), vehicleFile);
    const QString target = env.root.filePath(QStringLiteral("Kfz_export.csv"));
    // An export that already exists is replaced as a whole.
    writeFileBytes(target, "an older export, replaced");
    env.prompts.expectSaveFile(target);
    runVehicleExport(env.context, nullptr);
    QVERIFY_PROMPTS(env.prompts);
    // The save dialog was offered under the file name Kfz_export.csv.
    QCOMPARE(env.prompts.lastDialogDir, QStringLiteral("Kfz_export.csv"));
    QCOMPARE(readFileBytes(target), kHeaderBytes + "\r\n" + expectedLines);
    // Exporting only reads the vehicle file and leaves it as it was.
    QCOMPARE(env.readData("Kfz.csv"), vehicleFile);
}

void TestStoreBackup::exportCancelledWritesNothing()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), skodaLine(QStringLiteral("M-AB 1"), 1) + "\r\n");
    // An answer of only blanks counts as a cancel, so no file is created in the test root.
    env.prompts.expectSaveFile(QStringLiteral("   "));
    runVehicleExport(env.context, nullptr);
    QVERIFY_PROMPTS(env.prompts);
    QCOMPARE(QDir(env.root.path()).entryList(QDir::Files), QStringList{});
}

void TestStoreBackup::exportWithoutVehicleFileShowsTheOpenError()
{
    TestEnv env;
    const QString path = env.dataFile(QStringLiteral("Kfz.csv"));
    // Only the error message is scripted, with no save answer: the missing vehicle file is
    // reported together with its path and the system's error text.
    env.prompts.expectMessage(
        MessageKind::Error,
        QStringLiteral("Datei %1 kann nicht geöffnet werden. No such file or directory").arg(path));
    runVehicleExport(env.context, nullptr);
    QVERIFY_PROMPTS(env.prompts);
}

void TestStoreBackup::exportWriteFailureIsShown()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), skodaLine(QStringLiteral("M-AB 1"), 1) + "\r\n");
    // A path whose folders do not exist, so the export file cannot be created.
    const QString target = env.root.filePath(QStringLiteral("no/such/folder/Kfz_export.csv"));
    env.prompts.expectSaveFile(target).expectMessage(
        MessageKind::Error,
        QStringLiteral("Datei \"%1\" kann nicht erstellt werden. No such file or directory")
            .arg(target));
    runVehicleExport(env.context, nullptr);
    QVERIFY_PROMPTS(env.prompts);
    // The failed export leaves no partial file behind.
    QVERIFY(!QFile::exists(target));
}

TARVO_TEST_GUILESS_MAIN(TestStoreBackup)
#include "test_store_backup.moc"

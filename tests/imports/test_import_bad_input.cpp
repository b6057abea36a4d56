#include "import_fixtures.h"
#include "imports/import_file.h"
#include "imports/import_session.h"
#include "test_env.h"
#include "test_suites.h"

#include <QElapsedTimer>
#include <QtTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

// Files that are no import: each is told why, and nothing is ever written.
class TestImportBadInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refused_data();
    void refused();
    void fiftyMegabytesRefusedAtOnce();
    void zipArchives_data();
    void zipArchives();
};

namespace {

QByteArray zipOf(const QString& entryName, const QByteArray& content)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    QuaZipFile entry(&zip);
    entry.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName));
    entry.write(content);
    entry.close();
    zip.close();
    return bytes;
}

// Loads the bytes as a file into a fresh vehicle and checks that nothing can be written.
QString summaryOf(const QByteArray& bytes)
{
    TestEnv env;
    const QString file = env.root.filePath("input.csv");
    writeFileBytes(file, bytes);
    ImportSession session(2025);
    session.setVehicle(env.context.paths.dataDir, "1", "AB-CD 123");
    session.loadFile(file);
    if (session.canImport() || session.write().ok || !QDir(env.context.paths.dataDir).isEmpty())
        return QStringLiteral("written");
    return session.summary();
}

} // namespace

void TestImportBadInput::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");
    QTest::newRow("empty") << QByteArray() << "Dateiformat nicht erkannt. Die Datei ist leer.";
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR", 16)
                               << "Dateiformat nicht erkannt. Die Datei enthält keinen Text.";
    QTest::newRow("UTF-16 without byte-order mark")
        << QByteArray("D\0a\0t\0u\0m\0", 10)
        << "Dateiformat nicht erkannt. Die Datei enthält keinen Text.";
    QTest::newRow("a letter")
        << QByteArray("Sehr geehrte Damen und Herren,\r\nanbei die Rechnung.\r\n")
        << "Dateiformat nicht erkannt. Die erste Zeile nennt keine bekannten Spalten. Für eine "
           "andere Tabelle wählen Sie „Tabelle mit Spaltenzuordnung“.";
    QTest::newRow("only faulty rows")
        << QByteArray("Date;Odometer;Cost type;Total price;Currency;Note\n"
                      "xx;1;6;1,00;EUR;a\n01.01.2025;1;6;1,00;USD;b\n01.01.2025;1;6\n")
        << "0 neue Buchungen, 0 schon vorhanden, 3 fehlerhaft";
}

void TestImportBadInput::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    QCOMPARE(summaryOf(bytes), summary);
}

void TestImportBadInput::fiftyMegabytesRefusedAtOnce()
{
    TestEnv env;
    const QString file = env.root.filePath("huge.csv");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray row =
            "28.03.2025;12410,00;612,00;41,20;70,00;\"EUR\";1;1;14;2;7;\"\";6,73;;;"
            ";\"Aral\";D;;\"Kassel\"\r\n";
        QByteArray block;
        while (block.size() < 1'000'000)
            block += row;
        for (int i = 0; i < 50; ++i)
            QVERIFY(out.write(block.left(1'000'000)) == 1'000'000);
    }
    QElapsedTimer timer;
    timer.start();
    ImportSession session(2025);
    session.setVehicle(env.context.paths.dataDir, "1", "AB-CD 123");
    session.loadFile(file);
    QCOMPARE(session.summary(), "Die Datei ist 50 MB groß; eingelesen werden Dateien bis 20 MB.");
    QVERIFY(!session.canImport());
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void TestImportBadInput::zipArchives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");
    const QByteArray sample = fixtureBytes("lubelogger-tax-de.csv");
    QTest::newRow("the CSV among other entries") << [&] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        zip.open(QuaZip::mdCreate);
        for (const auto& [name, content] :
             {std::pair<QString, QByteArray>{"readme.txt", "hello"}, {"tax.CSV", sample}}) {
            QuaZipFile entry(&zip);
            entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
            entry.write(content);
        }
        zip.close();
        return bytes;
    }() << "1 neue Buchung in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft";
    QTest::newRow("no CSV inside")
        << zipOf("folder/", QByteArray()) << "Die ZIP-Datei enthält keine CSV-Datei.";
    QTest::newRow("cut off") << zipOf("a.csv", sample).left(40)
                             << "Die ZIP-Datei kann nicht entpackt werden.";
    QTest::newRow("unpacks beyond the limit")
        << zipOf("big.csv", QByteArray(kMaxImportBytes + 10, 'a'))
        << "Die Datei ist 21 MB groß; eingelesen werden Dateien bis 20 MB.";
}

void TestImportBadInput::zipArchives()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    TestEnv env;
    const QString file = env.root.filePath("backup.zip");
    writeFileBytes(file, bytes);
    ImportSession session(2025);
    session.setVehicle(env.context.paths.dataDir, "1", "AB-CD 123");
    session.loadFile(file);
    QCOMPARE(session.summary(), summary);
}

int runImportBadInputTests(int argc, char** argv)
{
    TestImportBadInput test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_import_bad_input.moc"

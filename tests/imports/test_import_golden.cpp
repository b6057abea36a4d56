#include "bookings/booking_file.h"
#include "import_fixtures.h"
#include "imports/bookings_export.h"
#include "imports/import_session.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

// Every sample of the other apps imports into a fresh vehicle with the booking
// lines a careful person would type from it (golden files), a second import
// adds nothing, and the program's own export imports back to the same lines.
class TestImportGolden : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sample_data();
    void sample();
    void exportFile();
    void exportThenImportGivesTheSameLines();
    void exportedShortDatesImportBack();
    void importedBeforeFillUpsWereKeptAddsNothing_data();
    void importedBeforeFillUpsWereKeptAddsNothing();
    void anotherChoiceAddsNothing_data();
    void anotherChoiceAddsNothing();
};

namespace {

QString goldenDir(const QString& name)
{
    return testDataPath(QStringLiteral("golden/") + name);
}

QStringList bookingFiles(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("Buch*.csv")}, QDir::Files, QDir::Name);
}

// Vehicle 3's bookings as the booking window writes them, in two years: numbers
// in the order of entry, the mileage before each the highest one so far; the
// first a partial fill-up.
const char* const kVehicle3[] = {
    "3;M-AB 1234;28.12.2023;Kraftstoff;65,50;Kraftstoff;1;45,3;48210;48210;;T",
    "3;M-AB 1234;30.12.2023;Pflege/Waschen;12,00;Waschstraße \"Sonne\";2;;48300;48210",
    "3;M-AB 1234;03.01.2024;Versicherung;480,00;Versicherung;1;;48300;48300",
    "3;M-AB 1234;03.01.2024;Betriebsstoffe;9,90;AdBlue;2;10,0;48350;48300",
    "3;M-AB 1234;15.02.2024;Reparatur;-12,00;Gutschrift Bremsen, vorn;3;;48900;48350",
    "3;M-AB 1234;01.03.2024;Kraftstoff;131072,02;Tippfehler;4;0,0;49500;48900",
    "3;M-AB 1234;02.03.2024;Sonstiges;5,00;;5;;49500;49500",
};

void writeVehicle3(const TestEnv& env)
{
    QStringList y2023;
    QStringList y2024;
    for (const char* line : kVehicle3)
        (QByteArray(line).contains(".2023;") ? y2023 : y2024) << QString::fromUtf8(line);
    env.writeData("Buch2023Kfz3.csv", ansi(y2023.join("\r\n") + "\r\n"));
    env.writeData("Buch2024Kfz3.csv", ansi(y2024.join("\r\n") + "\r\n"));
}

} // namespace

void TestImportGolden::sample_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");
    for (const char* name :
         {"spritmonitor-tankvorgaenge", "spritmonitor-kosten-en", "lubelogger-gas-de",
          "lubelogger-service-en", "lubelogger-tax-de", "vehicle-1-sync"})
        QTest::newRow(name) << QString::fromLatin1(name) + ".csv" << QString::fromLatin1(name);
    // Fuelio hands its backup out zipped; inside is the same file.
    QTest::newRow("vehicle-1-sync.csv.zip") << "vehicle-1-sync.csv.zip"
                                            << "vehicle-1-sync";
}

void TestImportGolden::sample()
{
    QFETCH(QString, file);
    QFETCH(QString, golden);
    TestEnv env;
    const QString dataDir = env.context.paths.dataDir;
    ImportSession session(2025);
    session.setVehicle(dataDir, "1", "AB-CD 123");
    session.loadFile(fixturePath(file));
    QVERIFY(session.canImport());
    const int count = session.plan().newCount;
    const ImportWriteResult result = session.write();
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.written, count);

    QCOMPARE(bookingFiles(dataDir), bookingFiles(goldenDir(golden)));
    for (const QString& name : bookingFiles(goldenDir(golden)))
        QCOMPARE(env.readData(name), readFileBytes(goldenDir(golden) + u'/' + name));

    // The same file again: every row is there already, nothing can be written.
    ImportSession again(2025);
    again.setVehicle(dataDir, "1", "AB-CD 123");
    again.loadFile(fixturePath(file));
    QCOMPARE(again.plan().newCount, 0);
    QCOMPARE(again.plan().presentCount, count);
    QVERIFY(!again.canImport());
    QVERIFY(!again.write().ok);
    for (const QString& name : bookingFiles(goldenDir(golden)))
        QCOMPARE(env.readData(name), readFileBytes(goldenDir(golden) + u'/' + name));
}

void TestImportGolden::importedBeforeFillUpsWereKeptAddsNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");
    // The samples whose fill-ups carry marks.
    for (const char* name : {"spritmonitor-tankvorgaenge", "lubelogger-gas-de", "vehicle-1-sync"})
        QTest::newRow(name) << QString::fromLatin1(name) + ".csv" << QString::fromLatin1(name);
}

// A file imported when bookings had ten fields left lines without marks; the
// same file imported again finds every row there and adds nothing.
void TestImportGolden::importedBeforeFillUpsWereKeptAddsNothing()
{
    QFETCH(QString, file);
    QFETCH(QString, golden);
    TestEnv env;
    const QString dataDir = env.context.paths.dataDir;
    int lines = 0;
    int marked = 0;
    for (const QString& name : bookingFiles(goldenDir(golden))) {
        QStringList tenFields;
        for (const QString& line : fileLines(goldenDir(golden) + u'/' + name)) {
            const QStringList fields = line.split(u';');
            marked += fields.size() > 10;
            tenFields << fields.first(10).join(u';');
        }
        lines += int(tenFields.size());
        env.writeData(name, ansi(tenFields.join("\r\n") + "\r\n"));
    }
    QVERIFY(marked > 0); // the lines written now carry marks the old ones lack
    const QString name = bookingFiles(dataDir).value(0);
    const QByteArray before = env.readData(name);

    ImportSession again(2025);
    again.setVehicle(dataDir, "1", "AB-CD 123");
    again.loadFile(fixturePath(file));
    QCOMPARE(again.plan().newCount, 0);
    QCOMPARE(again.plan().presentCount, lines);
    QVERIFY(!again.canImport());
    QCOMPARE(env.readData(name), before);
}

void TestImportGolden::exportFile()
{
    TestEnv env;
    writeVehicle3(env);
    // A year file in another spelling and another vehicle's file do not count twice or at all.
    env.writeData("Buch2024Kfz33.csv", ansi("33;X;01.01.2024;Wartung;1,00;x;1;;1;1\r\n"));
    const BookingsExport exported = exportBookings(env.context.paths.dataDir, "3", 2025);
    QCOMPARE(exported.error, QString());
    QCOMPARE(exported.count, 7);
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Datum;Kmstand;Kostenart;Betrag;Liter;Kommentar;Jahr;BuchungsNr;Energie;Merkmale;"
        "Ladeort\r\n"
        "28.12.2023;48210;Kraftstoff;65,50;45,3;Kraftstoff;2023;1;;T;\r\n"
        "30.12.2023;48300;Pflege/Waschen;12,00;;\"Waschstra\xC3\x9F"
        "e \"\"Sonne\"\"\";2023;2;;;\r\n"
        "03.01.2024;48300;Versicherung;480,00;;Versicherung;2024;1;;;\r\n"
        "03.01.2024;48350;Betriebsstoffe;9,90;10,0;AdBlue;2024;2;;;\r\n"
        "15.02.2024;48900;Reparatur;-12,00;;Gutschrift Bremsen, vorn;2024;3;;;\r\n"
        "01.03.2024;49500;Kraftstoff;131072,02;0,0;Tippfehler;2024;4;;;\r\n"
        "02.03.2024;49500;Sonstiges;5,00;;;2024;5;;;\r\n";
    QCOMPARE(exported.bytes, expected);
}

void TestImportGolden::exportThenImportGivesTheSameLines()
{
    TestEnv env;
    const QString dataDir = env.context.paths.dataDir;
    writeVehicle3(env);
    // Vehicle 3 also gets a year of fill-ups from another app, as an import writes them.
    ImportSession fuel(2025);
    fuel.setVehicle(dataDir, "3", "M-AB 1234");
    fuel.loadFile(fixturePath("spritmonitor-tankvorgaenge.csv"));
    QVERIFY(fuel.write().ok);
    const QString exportPath = env.root.filePath("Buchungen_M-AB 1234.csv");
    writeFileBytes(exportPath, exportBookings(dataDir, "3", 2025).bytes);

    ImportSession session(2025);
    session.setVehicle(dataDir, "4", "HH-XY 42");
    session.loadFile(exportPath);
    QCOMPARE(session.formatRead(), ImportFormat::TarvoloExport);
    QCOMPARE(session.summary(), "11 neue Buchungen in 3 Jahren, 0 schon vorhanden, 0 fehlerhaft");
    QVERIFY(session.write().ok);
    const QStringList years{"2023", "2024", "2025"};
    for (const QString& year : years) {
        QStringList original = fileLines(dataDir + "Buch" + year + "Kfz3.csv");
        original.replaceInStrings("3;M-AB 1234;", "4;HH-XY 42;");
        QCOMPARE(fileLines(dataDir + "Buch" + year + "Kfz4.csv"), original);
    }
}

// Dates typed short in the booking window ("15.12" lies in the current year)
// are exported as they stand and read back as the program reads them.
void TestImportGolden::exportedShortDatesImportBack()
{
    TestEnv env;
    const QString dataDir = env.context.paths.dataDir;
    env.writeData("Buch2025Kfz3.csv",
                  ansi("3;M-AB 1234;5.3.;Kraftstoff;65,50;Kraftstoff;1;45,3;48210;48210\r\n"
                       "3;M-AB 1234;15.12;Wartung;99,90;Öl;2;;48300;48210\r\n"));
    const QString exportPath = env.root.filePath("Buchungen_M-AB 1234.csv");
    writeFileBytes(exportPath, exportBookings(dataDir, "3", 2025).bytes);

    ImportSession again(2025);
    again.setVehicle(dataDir, "3", "M-AB 1234");
    again.loadFile(exportPath);
    QCOMPARE(again.summary(), "0 neue Buchungen, 2 schon vorhanden, 0 fehlerhaft");

    ImportSession session(2025);
    session.setVehicle(dataDir, "4", "HH-XY 42");
    session.loadFile(exportPath);
    QCOMPARE(session.summary(), "2 neue Buchungen in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft");
    QVERIFY(session.write().ok);
    QCOMPARE(fileLines(dataDir + "Buch2025Kfz4.csv"),
             (QStringList{"4;HH-XY 42;05.03.2025;Kraftstoff;65,50;Kraftstoff;1;45,3;48210;48210",
                          "4;HH-XY 42;15.12.2025;Wartung;99,90;Öl;2;;48300;48210"}));
}

Q_DECLARE_METATYPE(ImportFormat)

void TestImportGolden::anotherChoiceAddsNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<ImportFormat>("first");
    QTest::addColumn<ImportFormat>("again");
    QTest::addColumn<QString>("category"); // the first category's choice the second time
    QTest::newRow("LubeLogger service read again as repair")
        << "lubelogger-service-en.csv" << ImportFormat::LubeLoggerService
        << ImportFormat::LubeLoggerRepair << "Reparatur";
    QTest::newRow("LubeLogger fuel read again as a spreadsheet")
        << "lubelogger-gas-de.csv" << ImportFormat::Automatic << ImportFormat::Spreadsheet
        << "Sonstiges";
    QTest::newRow("Spritmonitor costs with another category")
        << "spritmonitor-kosten-en.csv" << ImportFormat::Automatic << ImportFormat::Automatic
        << "Reparatur";
}

// A booking is there when the vehicle has one of the same day, mileage and
// amount: reading the file again with other choices adds nothing.
void TestImportGolden::anotherChoiceAddsNothing()
{
    QFETCH(QString, file);
    QFETCH(ImportFormat, first);
    QFETCH(ImportFormat, again);
    QFETCH(QString, category);
    TestEnv env;
    const QString dataDir = env.context.paths.dataDir;
    ImportSession session(2025);
    session.setVehicle(dataDir, "1", "AB-CD 123");
    session.loadFile(fixturePath(file));
    session.setFormat(first);
    const int count = session.plan().newCount;
    QVERIFY(count > 0);
    QVERIFY(session.write().ok);
    const QByteArray written = env.readData("Buch2025Kfz1.csv");

    ImportSession second(2025);
    second.setVehicle(dataDir, "1", "AB-CD 123");
    second.loadFile(fixturePath(file));
    second.setFormat(again);
    second.setTarget(second.categories().value(0).key, category);
    QCOMPARE(second.plan().newCount, 0);
    QCOMPARE(second.plan().presentCount, count);
    QVERIFY(!second.write().ok);
    QCOMPARE(env.readData("Buch2025Kfz1.csv"), written);
}

int runImportGoldenTests(int argc, char** argv)
{
    TestImportGolden test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_import_golden.moc"

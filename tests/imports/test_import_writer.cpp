/*
 * Tests two steps of writing an import. In the first, an import session plans three bookings in
 * three years and cannot write the last file; the test checks the error text and that the files
 * written before it are back as they were. The second is data-driven: it writes a two-vehicle
 * Kfz.csv and checks that raiseStoredMileage changes only the second vehicle's current km, and
 * only upward.
 */
#include "import_fixtures.h"
#include "imports/import_session.h"
#include "store/vehicle_mileage.h"
#include "store/vehicle_record.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

// All or nothing: a booking file that cannot be written puts back every file
// already replaced. And the mileage of a vehicle not shown is raised in its file.
class TestImportWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failedWritePutsEverythingBack();
    void raiseStoredMileage_data();
    void raiseStoredMileage();
};

void TestImportWriter::failedWritePutsEverythingBack()
{
    TestEnv env;
    const QString dataDir = env.context.paths.dataDir;
    // 2023 is a new file, 2024 an existing one with LF line ends, and in the
    // place of 2025's file stands a folder, so writing it fails last.
    const QByteArray existing2024 = ansi("1;AB-CD 123;01.06.2024;Wartung;99,00;alt;1;;100;90\n");
    env.writeData("Buch2024Kfz1.csv", existing2024);
    // A folder under the booking file's name makes opening that path for writing fail; QVERIFY
    // stops the test here if the folder cannot be made.
    QVERIFY(QDir(dataDir).mkdir("Buch2025Kfz1.csv"));
    const QString file = env.root.filePath("costs.csv");
    // There is one booking per year from 2023 to 2025. None has the date of the existing 2024 row
    // (01.06.2024), so the summary counts three new bookings and none already present.
    writeFileBytes(file, "Date;Odometer;Cost type;Total price;Currency;Note\n"
                         "01.02.2025;300;6;30,00;EUR;c\n"
                         "01.02.2024;200;6;20,00;EUR;b\n"
                         "01.02.2023;100;6;10,00;EUR;a\n");
    ImportSession session(2025);
    session.setVehicle(dataDir, "1", "AB-CD 123");
    session.loadFile(file);
    QCOMPARE(session.summary(), "3 neue Buchungen in 3 Jahren, 0 schon vorhanden, 0 fehlerhaft");
    const ImportWriteResult result = session.write();
    QVERIFY(!result.ok);
    // The data dir is joined to the file name without a separator, and the result is made native
    // because the message shows the path that way.
    const QString target = QDir::toNativeSeparators(dataDir + "Buch2025Kfz1.csv");
    QVERIFY2(result.error.startsWith("Die Datei " + target + " kann nicht geschrieben werden. "),
             qPrintable(result.error));
    QVERIFY(result.error.endsWith("\nEs wurde nichts importiert."));
    // The system's reason stands between the two.
    QVERIFY(result.error.size() > QStringLiteral("Die Datei  kann nicht geschrieben werden. \nEs "
                                                 "wurde nichts importiert.")
                                          .size() +
                                      target.size());
    // The 2024 file must match byte for byte, LF line ends included.
    QCOMPARE(env.readData("Buch2024Kfz1.csv"), existing2024);
    // The 2023 file did not exist before the write, so putting back means removing it, not leaving
    // it empty.
    QVERIFY(!QFile::exists(dataDir + "Buch2023Kfz1.csv"));
    // The failed write leaves the plan as it was, still with three new bookings.
    QCOMPARE(session.plan().newCount, 3);
}

void TestImportWriter::raiseStoredMileage_data()
{
    // kfzNr picks the vehicle and km is the reading to raise to; current and start are the second
    // vehicle's expected fields after the call.
    QTest::addColumn<QString>("kfzNr");
    QTest::addColumn<int>("km");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("start");
    // 61500 is above 60.000, so the field is replaced and written as plain digits; the start km
    // 52000 stays.
    QTest::newRow("raised") << "2" << 61500 << "61500"
                            << "52000";
    // 50000 is not higher only if "60.000" reads as 60000, so the dot counts as a thousands
    // separator and the field keeps its text.
    QTest::newRow("already higher") << "2" << 50000 << "60.000"
                                    << "52000";
    // No row has number 7: the call still reports success and no field changes.
    QTest::newRow("no such vehicle") << "7" << 99999 << "60.000"
                                     << "52000";
}

void TestImportWriter::raiseStoredMileage()
{
    QFETCH(QString, kfzNr);
    QFETCH(int, km);
    QFETCH(QString, current);
    QFETCH(QString, start);
    TestEnv env;
    // This line ends in CRLF; its bytes must survive the rewrite unchanged.
    const QByteArray first = ansi("AB-CD 123;05;;VW;;;;48000;;1;;40000;Golf;2019;;;;;\r\n");
    env.writeData("Kfz.csv", first + ansi("HH-XY 42;07;;Opel;;;;60.000;;2;;52000;Corsa;2017;;;;;"
                                          "\r\n"));
    QString error;
    // The :: is needed because inside this member function the slot of the same name would hide
    // the free function.
    QVERIFY(::raiseStoredMileage(env.dataFile("Kfz.csv"), kfzNr, km, &error));
    QVERIFY(env.readData("Kfz.csv").startsWith(first));
    const QStringList lines = fileLines(env.dataFile("Kfz.csv"));
    // Two lines before and after: the call adds no row for an unknown vehicle and drops none.
    QCOMPARE(lines.size(), 2);
    const VehicleRecord second = parseVehicleLine(lines[1]);
    QCOMPARE(second[AktuellerKm], current);
    QCOMPARE(second[StartKm], start);
}

// The shared test executable calls this; it returns qExec's count of failed tests.
int runImportWriterTests(int argc, char** argv)
{
    TestImportWriter test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_import_writer.moc"

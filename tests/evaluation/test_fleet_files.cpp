/*
 * Tests how booking files of one year are found and paired with vehicle data.
 * bookingFileVehicleNumber is checked against a table of file names. fleetSources is checked
 * against a data directory that holds a vehicle file Kfz.csv, booking files and look-alikes, and a
 * folder, for which entries it keeps, their order and the CO2 value each gets. runFleetFilesTests
 * runs the suite with the given arguments and returns QTest's result.
 */
#include "evaluation/fleet_files.h"
#include "test_env.h"
#include "test_suites.h"
#include "vehicle_lines.h"

#include <QtTest>

namespace {

// A vehicle with only plate, number and CO2 emission filled.
QString co2Vehicle(int number, const QString& co2)
{
    return bareVehicleLine(QStringLiteral("AB-C %1").arg(number), number, {{CO2Emission, co2}});
}

} // namespace

class TestFleetFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vehicleNumberOfFileName_data();
    void vehicleNumberOfFileName();
    void filesOfTheYearPairedByVehicleNumber();
    void withoutVehicleFileNoCo2();
};

void TestFleetFiles::vehicleNumberOfFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("matches");
    QTest::newRow("as written") << "Buch2023Kfz3.csv"
                                << "2023"
                                << "3" << true;
    QTest::newRow("any case") << "BUCH2023kfz12.CSV"
                              << "2023"
                              << "12" << true;
    QTest::newRow("other year") << "Buch2022Kfz3.csv"
                                << "2023"
                                << "" << false;
    QTest::newRow("other file") << "Auswertung2023Kfz3.csv"
                                << "2023"
                                << "" << false;
    // The ".csv" suffix must end the name, so a trailing ".bak" rejects it.
    QTest::newRow("not csv") << "Buch2023Kfz3.csv.bak"
                             << "2023"
                             << "" << false;
    // A name without digits after "Kfz" still matches, and the number found is empty.
    QTest::newRow("no number") << "Buch2023Kfz.csv"
                               << "2023"
                               << "" << true;
}

void TestFleetFiles::vehicleNumberOfFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, year);
    QFETCH(QString, number);
    QFETCH(bool, matches);
    const std::optional<QString> found = bookingFileVehicleNumber(name, year);
    QCOMPARE(found.has_value(), matches);
    if (matches)
        QCOMPARE(*found, number);
}

// The vehicle file lists the vehicles in another order than the files sort, and
// vehicle 2 has no file: each file still gets its own vehicle's value.
void TestFleetFiles::filesOfTheYearPairedByVehicleNumber()
{
    TestEnv env;
    env.writeData("Kfz.csv",
                  vehicleFile({co2Vehicle(3, "150"), co2Vehicle(2, "999"), "",
                               co2Vehicle(12, "99,5"), co2Vehicle(1, ""), co2Vehicle(3, "1")}));
    // "Buch2022Kfz2" is another year and "Buch20231Kfz2" has an extra digit after the year, so
    // neither may be listed.
    for (const char* name : {"Buch2023Kfz1.csv", "buch2023kfz3.csv", "BUCH2023KFZ12.CSV",
                             "Buch2023Kfz7.csv", "Buch2022Kfz2.csv", "Buch20231Kfz2.csv"})
        env.writeData(name, QByteArray());
    // A folder named like a booking file must be skipped, so only files are taken.
    QVERIFY(QDir(env.context.paths.dataDir).mkdir("Buch2023Kfz2.csv"));

    const QList<PassSource> sources = fleetSources(env.context.paths.dataDir, "2023");
    QStringList found;
    for (const PassSource& source : sources)
        found << QFileInfo(source.bookingFile).fileName() + u'=' + source.co2;
    // The order ignores case and is not numeric: "kfz1.csv" sorts before "kfz12.csv" because '.'
    // precedes '2'. Vehicle 7, absent from the vehicle file, gets an empty value.
    QCOMPARE(found, (QStringList{"Buch2023Kfz1.csv=", "BUCH2023KFZ12.CSV=99,5",
                                 "buch2023kfz3.csv=150", "Buch2023Kfz7.csv="}));
    // bookingFile is the full path in the data directory, not just the name.
    QCOMPARE(sources.first().bookingFile, env.dataFile("Buch2023Kfz1.csv"));
}

void TestFleetFiles::withoutVehicleFileNoCo2()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv", QByteArray());
    const QList<PassSource> sources = fleetSources(env.context.paths.dataDir, "2024");
    // Without a vehicle file the booking file is still listed, with an empty CO2.
    QCOMPARE(sources.size(), 1);
    QCOMPARE(sources.first().co2, QString());
}

int runFleetFilesTests(int argc, char** argv)
{
    TestFleetFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fleet_files.moc"

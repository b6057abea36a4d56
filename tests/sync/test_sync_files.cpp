/*
 * Tests the two files of the sync folder: the links file and the state file. The links tests write
 * and read back links of both sources and read a hand-edited links file. The state test
 * round-trips per-vehicle fingerprints, and the last test reads both files where neither exists.
 * Each test works in the data folder of its own TestEnv.
 */
#include "sync/sync_links.h"
#include "sync/sync_state.h"
#include "test_env.h"
#include "test_suites.h"

#include <QTest>

class TestSyncFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linksRoundTrip();
    void linksByHand();
    void stateRoundTrip();
    void stateOfMissingFile();
};

void TestSyncFiles::linksRoundTrip()
{
    TestEnv env;
    const QString dir = env.context.paths.dataDir;
    const SyncLink fuelio = fuelioLink(
        QStringLiteral("3"), QStringLiteral("/home/anna/Nextcloud/Fuelio/vehicle-1-sync.csv"));
    SyncLink sprit;
    sprit.vehicleNumber = QStringLiteral("4");
    sprit.source = SyncSource::Spritmonitor;
    sprit.spritmonitorVehicle = QStringLiteral("123456");
    sprit.spritmonitorName = QStringLiteral("Škoda Octavia");
    sprit.applicationId = QStringLiteral("tarvolo");
    sprit.token = QStringLiteral("geheim-Ä42");
    // The Fuelio link is added first and the Spritmonitor link second, and reading gives them back
    // in that order.
    QVERIFY(writeSyncLinks(dir, withLink(withLink({}, fuelio), sprit)));
    QCOMPARE(readSyncLinks(dir), (QList<SyncLink>{fuelio, sprit}));
    // The token is a password: the file never holds it in plain text.
    const QByteArray bytes = env.readData(QStringLiteral("Verknuepfungen.ini"));
    // "geheim" is the start of the token, so its absence shows that the token is not stored as
    // typed.
    QVERIFY(!bytes.contains("geheim"));
    // The Spritmonitor vehicle and its name are stored as plain keys with CRLF line ends, the name
    // as UTF-8 bytes.
    QVERIFY(bytes.contains("Spritmonitor=123456\r\nName=\xc5\xa0koda Octavia\r\n"));

    // Linking a vehicle again replaces its link; undoing it leaves the others.
    SyncLink moved = fuelio;
    moved.fuelioPath = QStringLiteral("/tmp/andere.csv.zip");
    // withLink on vehicle 3, which is already linked, replaces its path. withoutLink("4") then
    // drops the Spritmonitor link and leaves only the moved one.
    QVERIFY(writeSyncLinks(dir, withoutLink(withLink(readSyncLinks(dir), moved), "4")));
    QCOMPARE(readSyncLinks(dir), QList<SyncLink>{moved});
}

void TestSyncFiles::linksByHand()
{
    // Edited by hand: blanks, another case, a group without a source, unknown lines.
    TestEnv env;
    // The file has a comment line, the group "kfz2" in lower case with blanks around key and
    // value, an unknown key, and a group "Kfz5" with no source key. Only the first group yields a
    // link.
    env.writeData(QStringLiteral("Verknuepfungen.ini"),
                  "# meine Fahrzeuge\n[kfz2]\n  fuelio = /daten/v.csv \nFarbe=rot\n[Kfz5]\n"
                  "Anwendung=x\n");
    const QList<SyncLink> links = readSyncLinks(env.context.paths.dataDir);
    QCOMPARE(links.size(), 1);
    QCOMPARE(links[0].vehicleNumber, "2");
    QCOMPARE(links[0].fuelioPath, "/daten/v.csv");
}

void TestSyncFiles::stateRoundTrip()
{
    TestEnv env;
    const QString dir = env.context.paths.dataDir;
    ImportRow row;
    row.date = QDate(2025, 1, 4);
    row.km = 61230;
    row.amount = 71.15;
    row.litres = 42.1;
    SyncState state;
    // Entries are kept per vehicle number under free keys. "Costs:a;b" holds a semicolon and must
    // still round-trip.
    state.byVehicle["1"].insert("Log:1", fingerprintOf(row));
    state.byVehicle["1"].insert("Costs:a;b", fingerprintOf(ImportRow{}));
    state.byVehicle["10"].insert("Log:7", fingerprintOf(row));
    QVERIFY(writeSyncState(dir, state));
    QCOMPARE(readSyncState(dir).byVehicle, state.byVehicle);
    // Each state line holds "Kfz" plus the vehicle number, the key and the fingerprint: ISO date,
    // km, amount and litres with two decimals, so 42.1 is written as 42.10.
    QVERIFY(env.readData("Verknuepfungen-Stand.txt")
                .contains("Kfz1;Log:1;2025-01-04|61230|71.15|42.10\r\n"));
}

void TestSyncFiles::stateOfMissingFile()
{
    TestEnv env;
    QVERIFY(readSyncState(env.context.paths.dataDir).byVehicle.isEmpty());
    QVERIFY(readSyncLinks(env.context.paths.dataDir).isEmpty());
}

int runSyncFilesTests(int argc, char** argv)
{
    return runTestClass<TestSyncFiles>(argc, argv);
}

#include "test_sync_files.moc"

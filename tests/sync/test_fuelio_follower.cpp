#include "imports/import_plan.h"
#include "imports/import_writer.h"
#include "imports/stored_bookings.h"
#include "store/vehicle_model.h"
#include "sync/sync_follower.h"
#include "sync/sync_links.h"
#include "sync_fixtures.h"
#include "test_env.h"
#include "test_suites.h"
#include "vehicle_lines.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TestSyncFollower : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsAppendedFillUps();
    void growsInThreeSteps();
    void handEnteredNotDoubled();
    void readOnlyBooksNothing();
    void vanishedFileToldOnce();
    void linkOfDeletedVehicle();
    void unlinkedForgetsWhatItFound();
    void typedKmNoNumber();
    void statusText_data();
    void statusText();
    void manyEntries();
};

void TestSyncFollower::followsAppendedFillUps()
{
    Linked linked;
    QList<FuelioEntry> entries = fuelioEntries(3);
    linked.writeSource(entries.mid(0, 1));
    {
        SyncFollower follower(linked.vehicles, linked.env.clock);
        QSignalSpy status(&follower, &SyncFollower::statusChanged);
        follower.quietTimer().setInterval(50);
        follower.start();
        QCOMPARE(linked.bookingLines().size(), 1);
        QCOMPARE(status.takeFirst().at(0).toString(), "1 neue Buchung von Fuelio (GÖ-TV 77)");

        // The phone syncs two more fill-ups: booked without anyone asking.
        linked.writeSource(entries);
        QTRY_COMPARE_WITH_TIMEOUT(linked.bookingLines().size(), 3, 5000);
        QCOMPARE(status.takeFirst().at(0).toString(), "2 neue Buchungen von Fuelio (GÖ-TV 77)");
        QVERIFY(linked.bookingLines().last().contains("03.01.2025"));
        // The vehicle's km follow the newest fill-up.
        QCOMPARE(linked.vehicles.shown()[AktuellerKm], QString::number(entries.last().km));
    }
    // A restart over the same data folder books nothing again.
    VehicleModel again(linked.env.context.paths.dataDir);
    QCOMPARE(again.load(), QString());
    SyncFollower follower(again, linked.env.clock);
    QSignalSpy status(&follower, &SyncFollower::statusChanged);
    follower.start();
    QCOMPARE(linked.bookingLines().size(), 3);
    QCOMPARE(status.size(), 0);
}

void TestSyncFollower::growsInThreeSteps()
{
    Linked linked;
    QList<FuelioEntry> entries = fuelioEntries(4);
    linked.writeSource(entries.mid(0, 2));
    SyncFollower follower(linked.vehicles, linked.env.clock);
    QSignalSpy faults(&follower, &SyncFollower::faultRaised);
    follower.start();
    QCOMPARE(linked.bookingLines().size(), 2);

    // New rows, and the first one's price edited on the phone: the new ones are
    // booked, the edited one is listed and its booking stays as it was.
    const QStringList before = linked.bookingLines();
    entries[0].price = QStringLiteral("99.90");
    linked.writeSource(entries.mid(0, 3));
    follower.roundNow();
    const QStringList after = linked.bookingLines();
    QCOMPARE(after.size(), 3);
    QCOMPARE(after.mid(0, 2), before);
    const QList<SyncChange> changes = follower.changesOf("1");
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0].kind, SyncChange::Kind::Changed);
    QCOMPARE(changes[0].sourceId, "Log:1");
    QCOMPARE(changes[0].text, "geändert: 01.01.2025 · 61000 km · 99,90 €");

    // A write cut off in a row: nothing is booked, the fault is told once.
    QByteArray cut = fuelioSyncFile(kPlate, entries);
    cut.chop(12);
    writeFileBytes(linked.syncFile, cut);
    follower.roundNow();
    follower.roundNow();
    QCOMPARE(linked.bookingLines().size(), 3);
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults[0].at(1).toString(),
             "Abgleich mit Fuelio (GÖ-TV 77): Die Datei ist unvollständig: sie endet mitten in "
             "Zeile 9.");

    // Written whole at last: the next round books the rest.
    linked.writeSource(entries);
    follower.roundNow();
    QCOMPARE(linked.bookingLines().size(), 4);
}

void TestSyncFollower::handEnteredNotDoubled()
{
    Linked linked;
    const QList<FuelioEntry> entries = fuelioEntries(2);
    // The first fill-up was booked before the link, without an id.
    const QString dir = linked.env.context.paths.dataDir;
    ImportReading typed = readFuelioSyncFile(
        (writeFileBytes(linked.syncFile, fuelioSyncFile(kPlate, entries.mid(0, 1))),
         linked.syncFile),
        2025);
    typed.rows[0].sourceId.clear();
    const StoredBookings stored = loadStoredBookings(dir, "1");
    QVERIFY(writeImport(planImport(typed, {}, stored, kPlate, "Diesel", 2025), stored).ok);
    QCOMPARE(linked.bookingLines().size(), 1);

    linked.writeSource(entries);
    SyncFollower follower(linked.vehicles, linked.env.clock);
    QSignalSpy status(&follower, &SyncFollower::statusChanged);
    follower.start();
    QCOMPARE(linked.bookingLines().size(), 2);
    QCOMPARE(status.takeFirst().at(0).toString(), "1 neue Buchung von Fuelio (GÖ-TV 77)");
    // Both are known now: the one found booked is not offered again either.
    QCOMPARE(readSyncState(dir).byVehicle.value("1").size(), 2);
}

void TestSyncFollower::readOnlyBooksNothing()
{
    Linked linked;
    linked.writeSource(fuelioEntries(2));
    linked.vehicles.setReadOnly(true);
    SyncFollower follower(linked.vehicles, linked.env.clock);
    QSignalSpy status(&follower, &SyncFollower::statusChanged);
    follower.start();
    QCOMPARE(status.size(), 1);
    QCOMPARE(status[0].at(0).toString(), "2 neue Einträge von Fuelio (GÖ-TV 77) warten: die "
                                         "Daten sind nur zum Lesen geöffnet");
    QVERIFY(linked.bookingLines().isEmpty());
    QVERIFY(!QFile::exists(syncStatePath(linked.env.context.paths.dataDir)));
}

void TestSyncFollower::vanishedFileToldOnce()
{
    Linked linked;
    linked.writeSource(fuelioEntries(1));
    SyncFollower follower(linked.vehicles, linked.env.clock);
    QSignalSpy faults(&follower, &SyncFollower::faultRaised);
    follower.start();
    QVERIFY(QFile::remove(linked.syncFile));
    follower.roundNow();
    follower.roundNow();
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults[0].at(0).toString(), "1");
    QCOMPARE(faults[0].at(1).toString(),
             QStringLiteral("Abgleich mit Fuelio (GÖ-TV 77): Die Fuelio-Datei „%1“ ist nicht "
                            "mehr da.")
                 .arg(QDir::toNativeSeparators(linked.syncFile)));
    // It is back, then gone again: a new cause after a good round is told again.
    linked.writeSource(fuelioEntries(1));
    follower.roundNow();
    QVERIFY(QFile::remove(linked.syncFile));
    follower.roundNow();
    QCOMPARE(faults.size(), 2);
}

void TestSyncFollower::linkOfDeletedVehicle()
{
    // A link left behind by a deleted vehicle books nothing under its number.
    Linked linked;
    linked.writeSource(fuelioEntries(1));
    QVERIFY(writeSyncLinks(linked.env.context.paths.dataDir,
                           {fuelioLink("7", linked.syncFile), fuelioLink("1", linked.syncFile)}));
    SyncFollower follower(linked.vehicles, linked.env.clock);
    QSignalSpy faults(&follower, &SyncFollower::faultRaised);
    follower.start();
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults[0].at(1).toString(),
             "Abgleich mit Fuelio: ein Fahrzeug mit der Nummer 7 gibt es nicht.");
    QVERIFY(loadStoredBookings(linked.env.context.paths.dataDir, "7").years.isEmpty());
    QCOMPARE(linked.bookingLines().size(), 1);
}

void TestSyncFollower::unlinkedForgetsWhatItFound()
{
    Linked linked;
    QList<FuelioEntry> entries = fuelioEntries(2);
    linked.writeSource(entries);
    SyncFollower follower(linked.vehicles, linked.env.clock);
    follower.start();
    entries.removeLast();
    linked.writeSource(entries);
    follower.roundNow();
    QCOMPARE(follower.changesOf("1").size(), 1);
    QFile::remove(linked.syncFile);
    follower.roundNow();
    QVERIFY(!follower.faultOf("1").isEmpty());

    // Unlinked, its deleted entry is no longer offered and its fault no longer shown.
    QVERIFY(writeSyncLinks(linked.env.context.paths.dataDir, {}));
    follower.start();
    QCOMPARE(follower.changesOf("1"), QList<SyncChange>());
    QCOMPARE(follower.faultOf("1"), QString());
    QCOMPARE(linked.bookingLines().size(), 2);
}

void TestSyncFollower::typedKmNoNumber()
{
    // The km typed into the vehicle shown is no number: the bookings are made,
    // the km cannot be raised, and that is said instead of stopping the program.
    Linked linked;
    linked.writeSource(fuelioEntries(1));
    linked.vehicles.takeShownField(AktuellerKm, "1,2");
    SyncFollower follower(linked.vehicles, linked.env.clock);
    QSignalSpy faults(&follower, &SyncFollower::faultRaised);
    follower.start();
    QCOMPARE(linked.bookingLines().size(), 1);
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults[0].at(1).toString(), "''1,2'' ist kein gültiger Integer-Wert");
}

void TestSyncFollower::statusText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "1 neue Buchung von Fuelio (GÖ-TV 77)";
    QTest::newRow("three") << 3 << "3 neue Buchungen von Fuelio (GÖ-TV 77)";
}

void TestSyncFollower::statusText()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    Linked linked;
    linked.writeSource(fuelioEntries(count));
    SyncRecords records;
    SyncTarget target;
    target.dataDir = linked.env.context.paths.dataDir;
    target.vehicleNumber = "1";
    target.plate = kPlate;
    target.fuel = "Diesel";
    target.currentYear = 2025;
    const SyncRoundResult result =
        runSyncRound(target, readFuelioSyncFile(linked.syncFile, 2025), records);
    QCOMPARE(result.status, text);
    QCOMPARE(result.booked, count);
    QCOMPARE(records.size(), count);
}

void TestSyncFollower::manyEntries()
{
    // A few years of fill-ups at once, as on the first link of a long-used app.
    Linked linked;
    linked.writeSource(fuelioEntries(480));
    SyncFollower follower(linked.vehicles, linked.env.clock);
    QElapsedTimer took;
    took.start();
    follower.start();
    qInfo("first round over 480 entries: %lld ms", took.restart());
    QCOMPARE(linked.bookingLines().size(), 480);
    follower.roundNow();
    qInfo("a round with nothing new: %lld ms", took.elapsed());
    QCOMPARE(linked.bookingLines().size(), 480);
}

int runSyncFollowerTests(int argc, char** argv)
{
    return runTestClass<TestSyncFollower>(argc, argv);
}

#include "test_fuelio_follower.moc"

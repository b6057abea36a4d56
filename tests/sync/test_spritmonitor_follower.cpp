// Following a Spritmonitor vehicle through the fake service on 127.0.0.1:
// every entry booked once over restarts, one message per cause, nothing
// booked on a fault or while the data are read-only, and asked again only by
// the hours' timer or a round the user asks for.

#include "fake_spritmonitor_server.h"
#include "spritmonitor_fixtures.h"
#include "sync/sync_follower.h"
#include "sync/sync_state.h"
#include "sync_fixtures.h"
#include "test_suites.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The test vehicle "GÖ-TV 77", linked to Spritmonitor vehicle 7 and followed.
struct Following {
    explicit Following(const SpritmonitorSettings& settings) : settings(settings)
    {
        QVERIFY(writeSyncLinks(dataDir(), {spritmonitorTestLink()}));
        restart(linked.vehicles);
    }
    // A follower, as the program makes it at start, over `vehicles`.
    void restart(VehicleModel& vehicles)
    {
        follower.reset();
        follower.emplace(vehicles, linked.env.clock, settings);
        status.emplace(&*follower, &SyncFollower::statusChanged);
        faults.emplace(&*follower, &SyncFollower::faultRaised);
    }
    // Runs a round, the first of a run or one asked for, and waits for its answer.
    bool round(bool first = false)
    {
        first ? follower->start() : follower->roundNow();
        return QTest::qWaitFor([this] { return !follower->asking(); }, 5000);
    }
    QString dataDir() const { return linked.env.context.paths.dataDir; }
    QStringList faultTexts() const
    {
        QStringList texts;
        for (const QList<QVariant>& fault : *faults)
            texts.append(fault.at(1).toString());
        return texts;
    }

    SpritmonitorSettings settings;
    Linked linked{false};
    std::optional<SyncFollower> follower;
    std::optional<QSignalSpy> status;
    std::optional<QSignalSpy> faults;
};

const QString kPrefix = QStringLiteral("Abgleich mit Spritmonitor (GÖ-TV 77): ");

} // namespace

class TestSpritmonitorFollower : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void booksEveryEntryOnce();
    void faults_data();
    void faults();
    void noNetworkToldOnce();
    void readOnlyWaits();
    void askedByTheHoursAndTheUserOnly();
    void goneWhileAsked();
};

void TestSpritmonitorFollower::booksEveryEntryOnce()
{
    FakeSpritmonitorServer server;
    serveSpritmonitorVehicle(server);
    Following following(spritmonitorSettingsFor(server));
    QVERIFY(following.round(true));
    QCOMPARE(following.faultTexts(), QStringList());
    QCOMPARE(following.status->size(), 1);
    QCOMPARE(following.status->at(0).at(0).toString(),
             "121 neue Buchungen von Spritmonitor (GÖ-TV 77)");
    const QStringList lines = following.linked.bookingLines();
    QCOMPARE(lines.size(), 121);
    // A partial fill-up keeps its mark.
    QVERIFY(lines.contains("1;GÖ-TV 77;25.02.2024;Kraftstoff;65,99;Super;56;40,5;37500;37000;;T"));
    QCOMPARE(readSyncState(following.dataDir()).byVehicle.value("1").size(), 121);
    QCOMPARE(following.linked.vehicles.shown()[AktuellerKm], "69500");
    QCOMPARE(server.requests.size(), 5);
    for (const FakeSpritmonitorServer::Request& request : server.requests) {
        QCOMPARE(request.headers.value("authorization"), "Bearer geheimer-token-4711");
        QCOMPARE(request.headers.value("application-id"), "app-99");
    }

    // A restart asks again and books nothing twice.
    VehicleModel again(following.dataDir());
    QCOMPARE(again.load(), QString());
    following.restart(again);
    QVERIFY(following.round(true));
    QCOMPARE(server.requests.size(), 10);
    QCOMPARE(following.status->size(), 0);
    QCOMPARE(following.faultTexts(), QStringList());
    QCOMPARE(following.linked.bookingLines(), lines);
}

void TestSpritmonitorFollower::faults_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("message");

    QTest::newRow("token refused")
        << 401 << QByteArray() << false
        << QStringLiteral("Spritmonitor hat den Zugangsschlüssel abgelehnt. Bitte in "
                          "„Verknüpfungen“ einen neuen eintragen.");
    QTest::newRow("server error")
        << 500 << QByteArray("<html>Internal Server Error</html>") << false
        << QStringLiteral("Spritmonitor hat einen Fehler gemeldet (HTTP-Status 500). Der nächste "
                          "Abgleich versucht es wieder.");
    QTest::newRow("malformed JSON")
        << 200 << QByteArray(R"([{"id":"5000","type":)") << false
        << QStringLiteral("Spritmonitor hat eine unlesbare Antwort geschickt. Der nächste "
                          "Abgleich versucht es wieder.");
    QTest::newRow("service error")
        << 200 << QByteArray(R"({"errors":1,"errormessages":{"limit":"Zu viele Anfragen."}})")
        << false << QStringLiteral("Spritmonitor meldet: Zu viele Anfragen.");
    QTest::newRow("slow server")
        << 200 << QByteArray() << true
        << QStringLiteral("Spritmonitor antwortet nicht (Zeitüberschreitung). Der nächste "
                          "Abgleich versucht es wieder.");
}

void TestSpritmonitorFollower::faults()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, silent);
    QFETCH(QString, message);
    FakeSpritmonitorServer server;
    serveSpritmonitorVehicle(server);
    // The second page fails: what came on the first is not booked either.
    const QByteArray failing = "vehicle/7/fuelings.json?limit=50&offset=50";
    silent ? server.keepSilent(failing) : server.answer(failing, status, body);
    Following following(spritmonitorSettingsFor(server));
    QVERIFY(following.round(true));
    QCOMPARE(following.faultTexts(), QStringList{kPrefix + message});
    QCOMPARE(following.follower->faultOf("1"), message);
    QCOMPARE(following.linked.bookingLines(), QStringList());
    QVERIFY(!QFile::exists(syncStatePath(following.dataDir())));
    QCOMPARE(following.status->size(), 0);

    // The next round meets the same cause: it is not told again.
    QVERIFY(following.round());
    QCOMPARE(following.faults->size(), 1);

    // Mended at the service, the next round books everything.
    serveSpritmonitorVehicle(server);
    QVERIFY(following.round());
    QCOMPARE(following.linked.bookingLines().size(), 121);
    QCOMPARE(following.faults->size(), 1);
    QCOMPARE(following.follower->faultOf("1"), QString());
}

void TestSpritmonitorFollower::noNetworkToldOnce()
{
    Following following(closedPortSettings());
    QVERIFY(following.round(true));
    QVERIFY(following.round());
    QCOMPARE(following.faultTexts(),
             QStringList{kPrefix + QStringLiteral("Spritmonitor ist nicht erreichbar: keine "
                                                  "Verbindung zum Internet oder der Server wurde "
                                                  "nicht gefunden. Der nächste Abgleich versucht "
                                                  "es wieder.")});
    QCOMPARE(following.linked.bookingLines(), QStringList());
}

void TestSpritmonitorFollower::readOnlyWaits()
{
    FakeSpritmonitorServer server;
    serveSpritmonitorVehicle(server);
    Following following(spritmonitorSettingsFor(server));
    following.linked.vehicles.setReadOnly(true);
    QVERIFY(following.round(true));
    QCOMPARE(following.status->size(), 1);
    QCOMPARE(following.status->at(0).at(0).toString(),
             "121 neue Einträge von Spritmonitor (GÖ-TV 77) warten: die Daten sind nur zum "
             "Lesen geöffnet");
    QCOMPARE(following.follower->waitingOf("1"), 121);
    QCOMPARE(following.linked.bookingLines(), QStringList());
    QVERIFY(!QFile::exists(syncStatePath(following.dataDir())));
}

void TestSpritmonitorFollower::askedByTheHoursAndTheUserOnly()
{
    FakeSpritmonitorServer server;
    serveSpritmonitorVehicle(server);
    Following following(spritmonitorSettingsFor(server));
    SyncFollower& follower = *following.follower;
    QVERIFY(following.round(true));
    QCOMPARE(server.requests.size(), 5);
    QVERIFY(follower.scheduleTimer().isActive());

    // A changed sync file is read at once, but Spritmonitor is not asked for it.
    follower.quietTimer().setInterval(1);
    follower.quietTimer().start();
    QTest::qWait(50);
    QVERIFY(!follower.asking());
    QCOMPARE(server.requests.size(), 5);

    // Two rounds asked for at once ask once.
    follower.roundNow();
    follower.roundNow();
    QVERIFY(QTest::qWaitFor([&] { return !follower.asking(); }, 5000));
    QCOMPARE(server.requests.size(), 10);

    // The schedule looks often; Spritmonitor is asked again once three hours have passed.
    FixedClock& clock = following.linked.env.clock;
    const QDateTime asked = clock.now();
    follower.scheduleTimer().setInterval(1);
    clock.set(asked.addSecs(3 * 3600 - 60));
    QTest::qWait(50);
    QCOMPARE(server.requests.size(), 10);
    clock.set(asked.addSecs(3 * 3600));
    QVERIFY(QTest::qWaitFor([&] { return server.requests.size() == 15; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return !follower.asking(); }, 5000));
    QTest::qWait(50);
    QCOMPARE(server.requests.size(), 15);
    // A clock set back is not waited for.
    clock.set(asked.addDays(-1));
    QVERIFY(QTest::qWaitFor([&] { return server.requests.size() == 20; }, 5000));
    follower.scheduleTimer().stop();
    QVERIFY(QTest::qWaitFor([&] { return !follower.asking(); }, 5000));
    QCOMPARE(following.linked.bookingLines().size(), 121);
}

void TestSpritmonitorFollower::goneWhileAsked()
{
    FakeSpritmonitorServer server;
    server.keepSilent("vehicle/7/tanks.json");
    Following following(spritmonitorSettingsFor(server));
    following.follower->start();
    QVERIFY(QTest::qWaitFor([&] { return server.requests.size() == 1; }, 5000));
    QVERIFY(following.follower->asking());
    // The links read afresh while the answer is awaited: the old request is
    // dropped and the vehicle asked again.
    following.follower->start();
    QVERIFY(QTest::qWaitFor([&] { return server.requests.size() == 2; }, 5000));
    // The program ends while it is awaited.
    following.follower.reset();
    QTest::qWait(300);
    QCOMPARE(following.faults->size(), 0);
    QCOMPARE(following.linked.bookingLines(), QStringList());
}

int runSpritmonitorFollowerTests(int argc, char** argv)
{
    return runTestClass<TestSpritmonitorFollower>(argc, argv);
}

#include "test_spritmonitor_follower.moc"

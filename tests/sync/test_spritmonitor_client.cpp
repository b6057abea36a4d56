// The client against a fake Spritmonitor on 127.0.0.1: requests, headers,
// paging, and one message per fault, never with the token in it.

#include "fake_spritmonitor_server.h"
#include "spritmonitor_fixtures.h"
#include "sync/spritmonitor_client.h"
#include "test_suites.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTest>

namespace {

// What the client answered: exactly one of its signals is expected.
struct Outcome {
    // Connects all three result signals with the client as context, so the handlers live no longer
    // than the client. Each handler stores its payload and counts one answer, which lets a test
    // check that exactly one signal arrived.
    explicit Outcome(SpritmonitorClient& client)
    {
        QObject::connect(&client, &SpritmonitorClient::vehiclesListed, &client,
                         [this](const QList<SpritmonitorVehicle>& list) {
                             vehicles = list;
                             ++answers;
                         });
        QObject::connect(&client, &SpritmonitorClient::entriesFetched, &client,
                         [this](const QString&, const ImportReading& fetched) {
                             reading = fetched;
                             ++answers;
                         });
        QObject::connect(&client, &SpritmonitorClient::failed, &client,
                         [this](SpritmonitorFault what, const QString& text) {
                             fault = what;
                             message = text;
                             ++answers;
                         });
    }
    // Polls the event loop for up to 3 s until any signal came; false means the client gave no
    // answer in time.
    bool wait()
    {
        return QTest::qWaitFor([this] { return answers > 0; }, 3000);
    }

    // Count of signals received; the paging-fault test checks that it stays at 1.
    int answers = 0;
    QList<SpritmonitorVehicle> vehicles;
    ImportReading reading;
    // Stays empty unless failed was emitted, so !fault means the call succeeded.
    std::optional<SpritmonitorFault> fault;
    QString message;
};

// Linear search for the first row with the given sourceId, returning nullptr when none matches;
// the pointer refers into reading.rows and holds only while that reading is unchanged.
const ImportRow* rowWithSource(const ImportReading& reading, const QString& sourceId)
{
    for (const ImportRow& row : reading.rows)
        if (row.sourceId == sourceId)
            return &row;
    return nullptr;
}

} // namespace

class TestSpritmonitorClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsVehiclesWithTheAccountsHeaders();
    void lineBreaksNeverReachTheHeaders();
    void vehicleIdStaysOneSegment();
    void fetchesAllPagesOnce();
    void entryShiftedBetweenPagesComesOnce();
    void faults_data();
    void faults();
    void faultWhilePagingEndsTheFetch();
    void slowAnswerTimesOut();
    void closedPortIsNoNetwork();
    void serviceMessageNeverShowsTheToken();
};

void TestSpritmonitorClient::listsVehiclesWithTheAccountsHeaders()
{
    FakeSpritmonitorServer server;
    server.answer(
        "vehicles.json",
        R"([{"id":"7","make":"Škoda","model":"Octavia","plate":"M-XY 42"},{"id":"8","make":"Renault","model":"Zoe","plate":"HH-E 1"}])");
    SpritmonitorClient client(spritmonitorSettingsFor(server));
    Outcome outcome(client);
    client.listVehicles(kSpritmonitorAccount);
    QVERIFY(outcome.wait());
    QVERIFY2(!outcome.fault, qPrintable(outcome.message));
    // Ids stay strings, and each name joins make, model and plate with spaces.
    QCOMPARE(outcome.vehicles.size(), 2);
    QCOMPARE(outcome.vehicles[0].id, QStringLiteral("7"));
    QCOMPARE(outcome.vehicles[0].name, QStringLiteral("Škoda Octavia M-XY 42"));
    QCOMPARE(outcome.vehicles[1].name, QStringLiteral("Renault Zoe HH-E 1"));

    // A vehicle list takes a single request. Headers are looked up by lower-case name: the token
    // goes in as a Bearer authorization, next to the application id and a user agent with the
    // prefix checked below.
    QCOMPARE(server.targets(), QList<QByteArray>{"vehicles.json"});
    const auto& headers = server.requests.first().headers;
    QCOMPARE(headers.value("authorization"), QByteArray("Bearer geheimer-token-4711"));
    QCOMPARE(headers.value("application-id"), QByteArray("app-99"));
    QVERIFY2(headers.value("user-agent").startsWith("Tarvolo/"), headers.value("user-agent"));
}

void TestSpritmonitorClient::lineBreaksNeverReachTheHeaders()
{
    FakeSpritmonitorServer server;
    server.answer("vehicles.json", "[]");
    SpritmonitorClient client(spritmonitorSettingsFor(server));
    Outcome outcome(client);
    // Line breaks in both values are dropped instead of ending the header: "abc\r\nX-Injected: 1"
    // arrives as the one value "abcX-Injected: 1" and "app\n-99" as "app-99", and no separate
    // X-Injected header appears.
    client.listVehicles({QStringLiteral("abc\r\nX-Injected: 1"), QStringLiteral("app\n-99")});
    QVERIFY(outcome.wait());
    QVERIFY2(!outcome.fault, qPrintable(outcome.message));
    const auto& headers = server.requests.first().headers;
    QVERIFY(!headers.contains("x-injected"));
    QCOMPARE(headers.value("authorization"), QByteArray("Bearer abcX-Injected: 1"));
    QCOMPARE(headers.value("application-id"), QByteArray("app-99"));
}

void TestSpritmonitorClient::vehicleIdStaysOneSegment()
{
    FakeSpritmonitorServer server;
    SpritmonitorClient client(spritmonitorSettingsFor(server));
    Outcome outcome(client);
    // The vehicle id is percent-encoded as one path segment, so its slash, question mark and
    // equals sign become %2F, %3F and %3D. No answer is set for that path; the test only needs
    // some signal before it reads the target.
    client.fetchEntries(kSpritmonitorAccount, QStringLiteral("7/x?y=1"), 2026);
    QVERIFY(outcome.wait());
    QCOMPARE(server.targets(), QList<QByteArray>{"vehicle/7%2Fx%3Fy%3D1/tanks.json"});
}

void TestSpritmonitorClient::fetchesAllPagesOnce()
{
    FakeSpritmonitorServer server;
    serveSpritmonitorVehicle(server);
    SpritmonitorClient client(spritmonitorSettingsFor(server));
    Outcome outcome(client);
    client.fetchEntries(kSpritmonitorAccount, QStringLiteral("7"), 2026);
    QVERIFY(outcome.wait());
    QVERIFY2(!outcome.fault, qPrintable(outcome.message));

    // Requests come in this order: the tanks, then fuelings in pages of 50 with a growing offset,
    // then the costs. With 120 fuelings the page at offset 100 holds 20, fewer than the limit, so
    // paging stops without asking for offset 150.
    QCOMPARE(server.targets(),
             (QList<QByteArray>{"vehicle/7/tanks.json", "vehicle/7/fuelings.json?limit=50&offset=0",
                                "vehicle/7/fuelings.json?limit=50&offset=50",
                                "vehicle/7/fuelings.json?limit=50&offset=100",
                                "vehicle/7/costsnotes.json"}));
    // The authorization header is on every request, not only on the first.
    for (const auto& request : server.requests)
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer geheimer-token-4711"));

    const ImportReading& reading = outcome.reading;
    // 120 fuelings plus one cost entry give 121 rows, all without issue. Fuelings get
    // vehicle/tank/entry as source id, costs vehicle/kosten/entry, and the set size shows that no
    // id repeats.
    QCOMPARE(reading.rows.size(), 121);
    QSet<QString> sources;
    for (const ImportRow& row : reading.rows) {
        QCOMPARE(row.issue, RowIssue::None);
        sources.insert(row.sourceId);
    }
    for (int i = 0; i < 120; ++i)
        QVERIFY2(sources.contains(QStringLiteral("7/31/%1").arg(5000 + i)),
                 qPrintable(QString::number(i)));
    QVERIFY(sources.contains(QStringLiteral("7/kosten/8")));
    QCOMPARE(sources.size(), reading.rows.size());

    // Entry 5055 is a partial fill-up. Its date and odometer follow the fixture's step of one day
    // and 500 km per entry, so 10000 + 500 × 55 = 37500 km on 25 February 2024.
    const ImportRow* partial = rowWithSource(reading, QStringLiteral("7/31/5055"));
    QVERIFY(partial);
    QVERIFY(partial->partial && !partial->previousMissing);
    QCOMPARE(partial->date, QDate(2024, 1, 1).addDays(55));
    QCOMPARE(partial->km, 10000 + 500 * 55);
    QCOMPARE(partial->amount, 65.99);
    QCOMPARE(partial->litres, 40.5);

    // Entry 5060 marks a missing predecessor and is not partial.
    const ImportRow* first = rowWithSource(reading, QStringLiteral("7/31/5060"));
    QVERIFY(first);
    QVERIFY(first->previousMissing && !first->partial);

    // A charge keeps its quantity, 52.75, in litres, and quantityNotLitres stays false even for
    // electricity; natural gas likewise keeps 14.2 in litres.
    const ImportRow* charge = rowWithSource(reading, QStringLiteral("7/31/5110"));
    QVERIFY(charge);
    QCOMPARE(charge->energy, EnergyKind::Electricity);
    QCOMPARE(charge->litres, 52.75);
    QVERIFY(!charge->quantityNotLitres);

    const ImportRow* gas = rowWithSource(reading, QStringLiteral("7/31/5119"));
    QVERIFY(gas);
    QCOMPARE(gas->energy, EnergyKind::NaturalGas);
    QCOMPARE(gas->litres, 14.2);

    // The single cost entry keeps its amount and date as given.
    const ImportRow* tax = rowWithSource(reading, QStringLiteral("7/kosten/8"));
    QVERIFY(tax);
    QCOMPARE(tax->amount, 120.0);
    QCOMPARE(tax->date, QDate(2024, 5, 2));
}

void TestSpritmonitorClient::entryShiftedBetweenPagesComesOnce()
{
    // A fill-up entered while the pages are fetched pushes the last of the
    // first page onto the second one.
    FakeSpritmonitorServer server;
    // The second page starts with the entry that ended the first; no costs are served.
    server.answer("vehicle/7/tanks.json", kSpritmonitorTanks);
    server.answer("vehicle/7/fuelings.json?limit=50&offset=0", spritmonitorFuelingPage(0, 50));
    server.answer("vehicle/7/fuelings.json?limit=50&offset=50", spritmonitorFuelingPage(49, 60));
    server.answer("vehicle/7/costsnotes.json", "[]");
    SpritmonitorClient client(spritmonitorSettingsFor(server));
    Outcome outcome(client);
    client.fetchEntries(kSpritmonitorAccount, QStringLiteral("7"), 2026);
    QVERIFY(outcome.wait());
    QVERIFY2(!outcome.fault, qPrintable(outcome.message));
    // 60 rows with 60 distinct source ids: the entry served on both pages is read once.
    QCOMPARE(outcome.reading.rows.size(), 60);
    QSet<QString> sources;
    for (const ImportRow& row : outcome.reading.rows)
        sources.insert(row.sourceId);
    QCOMPARE(sources.size(), 60);
}

// Each row gives the status and body served for vehicles.json, plus the fault and message
// expected. 401 and 403 mean a refused token even when the body holds service errors. 500 and 404
// give ServerError with the status in the text. A 200 that is not a readable list is BadAnswer. An
// errors body gives ServiceError with the service's text, both on 200 and on 400.
void TestSpritmonitorClient::faults_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<SpritmonitorFault>("fault");
    QTest::addColumn<QString>("message");

    const QString refused = QStringLiteral("Spritmonitor hat den Zugangsschlüssel abgelehnt. Bitte "
                                           "in „Verknüpfungen“ einen neuen eintragen.");
    QTest::newRow("401") << 401 << QByteArray() << SpritmonitorFault::TokenRefused << refused;
    QTest::newRow("403 with an error body")
        << 403 << QByteArray(R"({"errors":1,"errormessages":{"auth":"Forbidden"}})")
        << SpritmonitorFault::TokenRefused << refused;
    QTest::newRow("500") << 500 << QByteArray("<html>Internal Server Error</html>")
                         << SpritmonitorFault::ServerError
                         << QStringLiteral(
                                "Spritmonitor hat einen Fehler gemeldet (HTTP-Status 500). "
                                "Der nächste Abgleich versucht es wieder.");
    QTest::newRow("404 without a body")
        << 404 << QByteArray() << SpritmonitorFault::ServerError
        << QStringLiteral("Spritmonitor hat einen Fehler gemeldet (HTTP-Status 404). "
                          "Der nächste Abgleich versucht es wieder.");
    const QString unreadable = QStringLiteral("Spritmonitor hat eine unlesbare Antwort geschickt. "
                                              "Der nächste Abgleich versucht es wieder.");
    QTest::newRow("malformed JSON")
        << 200 << QByteArray(R"([{"id":"7","make":)") << SpritmonitorFault::BadAnswer << unreadable;
    QTest::newRow("object instead of a list")
        << 200 << QByteArray(R"({"id":"7"})") << SpritmonitorFault::BadAnswer << unreadable;
    QTest::newRow("service error")
        << 200
        << QByteArray(
               R"({"errors":1,"errormessages":{"limit":"Zu viele Anfragen, bitte später."}})")
        << SpritmonitorFault::ServiceError
        << QStringLiteral("Spritmonitor meldet: Zu viele Anfragen, bitte später.");
    QTest::newRow("service error with 400")
        << 400 << QByteArray(R"({"errors":1,"errormessages":{"app":"Application-ID fehlt"}})")
        << SpritmonitorFault::ServiceError
        << QStringLiteral("Spritmonitor meldet: Application-ID fehlt");
}

// Whatever the fault, the message never contains the token and no vehicle list is emitted.
void TestSpritmonitorClient::faults()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(SpritmonitorFault, fault);
    QFETCH(QString, message);
    FakeSpritmonitorServer server;
    server.answer("vehicles.json", status, body);
    SpritmonitorClient client(spritmonitorSettingsFor(server));
    Outcome outcome(client);
    client.listVehicles(kSpritmonitorAccount);
    QVERIFY(outcome.wait());
    QCOMPARE(outcome.fault, fault);
    QCOMPARE(outcome.message, message);
    QVERIFY(!outcome.message.contains(kSpritmonitorAccount.token));
    QVERIFY(outcome.vehicles.isEmpty());
}

void TestSpritmonitorClient::faultWhilePagingEndsTheFetch()
{
    FakeSpritmonitorServer server;
    server.answer("vehicle/7/tanks.json", kSpritmonitorTanks);
    server.answer("vehicle/7/fuelings.json?limit=50&offset=0", spritmonitorFuelingPage(0, 50));
    // The second fuelings page fails with 503.
    server.answer("vehicle/7/fuelings.json?limit=50&offset=50", 503, QByteArray());
    server.answer("vehicle/7/costsnotes.json", kSpritmonitorCosts);
    SpritmonitorClient client(spritmonitorSettingsFor(server));
    Outcome outcome(client);
    client.fetchEntries(kSpritmonitorAccount, QStringLiteral("7"), 2026);
    QVERIFY(outcome.wait());
    QTest::qWait(50); // nothing else may follow the fault
    // One answer only: the fault ends the fetch and delivers no rows, and the costs are never
    // requested, since the failing page is the last request the server saw.
    QCOMPARE(outcome.answers, 1);
    QCOMPARE(outcome.fault, SpritmonitorFault::ServerError);
    QVERIFY(outcome.reading.rows.isEmpty());
    QCOMPARE(server.targets().last(), QByteArray("vehicle/7/fuelings.json?limit=50&offset=50"));
}

void TestSpritmonitorClient::slowAnswerTimesOut()
{
    FakeSpritmonitorServer server;
    // keepSilent leaves the request unanswered, so only the client's timeout can end it; with
    // these settings that takes at least 150 ms and well under 1 s, and the message promises a
    // retry on the next round.
    server.keepSilent("vehicles.json");
    SpritmonitorClient client(spritmonitorSettingsFor(server));
    Outcome outcome(client);
    QElapsedTimer clock;
    clock.start();
    client.listVehicles(kSpritmonitorAccount);
    QVERIFY(outcome.wait());
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(clock.elapsed() >= 150);
    QCOMPARE(outcome.fault, SpritmonitorFault::TimeOut);
    QCOMPARE(outcome.message, QStringLiteral("Spritmonitor antwortet nicht (Zeitüberschreitung). "
                                             "Der nächste Abgleich versucht es wieder."));
}

void TestSpritmonitorClient::closedPortIsNoNetwork()
{
    // Nothing answers on the port in closedPortSettings, and the refused connection is reported as
    // NoNetwork with the message below.
    SpritmonitorClient client(closedPortSettings());
    Outcome outcome(client);
    client.fetchEntries(kSpritmonitorAccount, QStringLiteral("7"), 2026);
    QVERIFY(outcome.wait());
    QCOMPARE(outcome.fault, SpritmonitorFault::NoNetwork);
    QCOMPARE(outcome.message,
             QStringLiteral("Spritmonitor ist nicht erreichbar: keine Verbindung zum Internet oder "
                            "der Server wurde nicht gefunden. Der nächste Abgleich versucht es "
                            "wieder."));
}

void TestSpritmonitorClient::serviceMessageNeverShowsTheToken()
{
    FakeSpritmonitorServer server;
    // The service's own message contains the account's token; the client replaces it with an
    // ellipsis before passing the text on.
    server.answer(
        "vehicles.json",
        R"({"errors":1,"errormessages":{"auth":"Token geheimer-token-4711 ist abgelaufen"}})");
    SpritmonitorClient client(spritmonitorSettingsFor(server));
    Outcome outcome(client);
    client.listVehicles(kSpritmonitorAccount);
    QVERIFY(outcome.wait());
    QCOMPARE(outcome.fault, SpritmonitorFault::ServiceError);
    QCOMPARE(outcome.message, QStringLiteral("Spritmonitor meldet: Token … ist abgelaufen"));
}

int runSpritmonitorClientTests(int argc, char** argv)
{
    // Runs this class with the given command-line arguments and returns QTest's result.
    TestSpritmonitorClient test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_spritmonitor_client.moc"

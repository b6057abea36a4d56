// Spritmonitor's answers read into import rows: fields, flags, energies,
// source ids, and the service's own error messages.

#include "sync/spritmonitor_entries.h"
#include "test_suites.h"

#include <QJsonObject>
#include <QTest>

namespace {

QJsonArray jsonArray(const QByteArray& json)
{
    // Parses the JSON and returns its top-level array; invalid JSON or a top-level object gives an
    // empty array.
    return QJsonDocument::fromJson(json).array();
}

// Two tanks: the first for petrol, the second (of a plug-in hybrid) for electricity.
const QByteArray kTanks = R"([{"id":"11","name":"Benzin","fuelsortid":"7"},
                              {"id":"12","name":"Akku","fuelsortid":"19"}])";

ImportRow onlyRow(const QByteArray& fuelings, const QByteArray& costs = "[]")
{
    // Reads the fixed tanks together with the given fuelings and costs for vehicle id 42 and year
    // 2025, and ends the whole run through qFatal unless exactly one row results. Each test
    // therefore feeds in one entry and checks that single row.
    const ImportReading reading = spritmonitorReading(
        QStringLiteral("42"), {jsonArray(kTanks), jsonArray(fuelings), jsonArray(costs)}, 2025);
    if (reading.rows.size() != 1)
        qFatal("expected one row, got %d", int(reading.rows.size()));
    return reading.rows.first();
}

} // namespace

class TestSpritmonitorEntries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fuelingFields();
    void fuelingKinds_data();
    void fuelingKinds();
    void currencyOtherThanEuroIsFaulty();
    void costFields();
    void vehicleNames();
    void errorMessages_data();
    void errorMessages();
};

void TestSpritmonitorEntries::fuelingFields()
{
    // A full fill-up on tank 11: strings are read as numbers, the date as day.month.year, the note
    // becomes the comment and the sourceId is vehicle/tank/entry, here 42/11/901. Full sets
    // neither partial nor previousMissing, and tank 11, the first, is not the second tank.
    const ImportRow row = onlyRow(R"([{"id":"901","type":"full","date":"03.02.2025",
        "odometer":"15234","trip":"612.5","quantity":"45.67","cost":"80.12","currencyid":"1",
        "fuelsortid":"7","tankid":"11","note":"Autobahn","percent":""}])");
    QCOMPARE(row.sourceId, QStringLiteral("42/11/901"));
    QCOMPARE(row.date, QDate(2025, 2, 3));
    QCOMPARE(row.km, 15234);
    QCOMPARE(row.amount, 80.12);
    QCOMPARE(row.litres, 45.67);
    QCOMPARE(row.energy, EnergyKind::LiquidFuel);
    QCOMPARE(row.comment, QStringLiteral("Autobahn"));
    QCOMPARE(row.issue, RowIssue::None);
    QVERIFY(!row.partial && !row.previousMissing && !row.secondTank);
}

void TestSpritmonitorEntries::fuelingKinds_data()
{
    QTest::addColumn<QByteArray>("fueling");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<bool>("previousMissing");
    QTest::addColumn<std::optional<EnergyKind>>("energy");
    QTest::addColumn<std::optional<double>>("quantity");
    QTest::addColumn<bool>("secondTank");
    QTest::addColumn<QString>("comment");

    const auto petrol = std::optional(EnergyKind::LiquidFuel);
    // notfull sets partial, and first and invalid both set previousMissing. Fuelsortid 19 gives
    // electricity and 13 natural gas, while 0 takes the tank's fuel, so tank 12 with 19 gives
    // electricity. Tank 12 sets secondTank. Without a note the comment is the fuel sort's name,
    // such as Super for 7 even on the tank named Benzin.
    QTest::newRow("partial")
        << QByteArray(R"({"type":"notfull","fuelsortid":"7","tankid":"11","quantity":"20.5"})")
        << true << false << petrol << std::optional(20.5) << false << "Super";
    QTest::newRow("first")
        << QByteArray(R"({"type":"first","fuelsortid":"7","tankid":"11","quantity":"50"})") << false
        << true << petrol << std::optional(50.0) << false << "Super";
    QTest::newRow("invalid")
        << QByteArray(R"({"type":"invalid","fuelsortid":"7","tankid":"11","quantity":"50"})")
        << false << true << petrol << std::optional(50.0) << false << "Super";
    QTest::newRow("electricity kWh")
        << QByteArray(R"({"type":"full","fuelsortid":"19","tankid":"12","quantity":"41.2"})")
        << false << false << std::optional(EnergyKind::Electricity) << std::optional(41.2) << true
        << "Strom";
    QTest::newRow("CNG kg")
        << QByteArray(R"({"type":"full","fuelsortid":"13","tankid":"11","quantity":"12.3"})")
        << false << false << std::optional(EnergyKind::NaturalGas) << std::optional(12.3) << false
        << "CNG H";
    QTest::newRow("fuel of the tank")
        << QByteArray(R"({"type":"full","fuelsortid":"0","tankid":"12","quantity":"30"})") << false
        << false << std::optional(EnergyKind::Electricity) << std::optional(30.0) << true
        << "Strom";
    // Ids and quantity given as JSON numbers are read the same as strings.
    QTest::newRow("numbers as numbers")
        << QByteArray(R"({"type":"full","fuelsortid":7,"tankid":11,"quantity":33.25})") << false
        << false << petrol << std::optional(33.25) << false << "Super";
}

void TestSpritmonitorEntries::fuelingKinds()
{
    QFETCH(QByteArray, fueling);
    QFETCH(bool, partial);
    QFETCH(bool, previousMissing);
    QFETCH(std::optional<EnergyKind>, energy);
    QFETCH(std::optional<double>, quantity);
    QFETCH(bool, secondTank);
    QFETCH(QString, comment);
    QJsonObject entry = QJsonDocument::fromJson(fueling).object();
    // Each data row holds only the fields under test; id, date and cost are added here so that
    // every entry is complete.
    entry.insert(QStringLiteral("id"), QStringLiteral("5"));
    entry.insert(QStringLiteral("date"), QStringLiteral("01.03.2025"));
    entry.insert(QStringLiteral("cost"), QStringLiteral("10"));
    const ImportRow row = onlyRow(QJsonDocument(QJsonArray{entry}).toJson());
    QCOMPARE(row.issue, RowIssue::None);
    QCOMPARE(row.partial, partial);
    QCOMPARE(row.previousMissing, previousMissing);
    QCOMPARE(row.energy, energy);
    QCOMPARE(row.litres, quantity);
    QCOMPARE(row.secondTank, secondTank);
    QCOMPARE(row.comment, comment);
    // toVariant().toString() turns the tank id into text whether the row gave it as a string or as
    // a number, to match the sourceId.
    QCOMPARE(row.sourceId, QStringLiteral("42/%1/5").arg(
                               entry.value(QStringLiteral("tankid")).toVariant().toString()));
}

void TestSpritmonitorEntries::currencyOtherThanEuroIsFaulty()
{
    // currencyid 3 marks the row Faulty, with a reason naming that currency, while the rows here
    // with currencyid 1 or no currencyid pass without issue.
    const ImportRow row = onlyRow(R"([{"id":"1","type":"full","date":"01.03.2025","cost":"50",
        "currencyid":"3","fuelsortid":"7","tankid":"11","quantity":"30"}])");
    QCOMPARE(row.issue, RowIssue::Faulty);
    QCOMPARE(row.reason, QStringLiteral("Währung „Spritmonitor-Währung 3“, nicht Euro"));
}

void TestSpritmonitorEntries::costFields()
{
    // Cost entries put kosten where fuelings have a tank id. The comment is the name followed by
    // the note in parentheses, and costtype 1 lands in a category whose key contains Wartung.
    const ImportRow row = onlyRow("[]", R"([{"id":"77","date":"15.04.2025","odometer":"16000",
        "costtype":"1","name":"Inspektion","cost":"249.90","currencyid":"1","note":"Werkstatt"}])");
    QCOMPARE(row.sourceId, QStringLiteral("42/kosten/77"));
    QCOMPARE(row.date, QDate(2025, 4, 15));
    QCOMPARE(row.km, 16000);
    QCOMPARE(row.amount, 249.9);
    QCOMPARE(row.comment, QStringLiteral("Inspektion (Werkstatt)"));
    QCOMPARE(row.issue, RowIssue::None);
    QVERIFY(row.categoryKey.contains(QStringLiteral("Wartung")));
}

void TestSpritmonitorEntries::vehicleNames()
{
    // Numeric ids become strings. An empty plate is left out with no trailing space, and an entry
    // that has only an id is named Fahrzeug followed by that id.
    const QList<SpritmonitorVehicle> vehicles = spritmonitorVehicles(jsonArray(R"([
        {"id":"7","make":"VW","model":"Golf","plate":"B-AB 123"},
        {"id":8,"make":"Tesla","model":"Model 3","plate":""},
        {"id":"9"}])"));
    QCOMPARE(vehicles.size(), 3);
    QCOMPARE(vehicles[0].id, QStringLiteral("7"));
    QCOMPARE(vehicles[0].name, QStringLiteral("VW Golf B-AB 123"));
    QCOMPARE(vehicles[1].id, QStringLiteral("8"));
    QCOMPARE(vehicles[1].name, QStringLiteral("Tesla Model 3"));
    QCOMPARE(vehicles[2].name, QStringLiteral("Fahrzeug 9"));
}

void TestSpritmonitorEntries::errorMessages_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<std::optional<QString>>("messages");
    // Messages keyed by name are joined with a space, and a plain list works too. Errors given as
    // "1" or true count as errors; with no message a fixed German text is returned. Errors 0, or
    // an answer that is an array, give no message at all.
    QTest::newRow("messages by key")
        << QByteArray(
               R"({"errors":1,"errormessages":{"vehicle":"Fahrzeug unbekannt","x":"Zweiter"}})")
        << std::optional(QStringLiteral("Fahrzeug unbekannt Zweiter"));
    QTest::newRow("messages as list")
        << QByteArray(R"({"errors":"1","errormessages":["Zu viele Anfragen"]})")
        << std::optional(QStringLiteral("Zu viele Anfragen"));
    QTest::newRow("no message") << QByteArray(R"({"errors":true})")
                                << std::optional(QStringLiteral("ein Fehler ohne Beschreibung"));
    QTest::newRow("no error") << QByteArray(R"({"errors":0})") << std::optional<QString>();
    QTest::newRow("a list of entries") << QByteArray(R"([{"id":"1"}])") << std::optional<QString>();
}

void TestSpritmonitorEntries::errorMessages()
{
    QFETCH(QByteArray, answer);
    QFETCH(std::optional<QString>, messages);
    QCOMPARE(spritmonitorErrorMessages(QJsonDocument::fromJson(answer)), messages);
}

int runSpritmonitorEntriesTests(int argc, char** argv)
{
    // Runs this class with the given command-line arguments and returns QTest's result.
    TestSpritmonitorEntries test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_spritmonitor_entries.moc"

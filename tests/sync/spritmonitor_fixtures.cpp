/*
 * Provides client settings aimed at the fake server or at a port nothing listens on, and builds
 * fuelings whose every field follows from their index i. serveSpritmonitorVehicle registers
 * vehicle 7's tanks, three pages of fuelings and its costs, and spritmonitorTestLink links vehicle
 * 1 to that vehicle with kSpritmonitorAccount.
 */
#include "spritmonitor_fixtures.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

SpritmonitorSettings spritmonitorSettingsFor(const FakeSpritmonitorServer& server)
{
    SpritmonitorSettings settings;
    settings.baseUrl = server.baseUrl();
    // A 200 ms time-out keeps tests against a silent target short.
    settings.timeout = std::chrono::milliseconds(200);
    return settings;
}

SpritmonitorSettings closedPortSettings()
{
    // The server takes a free port and closes it when it goes out of scope, so nothing listens
    // there afterwards unless another process claims the port in the meantime.
    quint16 port = 0;
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        port = closed.serverPort();
    }
    SpritmonitorSettings settings;
    settings.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/v1").arg(port));
    settings.timeout = std::chrono::milliseconds(200);
    return settings;
}

QJsonObject spritmonitorFueling(int i)
{
    QString type = QStringLiteral("full");
    QString fuel = QStringLiteral("7");
    QString quantity = QStringLiteral("40.5");
    // i of 5, 55 and 105 are the partial fill-ups.
    if (i % 50 == 5)
        type = QStringLiteral("notfull");
    // i == 60 is the 61st fueling.
    if (i == 60)
        type = QStringLiteral("first");
    // Only i of 110 and 119 get a different fuel sort and quantity.
    if (i == 110) {
        fuel = QStringLiteral("19");
        quantity = QStringLiteral("52.75");
    }
    if (i == 119) {
        fuel = QStringLiteral("13");
        quantity = QStringLiteral("14.2");
    }
    // Every value is a string. For example, i = 119 gives id "5119", date "29.04.2024" (2024 is a
    // leap year), odometer "69500" and cost "69.99".
    return {{QStringLiteral("id"), QString::number(5000 + i)},
            {QStringLiteral("type"), type},
            {QStringLiteral("date"),
             QDate(2024, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy"))},
            {QStringLiteral("odometer"), QString::number(10000 + 500 * i)},
            {QStringLiteral("trip"), QStringLiteral("500")},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("cost"), QStringLiteral("%1.99").arg(60 + i % 10)},
            {QStringLiteral("currencyid"), QStringLiteral("1")},
            {QStringLiteral("fuelsortid"), fuel},
            {QStringLiteral("tankid"), QStringLiteral("31")},
            {QStringLiteral("note"), QString()},
            {QStringLiteral("percent"), QString()}};
}

QByteArray spritmonitorFuelingPage(int from, int to)
{
    QJsonArray page;
    // The range is half-open, so from == to gives the page "[]".
    for (int i = from; i < to; ++i)
        page.append(spritmonitorFueling(i));
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

void serveSpritmonitorVehicle(FakeSpritmonitorServer& server)
{
    server.answer("vehicle/7/tanks.json", kSpritmonitorTanks);
    // The keys include the exact query, because the server matches the whole target. A request
    // with its parameters in another order, or with offset=150, gets 404. The pages hold 50, 50
    // and 20 fuelings.
    server.answer("vehicle/7/fuelings.json?limit=50&offset=0", spritmonitorFuelingPage(0, 50));
    server.answer("vehicle/7/fuelings.json?limit=50&offset=50", spritmonitorFuelingPage(50, 100));
    server.answer("vehicle/7/fuelings.json?limit=50&offset=100", spritmonitorFuelingPage(100, 120));
    server.answer("vehicle/7/costsnotes.json", kSpritmonitorCosts);
}

SyncLink spritmonitorTestLink()
{
    SyncLink link;
    link.vehicleNumber = QStringLiteral("1");
    link.source = SyncSource::Spritmonitor;
    link.spritmonitorVehicle = QStringLiteral("7");
    link.spritmonitorName = QStringLiteral("VW Golf");
    link.applicationId = kSpritmonitorAccount.applicationId;
    link.token = kSpritmonitorAccount.token;
    return link;
}

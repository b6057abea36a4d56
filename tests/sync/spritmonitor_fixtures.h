#pragma once
// Spritmonitor's answers for the tests: a vehicle of 120 fuelings and a cost,
// the account that asks for them and a link of the test vehicle to it.

#include "fake_spritmonitor_server.h"
#include "sync/spritmonitor_client.h"
#include "sync/sync_links.h"

#include <QByteArray>
#include <QJsonObject>

inline const SpritmonitorAccount kSpritmonitorAccount{QStringLiteral("geheimer-token-4711"),
                                                      QStringLiteral("app-99")};
inline const QByteArray kSpritmonitorTanks = R"([{"id":"31","name":"Haupttank","fuelsortid":"7"}])";
inline const QByteArray kSpritmonitorCosts =
    R"([{"id":"8","date":"02.05.2024","odometer":"12000","costtype":"6","name":"Kfz-Steuer","cost":"120.00","currencyid":"1","note":""}])";

// Pointed at the fake server, with a short time-out.
SpritmonitorSettings spritmonitorSettingsFor(const FakeSpritmonitorServer& server);
// Pointed at a port of 127.0.0.1 that nothing listens on: a network that is not there.
SpritmonitorSettings closedPortSettings();

// Fueling i of a vehicle's 120, a day and 500 km apart from 1 January 2024:
// every 50th is partial, the 61st the first of a new span, the 111th a charge
// of electricity, the last one of natural gas.
QJsonObject spritmonitorFueling(int i);
// Fuelings i from `from` up to `to`, as one page of fuelings.json.
QByteArray spritmonitorFuelingPage(int from, int to);

// Spritmonitor vehicle 7: its tank, the 120 fuelings over three pages of 50,
// and the cost.
void serveSpritmonitorVehicle(FakeSpritmonitorServer& server);

// The test vehicle number 1 linked to Spritmonitor vehicle 7 with kSpritmonitorAccount.
SyncLink spritmonitorTestLink();

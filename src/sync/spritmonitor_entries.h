#pragma once
// What Spritmonitor's web interface answers, read into the program's terms:
// the account's vehicles, and a vehicle's fill-ups and other costs as the rows
// an import books, each with the service's own lasting id of the entry.

#include "imports/import_row.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <optional>

struct SpritmonitorVehicle {
    QString id;
    QString name; // make, model and plate as the service gives them
};

// The vehicles of an answer to vehicles.json.
QList<SpritmonitorVehicle> spritmonitorVehicles(const QJsonArray& answer);

// A vehicle's answers: its tanks, its fuelings of all pages, its costs and notes.
struct SpritmonitorAnswers {
    QJsonArray tanks;
    QJsonArray fuelings;
    QJsonArray costs;
};

// The rows of a vehicle's entries, read by the rules of Spritmonitor's CSV
// export, with sourceId "<vehicle>/<tank>/<fueling>" for a fill-up and
// "<vehicle>/kosten/<id>" for a cost. A fueling without a fuel of its own
// takes its tank's; one of a tank after the first is the second tank's.
ImportReading spritmonitorReading(const QString& vehicleId, const SpritmonitorAnswers& answers,
                                  int referenceYear);

// The id of an entry of an answer ("id" as a number or a text).
QString spritmonitorEntryId(const QJsonValue& entry);

// The service's own messages of an answer {"errors":1,"errormessages":{...}},
// joined; nothing when the answer reports no error.
std::optional<QString> spritmonitorErrorMessages(const QJsonDocument& answer);

/*
 * Turns the JSON arrays of the Spritmonitor web interface into the vehicle list and into import
 * rows. Fuelings and costs pass their fields as text to the same row fillers as the file reader,
 * with a point as decimal mark. Each row gets a source id built from the vehicle, tank and entry
 * ids, so the same entry gives the same id on every fetch. Rows are numbered by their place,
 * fuelings first.
 */
#include "sync/spritmonitor_entries.h"

#include "imports/spritmonitor_reader.h"

#include <QHash>
#include <QJsonObject>

namespace {

// The service's currency id of the euro; an entry without a currency is in euro too.
const QString kEuroCurrencyId = QStringLiteral("1");

// A field as text: the service sends numbers as strings, but a number is read
// the same way (without the C library's locale: QString::number is locale-free).
QString textOf(const QJsonValue& value)
{
    // Strings are trimmed. A number such as 1234.5 gives "1234.5" and 12 gives "12", while null,
    // bools, arrays and objects give an empty text.
    if (value.isString())
        return value.toString().trimmed();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return {};
}

QString field(const QJsonObject& entry, QLatin1StringView name)
{
    return textOf(entry.value(name));
}

// The currency as the row readers know it: nothing for the euro, otherwise a
// name that tells the service's currency.
QString currencyOf(const QJsonObject& entry)
{
    const QString id = field(entry, QLatin1StringView("currencyid"));
    // An empty or "0" currency id counts as euro too, and an id of "2" gives "Spritmonitor-Währung
    // 2".
    if (id.isEmpty() || id == QLatin1String("0") || id == kEuroCurrencyId)
        return {};
    return QStringLiteral("Spritmonitor-Währung %1").arg(id);
}

struct Tank {
    QString fuel; // its fuel code
    bool second = false;
};

QHash<QString, Tank> tanksById(const QJsonArray& tanks)
{
    QHash<QString, Tank> byId;
    for (const QJsonValue& value : tanks) {
        const QJsonObject tank = value.toObject();
        // The first tank in the answer is the main one: byId is empty only for that tank, so every
        // later tank is marked second. A repeated id replaces the earlier entry.
        byId.insert(spritmonitorEntryId(tank),
                    {field(tank, QLatin1StringView("fuelsortid")), !byId.isEmpty()});
    }
    return byId;
}

ImportRow fuelRow(const QString& vehicleId, const QJsonObject& fueling,
                  const QHash<QString, Tank>& tanks, int referenceYear,
                  CategoryCollector& categories)
{
    const QString tankId = field(fueling, QLatin1StringView("tankid"));
    // An unknown tank id gives an empty fuel and no second tank.
    const Tank tank = tanks.value(tankId);
    QString fuel = field(fueling, QLatin1StringView("fuelsortid"));
    // The entry's own fuel wins; when it has none, or has "0", the tank's fuel is used.
    if (fuel.isEmpty() || fuel == QLatin1String("0"))
        fuel = tank.fuel;
    const SpritmonitorFuelCells cells{field(fueling, QLatin1StringView("date")),
                                      field(fueling, QLatin1StringView("odometer")),
                                      field(fueling, QLatin1StringView("quantity")),
                                      field(fueling, QLatin1StringView("cost")),
                                      currencyOf(fueling),
                                      fuel,
                                      {},
                                      field(fueling, QLatin1StringView("type")),
                                      field(fueling, QLatin1StringView("note"))};
    ImportRow row;
    // For example, vehicle "12", tank "3" and entry "456" give "12/3/456".
    row.sourceId = vehicleId + u'/' + tankId + u'/' + spritmonitorEntryId(fueling);
    fillSpritmonitorFuelRow(row, cells, DecimalMark::Point, referenceYear, categories);
    // Set after the filler runs, so the tank's value is the one that stands.
    row.secondTank = tank.second;
    return row;
}

ImportRow costRow(const QString& vehicleId, const QJsonObject& cost, int referenceYear,
                  CategoryCollector& categories)
{
    const SpritmonitorCostCells cells{
        field(cost, QLatin1StringView("date")),     field(cost, QLatin1StringView("odometer")),
        field(cost, QLatin1StringView("costtype")), field(cost, QLatin1StringView("name")),
        field(cost, QLatin1StringView("cost")),     currencyOf(cost),
        field(cost, QLatin1StringView("note"))};
    ImportRow row;
    // The "kosten" segment keeps cost ids apart from fuel ids, as in "12/kosten/77".
    row.sourceId = vehicleId + QStringLiteral("/kosten/") + spritmonitorEntryId(cost);
    fillSpritmonitorCostRow(row, cells, DecimalMark::Point, referenceYear, categories);
    return row;
}

} // namespace

QString spritmonitorEntryId(const QJsonValue& entry)
{
    // Used for vehicles, tanks and entries alike; textOf turns a numeric id into text.
    return textOf(entry.toObject().value(QLatin1StringView("id")));
}

QList<SpritmonitorVehicle> spritmonitorVehicles(const QJsonArray& answer)
{
    QList<SpritmonitorVehicle> vehicles;
    for (const QJsonValue& value : answer) {
        const QJsonObject vehicle = value.toObject();
        const QString id = spritmonitorEntryId(vehicle);
        QStringList parts;
        for (const char* name : {"make", "model", "plate"}) {
            const QString part = field(vehicle, QLatin1StringView(name));
            if (!part.isEmpty())
                parts << part;
        }
        // Make, model and plate, where present, are joined by spaces; when none is present, id
        // "12" gives "Fahrzeug 12".
        const QString name =
            parts.isEmpty() ? QStringLiteral("Fahrzeug %1").arg(id) : parts.join(u' ');
        vehicles.append({id, name});
    }
    return vehicles;
}

ImportReading spritmonitorReading(const QString& vehicleId, const SpritmonitorAnswers& answers,
                                  int referenceYear)
{
    ImportReading reading;
    reading.format = ImportFormat::SpritmonitorFuel;
    // One collector serves all rows and is taken once at the end.
    CategoryCollector categories;
    const QHash<QString, Tank> tanks = tanksById(answers.tanks);
    for (const QJsonValue& fueling : answers.fuelings)
        reading.rows.append(
            fuelRow(vehicleId, fueling.toObject(), tanks, referenceYear, categories));
    for (const QJsonValue& cost : answers.costs)
        reading.rows.append(costRow(vehicleId, cost.toObject(), referenceYear, categories));
    // An entry has no line: its place in the answers stands for one.
    for (qsizetype i = 0; i < reading.rows.size(); ++i)
        reading.rows[i].line = int(i + 1);
    reading.categories = categories.take();
    return reading;
}

std::optional<QString> spritmonitorErrorMessages(const QJsonDocument& answer)
{
    const QJsonObject object = answer.object();
    // A missing or false "errors" value means no service error, and an answer that is not an
    // object has none either.
    if (!object.value(QLatin1StringView("errors")).toVariant().toBool())
        return std::nullopt;
    const QJsonValue messages = object.value(QLatin1StringView("errormessages"));
    QStringList texts;
    const auto take = [&texts](const QJsonValue& value) {
        const QString text = textOf(value);
        if (!text.isEmpty())
            texts << text;
    };
    // The messages may come keyed by field, as a list or as one value; empty texts are dropped.
    if (messages.isObject()) {
        const QJsonObject byKey = messages.toObject();
        for (auto it = byKey.begin(); it != byKey.end(); ++it)
            take(it.value());
    } else if (messages.isArray()) {
        for (const QJsonValue& value : messages.toArray())
            take(value);
    } else {
        take(messages);
    }
    // An error flag with no usable text still counts as an error.
    if (texts.isEmpty())
        return QStringLiteral("ein Fehler ohne Beschreibung");
    return texts.join(u' ');
}

/*
 * Turns the period consumptions of a vehicle or a fleet into the captions and texts the evaluation
 * window shows. energyYearOf runs periodConsumption over one calendar year for each energy, and
 * vehicleEnergyYear first reads the histories from the booking files. vehicleEnergyView and
 * fleetEnergyView then pick one of two cases: a vehicle on liquid fuel alone only gets a
 * voll-zu-voll text, and every other vehicle gets rows of figures per energy. A fleet's figures
 * come from adding the counted and bought quantities of all its vehicles and dividing anew.
 */
#include "evaluation/energy_view.h"

#include "bookings/fill_up.h"
#include "common/fixed_point.h"
#include "evaluation/energy_history.h"

namespace {

const QString kNone = QStringLiteral("–");
const QString kFullToFullNote =
    QStringLiteral("Verbrauch voll zu voll: Menge seit der letzten Vollbetankung je gefahrene "
                   "Km; Teilbetankungen zählen zur nächsten vollen.");
const QString kChargingNote =
    QStringLiteral("Strom: kWh ab der zweiten Ladung je Km zwischen erster und letzter Ladung.");
const QString kMixedFleetNote = QStringLiteral(
    "Fuhrpark: Verbrauch nur bei Fahrzeugen einer Einheit, nie Liter und kWh zusammen.");

} // namespace

QString consumptionText(const std::optional<qint64>& hundredths)
{
    // A missing consumption shows the dash, never 0, so a year with nothing counted is not read as
    // no use.
    return hundredths ? formatFixedPoint(*hundredths, 2, 1) : kNone;
}

namespace {

QString fullToFullText(const PeriodConsumption& period, EnergyUnit unit)
{
    // Checked first so that the unit and the /100 Km suffix are not appended to the dash.
    if (!period.per100KmHundredths)
        return kNone;
    return consumptionText(period.per100KmHundredths) + u' ' + unitText(unit) +
           QStringLiteral("/100 Km");
}

} // namespace

bool onlyLiquidFuel(const QList<EnergyKind>& energies)
{
    // Compares the whole list, so liquid fuel together with any second energy, or an empty list,
    // does not count as this case.
    return energies == QList<EnergyKind>{EnergyKind::LiquidFuel};
}

QString placePriceText(const QList<PlacePrice>& places, EnergyUnit unit)
{
    const auto text = [unit](const PlacePrice& place) {
        const QString name = place.place == ChargingPlace::Unknown ? QStringLiteral("ohne Ladeort")
                                                                   : chargingPlaceText(place.place);
        const QString price = place.centsPerUnit ? formatCents(*place.centsPerUnit) : kNone;
        return name + u' ' + price + QStringLiteral(" €/") + unitText(unit);
    };
    // The known places first, as the booking window offers them; charges
    // without a place last.
    QStringList known;
    QStringList unknown;
    for (const PlacePrice& place : places)
        (place.place == ChargingPlace::Unknown ? unknown : known) << text(place);
    return (known + unknown).join(QStringLiteral(" · "));
}

EnergyFigureRow unitCaptions(EnergyUnit unit)
{
    // Litres keep the captions of the annual evaluation's own litre figures; every other unit
    // builds its captions from unitText.
    if (unit == EnergyUnit::Litre)
        return {QStringLiteral("Verbr L/100 Km"), QStringLiteral("Literpreis €"),
                QStringLiteral("Verbrauch L total")};
    const QString text = unitText(unit);
    return {QStringLiteral("Verbr %1/100 Km").arg(text), QStringLiteral("Preis/%1").arg(text),
            QStringLiteral("%1 gesamt").arg(text)};
}

namespace {

EnergyFigureRow figureRow(const PeriodConsumption& period, EnergyUnit unit,
                          const QString& energy = QString())
{
    // Starts from the unit's captions so only the figures need filling; nameCaptions may replace
    // the captions afterwards.
    EnergyFigureRow row = unitCaptions(unit);
    row.energy = energy;
    row.unit = unit;
    row.consumption = consumptionText(period.per100KmHundredths);
    row.price = period.centsPerUnit ? formatCents(*period.centsPerUnit) : kNone;
    // The quantity shown is everything bought in the period, not only the counted spans, given in
    // thousandths of the unit.
    row.quantity = formatFixedPoint(period.boughtQuantity, kMillilitreDigits, 1);
    return row;
}

// Two energies bought in one unit are told apart by their names: "Benzin
// L/100 Km", "Autogas €/L".
void nameCaptions(EnergyFigureRow& row, const QString& name, EnergyUnit unit)
{
    // Litres are written as L, as in unitCaptions, whatever unitText gives for them.
    const QString text = unit == EnergyUnit::Litre ? QStringLiteral("L") : unitText(unit);
    row.consumptionCaption = QStringLiteral("%1 %2/100 Km").arg(name, text);
    row.priceCaption = QStringLiteral("%1 €/%2").arg(name, text);
    row.quantityCaption = QStringLiteral("%1 %2 total").arg(name, text);
}

QString noteFor(const QList<EnergyKind>& energies)
{
    QStringList sentences;
    for (const EnergyKind kind : energies) {
        const QString sentence = consumptionMethod(kind) == ConsumptionMethod::Charging
                                     ? kChargingNote
                                     : kFullToFullNote;
        // Energies that share a method give their sentence once, e.g. petrol and LPG share the
        // voll-zu-voll note.
        if (!sentences.contains(sentence))
            sentences << sentence;
    }
    return sentences.join(u' ');
}

// The periods of several vehicles added into one: the counted spans and what
// was bought, with the quotients made anew from the sums.
PeriodConsumption summed(const QList<PeriodConsumption>& periods)
{
    PeriodConsumption sum;
    for (const PeriodConsumption& period : periods) {
        sum.countedQuantity += period.countedQuantity;
        sum.countedKm += period.countedKm;
        sum.boughtQuantity += period.boughtQuantity;
        sum.cents += period.cents;
    }
    // The same ×10 over km as a single period, e.g. 31000 thousandths over 500 km gives 620
    // hundredths, 6,20 per 100 km.
    if (sum.countedKm > 0 && sum.countedQuantity > 0)
        sum.per100KmHundredths = roundedQuotient(sum.countedQuantity * 10, sum.countedKm);
    if (sum.boughtQuantity > 0)
        sum.centsPerUnit = roundedQuotient(sum.cents * 1000, sum.boughtQuantity);
    return sum;
}

} // namespace

ConsumptionMethod consumptionMethod(EnergyKind kind)
{
    return kind == EnergyKind::Electricity ? ConsumptionMethod::Charging
                                           : ConsumptionMethod::FullToFull;
}

QString energyName(EnergyKind kind)
{
    switch (kind) {
    case EnergyKind::LiquidFuel:
        return QStringLiteral("Kraftstoff");
    case EnergyKind::NaturalGas:
        return QStringLiteral("Erdgas");
    case EnergyKind::Hydrogen:
        return QStringLiteral("Wasserstoff");
    case EnergyKind::Electricity:
        return QStringLiteral("Strom");
    }
    // Reached only for a value outside the listed kinds, which gives an empty name.
    return {};
}

VehicleEnergyYear energyYearOf(const QList<QList<EnergyFillUp>>& histories, const QString& fuelText,
                               int year)
{
    VehicleEnergyYear result;
    result.energies = vehicleEnergies(fuelText);
    result.names = energyNames(fuelText);
    // histories needs one list for each energy that vehicleEnergies finds in fuelText;
    // vehicleEnergyYear sizes it that way.
    for (qsizetype i = 0; i < result.energies.size(); ++i)
        result.periods << periodConsumption(histories[i], consumptionMethod(result.energies[i]),
                                            QDate(year, 1, 1), QDate(year, 12, 31));
    return result;
}

VehicleEnergyYear vehicleEnergyYear(const QString& dataDir, const QString& vehicleNumber,
                                    const QString& fuelText, int year)
{
    const qsizetype energies = vehicleEnergies(fuelText).size();
    return energyYearOf(energyHistories(dataDir, vehicleNumber, year, int(energies)), fuelText,
                        year);
}

EnergyView vehicleEnergyView(const VehicleEnergyYear& vehicle)
{
    EnergyView view;
    view.note = noteFor(vehicle.energies);
    if (onlyLiquidFuel(vehicle.energies)) {
        // value(0) gives an empty period when none was computed, which then shows the dash.
        view.fullToFull = fullToFullText(vehicle.periods.value(0), EnergyUnit::Litre);
        return view;
    }
    view.keepsLitreFigures = false;
    view.unit = unitOf(vehicle.energies.value(0));
    view.caption = energyName(vehicle.energies.value(0));
    // Named captions apply only when exactly two energies share a unit and both names exist, e.g.
    // petrol and LPG; otherwise the rows keep the unit's captions.
    const bool oneUnit = vehicle.energies.size() == 2 &&
                         unitOf(vehicle.energies[0]) == unitOf(vehicle.energies[1]) &&
                         vehicle.names.size() == 2;
    for (qsizetype i = 0; i < vehicle.energies.size(); ++i) {
        const EnergyUnit unit = unitOf(vehicle.energies[i]);
        view.rows << figureRow(vehicle.periods.value(i), unit, energyName(vehicle.energies[i]));
        if (oneUnit)
            nameCaptions(view.rows.last(), vehicle.names[i], unit);
    }
    // Only Charging energies have places; when several do, the text of the later index replaces
    // the earlier one.
    for (qsizetype i = 0; i < vehicle.energies.size(); ++i)
        if (consumptionMethod(vehicle.energies[i]) == ConsumptionMethod::Charging)
            view.placePrices =
                placePriceText(vehicle.periods.value(i).places, unitOf(vehicle.energies[i]));
    return view;
}

EnergyView fleetEnergyView(const QList<VehicleEnergyYear>& vehicles)
{
    QList<EnergyUnit> units;
    QList<EnergyKind> kinds;
    QList<PeriodConsumption> periods;
    bool allLiquid = true;
    for (const VehicleEnergyYear& vehicle : vehicles) {
        // A single vehicle with any other energy takes the whole fleet out of the litre case; an
        // empty fleet stays in it and shows the dash.
        allLiquid = allLiquid && onlyLiquidFuel(vehicle.energies);
        for (qsizetype i = 0; i < vehicle.energies.size(); ++i) {
            if (!units.contains(unitOf(vehicle.energies[i])))
                units << unitOf(vehicle.energies[i]);
            if (!kinds.contains(vehicle.energies[i]))
                kinds << vehicle.energies[i];
            // The periods are collected flat across vehicles and energies, and they are summed
            // only when all of them share one unit.
            periods << vehicle.periods.value(i);
        }
    }
    if (allLiquid) {
        EnergyView view;
        view.note = kFullToFullNote;
        view.fullToFull = fullToFullText(summed(periods), EnergyUnit::Litre);
        return view;
    }
    EnergyView view;
    view.keepsLitreFigures = false;
    if (units.size() == 1) {
        view.unit = units.first();
        // Natural gas and hydrogen share the kilogram.
        view.caption = kinds.size() == 1 ? energyName(kinds.first()) : QStringLiteral("Energie");
        view.note = noteFor(kinds);
        // No energy name is given, so the fleet row's energy stays empty.
        view.rows << figureRow(summed(periods), units.first());
        return view;
    }
    view.note = kMixedFleetNote;
    view.caption = QStringLiteral("Energie");
    // Figures in different units cannot be added, so the captions are unit-neutral and all three
    // figures show the dash.
    view.rows << EnergyFigureRow{QStringLiteral("Verbr/100 Km"),
                                 QStringLiteral("Preis/Einheit"),
                                 QStringLiteral("Menge gesamt"),
                                 kNone,
                                 kNone,
                                 kNone};
    return view;
}

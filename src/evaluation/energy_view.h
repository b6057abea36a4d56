#pragma once
// What the evaluation window shows of a year's energies. A vehicle (or a
// fleet) that runs on one liquid fuel only keeps the litre figures the annual
// evaluation adds up, and gets the "voll zu voll" consumption beside them.
// Every other vehicle shows, per energy, the consumption as computed for that
// energy ("voll zu voll" or charging), its price per unit and the quantity
// bought, captioned in the energy's unit, since adding up its bookings'
// quantities would mix kWh or kg into litres.

#include "evaluation/energy_consumption.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One row of the three energy figures with their captions.
struct EnergyFigureRow {
    QString consumptionCaption;
    QString priceCaption;
    QString quantityCaption;
    QString consumption{};
    QString price{};
    QString quantity{};
    // The energy's name ("Strom"; empty for a fleet's sum) and unit.
    QString energy{};
    EnergyUnit unit = EnergyUnit::Litre;

    bool operator==(const EnergyFigureRow&) const = default;
};

// The three captions of a unit, figures left empty: "Verbr L/100 Km",
// "Literpreis €" and "Verbrauch L total" for litres, "Verbr kWh/100 Km",
// "Preis/kWh" and "kWh gesamt" for kWh, kg likewise.
EnergyFigureRow unitCaptions(EnergyUnit unit);

struct EnergyView {
    // The annual evaluation's litre figures stay as they are.
    bool keepsLitreFigures = true;
    // The unit of the figures in the litre figures' place.
    EnergyUnit unit = EnergyUnit::Litre;
    // With keepsLitreFigures: the "voll zu voll" consumption, e.g. "6,2 l/100 Km",
    // "–" when nothing could be counted.
    QString fullToFull;
    // Without: the rows that take the litre figures' place, one per energy.
    QList<EnergyFigureRow> rows;
    // How the consumption is computed, one sentence per method shown.
    QString note;
    // The caption over the first row of figures: the first energy's name
    // ("Kraftstoff", "Strom", "Erdgas"), for a fleet its unit's ("Energie"
    // where the units differ).
    QString caption = QStringLiteral("Kraftstoff");
    // A vehicle's price of electricity per charging place, e.g.
    // "Zuhause 0,32 €/kWh · öffentlich DC 0,59 €/kWh"; empty without charges.
    QString placePrices{};
};

// What the window and the printout put before the places' prices.
inline const QString kPlacePricesCaption = QStringLiteral("Strompreis je Ladeort: ");

// The price per unit at each place: "Zuhause 0,32 €/kWh · öffentlich DC
// 0,59 €/kWh"; charges without a place come last as "ohne Ladeort", a place
// without a quantity has "–" for its price.
QString placePriceText(const QList<PlacePrice>& places, EnergyUnit unit);

// A vehicle's energies and their year, index by index.
struct VehicleEnergyYear {
    QList<EnergyKind> energies;
    QList<PeriodConsumption> periods;
    // The names of two energies (energyNames()); they caption the rows of two
    // energies bought in one unit, a bi-fuel car's petrol and LPG.
    QStringList names{};
};

ConsumptionMethod consumptionMethod(EnergyKind kind);

// Whether the vehicle runs on liquid fuel alone, the one case that keeps the
// figures in litres.
bool onlyLiquidFuel(const QList<EnergyKind>& energies);

// A consumption in hundredths per 100 km as shown, "6,2"; "–" without one.
QString consumptionText(const std::optional<qint64>& hundredths);

// The name of an energy in captions: "Kraftstoff", "Erdgas", "Wasserstoff", "Strom".
QString energyName(EnergyKind kind);

// The year (from January to December) of each energy of the vehicle with this
// fuel text, from the histories of its energies (energyHistories()).
VehicleEnergyYear energyYearOf(const QList<QList<EnergyFillUp>>& histories, const QString& fuelText,
                               int year);
// The year (from January to December) of each energy of the vehicle with this
// fuel text, from its booking files in `dataDir`.
VehicleEnergyYear vehicleEnergyYear(const QString& dataDir, const QString& vehicleNumber,
                                    const QString& fuelText, int year);

EnergyView vehicleEnergyView(const VehicleEnergyYear& vehicle);
// A fleet adds up quantities only within one unit: when every vehicle runs on
// energies of the same single unit, their counted quantities and km (and what
// was bought) are added into one figure; otherwise the consumption figures
// show "–" and the note says why.
EnergyView fleetEnergyView(const QList<VehicleEnergyYear>& vehicles);

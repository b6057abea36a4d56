#pragma once
// The consumption of one energy of one vehicle (petrol, diesel or LPG in
// litres, CNG or hydrogen in kilograms, electricity in kWh) over a period, as
// drivers know it from the fuel-log apps: "voll zu voll" for what is filled
// into a tank, charged kWh over driven km for electricity. Quantities are
// whole thousandths of their unit (millilitres, grams, Wh), money whole cents,
// odometer readings whole km; nothing here is a float.

#include "store/vehicle_energy.h"

#include <QDate>
#include <QList>
#include <QtGlobal>
#include <optional>

// How the quantities of an energy turn into a consumption.
enum class ConsumptionMethod {
    // Liquids and gases: a span runs from one full fill-up to the next.
    FullToFull,
    // Electricity: every charge closes the span from the charge before it;
    // the partial flag does not apply, as a charge is rarely to full.
    Charging,
};

// One fill-up or charge of the energy.
struct EnergyFillUp {
    QDate date;
    // The odometer reading; 0 when it was not entered.
    int km = 0;
    // Thousandths of the energy's unit.
    qint64 quantity = 0;
    qint64 cents = 0;
    // The tank was not filled up to full ("Teilbetankung").
    bool partial = false;
    // A fill-up before this one was not recorded ("vorherige Betankung fehlt").
    bool missedBefore = false;
    ChargingPlace place = ChargingPlace::Unknown;
};

// The consumption of one counted span, placed at the fill-up that closes it:
// what the consumption chart draws.
struct ConsumptionPoint {
    QDate date;
    qint64 quantity = 0; // thousandths of the unit
    qint64 km = 0;
    qint64 per100KmHundredths = 0; // the unit per 100 km in hundredths

    bool operator==(const ConsumptionPoint&) const = default;
};

// What was bought at one charging place in the period.
struct PlacePrice {
    ChargingPlace place = ChargingPlace::Unknown;
    qint64 quantity = 0; // thousandths of the unit
    qint64 cents = 0;
    std::optional<qint64> centsPerUnit; // none without a positive quantity

    bool operator==(const PlacePrice&) const = default;
};

struct PeriodConsumption {
    // The quantity and km of the spans counted for the period, and their
    // quotient: the unit per 100 km in hundredths, rounded half away from zero;
    // none when nothing could be counted (shown as "–").
    qint64 countedQuantity = 0;
    qint64 countedKm = 0;
    std::optional<qint64> per100KmHundredths;
    QList<ConsumptionPoint> points;

    // Everything bought in the period, counted or not, and its price per unit:
    // cost over quantity, in cents rounded half away from zero; none without a
    // positive quantity.
    qint64 boughtQuantity = 0;
    qint64 cents = 0;
    std::optional<qint64> centsPerUnit;
    // For Charging: the same per place, in the order of ChargingPlace, for
    // each place charged at in the period (Unknown for charges without a place).
    QList<PlacePrice> places;
};

// The consumption of the period from `first` to `last` (both days included).
// `history` holds every fill-up of the energy the vehicle has, in any order: it
// is put in date order, and within a day in km order. Fill-ups without a valid
// date are left out.
//
// FullToFull: a span opens at a full fill-up and closes at the next full one;
// its quantity is that of every fill-up after the opening one up to and
// including the closing one, its km the closing reading less the opening one.
// The first full fill-up only opens a span, and partial fill-ups before it are
// not counted. A span counts for the period its closing fill-up lies in, so a
// span crossing the end of a year counts for the year it closes in, and
// partial fill-ups at the end of the history, closed by no full one, count
// nowhere.
//
// Charging: the period's first charge only opens; the kWh of every later
// charge of the period count over the km from the first to the last charge,
// span by span from one charge to the next.
//
// A span is left out (its quantity and km are not counted, and it gives no
// point) when a fill-up in it or closing it is marked missedBefore, since the
// unrecorded fill-up's quantity belongs to it; when any reading in it is 0 (not
// entered) or lower than the one before it, or the closing one is not above
// the opening one; and when a fill-up in it or closing it has no positive
// quantity. Which of two readings is the slip is unknown when one goes
// backwards, so a span opened at a missing or lower reading is left out too.
// Such input never divides by zero or gives a figure: a period without a
// counted span has no consumption.
PeriodConsumption periodConsumption(const QList<EnergyFillUp>& history, ConsumptionMethod method,
                                    QDate first, QDate last);

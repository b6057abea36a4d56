#pragma once
// What a vehicle has cost over all its years: one row per year that has a
// booking file, with the evaluation's figures of that year, and a total row
// evaluated over all the years' bookings together.

#include "common/clock.h"
#include "evaluation/cost_rows.h"
#include "store/vehicle_energy.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// One row of the table, each text as the evaluation window shows it.
struct TotalCostRow {
    QString year; // "Gesamt" in the total row
    QString km;
    QString cost;
    QString fuelCost;
    QString costPerKm;
    QString consumption;
    // For a vehicle that does not run on one liquid fuel alone: per energy its
    // cost, its cost per km (three decimals) and its consumption, in place of the fuel cost and
    // the litre consumption, which would count kWh or kg as litres.
    QStringList energyFigures{};

    QStringList cells() const;
    // The cells as the window and its printout show them: the numbers with
    // thousands separators ("8.710,89").
    QStringList shownCells() const;
};

struct TotalCosts {
    QStringList headers;
    QList<TotalCostRow> years; // oldest first
    TotalCostRow total;
    // Per year (in the order of `years`): each cost row's total, and the km.
    QList<std::array<double, kCostKinds>> rowTotalsByYear;
    QList<int> kmByYear;
    // The total row's cost and km as numbers.
    double totalCost = 0;
    int totalKm = 0;
};

// "Jahr", "Gefahrene Km", "Kosten", "davon Kraftstoff", "Kosten/Km €", "Verbrauch L/100 Km"
// for a vehicle running on one liquid fuel; otherwise "Jahr", "Gefahrene Km",
// "Kosten", "Kosten/Km €" and per energy "davon Strom", "Strom/Km €",
// "Verbr kWh/100 Km" (with the energy's name and unit).
QStringList totalCostHeaders(const QList<EnergyKind>& energies);
inline const QString kTotalRowLabel = QStringLiteral("Gesamt");

// Evaluates every booking year of the vehicle once by itself, as the evaluation
// window does, and all of them in one run for the total row: its km are each
// year's own km added up, its costs and litres the sums of all bookings, and
// cost per km and consumption are computed from those. The energies of the
// vehicle's fuel text each get their cost (everything bought of it), their
// cost over the km driven and their consumption as the evaluation window
// computes it; the total row's consumption counts the spans of all years.
// Throws ConversionError
// with the evaluation's message and the file's name at a booking line the
// evaluation stops at. A number that could lead out of the data folder has no years.
TotalCosts evaluateTotalCosts(const QString& dataDir, const QString& vehicleNumber,
                              const QString& fuel, const Clock& clock);

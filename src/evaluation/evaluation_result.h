#pragma once
// What a run of the annual evaluation adds up to, as numbers: money in cents,
// fuel in millilitres, CO2 in milligrams. Views format it; nothing reads a
// shown text back.

#include "evaluation/cost_rows.h"

#include <QtGlobal>
#include <array>
#include <optional>

// Amounts are added in millionths of a euro, so that amounts typed with more
// than two decimals add up in their cell before it is rounded to cents (two
// times 0,004 € is a cell of 0,01 €); the cells are whole cents.
inline constexpr int kAmountDigits = 6;
inline constexpr qint64 kAmountUnitsPerCent = 10'000;

struct EvaluationResult {
    // Cents by cost row (index 0 = row 1) and month (index 0 = January), each
    // cell its amounts' sum rounded half away from zero.
    std::array<std::array<qint64, kMonths>, kCostKinds> costs{};
    std::array<qint64, kMonths> monthTotals{};
    std::array<qint64, kCostKinds> rowTotals{};
    qint64 total = 0;
    // Litres of fuel (cost row 1) by month and over the year, in millilitres.
    std::array<qint64, kMonths> fuelMillilitres{};
    qint64 fuelMillilitresTotal = 0;

    // The km exist once a pass has read its file, the other figures once its
    // totals are made; before, they are shown empty.
    bool hasKm = false;
    bool hasFigures = false;
    int km = 0;
    // Each figure rounded as it is shown: cost per km and litre price in cents,
    // consumption in tenths of a litre per 100 km. 0 without km or litres.
    qint64 costPerKmCents = 0;
    qint64 consumptionTenths = 0;
    qint64 litrePriceCents = 0;
    // Grams of CO2 over the km driven, in milligrams; none until a pass knows
    // its vehicle's emission.
    std::optional<qint64> co2Milligrams;

    // The cost of a grid cell: month column 1..13 (13 the total), cost row
    // 1..13 (13 the total).
    qint64 cellCents(int column, int row) const;
};

#pragma once
// The points of the energy charts: the consumption of every counted span of a
// period, and the price per unit of every fill-up or charge, placed on the year.

#include "evaluation/energy_consumption.h"

#include <QDate>
#include <QList>

// A value on the year's axis, which runs from 0 (1 January) to 12 (the end of
// December): the month's index plus the part of the month gone by.
struct YearPoint {
    double position = 0;
    double value = 0;
    QDate date;

    bool operator==(const YearPoint&) const = default;
};

// Where a day lies on the year's axis. Only month and day count, as the
// evaluation files a booking under its month whatever the year of its date.
double yearPosition(const QDate& date);

// What a chart's points add up to: the sum of what they measure over the sum
// of what they measure it by (quantity over km, euros over quantity). Their
// quotient is the average the chart draws: each point weighs as much as its
// span of km or its quantity, as the points' own quotients do.
struct PointTotals {
    double measured = 0;
    double base = 0;

    PointTotals& operator+=(const PointTotals& other);
    // 0 while there is no base.
    double average() const;
};

// A chart's points with what they add up to.
struct FuelPoints {
    QList<YearPoint> points;
    PointTotals totals;
};

// The counted spans of the period, each at the fill-up or charge that closes
// it, as the unit per 100 km. The totals are the spans' quantity and km, so
// their average is the period's consumption itself.
FuelPoints consumptionPoints(const PeriodConsumption& period);

// Amount over quantity of every fill-up or charge from `first` to `last` with
// a positive amount and quantity, in date order (one day's in the order given);
// the totals are those amounts and quantities.
FuelPoints unitPricePoints(const QList<EnergyFillUp>& history, QDate first, QDate last);

#pragma once
// The points of the fuel charts: litres per 100 km between consecutive fuel
// bookings, and the price per litre of each fuel booking, placed on the year.

#include <QDate>
#include <QList>
#include <optional>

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

// What a fuel chart's points add up to: the sum of what they measure over the
// sum of what they measure it by (litres over km, euros over litres). Their
// quotient is the average the chart draws: each point weighs as much as its
// span of km or litres, as the points' own quotients do.
struct PointTotals {
    double measured = 0;
    double base = 0;

    PointTotals& operator+=(const PointTotals& other);
    // 0 while there is no base.
    double average() const;
};

// A fuel chart's points with what they add up to.
struct FuelPoints {
    QList<YearPoint> points;
    PointTotals totals;
};

// A fuel booking as the evaluation counted it.
struct FuelBooking {
    QDate date; // the booking's own date, or for an undated one that of the booking before it
    std::optional<double> amount;
    std::optional<double> litres;
    int km = 0;
};

// Litres of a fuel booking over the km since the fuel booking before it, times
// 100, one point per booking, in the order of their dates (bookings of one day
// in file order). A booking without km, without litres, with the same km as the
// one before or with km going backwards gives no point; after a booking
// without km or going backwards the next one has nothing to measure from and
// gives none either. The first booking of the year has none before it: it only
// opens the span to the next one. The totals are the litres and the km of the
// points (times 100, for l/100 km).
FuelPoints consumptionPoints(const QList<FuelBooking>& bookings);

// Amount over litres of every fuel booking with a positive amount and positive
// litres; the totals are those amounts and litres.
FuelPoints litrePricePoints(const QList<FuelBooking>& bookings);

#pragma once
// The comparison of the 1 % rule with the logbook method for one vehicle and
// one calendar year, month by month and for the year. Money is in whole
// cents; every figure carries the German lines that say how it was made.
//
// 1 % rule: 1 % of the reduced list price (company_car_price.h) for each month
// the vehicle is held; employees add the commute surcharge, 0,03 % of that
// price per km of the one-way distance each month (trips or not) or 0,002 %
// per km and commute day (at most 180 days a year). For a business owner the
// year's value is capped at the actual total costs, and the rule is allowed
// only with business use above 50 %.
//
// Logbook method: the private share of all km (an employee's commute counts as
// private) times the year's total costs: the bookings of the chosen categories
// plus depreciation or lease, reduced like the list price for electric cars.

#include "logbook/company_car_costs.h"
#include "logbook/logbook_settings.h"
#include "logbook/year_usage.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

struct CompanyCarMonth {
    CompanyCarFigure onePercent;
    CompanyCarFigure commute; // employees only
    CompanyCarFigure logbook;
};

enum class LowerMethod { None, OnePercent, Logbook, Equal };

struct CompanyCarComparison {
    int year = 0;
    std::array<CompanyCarMonth, kMonths> months{};
    CompanyCarMonth total;
    // 1 % value and commute surcharge of the year together (capped for a
    // business owner), and the logbook value.
    qint64 onePercentTotalCents = 0;
    qint64 logbookTotalCents = 0;
    LowerMethod lower = LowerMethod::None;
    // Which method is lower and by how much, and the conditions that decide
    // whether a method may be used at all.
    QStringList verdict;
};

struct CompanyCarInput {
    QString fuelText; // the vehicle's "Kraftstoffart"
    LogbookSettings settings;
    YearUsage usage; // its year is the year compared
    BookedCosts booked{};
};

CompanyCarComparison compareCompanyCar(const CompanyCarInput& input);

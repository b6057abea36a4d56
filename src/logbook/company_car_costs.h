#pragma once
// The costs of a vehicle the logbook method shares out: the year's bookings of
// the chosen categories, read from the booking file as the annual evaluation
// reads it, plus depreciation or lease month by month, reduced to a half or a
// quarter for electric cars and plug-in hybrids as the list price is.

#include "common/clock.h"
#include "evaluation/cost_rows.h"
#include "logbook/company_car_price.h"
#include "logbook/logbook_settings.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

// Cents booked by category (in the order of costCategories()) and month.
using BookedCosts = std::array<std::array<qint64, kMonths>, kCostKinds>;

struct CompanyCarFigure {
    qint64 cents = 0;
    QStringList explanation;
};

struct VehicleCosts {
    std::array<CompanyCarFigure, kMonths> months{};
    CompanyCarFigure year;
};

// The booking file of the vehicle and year; a missing file is a year without
// costs. Throws ConversionError when a booking's amount or date is no valid value.
BookedCosts readBookedCosts(const QString& dataDir, const QString& vehicleNumber, int year,
                            const Clock& clock);

// Whether the vehicle belongs to its holder in that month: from the month of
// acquisition on; always when no acquisition date is given.
bool heldInMonth(const QDate& acquired, int year, int month);

VehicleCosts vehicleCosts(const BookedCosts& booked, const LogbookSettings& settings,
                          const PriceReduction& reduction, int year);

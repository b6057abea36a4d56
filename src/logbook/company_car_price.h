#pragma once
// The list price the 1 % rule and the commute surcharge work from: the gross
// list price rounded down to full 100 €, then halved or quartered for
// battery-electric cars and plug-in hybrids where the conditions of their
// acquisition date are met. Depreciation and lease of such a car count at
// the same fraction in the logbook method.
//
// Whether the rounding comes before or after halving or quartering is not
// settled; the program rounds first and names the other reading where it
// gives another price.

#include "logbook/logbook_settings.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

enum class CarKind { Combustion, BatteryElectric, PlugInHybrid };

// From the vehicle's fuel text ("Elektro", "Plug-in-Hybrid Benzin", ...).
CarKind carKindOf(const QString& fuelText);

struct PriceReduction {
    int divisor = 1; // 1 the whole price, 2 half, 4 a quarter
    QString reason;  // why, as a line of the explanation
};

// The reduction for a car of `kind` in the tax year `year`.
PriceReduction priceReduction(CarKind kind, const LogbookSettings& settings, int year);

struct ReducedListPrice {
    qint64 cents = 0;
    PriceReduction reduction;
    // How the price came about, a line per step, with the other reading of
    // the rounding order where it differs.
    QStringList explanation;
};

ReducedListPrice reducedListPrice(CarKind kind, const LogbookSettings& settings, int year);

// "die Hälfte", "ein Viertel"; empty for the whole amount.
QString fractionName(int divisor);

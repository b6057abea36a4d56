#pragma once
// The words the chart windows show: the charts' names in the order the pick
// list offers them, their titles, and the numbers of their tooltips and
// legends. The month names of their axes are in common/month_names.h.

#include <QDate>
#include <QList>
#include <QString>

#include "common/month_names.h"
#include "common/number_format.h"
#include "store/vehicle_energy.h"

enum class ChartKind { MonthlyCosts, CostShares, Consumption, UnitPrice, Fleet };

const QList<ChartKind>& chartKinds();
// "Kosten je Monat", "Kostenverteilung", "Verbrauch", "Literpreis", "Fuhrpark".
// The price chart is "Energiepreis" where not every energy is in litres.
QString chartName(ChartKind kind, bool litresOnly = true);

// The energy pick list's entry for the energies in a unit: "Kraftstoff (l)",
// "Gas (kg)", "Strom (kWh)".
QString energyChoiceText(EnergyUnit unit);

// The category text of a cost row (1..12): "Kraftstoff" … "Sonstiges".
QString categoryName(int row);

// Whole euros with thousands separators: "1.234 €".
QString wholeEuros(double amount);

// A value rounded to `decimals` places in the German form, with thousands
// separators, and its unit: "1.234,56 €", "6,8 l/100 km". Never "-0,00".
QString valueWithUnit(double value, int decimals, const QString& unit);

// Euros and cents: "1.234,56 €".
QString euroText(double amount);

// The tooltip of a column, slice or point: whose it is (a category, a plate),
// then when ("März", "15.03.2026", "2024") and its value:
// "Kraftstoff\nMärz: 412,30 €".
QString chartTip(const QString& whose, const QString& when, const QString& value);
// "15.03.2026".
QString tipDate(const QDate& date);

// A cost category's part of the year's costs: "163,00 € (27,9 %)" in the
// ring's tooltip, "Kraftstoff: 163,00 € (27,9 %)" in its legend, and
// "Kraftstoff: 27,9 %" beside its slice, where longer labels would be cut.
QString shareValue(double amount, double percent);
QString shareText(int row, double amount, double percent);
QString sliceLabel(int row, double percent);

// The pick list entry and title word for all vehicles together.
inline const QString kFleetName = QStringLiteral("Fuhrpark");
// Shown instead of a chart that has nothing to draw.
inline const QString kNoBookingsText = QStringLiteral("Keine Buchungen für diese Auswahl.");

// "Kosten je Monat – M-AB 1234 – 2024", above the chart in the window; the
// fleet chart's "Fuhrpark – 2024".
QString chartTitle(ChartKind kind, const QString& plate, const QString& year,
                   bool litresOnly = true);

// "Kosten je Monat für Fahrzeug: M-AB 1234   Jahr: 2024"; for the fleet
// "Kosten je Monat für Fuhrpark   Jahr: 2024". Titles the printout.
QString chartPrintTitle(ChartKind kind, bool fleet, const QString& plate, const QString& year,
                        bool litresOnly = true);

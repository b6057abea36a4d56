#pragma once
// The words the chart windows show: the charts' names in the order the pick
// list offers them, the month names of their axes and their titles.

#include <QList>
#include <QString>

enum class ChartKind { MonthlyCosts, CostShares, Consumption, litrePrice, Fleet };

const QList<ChartKind>& chartKinds();
// "Kosten je Monat", "Kostenverteilung", "Verbrauch", "Literpreis", "Fuhrpark".
QString chartName(ChartKind kind);

// "Jan" … "Dez" for months 1 … 12.
QString shortMonthName(int month);

// The category text of a cost row (1..12): "Kraftstoff" … "Sonstiges".
QString categoryName(int row);

// Whole euros with thousands separators: "1.234 €".
QString wholeEuros(double amount);

// The pick list entry and title word for all vehicles together.
inline const QString kFleetName = QStringLiteral("Fuhrpark");
// Shown instead of a chart that has nothing to draw.
inline const QString kNoBookingsText = QStringLiteral("Keine Buchungen für diese Auswahl.");

// "Kosten je Monat – M-AB 1234 – 2024", above the chart in the window; the
// fleet chart's "Fuhrpark – 2024".
QString chartTitle(ChartKind kind, const QString& plate, const QString& year);

// "Kosten je Monat für Fahrzeug: M-AB 1234   Jahr: 2024"; for the fleet
// "Kosten je Monat für Fuhrpark   Jahr: 2024". Titles the printout.
QString chartPrintTitle(ChartKind kind, bool fleet, const QString& plate, const QString& year);

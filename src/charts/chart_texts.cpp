/*
 * Makes the German texts of the chart windows: the names of the chart kinds in the order of the
 * pick list, the titles for the window and the printout, and the number texts of tooltips, legends
 * and slice labels. Numbers are formatted by a default-constructed QLocale, so the separators
 * follow the default locale. The zero tests in wholeEuros and valueWithUnit replace a rounded
 * negative zero with 0.0 so that no minus sign is shown. The share and slice texts are built from
 * categoryName, euroText and format1.
 */
#include "charts/chart_texts.h"

#include "common/number_format.h"
#include "evaluation/cost_rows.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

const QList<ChartKind>& chartKinds()
{
    // The order of this list is the order in which the chart window's pick list offers the kinds.
    static const QList<ChartKind> kinds{ChartKind::MonthlyCosts, ChartKind::CostShares,
                                        ChartKind::Consumption, ChartKind::UnitPrice,
                                        ChartKind::Fleet};
    return kinds;
}

QString chartName(ChartKind kind, bool litresOnly)
{
    switch (kind) {
    case ChartKind::MonthlyCosts:
        return QStringLiteral("Kosten je Monat");
    case ChartKind::CostShares:
        return QStringLiteral("Kostenverteilung");
    case ChartKind::Consumption:
        return QStringLiteral("Verbrauch");
    case ChartKind::UnitPrice:
        // Callers pass false when any energy of the shown vehicles is not measured in litres.
        return litresOnly ? QStringLiteral("Literpreis") : QStringLiteral("Energiepreis");
    case ChartKind::Fleet:
        return kFleetName;
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}

QString energyChoiceText(EnergyUnit unit)
{
    switch (unit) {
    case EnergyUnit::Litre:
        return QStringLiteral("Kraftstoff (l)");
    case EnergyUnit::Kilogram:
        return QStringLiteral("Gas (kg)");
    case EnergyUnit::KilowattHour:
        return QStringLiteral("Strom (kWh)");
    }
    return {};
}

QString categoryName(int row)
{
    // The row's label with the blanks around it removed.
    return rowLabel(row).trimmed();
}

QString wholeEuros(double amount)
{
    // A loss of a few cents is no "-0 €".
    const double rounded = std::round(amount);
    // For example, -0.4 rounds to -0.0, which compares equal to 0 and is replaced by 0.0, giving
    // "0 €". 1234.5 rounds away from zero to 1235.
    return QLocale().toString(rounded == 0 ? 0.0 : rounded, 'f', 0) + QStringLiteral(" €");
}

QString valueWithUnit(double value, int decimals, const QString& unit)
{
    // The zero test is made on the rounded value, so any value that would be shown as zero also
    // loses its sign.
    const double rounded = roundFixed(value, decimals);
    return QLocale().toString(rounded == 0 ? 0.0 : rounded, 'f', decimals) + u' ' + unit;
}

QString euroText(double amount)
{
    return valueWithUnit(amount, 2, QStringLiteral("€"));
}

QString chartTip(const QString& whose, const QString& when, const QString& value)
{
    return whose + u'\n' + when + QStringLiteral(": ") + value;
}

QString tipDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString shareValue(double amount, double percent)
{
    // The amount always has two decimals and the percent is formatted by format1.
    return euroText(amount) + QStringLiteral(" (") + format1(percent) + QStringLiteral(" %)");
}

QString shareText(int row, double amount, double percent)
{
    return categoryName(row) + QStringLiteral(": ") + shareValue(amount, percent);
}

QString sliceLabel(int row, double percent)
{
    return categoryName(row) + QStringLiteral(": ") + format1(percent) + QStringLiteral(" %");
}

QString chartTitle(ChartKind kind, const QString& plate, const QString& year, bool litresOnly)
{
    // The fleet chart's name already says whose it is.
    const QString whose = kind == ChartKind::Fleet ? QString() : QStringLiteral(" – ") + plate;
    return chartName(kind, litresOnly) + whose + QStringLiteral(" – ") + year;
}

QString chartPrintTitle(ChartKind kind, bool fleet, const QString& plate, const QString& year,
                        bool litresOnly)
{
    // The fleet flag alone decides, so a fleet printout never shows the plate.
    const QString vehicle = fleet ? kFleetName : QStringLiteral("Fahrzeug: ") + plate;
    return chartName(kind, litresOnly) + QStringLiteral(" für ") + vehicle +
           QStringLiteral("   Jahr: ") + year;
}

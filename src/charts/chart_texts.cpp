#include "charts/chart_texts.h"

#include "evaluation/cost_rows.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

const QList<ChartKind>& chartKinds()
{
    static const QList<ChartKind> kinds{ChartKind::MonthlyCosts, ChartKind::CostShares,
                                        ChartKind::Consumption, ChartKind::litrePrice,
                                        ChartKind::Fleet};
    return kinds;
}

QString chartName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::MonthlyCosts:
        return QStringLiteral("Kosten je Monat");
    case ChartKind::CostShares:
        return QStringLiteral("Kostenverteilung");
    case ChartKind::Consumption:
        return QStringLiteral("Verbrauch");
    case ChartKind::litrePrice:
        return QStringLiteral("Literpreis");
    case ChartKind::Fleet:
        return kFleetName;
    }
    return {};
}

QString shortMonthName(int month)
{
    static const QStringList names{"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                   "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    return names.value(month - 1);
}

QString categoryName(int row)
{
    return rowLabel(row).trimmed();
}

QString wholeEuros(double amount)
{
    // A loss of a few cents is no "-0 €".
    const double rounded = std::round(amount);
    return QLocale().toString(rounded == 0 ? 0.0 : rounded, 'f', 0) + QStringLiteral(" €");
}

QString chartTitle(ChartKind kind, const QString& plate, const QString& year)
{
    // The fleet chart's name already says whose it is.
    const QString whose = kind == ChartKind::Fleet ? QString() : QStringLiteral(" – ") + plate;
    return chartName(kind) + whose + QStringLiteral(" – ") + year;
}

QString chartPrintTitle(ChartKind kind, bool fleet, const QString& plate, const QString& year)
{
    const QString vehicle = fleet ? kFleetName : QStringLiteral("Fahrzeug: ") + plate;
    return chartName(kind) + QStringLiteral(" für ") + vehicle + QStringLiteral("   Jahr: ") + year;
}

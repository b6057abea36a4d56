#include "charts/fuel_charts.h"
#include "charts/chart_look.h"
#include "charts/chart_texts.h"
#include "charts/chart_tips.h"
#include "common/number_format.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

namespace {

constexpr int kPointSize = 9;

// What sets the two energy charts apart.
struct FuelChartKind {
    EnergyUnit energyUnit;
    FuelPoints VehicleFuelSeries::*points;
    QString unit;
    int decimals;
    // A fill-up's price has three decimals; the axis and the average need two.
    int tipDecimals;
    // Consumption is read from zero; prices move within a few cents, which an
    // axis from zero would flatten into a line.
    bool fromZero;
};

// A vehicle's points, in its own colour. Points without a line: a line series
// draws them all in one go, where a scatter series makes a graphics item of each.
QLineSeries* pointSeries(const VehicleFuelSeries& vehicle, const QList<YearPoint>& points)
{
    auto* fills = new QLineSeries;
    fills->setPen(Qt::NoPen);
    fills->setPointsVisible(true);
    fills->setName(vehicle.plate);
    const QColor colour = vehicleColour(vehicle.vehicleNumber);
    fills->setColor(colour);
    fills->setMarkerSize(kPointSize);
    fills->setLightMarker(pointMarker(colour, kPointSize));
    QList<QPointF> shown;
    shown.reserve(points.size());
    for (const YearPoint& point : points)
        shown.append({point.position, point.value});
    // All at once: appending point by point tells the chart of every one.
    fills->replace(shown);
    return fills;
}

// One series of points per vehicle with points, and a dashed line across the
// year at the average of those points. Nothing to draw without a single point.
QChart* fuelChart(const YearSeries& series, const QString& title, const FuelChartKind& kind,
                  double average)
{
    QList<std::pair<QLineSeries*, const VehicleFuelSeries*>> perVehicle;
    double highest = average;
    double lowest = average;
    for (const VehicleFuelSeries& vehicle : series.vehicles) {
        const QList<YearPoint>& points = (vehicle.*kind.points).points;
        if (vehicle.unit != kind.energyUnit || points.isEmpty())
            continue;
        for (const YearPoint& point : points) {
            highest = std::max(highest, point.value);
            lowest = std::min(lowest, point.value);
        }
        perVehicle.append({pointSeries(vehicle, points), &vehicle});
    }
    if (perVehicle.isEmpty())
        return nullptr;
    QChart* chart = newChart(title);
    auto* averageLine = new QLineSeries;
    averageLine->setName(QStringLiteral("Durchschnitt ") + formatFixed(average, kind.decimals) +
                         u' ' + kind.unit);
    averageLine->append(0, average);
    averageLine->append(kMonths, average);
    QPen pen(accentColour(), 2, Qt::DashLine);
    averageLine->setPen(pen);
    for (const auto& [fills, vehicle] : std::as_const(perVehicle))
        chart->addSeries(fills);
    // Over the points, where thousands of them would hide it.
    chart->addSeries(averageLine);
    // A row below the chart has room for a few names; the fleet's are listed
    // one below the other.
    QStringList vehicles;
    for (const VehicleFuelSeries& vehicle : series.vehicles)
        if (!vehicles.contains(vehicle.vehicleNumber))
            vehicles << vehicle.vehicleNumber;
    if (vehicles.size() > 1)
        chart->legend()->setAlignment(Qt::AlignRight);
    QCategoryAxis* months = monthAxis();
    chart->addAxis(months, Qt::AlignBottom);
    // Points above the top gridline would sit on the frame.
    const QString pattern =
        QStringLiteral("%.") + QString::number(kind.decimals) + QStringLiteral("f ") + kind.unit;
    QValueAxis* values = valueAxis(pattern, kind.fromZero ? 0 : lowest - (highest - lowest) * 0.1,
                                   highest + (highest - lowest) * 0.1);
    chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* shown : chart->series()) {
        shown->attachAxis(months);
        shown->attachAxis(values);
    }
    for (const auto& [fills, vehicle] : std::as_const(perVehicle)) {
        const QString plate = vehicle->plate;
        const QList<YearPoint> points = (vehicle->*kind.points).points;
        const int decimals = kind.tipDecimals;
        const QString unit = kind.unit;
        tipPoints(chart, fills, [plate, points, decimals, unit](qsizetype index) {
            const YearPoint& point = points.at(index);
            return chartTip(plate, tipDate(point.date), valueWithUnit(point.value, decimals, unit));
        });
    }
    return chart;
}

} // namespace

QString consumptionUnitText(EnergyUnit unit)
{
    return unitText(unit) + QStringLiteral("/100 km");
}

QString priceUnitText(EnergyUnit unit)
{
    return QStringLiteral("€/") + unitText(unit);
}

QChart* consumptionChart(const YearSeries& series, EnergyUnit unit, const QString& title)
{
    return fuelChart(series, title,
                     {unit, &VehicleFuelSeries::consumption, consumptionUnitText(unit), 1, 1, true},
                     series.averageConsumption(unit));
}

QChart* unitPriceChart(const YearSeries& series, EnergyUnit unit, const QString& title)
{
    return fuelChart(series, title,
                     {unit, &VehicleFuelSeries::unitPrice, priceUnitText(unit), 2, 3, false},
                     series.averageUnitPrice(unit));
}

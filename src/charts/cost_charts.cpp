#include "charts/cost_charts.h"
#include "charts/chart_look.h"
#include "charts/chart_texts.h"
#include "charts/chart_tips.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

QBarSet* categorySet(int row)
{
    auto* set = new QBarSet(categoryName(row));
    set->setColor(categoryColour(row));
    set->setBorderColor(categoryColour(row).darker(120));
    return set;
}

// The lowest and highest ends of the stacks: costs stack upwards, refunds downwards.
std::pair<double, double> stackRange(const QList<QBarSet*>& sets, int columns)
{
    double low = 0;
    double high = 0;
    for (int column = 0; column < columns; ++column) {
        double down = 0;
        double up = 0;
        for (const QBarSet* set : sets)
            (set->at(column) < 0 ? down : up) += set->at(column);
        low = std::min(low, down);
        high = std::max(high, up);
    }
    return {low, high};
}

// Adds the columns with their categories below and the euro axis at the left.
QStackedBarSeries* addStackedColumns(QChart* chart, const QList<QBarSet*>& sets,
                                     const QStringList& categories)
{
    auto* columns = new QStackedBarSeries;
    columns->append(sets);
    chart->addSeries(columns);
    auto* below = new QBarCategoryAxis;
    below->append(categories);
    chart->addAxis(below, Qt::AlignBottom);
    columns->attachAxis(below);
    const auto [low, high] = stackRange(sets, int(categories.size()));
    QValueAxis* euros = valueAxis(QStringLiteral("%.0f €"), low, high);
    chart->addAxis(euros, Qt::AlignLeft);
    columns->attachAxis(euros);
    return columns;
}

// A series of points over the columns, on an axis of its own at the right.
template <typename Series>
void addRightAxisSeries(QChart* chart, Series* series, const QString& pattern, double maximum)
{
    chart->addSeries(series);
    series->attachAxis(chart->axes(Qt::Horizontal).first());
    QValueAxis* right = valueAxis(pattern, 0, maximum * 1.05);
    chart->addAxis(right, Qt::AlignRight);
    // Its ticks fall elsewhere than the left axis's; their lines would cross the
    // grid. (The chart's theme shows them again when the axis is added.)
    right->setGridLineVisible(false);
    series->attachAxis(right);
}

} // namespace

QChart* monthlyCostChart(const YearSeries& series, const QString& title)
{
    const QList<int> rows = rowsWithCosts(series);
    if (rows.isEmpty())
        return nullptr;
    QChart* chart = newChart(title);
    QList<QBarSet*> sets;
    for (const int row : rows) {
        QBarSet* set = categorySet(row);
        const auto& costs = series.monthlyCosts[row - 1];
        for (const double cost : costs)
            set->append(cost);
        tipColumns(chart, set, [row, costs](int month) {
            return chartTip(categoryName(row), monthName(month + 1), euroText(costs[month]));
        });
        sets.append(set);
    }
    QStringList months;
    for (int month = 1; month <= kMonths; ++month)
        months << shortMonthName(month);
    addStackedColumns(chart, sets, months);
    return chart;
}

QChart* costShareChart(const YearSeries& series, const QString& title)
{
    const QList<CostShare> shares = costShares(series);
    if (shares.isEmpty())
        return nullptr;
    auto* ring = new QPieSeries;
    ring->setHoleSize(0.38);
    // Room around the ring for the labels beside its slices.
    ring->setPieSize(0.6);
    QChart* chart = newChart(title + QStringLiteral(": ") + wholeEuros(series.total));
    for (const CostShare& share : shares) {
        QPieSlice* slice = ring->append(sliceLabel(share.row, share.percent), share.amount);
        slice->setColor(categoryColour(share.row));
        slice->setBorderColor(Qt::white);
        // Labels of thin slices would run into each other; the legend names them all.
        slice->setLabelVisible(share.percent >= 3);
        slice->setLabelPosition(QPieSlice::LabelOutside);
    }
    const QString year = QString::number(series.year);
    tipSlices(chart, ring, [shares, year](QPieSlice* slice) {
        const CostShare& share = shares.at(slice->series()->slices().indexOf(slice));
        return chartTip(categoryName(share.row), year, shareValue(share.amount, share.percent));
    });
    chart->addSeries(ring);
    chart->legend()->setAlignment(Qt::AlignRight);
    // The legend gives the euros as well; its markers exist once the ring is in the chart.
    const QList<QLegendMarker*> markers = chart->legend()->markers(ring);
    for (qsizetype i = 0; i < markers.size(); ++i)
        markers[i]->setLabel(shareText(shares[i].row, shares[i].amount, shares[i].percent));
    return chart;
}

QChart* fleetChart(const QList<VehicleYearCost>& costs, const QString& title, const QString& year)
{
    if (costs.isEmpty())
        return nullptr;
    QChart* chart = newChart(title);
    // A set per vehicle, each with its column in the vehicle's place and
    // nothing in the others': so each column has the vehicle's colour.
    QList<QBarSet*> sets;
    auto* perKm = new QScatterSeries;
    perKm->setName(QStringLiteral("Kosten/Km"));
    perKm->setColor(accentColour());
    perKm->setMarkerSize(12);
    QStringList perKmTips;
    QStringList plates;
    double highestPerKm = 0;
    for (int i = 0; i < costs.size(); ++i) {
        const VehicleYearCost& vehicle = costs[i];
        auto* set = new QBarSet(vehicle.plate);
        set->setColor(vehicleColour(vehicle.vehicleNumber));
        set->setBorderColor(set->color().darker(120));
        for (int column = 0; column < costs.size(); ++column)
            set->append(column == i ? vehicle.cost : 0);
        tipColumns(chart, set, [vehicle, year](int) {
            return chartTip(vehicle.plate, year, euroText(vehicle.cost));
        });
        sets.append(set);
        plates << vehicle.plate;
        if (vehicle.costPerKm) {
            perKm->append(i, *vehicle.costPerKm);
            perKmTips << chartTip(vehicle.plate, year,
                                  valueWithUnit(*vehicle.costPerKm, 2, QStringLiteral("€/km")));
            highestPerKm = std::max(highestPerKm, *vehicle.costPerKm);
        }
    }
    QStackedBarSeries* columns = addStackedColumns(chart, sets, plates);
    // The plates below the columns name their colours; beside them, the
    // legend would leave too little room for the plates of ten vehicles.
    for (QLegendMarker* marker : chart->legend()->markers(columns))
        marker->setVisible(false);
    addRightAxisSeries(chart, perKm, QStringLiteral("%.2f €/km"), highestPerKm);
    tipPoints(chart, perKm, [perKmTips](qsizetype index) { return perKmTips.value(index); });
    return chart;
}

QChart* totalCostChart(const TotalCosts& costs, const QString& title)
{
    if (costs.years.isEmpty())
        return nullptr;
    QChart* chart = newChart(title);
    QStringList years;
    for (const TotalCostRow& year : costs.years)
        years << year.year;
    QList<QBarSet*> sets;
    for (int row = 1; row <= kCostKinds; ++row) {
        const auto& byYear = costs.rowTotalsByYear;
        if (std::none_of(byYear.begin(), byYear.end(),
                         [row](const auto& rowTotals) { return rowTotals[row - 1] != 0; }))
            continue;
        QBarSet* set = categorySet(row);
        for (const auto& rowTotals : byYear)
            set->append(rowTotals[row - 1]);
        tipColumns(chart, set, [row, years, byYear](int index) {
            return chartTip(categoryName(row), years.value(index),
                            euroText(byYear.value(index)[row - 1]));
        });
        sets.append(set);
    }
    auto* km = new QLineSeries;
    km->setName(QStringLiteral("Gefahrene Km"));
    km->setPen(QPen(accentColour(), 3));
    km->setPointsVisible(true);
    QStringList kmTips;
    int mostKm = 0;
    for (int i = 0; i < costs.kmByYear.size(); ++i) {
        km->append(i, costs.kmByYear[i]);
        kmTips << chartTip(km->name(), years.value(i),
                           valueWithUnit(costs.kmByYear[i], 0, QStringLiteral("km")));
        mostKm = std::max(mostKm, costs.kmByYear[i]);
    }
    // Twelve categories and the km need the height of the chart, not its width.
    chart->legend()->setAlignment(Qt::AlignRight);
    addStackedColumns(chart, sets, years);
    addRightAxisSeries(chart, km, QStringLiteral("%.0f km"), mostKm);
    tipPoints(chart, km, [kmTips](qsizetype index) { return kmTips.value(index); });
    return chart;
}

#include "charts/chart_look.h"
#include "charts/chart_texts.h"
#include "charts/year_charts.h"
#include "common/number_format.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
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
void addStackedColumns(QChart* chart, const QList<QBarSet*>& sets, const QStringList& categories)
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
    QList<QBarSet*> sets;
    for (const int row : rows) {
        QBarSet* set = categorySet(row);
        for (const double cost : series.monthlyCosts[row - 1])
            set->append(cost);
        sets.append(set);
    }
    QStringList months;
    for (int month = 1; month <= kMonths; ++month)
        months << shortMonthName(month);
    QChart* chart = newChart(title);
    addStackedColumns(chart, sets, months);
    return chart;
}

QChart* costShareChart(const YearSeries& series, const QString& title)
{
    const QList<CostShare> shares = costShares(series);
    if (shares.isEmpty())
        return nullptr;
    auto* ring = new QPieSeries;
    ring->setHoleSize(0.45);
    ring->setPieSize(0.7);
    for (const CostShare& share : shares) {
        QPieSlice* slice = ring->append(categoryName(share.row) + QStringLiteral(": ") +
                                            format1(share.percent) + QStringLiteral(" %"),
                                        share.amount);
        slice->setColor(categoryColour(share.row));
        slice->setBorderColor(Qt::white);
        // Labels of thin slices would run into each other; the legend names them all.
        slice->setLabelVisible(share.percent >= 3);
        slice->setLabelPosition(QPieSlice::LabelOutside);
    }
    QChart* chart = newChart(title + QStringLiteral(": ") + wholeEuros(series.total));
    chart->addSeries(ring);
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

QChart* fleetChart(const QList<VehicleYearCost>& costs, const QString& title)
{
    if (costs.isEmpty())
        return nullptr;
    auto* set = new QBarSet(QStringLiteral("Kosten"));
    set->setColor(categoryColour(kFuelRow));
    auto* perKm = new QScatterSeries;
    perKm->setName(QStringLiteral("Kosten/Km"));
    perKm->setColor(accentColour());
    perKm->setMarkerSize(12);
    QStringList plates;
    double highestPerKm = 0;
    for (int i = 0; i < costs.size(); ++i) {
        set->append(costs[i].cost);
        plates << costs[i].plate;
        if (costs[i].costPerKm) {
            perKm->append(i, *costs[i].costPerKm);
            highestPerKm = std::max(highestPerKm, *costs[i].costPerKm);
        }
    }
    QChart* chart = newChart(title);
    auto* columns = new QBarSeries;
    columns->append(set);
    chart->addSeries(columns);
    auto* below = new QBarCategoryAxis;
    below->append(plates);
    chart->addAxis(below, Qt::AlignBottom);
    columns->attachAxis(below);
    const auto [low, high] = stackRange({set}, int(costs.size()));
    QValueAxis* euros = valueAxis(QStringLiteral("%.0f €"), low, high);
    chart->addAxis(euros, Qt::AlignLeft);
    columns->attachAxis(euros);
    addRightAxisSeries(chart, perKm, QStringLiteral("%.2f €/km"), highestPerKm);
    return chart;
}

QChart* totalCostChart(const TotalCosts& costs, const QString& title)
{
    if (costs.years.isEmpty())
        return nullptr;
    QList<QBarSet*> sets;
    for (int row = 1; row <= kCostKinds; ++row) {
        const auto& byYear = costs.rowTotalsByYear;
        if (std::none_of(byYear.begin(), byYear.end(),
                         [row](const auto& rowTotals) { return rowTotals[row - 1] != 0; }))
            continue;
        QBarSet* set = categorySet(row);
        for (const auto& rowTotals : byYear)
            set->append(rowTotals[row - 1]);
        sets.append(set);
    }
    QStringList years;
    for (const TotalCostRow& year : costs.years)
        years << year.year;
    auto* km = new QLineSeries;
    km->setName(QStringLiteral("Gefahrene Km"));
    km->setPen(QPen(accentColour(), 3));
    km->setPointsVisible(true);
    int mostKm = 0;
    for (int i = 0; i < costs.kmByYear.size(); ++i) {
        km->append(i, costs.kmByYear[i]);
        mostKm = std::max(mostKm, costs.kmByYear[i]);
    }
    QChart* chart = newChart(title);
    // Twelve categories and the km need the height of the chart, not its width.
    chart->legend()->setAlignment(Qt::AlignRight);
    addStackedColumns(chart, sets, years);
    addRightAxisSeries(chart, km, QStringLiteral("%.0f km"), mostKm);
    return chart;
}

/*
 * Connects the hover signals of chart items to the chart's tooltip. While an item is hovered, the
 * chart's tooltip is set to the text the caller's function makes for it; when the mouse leaves,
 * the tooltip is cleared. Texts are made at each hover, not in advance. For line series, the
 * position of the mouse and every point are mapped to the screen to find the point meant.
 */
#include "charts/chart_tips.h"

#include <QBarSet>
#include <QChart>
#include <QPieSeries>
#include <QXYSeries>
#include <limits>

namespace {

// The index of the point drawn nearest to where the mouse is, on the screen:
// the axes' units would weigh a month against a litre.
qsizetype nearestPoint(QChart* chart, QXYSeries* series, const QPointF& mouse)
{
    // Mapping with the series uses that series' axes, so the series must already be attached to
    // them.
    const QPointF at = chart->mapToPosition(mouse, series);
    // Stays -1 for a series with no points, and tipPoints then clears the tooltip.
    qsizetype nearest = -1;
    qreal shortest = std::numeric_limits<qreal>::max();
    const QList<QPointF> points = series->points();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF offset = chart->mapToPosition(points[i], series) - at;
        // The squared distance is enough to compare points, so no square root is taken.
        const qreal distance = QPointF::dotProduct(offset, offset);
        // Because the test is strict, the earlier of two equally near points wins.
        if (distance < shortest) {
            shortest = distance;
            nearest = i;
        }
    }
    return nearest;
}

} // namespace

void tipColumns(QChart* chart, QBarSet* set, const std::function<QString(int index)>& tip)
{
    // Using the chart as context ends the connection when the chart is deleted. The tip function
    // is held as a copy.
    QObject::connect(set, &QBarSet::hovered, chart, [chart, tip](bool hovering, int index) {
        chart->setToolTip(hovering ? tip(index) : QString());
    });
}

void tipSlices(QChart* chart, QPieSeries* ring, const std::function<QString(QPieSlice*)>& tip)
{
    QObject::connect(ring, &QPieSeries::hovered, chart,
                     [chart, tip](QPieSlice* slice, bool hovering) {
                         chart->setToolTip(hovering ? tip(slice) : QString());
                     });
}

void tipPoints(QChart* chart, QXYSeries* series, const std::function<QString(qsizetype index)>& tip)
{
    QObject::connect(series, &QXYSeries::hovered, chart,
                     [chart, series, tip](const QPointF& mouse, bool hovering) {
                         const qsizetype nearest =
                             hovering ? nearestPoint(chart, series, mouse) : -1;
                         chart->setToolTip(nearest >= 0 ? tip(nearest) : QString());
                     });
}

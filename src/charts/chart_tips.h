#pragma once
// The tooltips of the charts' columns, slices and points. While the mouse is
// over one, the chart carries its text as tooltip, and the chart view shows it
// as for any other item of its scene.

#include <QStringList>
#include <functional>

class QBarSet;
class QChart;
class QPieSeries;
class QPieSlice;
class QXYSeries;

// Each column of the set (by its index) its text.
void tipColumns(QChart* chart, QBarSet* set, const std::function<QString(int index)>& tip);
// Each slice of the ring its text.
void tipSlices(QChart* chart, QPieSeries* ring, const std::function<QString(QPieSlice*)>& tip);
// Each point of the series (by its index) its text, made when the mouse comes
// to it: a year of fill-ups has thousands of points. The series says where the
// mouse came in; the point drawn nearest to it is the one meant. The series
// must be in the chart, on its axes.
void tipPoints(QChart* chart, QXYSeries* series,
               const std::function<QString(qsizetype index)>& tip);

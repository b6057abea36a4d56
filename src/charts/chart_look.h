#pragma once
// How the charts look: one colour per cost category and one per vehicle that
// stay the same in every chart and year, numbers in the German forms, months
// "Jan" … "Dez".

#include <QColor>
#include <QImage>
#include <QString>

class QCategoryAxis;
class QChart;
class QValueAxis;

// The colour of a cost row (1..12).
QColor categoryColour(int row);
// The colour of a vehicle, by its number, so that it does not change with the
// vehicles that have bookings in a year. Numbers 1 to 10 have colours of their own.
QColor vehicleColour(const QString& vehicleNumber);
// The colour of averages and second-axis series.
QColor accentColour();

// A round point of the colour with a darker rim, `size` pixels across, for
// series that draw their points as pictures.
QImage pointMarker(const QColor& colour, int size);

// A chart with a title, its legend below, numbers written by the program's
// locale (the axis patterns below then give "1.234 €" and "6,8 l/100 km").
QChart* newChart(const QString& title);

// The year's axis: 0 to 12 with the month names centred in their months,
// and a little room before and after.
QCategoryAxis* monthAxis();

// A value axis from round numbers at or below `minimum` to at or above
// `maximum`; `pattern` is a number pattern with a unit ("%.0f €").
QValueAxis* valueAxis(const QString& pattern, double minimum, double maximum);

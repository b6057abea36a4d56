#pragma once
// What the two chart windows are built of alike: the program's gradient
// behind them, a chart view with the text that stands in for a chart with
// nothing to draw, and a row of buttons at the right.

#include <QString>

class QBoxLayout;
class QChart;
class QChartView;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// Fills the dialog with the gradient and returns the layout for its content.
QBoxLayout* windowContent(QDialog& dialog);

// The chart view "ChartView" and the label "LabelKeineDaten" on two pages.
struct ChartPages {
    QStackedWidget* pages = nullptr;
    QChartView* view = nullptr;
    QLabel* text = nullptr;

    // Shows the chart (taking it over), or the text when there is none; the
    // chart shown before is deleted.
    void show(QChart* chart, const QString& textInstead);
    // The chart shown; nullptr while the text stands in its place.
    QChart* shown() const;
};
ChartPages chartPages(QWidget* parent);

// A row whose buttons line up at the right.
QHBoxLayout* buttonRow(QBoxLayout& content);
QPushButton* addButton(QHBoxLayout& row, const QString& objectName, const QString& text);

/*
 * Builds the parts the chart windows share. windowContent puts a margin-free layout on the dialog
 * holding the gradient, and returns a padded layout inside it. chartPages stacks the chart view
 * and a label. ChartPages::show switches between them and deletes the chart it replaces; shown
 * reports a chart only while the view's page is up. buttonRow and addButton make a row of buttons
 * aligned to the right.
 */
#include "charts/chart_window_parts.h"

#include "common/gradient_widget.h"

#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

QBoxLayout* windowContent(QDialog& dialog)
{
    auto* outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background =
        new GradientWidget(QColor(0xEA, 0xEA, 0xEA), QColor(0xBD, 0xBF, 0xCA), &dialog);
    outer->addWidget(background);
    auto* content = new QVBoxLayout(background);
    content->setContentsMargins(12, 10, 12, 10);
    return content;
}

ChartPages chartPages(QWidget* parent)
{
    ChartPages parts;
    parts.pages = new QStackedWidget(parent);
    parts.view = new QChartView(parts.pages);
    parts.view->setObjectName(QStringLiteral("ChartView"));
    parts.view->setRenderHint(QPainter::Antialiasing);
    parts.text = new QLabel(parts.pages);
    parts.text->setObjectName(QStringLiteral("LabelKeineDaten"));
    parts.text->setAlignment(Qt::AlignCenter);
    parts.text->setStyleSheet(QStringLiteral("QLabel { background: white; font-size: 14pt; }"));
    parts.pages->addWidget(parts.view);
    parts.pages->addWidget(parts.text);
    return parts;
}

void ChartPages::show(QChart* chart, const QString& textInstead)
{
    // The view hands back the chart it showed; it is no one's but ours to delete.
    QChart* previous = view->chart();
    // A missing chart is replaced by a blank one, so the view never keeps the deleted previous
    // chart.
    view->setChart(chart ? chart : new QChart);
    delete previous;
    text->setText(textInstead);
    // The cast gives both branches one type; which page is shown depends only on whether a chart
    // was passed.
    pages->setCurrentWidget(chart ? static_cast<QWidget*>(view) : text);
}

QChart* ChartPages::shown() const
{
    // While the label is up, the view holds only a blank chart, which is not reported.
    return pages->currentWidget() == view ? view->chart() : nullptr;
}

QHBoxLayout* buttonRow(QBoxLayout& content)
{
    auto* row = new QHBoxLayout;
    // The stretch comes first, so the buttons added later sit at the right.
    row->addStretch();
    content.addLayout(row);
    return row;
}

QPushButton* addButton(QHBoxLayout& row, const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    // QDialog otherwise makes push buttons auto-default, so Enter could press one of them.
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

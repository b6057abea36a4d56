#include "charts/charts_window.h"

#include "charts/chart_output.h"
#include "charts/year_charts.h"
#include "common/gradient_widget.h"
#include "common/guarded.h"
#include "evaluation/evaluation_export.h"

#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr int kChartPage = 0;
constexpr int kTextPage = 1;

QComboBox* pickList(const QString& objectName, const QString& caption, QWidget* parent,
                    QHBoxLayout* row)
{
    auto* label = new QLabel(caption, parent);
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(caption);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(list);
    row->addWidget(label);
    row->addWidget(list);
    row->addSpacing(16);
    return list;
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

} // namespace

ChartsWindow::ChartsWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("ChartsWindow"));
    setWindowTitle(QStringLiteral("Diagramme"));
    buildForm();
    resize(960, 640);
}

void ChartsWindow::buildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(QColor(0xEA, 0xEA, 0xEA), QColor(0xBD, 0xBF, 0xCA), this);
    outer->addWidget(background);
    auto* content = new QVBoxLayout(background);
    content->setContentsMargins(12, 10, 12, 10);
    content->addWidget(buildChoices());

    m_pages = new QStackedWidget(background);
    m_view = new QChartView(m_pages);
    m_view->setObjectName(QStringLiteral("ChartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(600, 380);
    m_text = new QLabel(m_pages);
    m_text->setObjectName(QStringLiteral("LabelKeineDaten"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setStyleSheet(QStringLiteral("QLabel { background: white; font-size: 14pt; }"));
    m_pages->insertWidget(kChartPage, m_view);
    m_pages->insertWidget(kTextPage, m_text);
    content->addWidget(m_pages, 1);
    content->addWidget(buildButtons());
}

QWidget* ChartsWindow::buildChoices()
{
    auto* choices = new QWidget(this);
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 0, 0);
    m_vehicle = pickList(QStringLiteral("ComboFahrzeug"), QStringLiteral("Fahrzeug"), choices, row);
    m_year = pickList(QStringLiteral("ComboJahr"), QStringLiteral("Jahr"), choices, row);
    m_chart = pickList(QStringLiteral("ComboDiagramm"), QStringLiteral("Diagramm"), choices, row);
    row->addStretch();
    for (const ChartKind kind : chartKinds())
        m_chart->addItem(chartName(kind), int(kind));
    connect(m_vehicle, &QComboBox::activated, this, &ChartsWindow::vehicleChosen);
    connect(m_year, &QComboBox::activated, this, &ChartsWindow::redraw);
    connect(m_chart, &QComboBox::activated, this, &ChartsWindow::redraw);
    return choices;
}

QWidget* ChartsWindow::buildButtons()
{
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    const auto add = [this, buttons, row](const QString& objectName, const QString& text) {
        auto* button = new QPushButton(text, buttons);
        button->setObjectName(objectName);
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    m_save = add(QStringLiteral("ButtonBild"), QStringLiteral("Speichern als Bild..."));
    m_print = add(QStringLiteral("ButtonDrucken"), QStringLiteral("Drucken..."));
    QPushButton* close = add(QStringLiteral("ButtonSchliessen"), QStringLiteral("Schliessen"));
    connect(m_save, &QPushButton::clicked, this, &ChartsWindow::saveImage);
    connect(m_print, &QPushButton::clicked, this, &ChartsWindow::printChart);
    connect(close, &QPushButton::clicked, this, &ChartsWindow::reject);
    return buttons;
}

void ChartsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    fillVehicles();
    fillYears(start.year);
    offerChartsOfSelection();
    redraw();
}

void ChartsWindow::fillVehicles()
{
    m_vehicles = vehicleChoices(dataDir);
    // A vehicle shown but not yet saved still gets its entry.
    if (!start.isFleet() &&
        std::none_of(m_vehicles.begin(), m_vehicles.end(),
                     [this](const VehicleChoice& v) { return v.kfzNr == start.kfzNr; }))
        m_vehicles.append({start.kfzNr, start.plate});
    m_vehicle->clear();
    for (const VehicleChoice& vehicle : std::as_const(m_vehicles))
        m_vehicle->addItem(plateOf(m_vehicles, vehicle.kfzNr), vehicle.kfzNr);
    m_vehicle->addItem(kFleetName, QString());
    m_vehicle->setCurrentIndex(m_vehicle->findData(start.kfzNr));
}

void ChartsWindow::fillYears(const QString& wanted)
{
    const ChartSelection chosen = selection();
    QStringList years = bookingYears(dataDir, chosen.kfzNr);
    // The year asked for is offered even when it has no bookings (yet).
    if (!wanted.isEmpty() && !years.contains(wanted)) {
        years.append(wanted);
        years.sort();
    }
    m_year->clear();
    m_year->addItems(years);
    const QString year =
        years.contains(wanted) ? wanted : presetYear(years, m_context.clock.today().year());
    m_year->setCurrentIndex(m_year->findText(year));
}

void ChartsWindow::vehicleChosen()
{
    fillYears(m_year->currentText());
    offerChartsOfSelection();
    redraw();
}

void ChartsWindow::offerChartsOfSelection()
{
    // The fleet chart compares vehicles, so it needs them all.
    const bool fleet = selection().isFleet();
    auto* model = qobject_cast<QStandardItemModel*>(m_chart->model());
    model->item(m_chart->findData(int(ChartKind::Fleet)))->setEnabled(fleet);
    if (!fleet && chosenChart() == ChartKind::Fleet)
        m_chart->setCurrentIndex(m_chart->findData(int(ChartKind::MonthlyCosts)));
}

ChartSelection ChartsWindow::selection() const
{
    const QString kfzNr = m_vehicle->currentData().toString();
    return {kfzNr, kfzNr.isEmpty() ? kFleetName : m_vehicle->currentText(), m_year->currentText()};
}

ChartKind ChartsWindow::chosenChart() const
{
    return ChartKind(m_chart->currentData().toInt());
}

QChart* ChartsWindow::shownChart() const
{
    return m_pages->currentIndex() == kChartPage ? m_view->chart() : nullptr;
}

void ChartsWindow::redraw()
{
    const ChartSelection chosen = selection();
    const ChartKind kind = chosenChart();
    QChart* chart = nullptr;
    const bool done = runGuarded(m_context.prompts, this, [&] {
        chart = yearChart(kind, chartSources(dataDir, chosen, m_vehicles), chosen.year.toInt(),
                          chartTitle(kind, chosen.plate, chosen.year));
    });
    // After a bad booking line the message box has said what is wrong; the
    // chart stays blank rather than showing half a year.
    showChart(chart, done ? kNoBookingsText : QString());
}

void ChartsWindow::showChart(QChart* chart, const QString& text)
{
    // The view hands back the chart it showed; it is no one's but ours to delete.
    QChart* previous = m_view->chart();
    if (chart) {
        m_view->setChart(chart);
        m_pages->setCurrentIndex(kChartPage);
    } else {
        m_view->setChart(new QChart);
        m_text->setText(text);
        m_pages->setCurrentIndex(kTextPage);
    }
    delete previous;
    m_save->setEnabled(chart != nullptr);
    m_print->setEnabled(chart != nullptr);
}

void ChartsWindow::saveImage()
{
    const ChartSelection chosen = selection();
    const QString proposal =
        QDir(picturesFolder())
            .filePath(chartImageName(chartName(chosenChart()), chosen.plate, chosen.year));
    const QString chosenName =
        m_context.prompts.saveFileName(this, QStringLiteral("Speichern als Bild"), proposal,
                                       QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"));
    if (chosenName.trimmed().isEmpty())
        return;
    const ImageTarget target = imageTarget(chosenName);
    QString reason;
    if (!saveChartImage(*m_view, target, &reason))
        m_context.prompts.error(this, createFileErrorMessage(target.path, reason));
}

void ChartsWindow::printChart()
{
    const ChartSelection chosen = selection();
    const QString title =
        chartPrintTitle(chosenChart(), chosen.isFleet(), chosen.plate, chosen.year);
    const QDate today = m_context.clock.today();
    printChartPage(m_context, this, title, *m_view,
                   [&title, today](const PageMetrics& page, const PrintFontMetrics& metrics) {
                       return layoutChartPrint(title, page, metrics, today);
                   });
}

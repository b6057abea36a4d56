/*
 * ChartsWindow is a dialog with pick lists for vehicle, year, chart and energy, the chart pages,
 * and buttons to save, print and close. A show that is not spontaneous rebuilds the lists from
 * m_subject and redraws. Picking a vehicle refills the years; picking a vehicle or a year
 * recomputes m_sources and the energies offered; picking a chart or energy only redraws. The
 * selection is read back from the lists through selection, chosenChart and chosenUnit, so the
 * fills must run in the order showEvent uses. redraw enables saving and printing only while a
 * chart is shown.
 */
#include "charts/charts_window.h"

#include "charts/chart_output.h"
#include "charts/chart_window_parts.h"
#include "charts/year_charts.h"
#include "common/guarded.h"
#include "common/pick_list.h"
#include "common/text_file.h"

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

namespace {

QComboBox* pickList(const QString& objectName, const QString& caption, QHBoxLayout& row,
                    QLabel** shownLabel = nullptr)
{
    auto* label = new QLabel(caption);
    if (shownLabel)
        *shownLabel = label;
    auto* list = new PickList;
    list->setObjectName(objectName);
    list->setAccessibleName(caption);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(list);
    row.addWidget(label);
    row.addWidget(list);
    row.addSpacing(16);
    return list;
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // PicturesLocation can be empty, and then the home folder is proposed.
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

} // namespace

ChartsWindow::ChartsWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("ChartsWindow"));
    setWindowTitle(QStringLiteral("Diagramme"));
    QBoxLayout* content = windowContent(*this);
    auto* choices = new QHBoxLayout;
    content->addLayout(choices);
    m_vehicle = pickList(QStringLiteral("ComboFahrzeug"), QStringLiteral("Fahrzeug"), *choices);
    m_year = pickList(QStringLiteral("ComboJahr"), QStringLiteral("Jahr"), *choices);
    m_chart = pickList(QStringLiteral("ComboDiagramm"), QStringLiteral("Diagramm"), *choices);
    m_energy = pickList(QStringLiteral("ComboEnergie"), QStringLiteral("Energie"), *choices,
                        &m_energyLabel);
    choices->addStretch();
    // Each item's data is its kind as an int. chosenChart reads it back, and
    // offerChartsOfSelection finds items by it.
    for (const ChartKind kind : chartKinds())
        m_chart->addItem(chartName(kind), int(kind));
    // activated fires only on the user's choice, not on setCurrentIndex, so the fills below do not
    // call these handlers.
    connect(m_vehicle, &QComboBox::activated, this, &ChartsWindow::vehicleChosen);
    connect(m_year, &QComboBox::activated, this, &ChartsWindow::yearChosen);
    connect(m_chart, &QComboBox::activated, this, &ChartsWindow::redraw);
    connect(m_energy, &QComboBox::activated, this, &ChartsWindow::redraw);

    m_chartPages = chartPages(this);
    m_chartPages.view->setMinimumSize(600, 380);
    content->addWidget(m_chartPages.pages, 1);

    QHBoxLayout* buttons = buttonRow(*content);
    m_save =
        addButton(*buttons, QStringLiteral("ButtonBild"), QStringLiteral("Speichern als Bild..."));
    m_print = addButton(*buttons, QStringLiteral("ButtonDrucken"), QStringLiteral("Drucken..."));
    connect(m_save, &QPushButton::clicked, this, &ChartsWindow::saveImage);
    connect(m_print, &QPushButton::clicked, this, &ChartsWindow::printChart);
    connect(addButton(*buttons, QStringLiteral("ButtonSchliessen"), QStringLiteral("Schliessen")),
            &QPushButton::clicked, this, &ChartsWindow::reject);
    resize(960, 640);
}

void ChartsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show made by the program reloads the lists, so the user's picks are kept
    // otherwise.
    if (event->spontaneous())
        return;
    fillVehicles();
    // true offers the start year even when it has no bookings.
    fillYears(m_subject.start.year, true);
    // The years must be filled before this, as the sources are built from the chosen vehicle and
    // year.
    offerChartsOfSelection();
    redraw();
}

void ChartsWindow::fillVehicles()
{
    m_vehicles = vehicleChoices(m_subject.dataDir);
    // A vehicle shown but not yet saved still gets its entry.
    if (!m_subject.start.isFleet() &&
        std::none_of(m_vehicles.begin(), m_vehicles.end(), [this](const VehicleChoice& v) {
            return v.vehicleNumber == m_subject.start.vehicleNumber;
        }))
        m_vehicles.append({m_subject.start.vehicleNumber, m_subject.start.plate});
    m_vehicle->clear();
    for (const VehicleChoice& vehicle : std::as_const(m_vehicles))
        m_vehicle->addItem(plateOf(m_vehicles, vehicle.vehicleNumber), vehicle.vehicleNumber);
    m_vehicle->addItem(kFleetName, QString());
    // An empty start number selects the fleet entry.
    m_vehicle->setCurrentIndex(m_vehicle->findData(m_subject.start.vehicleNumber));
}

void ChartsWindow::fillYears(const QString& wanted, bool offerWanted)
{
    // Reads the vehicle that is chosen now, so the years match it.
    const ChartSelection chosen = selection();
    QStringList years = bookingYears(m_subject.dataDir, chosen.vehicleNumber);
    // The year the opener asks for is offered even when it has no bookings
    // (yet), so that the charts show what the evaluation window shows.
    if (offerWanted && !wanted.isEmpty() && !years.contains(wanted)) {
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
    // false means a year that is kept from the previous vehicle is not added for a vehicle without
    // bookings in it.
    fillYears(m_year->currentText(), false);
    offerChartsOfSelection();
    redraw();
}

void ChartsWindow::yearChosen()
{
    // The fleet of another year may have other vehicles and energies.
    offerChartsOfSelection();
    redraw();
}

void ChartsWindow::offerChartsOfSelection()
{
    // The fleet chart compares vehicles, so it needs them all.
    const ChartSelection chosen = selection();
    const bool fleet = chosen.isFleet();
    auto* model = qobject_cast<QStandardItemModel*>(m_chart->model());
    // The fleet chart's item stays in the list but cannot be picked for a single vehicle.
    model->item(m_chart->findData(int(ChartKind::Fleet)))->setEnabled(fleet);
    if (!fleet && chosenChart() == ChartKind::Fleet)
        m_chart->setCurrentIndex(m_chart->findData(int(ChartKind::MonthlyCosts)));
    // The sources depend on both vehicle and year, so they are rebuilt on each change of either.
    m_sources = chartSources(m_subject.dataDir, chosen, m_vehicles);
    offerEnergies(energyUnits(m_sources));
    // This comes after offerEnergies because litresOnly reads m_units.
    m_chart->setItemText(m_chart->findData(int(ChartKind::UnitPrice)),
                         chartName(ChartKind::UnitPrice, litresOnly()));
}

void ChartsWindow::offerEnergies(const QList<EnergyUnit>& units)
{
    // A vehicle without a known fuel runs on litres, as it always has.
    m_units = units.isEmpty() ? QList<EnergyUnit>{EnergyUnit::Litre} : units;
    // Read before clear, which loses the current data.
    const EnergyUnit before = chosenUnit();
    m_energy->clear();
    for (const EnergyUnit unit : std::as_const(m_units))
        m_energy->addItem(energyChoiceText(unit), int(unit));
    const int kept = m_energy->findData(int(before));
    // For example, with kWh chosen before and the units now litres and kg, kWh is not found, so
    // index 0, litres, is chosen.
    m_energy->setCurrentIndex(kept >= 0 ? kept : 0);
}

bool ChartsWindow::litresOnly() const
{
    // True only when litres is the only unit.
    return m_units == QList<EnergyUnit>{EnergyUnit::Litre};
}

EnergyUnit ChartsWindow::chosenUnit() const
{
    const QVariant data = m_energy->currentData();
    // An empty list has no current data and counts as litres.
    return data.isValid() ? EnergyUnit(data.toInt()) : EnergyUnit::Litre;
}

ChartSelection ChartsWindow::selection() const
{
    const QString vehicleNumber = m_vehicle->currentData().toString();
    // The fleet's plate is kFleetName, whatever the item's text.
    return {vehicleNumber, vehicleNumber.isEmpty() ? kFleetName : m_vehicle->currentText(),
            m_year->currentText()};
}

ChartKind ChartsWindow::chosenChart() const
{
    return ChartKind(m_chart->currentData().toInt());
}

QChart* ChartsWindow::shownChart() const
{
    return m_chartPages.shown();
}

void ChartsWindow::redraw()
{
    const ChartSelection chosen = selection();
    const ChartKind kind = chosenChart();
    // The energy is chosen only where there is a choice and a chart shows it.
    const bool energyChart = kind == ChartKind::Consumption || kind == ChartKind::UnitPrice;
    // Label and list are hidden when there is only one unit to choose from.
    m_energyLabel->setVisible(energyChart && m_units.size() > 1);
    m_energy->setVisible(energyChart && m_units.size() > 1);
    QChart* chart = nullptr;
    const bool done = runGuarded(m_context.prompts, this, [&] {
        // An empty year converts to 0.
        chart = yearChart(kind, m_sources, chosen.year.toInt(),
                          chartTitle(kind, chosen.plate, chosen.year, litresOnly()),
                          m_context.clock, chosenUnit());
    });
    // After a bad booking line the message box has said what is wrong; the
    // chart stays blank rather than showing half a year.
    m_chartPages.show(chart, done ? kNoBookingsText : QString());
    m_save->setEnabled(chart != nullptr);
    m_print->setEnabled(chart != nullptr);
}

void ChartsWindow::saveImage()
{
    const ChartSelection chosen = selection();
    const QString proposal =
        QDir(picturesFolder())
            .filePath(chartImageName(m_chart->currentText(), chosen.plate, chosen.year));
    const QString chosenName =
        m_context.prompts.saveFileName(this, QStringLiteral("Speichern als Bild"), proposal,
                                       QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"));
    // A cancelled dialog or a blank name saves nothing.
    if (chosenName.trimmed().isEmpty())
        return;
    const ImageTarget target = imageTarget(chosenName);
    QString reason;
    // On failure, saveChartImage fills in the reason for the message.
    if (!saveChartImage(*m_chartPages.view, target, &reason))
        m_context.prompts.error(this, createFileErrorMessage(target.path, reason));
}

void ChartsWindow::printChart()
{
    const ChartSelection chosen = selection();
    const QString title =
        chartPrintTitle(chosenChart(), chosen.isFleet(), chosen.plate, chosen.year, litresOnly());
    // today is read once and captured by value, so the layout uses this date.
    const QDate today = m_context.clock.today();
    printChartPage(m_context, this, title, *m_chartPages.view,
                   [&title, today](const PageMetrics& page, const PrintFontMetrics& metrics) {
                       return layoutChartPrint(title, page, metrics, today);
                   });
}

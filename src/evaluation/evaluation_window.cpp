/*
 * Shows a modal window with the annual cost grid and the figure boxes for one vehicle or for the
 * whole fleet. The menu loads another year, exports, prints, and opens tyres or charts. Showing
 * the window resets it to the current year and runs the vehicle's evaluation; loadYear and
 * evaluateFleet run it again. Each run updates m_evaluation and m_energyView, and showResults
 * copies both into the grid, the boxes and the captions. Export and print read the figures back
 * through shownBoxes, so they carry what the screen shows. The tyre and chart entries are enabled
 * only while an opener is set, and tyres only while a single vehicle is shown.
 */
#include "evaluation/evaluation_window.h"

#include "bookings/booking_file.h"
#include "bookings/year_chooser.h"
#include "common/gradient_widget.h"
#include "common/guarded.h"
#include "common/menu_key.h"
#include "common/safe_names.h"
#include "common/text_file.h"
#include "evaluation/caption_bracket.h"
#include "evaluation/cost_grid_delegate.h"
#include "evaluation/evaluation_print_job.h"
#include "evaluation/fleet_files.h"
#include "evaluation/grid_look.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kOneVehicleLabel = QStringLiteral("Fahrzeug");
const QString kFleetLabel = QStringLiteral("Fahrzeuge");
constexpr int kHelpTopic = 90;

} // namespace

// Builds the widgets and the menu, then fills them from the evaluation before any run. Choosing
// the year and running the evaluation wait until the window is shown.
EvaluationWindow::EvaluationWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_evaluation(context.clock),
      m_yearChooser(new YearChooser(context.prompts, this))
{
    setObjectName(QStringLiteral("TFormAuswertung"));
    setWindowTitle(QStringLiteral("Auswertung"));
    buildForm();
    buildMenu();
    showResults();
}

// The figures form a layout grid. Row 0 holds the energy bracket over columns 4 to 6, row 1 the
// captions and row 2 the boxes. Rows 3 to 5 take the note, the second energy or full-to-full
// figure, and the place prices. The cost table below takes all remaining height.
void EvaluationWindow::buildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(QColor(0xEA, 0xEA, 0xEA), QColor(0xBD, 0xBF, 0xCA), this);
    outer->addWidget(background);

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(8);
    figures->setVerticalSpacing(2);
    // Each caption becomes its box's buddy and accessible name, so keyboard focus and screen
    // readers tie the box to its caption.
    const auto addBox = [this, figures](int column, QLabel* label, const QString& objectName) {
        QLineEdit* box = addFigureBox(objectName);
        label->setBuddy(box);
        box->setAccessibleName(label->text());
        figures->addWidget(label, 1, column);
        figures->addWidget(box, 2, column);
        return box;
    };
    m_vehicleLabel = new QLabel(kOneVehicleLabel, background);
    m_vehicleLabel->setObjectName(QStringLiteral("Label1"));
    m_plate = addBox(0, m_vehicleLabel, QStringLiteral("EditKennzeichen"));
    m_yearBox =
        addBox(1, new QLabel(QStringLiteral("Jahr"), background), QStringLiteral("EditJahr"));
    m_kmDriven = addBox(2, new QLabel(QStringLiteral("Gefahrene Km"), background),
                        QStringLiteral("EditDiffKm"));
    m_costPerKm = addBox(3, new QLabel(QStringLiteral("Kosten/Km €"), background),
                         QStringLiteral("EditKostenKm"));
    // The three energy captions start empty; showEnergyView writes them from the energy view after
    // each run.
    m_consumptionLabel = new QLabel(background);
    m_consumption = addBox(4, m_consumptionLabel, QStringLiteral("EditVerbrauch"));
    m_litrePriceLabel = new QLabel(background);
    m_litrePrice = addBox(5, m_litrePriceLabel, QStringLiteral("EditLiterpreis"));
    m_litresLabel = new QLabel(background);
    m_litres = addBox(6, m_litresLabel, QStringLiteral("EditLiterMax"));
    m_energyCaption = new CaptionBracket(QStringLiteral("Kraftstoff"), background);
    m_energyCaption->setObjectName(QStringLiteral("BracketEnergie"));
    figures->addWidget(m_energyCaption, 0, 4, 1, 3);

    // The CO2 unit stands right of the caption and changes with the figure.
    auto* co2Caption = new QWidget(background);
    auto* co2CaptionLayout = new QHBoxLayout(co2Caption);
    co2CaptionLayout->setContentsMargins(0, 0, 0, 0);
    auto* co2Label = new QLabel(QStringLiteral("CO2 gesamt"), co2Caption);
    // Starts with the evaluation's current CO2 unit; showResults rewrites it after every run,
    // because the unit can change with the figure.
    m_co2Unit = new QLabel(m_evaluation.co2Unit(), co2Caption);
    m_co2Unit->setObjectName(QStringLiteral("LabelCO2"));
    co2CaptionLayout->addWidget(co2Label);
    co2CaptionLayout->addWidget(m_co2Unit);
    co2CaptionLayout->addStretch();
    m_co2 = addFigureBox(QStringLiteral("EditCO2"));
    co2Label->setBuddy(m_co2);
    m_co2->setAccessibleName(co2Label->text());
    figures->addWidget(co2Caption, 1, 7);
    figures->addWidget(m_co2, 2, 7);
    buildEnergyRows(figures, background);

    // 17 pixels either side leave the grid the window's width less 34.
    auto* content = new QVBoxLayout(background);
    content->setContentsMargins(17, 8, 17, 8);
    content->setSpacing(10);
    content->addLayout(figures);
    m_grid = buildGrid();
    content->addWidget(m_grid, 1);
}

// Below the figures: the note on how consumption is computed, and either the
// "voll zu voll" figure beside the litre figures or a plug-in hybrid's
// electricity, which never show together.
void EvaluationWindow::buildEnergyRows(QGridLayout* figures, QWidget* background)
{
    m_note = new QLabel(background);
    m_note->setObjectName(QStringLiteral("LabelVerbrauchHinweis"));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Small enough for a plug-in hybrid's two sentences to leave the grid its rows.
    QFont noteFont = m_note->font();
    noteFont.setPixelSize(10);
    m_note->setFont(noteFont);
    // A wrapped label asks for the height of its narrowest width; at this width
    // it asks for no more lines than it shows.
    m_note->setMinimumWidth(330);
    // The note spans rows 3 and 4 in columns 0 to 3, left of the full-to-full box or the second
    // energy's boxes.
    figures->addWidget(m_note, 3, 0, 2, 4);

    m_placePrices = new QLabel(background);
    m_placePrices->setObjectName(QStringLiteral("LabelLadeorte"));
    m_placePrices->setFont(noteFont);
    m_placePrices->setWordWrap(true);
    figures->addWidget(m_placePrices, 5, 0, 1, 8);

    m_fullToFullLabel = new QLabel(QStringLiteral("Verbrauch voll zu voll"), background);
    m_fullToFull = addFigureBox(QStringLiteral("EditVollZuVoll"));
    m_fullToFullLabel->setBuddy(m_fullToFull);
    m_fullToFull->setAccessibleName(m_fullToFullLabel->text());
    // The full-to-full caption and box occupy the same cells as the second energy's first caption
    // and box (rows 3 and 4, column 4). showEnergyView decides which set is visible.
    figures->addWidget(m_fullToFullLabel, 3, 4, 1, 2);
    figures->addWidget(m_fullToFull, 4, 4);

    // The second energy's three boxes, in columns 4 to 6. Their captions and texts come from the
    // energy view's second row.
    const QStringList names{QStringLiteral("EditVerbrauch2"), QStringLiteral("EditPreis2"),
                            QStringLiteral("EditMenge2")};
    for (int i = 0; i < names.size(); ++i) {
        auto* label = new QLabel(background);
        QLineEdit* box = addFigureBox(names[i]);
        label->setBuddy(box);
        figures->addWidget(label, 3, 4 + i);
        figures->addWidget(box, 4, 4 + i);
        m_secondLabels << label;
        m_secondBoxes << box;
    }
}

// Every figure box is read-only, centred and styled alike, and is parented to the window. The
// caller places it in a layout.
QLineEdit* EvaluationWindow::addFigureBox(const QString& objectName)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("QLineEdit { color: #800000; background: #E4E4E4; }"));
    box->setMinimumWidth(60);
    return box;
}

QTableWidget* EvaluationWindow::buildGrid()
{
    // Column 0 gets the label width; the value columns are resized in resizeEvent from the
    // window's width.
    auto* grid = new QTableWidget(kGridSize, kGridSize, this);
    grid->setObjectName(QStringLiteral("StringGrid1"));
    grid->setAccessibleName(kCornerLabel);
    // Arial's narrow digits let a four-digit total fit a 50-pixel column; where
    // Arial is missing, a metric twin or a condensed face takes its place.
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(11);
    grid->setFont(font);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // A minimum section size of 1 lets resizeEvent shrink columns and rows below the style's usual
    // minimum when the window is small.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setDefaultSectionSize(50);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setColumnWidth(0, kLabelColumnWidth);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFrameShape(QFrame::NoFrame);
    // Below the last row the window's gradient shows through.
    grid->setStyleSheet(QStringLiteral("QTableWidget { background: transparent; }"));
    grid->setItemDelegate(new CostGridDelegate(grid));
    // Every cell's item is created once here, so showResults only sets texts and never has to
    // create items.
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            grid->setItem(row, column, item);
        }
    return grid;
}

void EvaluationWindow::buildMenu()
{
    auto* menuBar = new QMenuBar(this);
    layout()->setMenuBar(menuBar);
    QMenu* menu = menuBar->addMenu(QStringLiteral("&Datei"));
    // Every entry after the first is preceded by a separator. The action pointer is stored in
    // m_actions so that the setters and views can enable or disable it later.
    const auto add = [this, menu](QAction*& member, const QString& objectName, const QString& text,
                                  void (EvaluationWindow::*command)()) {
        if (!menu->isEmpty())
            menu->addSeparator();
        member = menu->addAction(text);
        member->setObjectName(objectName);
        connect(member, &QAction::triggered, this, command);
    };
    add(m_actions.loadYear, QStringLiteral("ActionJahrLaden"), QStringLiteral("&Jahr laden"),
        &EvaluationWindow::loadYear);
    add(m_actions.fleet, QStringLiteral("ActionFuhrpark"), QStringLiteral("&Fuhrpark"),
        &EvaluationWindow::evaluateFleet);
    add(m_actions.tyres, QStringLiteral("ActionReifen"), QStringLiteral("&Reifen"),
        &EvaluationWindow::openTyres);
    // Tyres and charts stay disabled until setTyreOpener or setChartOpener hands over a non-empty
    // callback.
    m_actions.tyres->setEnabled(false);
    add(m_actions.exportData, QStringLiteral("ActionExportieren"),
        QStringLiteral("Daten &exportieren..."), &EvaluationWindow::exportData);
    add(m_actions.print, QStringLiteral("ActionDrucken"), QStringLiteral("&Drucken"),
        &EvaluationWindow::printGrid);
    m_actions.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    add(m_actions.charts, QStringLiteral("ActionDiagramme"), QStringLiteral("D&iagramme"),
        &EvaluationWindow::openCharts);
    m_actions.charts->setEnabled(false);
    // Beenden closes the dialog through reject.
    add(m_actions.exit, QStringLiteral("ActionBeenden"), QStringLiteral("&Beenden"),
        &EvaluationWindow::reject);
    openFirstMenuOnF10(*this, *menuBar);
}

// Looks an action up by object name, such as "ActionDrucken"; returns null when none matches.
QAction* EvaluationWindow::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

// An empty opener disables the tyre entry again.
void EvaluationWindow::setTyreOpener(TyreOpener opener)
{
    m_tyreOpener = std::move(opener);
    m_actions.tyres->setEnabled(bool(m_tyreOpener));
}

void EvaluationWindow::setChartOpener(ChartOpener opener)
{
    m_chartOpener = std::move(opener);
    m_actions.charts->setEnabled(bool(m_chartOpener));
}

void EvaluationWindow::openCharts()
{
    // In fleet view the vehicle number is passed empty, along with the subject's plate and the
    // year currently loaded.
    if (m_chartOpener)
        m_chartOpener(m_fleetShown ? QString() : m_subject.vehicleNumber.trimmed(), m_subject.plate,
                      m_year);
}

// Only shows requested by the program start a fresh opening. Spontaneous shows from the window
// system, such as restoring a minimised window, keep the current results.
void EvaluationWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        startOpening();
}

// Every opening starts afresh on the current year of the vehicle handed over.
void EvaluationWindow::startOpening()
{
    m_evaluation.restartMonth();
    showVehicleLabels();
    m_year = QString::number(m_context.clock.today().year());
    m_yearBox->setText(m_year);
    // Every opening resets the window to the opening size and centres it on the screen it appears
    // on.
    resize(kOpeningWidth, kOpeningHeight);
    if (const QScreen* shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
    runVehicle();
}

void EvaluationWindow::showVehicleLabels()
{
    m_vehicleLabel->setText(kOneVehicleLabel);
    m_plate->setAccessibleName(kOneVehicleLabel);
    m_plate->setText(m_subject.plate);
    m_fleetShown = false;
    m_actions.tyres->setEnabled(bool(m_tyreOpener));
}

void EvaluationWindow::runVehicle()
{
    // A number or year that could lead out of the data folder has no bookings.
    const bool safeName = isSafeFileNamePart(m_subject.vehicleNumber) && isSafeFileNamePart(m_year);
    // Pairs the booking file path, which is empty for unsafe names, with the vehicle's CO2 value.
    const PassSource source{
        safeName ? existingBookingFile(m_subject.dataDir, m_year, m_subject.vehicleNumber)
                 : QString(),
        m_subject.co2};
    // runGuarded reports any failure through the prompts. The energy view and the display are
    // updated afterwards whether or not the run succeeded.
    runGuarded(m_context.prompts, this, [this, &source] { m_evaluation.runVehicle(source); });
    // With unsafe names the view is built from the fuel's energies and no year data, so no file is
    // read.
    m_energyView =
        vehicleEnergyView(safeName ? vehicleEnergyYear(m_subject.dataDir, m_subject.vehicleNumber,
                                                       m_subject.fuel, m_year.toInt())
                                   : VehicleEnergyYear{vehicleEnergies(m_subject.fuel), {}});
    showResults();
}

void EvaluationWindow::showResults()
{
    // Fills every cell from cell(column, row), the transposed order of the grid's item(row,
    // column).
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column)
            m_grid->item(row, column)->setText(m_evaluation.cell(column, row));
    const EvaluationFigures& figures = m_evaluation.figures();
    m_kmDriven->setText(figures.km);
    m_costPerKm->setText(figures.costPerKm);
    m_consumption->setText(figures.consumption);
    m_litrePrice->setText(figures.litrePrice);
    m_litres->setText(figures.litres);
    m_co2->setText(figures.co2);
    m_co2Unit->setText(m_evaluation.co2Unit());
    showEnergyView();
}

void EvaluationWindow::showEnergyView()
{
    const QList<EnergyFigureRow>& rows = m_energyView.rows;
    const QList<QLabel*> firstLabels{m_consumptionLabel, m_litrePriceLabel, m_litresLabel};
    const QList<QLineEdit*> firstBoxes{m_consumption, m_litrePrice, m_litres};
    // With withFigures false, only the captions change and the boxes keep the texts that
    // showResults just wrote.
    const auto showRow = [](const EnergyFigureRow& row, const QList<QLabel*>& labels,
                            const QList<QLineEdit*>& boxes, bool withFigures) {
        const QStringList captions{row.consumptionCaption, row.priceCaption, row.quantityCaption};
        const QStringList texts{row.consumption, row.price, row.quantity};
        for (int i = 0; i < 3; ++i) {
            labels[i]->setText(captions[i]);
            boxes[i]->setAccessibleName(captions[i]);
            if (withFigures)
                boxes[i]->setText(texts[i]);
        }
    };
    // The litre figures keep the annual evaluation's texts and captions.
    showRow(m_energyView.keepsLitreFigures ? unitCaptions(EnergyUnit::Litre) : rows.value(0),
            firstLabels, firstBoxes, !m_energyView.keepsLitreFigures);
    // A second energy row, such as a plug-in hybrid's electricity, shows its three boxes; without
    // one they are hidden.
    const bool second = rows.size() > 1;
    if (second)
        showRow(rows[1], m_secondLabels, m_secondBoxes, true);
    for (QWidget* widget : QList<QWidget*>{m_secondLabels.cbegin(), m_secondLabels.cend()} +
                               QList<QWidget*>{m_secondBoxes.cbegin(), m_secondBoxes.cend()})
        widget->setVisible(second);
    m_fullToFullLabel->setVisible(m_energyView.keepsLitreFigures);
    m_fullToFull->setVisible(m_energyView.keepsLitreFigures);
    m_fullToFull->setText(m_energyView.fullToFull);
    m_note->setText(m_energyView.note);
    m_energyCaption->setCaption(m_energyView.caption);
    // The place prices get their caption only when there are prices; with none the label is
    // emptied and hidden.
    m_placePrices->setText(m_energyView.placePrices.isEmpty()
                               ? QString()
                               : kPlacePricesCaption + m_energyView.placePrices);
    m_placePrices->setVisible(!m_energyView.placePrices.isEmpty());
}

void EvaluationWindow::loadYear()
{
    const QString chosen =
        m_yearChooser->chooseBookingYear(m_subject.dataDir, m_subject.vehicleNumber);
    // An empty choice leaves the year and the results as they were.
    if (chosen.isEmpty())
        return;
    m_year = chosen;
    m_yearBox->setText(m_year);
    // After a fleet run the window returns to its own vehicle.
    showVehicleLabels();
    runVehicle();
}

void EvaluationWindow::evaluateFleet()
{
    // Tyres are disabled and the fleet flag is set before the run, so even a failed run counts as
    // fleet view for the chart opener.
    m_actions.tyres->setEnabled(false);
    m_fleetShown = true;
    const QList<PassSource> sources = fleetSources(m_subject.dataDir, m_year);
    const bool done =
        runGuarded(m_context.prompts, this, [this, &sources] { m_evaluation.runFleet(sources); });
    QList<VehicleEnergyYear> vehicles;
    // Energy years are read only for a safe year; otherwise the fleet energy view is built from an
    // empty list.
    if (isSafeFileNamePart(m_year))
        for (const PassSource& source : sources)
            vehicles << vehicleEnergyYear(m_subject.dataDir, source.vehicleNumber, source.fuel,
                                          m_year.toInt());
    m_energyView = fleetEnergyView(vehicles);
    showResults();
    // After a failed run, the caption and plate box keep their previous texts while the grid shows
    // whatever the run left.
    if (!done)
        return;
    // The plate box shows the number of vehicles evaluated; with none it shows 0 under the
    // single-vehicle caption.
    const QString label = sources.isEmpty() ? kOneVehicleLabel : kFleetLabel;
    m_vehicleLabel->setText(label);
    m_plate->setAccessibleName(label);
    m_plate->setText(QString::number(sources.size()));
}

void EvaluationWindow::openTyres()
{
    // Hands the trimmed vehicle number, the highest km the evaluation has seen, and the data
    // folder to the tyre opener.
    if (m_tyreOpener)
        m_tyreOpener(m_subject.vehicleNumber.trimmed(), m_evaluation.highestKm(),
                     m_subject.dataDir);
}

EvaluationBoxes EvaluationWindow::shownBoxes() const
{
    // Export and print get the boxes' texts as shown, the energy unit, every energy row after the
    // first, and the place prices.
    return {m_plate->text(),
            m_yearBox->text(),
            {m_kmDriven->text(), m_costPerKm->text(), m_consumption->text(), m_litrePrice->text(),
             m_litres->text(), m_co2->text()},
            m_energyView.unit,
            m_energyView.rows.mid(1),
            m_energyView.placePrices};
}

void EvaluationWindow::exportData()
{
    const QString path = m_context.prompts.saveFileName(
        this, QString(), evaluationExportPath(m_subject.dataDir, m_year, m_subject.vehicleNumber),
        QString());
    // A blank name, as from a cancelled dialog, writes nothing.
    if (path.trimmed().isEmpty())
        return;
    QString reason;
    // Lines are written in the encoding of the last booking file read; on failure the error names
    // the path and the reason.
    if (!writeTextLines(path, evaluationExportLines(m_evaluation, shownBoxes()),
                        m_evaluation.lastReadEncoding(), &reason))
        m_context.prompts.error(this, createFileErrorMessage(path, reason));
}

void EvaluationWindow::printGrid()
{
    // Takes the grid's current screen column widths in pixels; the print layout scales them into
    // tenths of a millimetre.
    QList<int> columnWidths;
    for (int column = 0; column < kGridSize; ++column)
        columnWidths << m_grid->columnWidth(column);
    printEvaluation(
        m_context, this,
        evaluationPrintout(m_evaluation, shownBoxes(), m_co2Unit->text(), columnWidths));
}

void EvaluationWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Value columns 1 onward share one width derived from the window's width, while column 0 keeps
    // its label width. The row height follows the window's height.
    const int columnWidth = valueColumnWidth(width());
    for (int column = 1; column < kGridSize; ++column)
        m_grid->setColumnWidth(column, columnWidth);
    m_grid->verticalHeader()->setDefaultSectionSize(gridRowHeight(height()));
}

void EvaluationWindow::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the help topic; all other keys go to QDialog, so its standard keys such as Escape
    // keep working.
    if (event->key() == Qt::Key_F1) {
        m_context.prompts.showHelp(this, kHelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

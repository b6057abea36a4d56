/*
 * Shows what the vehicle set through setSubject has cost: a table of its years and their total,
 * its true cost with the loss of value beside or below the table, and a chart of the years. The
 * constructor builds the widgets once. Each showing then runs evaluate, which keeps the results in
 * m_costs and m_ownership and fills the table, the true-cost box and the chart from them.
 * m_evaluated, taken from runGuarded, decides whether the total row, the true cost, the chart and
 * the print and export buttons appear. printCosts and exportCosts work from the results that the
 * last evaluate left.
 */
#include "charts/total_cost_window.h"

#include "charts/chart_output.h"
#include "charts/chart_texts.h"
#include "charts/chart_window_parts.h"
#include "charts/cost_charts.h"
#include "charts/total_cost_export.h"
#include "common/csv_export.h"
#include "common/export_dialog.h"
#include "common/guarded.h"

#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A figure of the true cost as the window and its printout show it.
QString euros(const QString& amount)
{
    // The amount is already a text; only the separators and the euro sign are added, as in
    // "8.710,89 €".
    return withThousandsSeparators(amount) + QStringLiteral(" €");
}

} // namespace

// Only the widgets are built here; nothing is evaluated until the window is shown, because the
// subject is set after construction.
TotalCostWindow::TotalCostWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TotalCostWindow"));
    setWindowTitle(QStringLiteral("Gesamtkosten"));
    QBoxLayout* content = windowContent(*this);
    m_vehicleLabel = new QLabel;
    m_vehicleLabel->setObjectName(QStringLiteral("LabelFahrzeug"));
    QFont bold = m_vehicleLabel->font();
    bold.setBold(true);
    m_vehicleLabel->setFont(bold);
    content->addWidget(m_vehicleLabel);

    // The table with the true cost beside it, the chart below them across the
    // window's width: side by side, table and chart would not fit a small
    // screen, and the chart's years would be cut.
    m_figures = new QHBoxLayout;
    content->addLayout(m_figures);
    // Stretch 0 keeps the table at the fixed size showTable gives it, and the true-cost box with
    // stretch 1 takes the rest of the row.
    m_figures->addWidget(buildTable(), 0, Qt::AlignTop);
    m_figures->addSpacing(12);
    m_figures->addWidget(buildOwnershipBox(), 1, Qt::AlignTop);
    m_chartPages = chartPages(this);
    m_chartPages.view->setMinimumSize(600, 300);
    // Stretch 1 gives the chart the height the table and the true cost leave over.
    content->addWidget(m_chartPages.pages, 1);

    QHBoxLayout* buttons = buttonRow(*content);
    m_print = addButton(*buttons, QStringLiteral("ButtonDrucken"), QStringLiteral("Drucken..."));
    m_export =
        addButton(*buttons, QStringLiteral("ButtonExportieren"), QStringLiteral("Exportieren..."));
    connect(m_print, &QPushButton::clicked, this, &TotalCostWindow::printCosts);
    connect(m_export, &QPushButton::clicked, this, &TotalCostWindow::exportCosts);
    connect(addButton(*buttons, QStringLiteral("ButtonSchliessen"), QStringLiteral("Schliessen")),
            &QPushButton::clicked, this, &TotalCostWindow::reject);
    // A starting size only; showTable fixes the table's size and may move the true cost below it.
    resize(980, 690);
}

QTableWidget* TotalCostWindow::buildTable()
{
    // The table only shows: it cannot be edited or selected and has no row numbers. There is no
    // horizontal scroll bar because showTable makes it exactly as wide as its columns.
    m_table = new QTableWidget;
    m_table->setObjectName(QStringLiteral("TableGesamtkosten"));
    m_table->setAccessibleName(windowTitle());
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This row height is the unit showTable multiplies to fix the table's height.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return m_table;
}

QWidget* TotalCostWindow::buildOwnershipBox()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 6, 0, 0);
    m_ownershipNote = new QLabel(box);
    m_ownershipNote->setObjectName(QStringLiteral("LabelWertverlustHinweis"));
    m_ownershipNote->setWordWrap(true);
    layout->addWidget(m_ownershipNote);
    m_ownershipFigures = new QWidget(box);
    m_ownershipGrid = new QGridLayout(m_ownershipFigures);
    m_ownershipGrid->setContentsMargins(0, 0, 0, 0);
    // Each figure is read-only and right-aligned, and its label is its buddy. The pairs go into
    // m_ownershipFields in the order depreciation, total, cost per km, and placeOwnershipFigures
    // lays them out in that order.
    const auto addFigure = [this](const QString& objectName, const QString& caption) {
        auto* figure = new QLineEdit(m_ownershipFigures);
        figure->setObjectName(objectName);
        figure->setReadOnly(true);
        figure->setAlignment(Qt::AlignRight);
        figure->setAccessibleName(caption);
        figure->setStyleSheet(QStringLiteral("QLineEdit { color: #800000; background: #E4E4E4; }"));
        auto* label = new QLabel(caption, m_ownershipFigures);
        label->setBuddy(figure);
        m_ownershipFields.append({label, figure});
        return figure;
    };
    m_depreciation = addFigure(QStringLiteral("EditWertverlust"), kDepreciationCaption);
    m_totalWithDepreciation =
        addFigure(QStringLiteral("EditGesamtkostenMitWertverlust"), kTotalWithDepreciationCaption);
    m_perKmWithDepreciation =
        addFigure(QStringLiteral("EditKostenKmMitWertverlust"), kPerKmWithDepreciationCaption);
    // It starts one below the other; showTable switches to one row when the box has to go below
    // the table.
    placeOwnershipFigures(false);
    layout->addWidget(m_ownershipFigures);
    return box;
}

void TotalCostWindow::placeOwnershipFigures(bool inOneRow)
{
    // Stacked, pair i takes row i, with the label in column 0 and the figure in column 1. In one
    // row, pair i takes row 0, columns 2i and 2i+1; for example, the third pair goes to columns 4
    // and 5. Each widget is taken out before it is placed again, so repeated calls move it rather
    // than add it twice.
    for (int i = 0; i < m_ownershipFields.size(); ++i) {
        const auto [label, figure] = m_ownershipFields[i];
        m_ownershipGrid->removeWidget(label);
        m_ownershipGrid->removeWidget(figure);
        m_ownershipGrid->addWidget(label, inOneRow ? 0 : i, inOneRow ? 2 * i : 0);
        m_ownershipGrid->addWidget(figure, inOneRow ? 0 : i, inOneRow ? 2 * i + 1 : 1);
    }
}

void TotalCostWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt sends non-spontaneous show events when the program shows the window, not when the window
    // system shows it again, for example after it was minimised. So each opening evaluates the
    // subject set just before it.
    if (!event->spontaneous())
        evaluate();
}

void TotalCostWindow::evaluate()
{
    m_vehicleLabel->setText(QStringLiteral("Fahrzeug: ") + m_subject.plate);
    // The reset means that a failed run keeps no rows from the previous showing, while the headers
    // still give the empty table its columns for the vehicle's energies.
    m_costs = TotalCosts{};
    m_costs.headers = totalCostHeaders(vehicleEnergies(m_subject.fuel));
    // The assignment inside happens only when evaluateTotalCosts returns, so after a failure
    // m_costs stays as reset above.
    m_evaluated = runGuarded(m_context.prompts, this, [this] {
        m_costs = evaluateTotalCosts(m_subject.dataDir, m_subject.vehicleNumber, m_subject.fuel,
                                     m_context.clock);
    });
    // The true cost is computed only after a successful run, from the total row's cost and km and
    // today's date.
    m_ownership = m_evaluated
                      ? ownershipCost(m_subject.dataDir, m_subject.vehicleNumber, m_costs.totalCost,
                                      m_costs.totalKm, m_context.clock.today())
                      : OwnershipCost{};
    showTable();
    showOwnership();
    showChart();
    // Printing and exporting read m_costs and m_ownership, so they are offered only when these
    // hold a successful run.
    m_print->setEnabled(m_evaluated);
    m_export->setEnabled(m_evaluated);
}

void TotalCostWindow::showTable()
{
    // The total row is added only after a successful run; after a failure the reset list of years
    // is empty, so the table has no rows.
    QList<TotalCostRow> rows = m_costs.years;
    if (m_evaluated)
        rows.append(m_costs.total);
    // A plug-in hybrid has columns for each of its energies.
    m_table->setColumnCount(int(m_costs.headers.size()));
    m_table->setHorizontalHeaderLabels(m_costs.headers);
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].shownCells();
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The first column, the year or "Gesamt", is left-aligned; the numbers are
            // right-aligned.
            item->setTextAlignment(Qt::AlignVCenter |
                                   (column == 0 ? Qt::AlignLeft : Qt::AlignRight));
            // The last row is bold only when it is the total row appended above.
            if (r == rows.size() - 1 && m_evaluated) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            m_table->setItem(r, column, item);
        }
    }
    // Nothing to pick in a table that only shows: no cell stands out as the current one.
    m_table->setCurrentCell(-1, -1);
    // The table is as large as its rows, up to a dozen; more years scroll, so
    // that the chart keeps its room on a small screen.
    constexpr int kRowsShown = 12;
    // Width is the frame plus every column's width, plus a vertical scroll bar once there are more
    // than 12 rows. For example, 15 years plus the total make 16 rows, so the bar's width is added
    // and the height covers 12 rows.
    m_table->resizeColumnsToContents();
    const int frame = 2 * m_table->frameWidth();
    int width = frame;
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += m_table->columnWidth(column);
    if (m_table->rowCount() > kRowsShown)
        width += m_table->verticalScrollBar()->sizeHint().width();
    m_table->setFixedWidth(width);
    // Height is the frame plus the header plus min(rows, 12) row heights; 3 rows give the height
    // of exactly 3.
    m_table->setFixedHeight(frame + m_table->horizontalHeader()->sizeHint().height() +
                            std::min(m_table->rowCount(), kRowsShown) *
                                m_table->verticalHeader()->defaultSectionSize());
    // A table with each energy's columns leaves no room beside it on a small
    // screen: the true cost goes below it, its figures in one row, instead of
    // widening the window.
    constexpr int kOwnershipRoom = 280;
    constexpr int kSmallScreenWidth = 1000;
    // For example, a table 760 px wide needs 760 + 280 = 1040 > 1000, so the true cost goes below
    // in one row. A table 600 px wide needs 880, so it stays beside the table, stacked.
    const bool below = width + kOwnershipRoom > kSmallScreenWidth;
    m_figures->setDirection(below ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    placeOwnershipFigures(below);
}

void TotalCostWindow::showOwnership()
{
    // After a successful run, either the note or the three figures are shown, depending on whether
    // ownershipCost gave a note. After a failure, neither is shown. The texts are cleared whenever
    // the figures are hidden, so no earlier vehicle's amounts remain.
    const bool figures = m_evaluated && m_ownership.note.isEmpty();
    m_ownershipNote->setText(m_ownership.note);
    m_ownershipNote->setVisible(!figures && m_evaluated);
    m_ownershipFigures->setVisible(figures);
    m_depreciation->setText(figures ? euros(m_ownership.depreciation) : QString());
    m_totalWithDepreciation->setText(figures ? euros(m_ownership.totalWithDepreciation)
                                             : QString());
    m_perKmWithDepreciation->setText(figures ? euros(m_ownership.costPerKmWithDepreciation)
                                             : QString());
}

void TotalCostWindow::showChart()
{
    // No chart is built after a failed run; the chart pages then get a null chart and an empty
    // text.
    QChart* chart =
        m_evaluated ? totalCostChart(m_costs, QStringLiteral("Kosten je Jahr – ") + m_subject.plate)
                    : nullptr;
    m_chartPages.show(chart, m_evaluated ? kNoBookingsText : QString());
}

QStringList TotalCostWindow::ownershipLines() const
{
    // The printout carries the same content as the window: the note alone, or the three captions
    // with their amounts.
    if (!m_ownership.note.isEmpty())
        return {m_ownership.note};
    return {kDepreciationCaption + QStringLiteral(": ") + euros(m_ownership.depreciation),
            kTotalWithDepreciationCaption + QStringLiteral(": ") +
                euros(m_ownership.totalWithDepreciation),
            kPerKmWithDepreciationCaption + QStringLiteral(": ") +
                euros(m_ownership.costPerKmWithDepreciation)};
}

void TotalCostWindow::printCosts()
{
    // The rows are each year and then the total, with thousands separators as the table shows
    // them. Unlike showTable, the total row is added here unconditionally.
    TotalCostPrintout printout{
        totalCostPrintTitle(m_subject.plate), m_costs.headers, {}, ownershipLines()};
    for (const TotalCostRow& year : m_costs.years)
        printout.rows << year.shownCells();
    printout.rows << m_costs.total.shownCells();
    const QDate today = m_context.clock.today();
    printChartPage(m_context, this, printout.title, *m_chartPages.view,
                   [&printout, today](const PageMetrics& page, const PrintFontMetrics& metrics) {
                       return layoutTotalCostPrint(printout, page, metrics, today);
                   });
}

void TotalCostWindow::exportCosts()
{
    // The file name comes from the plate and the content from the same results the window shows,
    // turned into export bytes.
    saveExportFile(m_context.prompts, this, QStringLiteral("Gesamtkosten exportieren"),
                   totalCostExportName(m_subject.plate),
                   exportFileBytes(totalCostExportRows(m_costs, m_ownership)),
                   QStringLiteral("Gesamtkosten exportiert."));
}

/*
 * Shows a fixed-size modal list of the plate, maker and model of every vehicle the model lists,
 * with a toolbar to pick, print or close. openList refills the table and opens the window. Header
 * clicks reorder the rows already in the table through VehicleListSort, whose state survives
 * reopening. Picking hands the chosen plate to the model and accepts the dialog.
 */
#include "vehicles/vehicle_list_window.h"

#include "common/gradient_widget.h"
#include "common/guarded.h"
#include "printing/print_job.h"
#include "store/vehicle_model.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The help topic opened by F1.
constexpr int kHelpTopic = 60;
// The "Kennzeichen" column; column 0 is blank.
constexpr int kPlateColumn = 1;
const QColor kCreamTop(255, 253, 232);
const QColor kCreamBottom(240, 232, 200);

} // namespace

VehicleListWindow::VehicleListWindow(AppContext& context, VehicleModel& vehicles, QWidget* parent)
    : QDialog(parent), m_context(context), m_vehicles(vehicles)
{
    setObjectName(QStringLiteral("TFormKfzListe"));
    setWindowTitle(QStringLiteral("Liste"));
    setFont(QFont(QStringLiteral("Arial")));
    setFixedSize(350, 200);

    // The toolbar and the table sit on a cream gradient that fills the dialog with no margin.
    auto* area = new GradientWidget(kCreamTop, kCreamBottom);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(4, 2, 4, 4);
    buildToolbar(area);
    buildTable();
    areaLayout->addWidget(m_table);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

void VehicleListWindow::buildToolbar(QWidget* area)
{
    auto* toolbar = new QToolBar(area);
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    toolbar->setIconSize(QSize(20, 20));
    const auto addTool = [this, toolbar](const QString& objectName, const QIcon& icon,
                                         const QString& tip) {
        QAction* action = toolbar->addAction(icon, tip);
        action->setObjectName(objectName);
        action->setToolTip(tip);
        return action;
    };
    connect(addTool(QStringLiteral("ToolShowInMain"),
                    style()->standardIcon(QStyle::SP_DialogApplyButton),
                    QStringLiteral("Im Hauptfenster anzeigen")),
            &QAction::triggered, this, [this] { showInMainClick(); });
    connect(addTool(QStringLiteral("ToolPrint"), QIcon(QStringLiteral(":/icons/print.svg")),
                    QStringLiteral("Liste ausdrucken")),
            &QAction::triggered, this, [this] { printClick(); });
    connect(addTool(QStringLiteral("ToolClose"),
                    style()->standardIcon(QStyle::SP_DialogCloseButton),
                    QStringLiteral("Schliessen")),
            &QAction::triggered, this, [this] { reject(); });
    area->layout()->addWidget(toolbar);
}

void VehicleListWindow::buildTable()
{
    m_table = new QTreeWidget;
    m_table->setObjectName(QStringLiteral("ListView1"));
    m_table->setAccessibleName(QStringLiteral("Fahrzeugliste"));
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setHeaderLabels({QString(), QStringLiteral("Kennzeichen"),
                              QStringLiteral("Hersteller"), QStringLiteral("Typ")});
    // The blank first column is only 2 pixels wide, below the header's usual minimum.
    m_table->header()->setMinimumSectionSize(0);
    // The widths add up to 337 pixels inside the fixed 350-pixel window, and the last section does
    // not stretch.
    const int widths[] = {2, 85, 150, 100};
    for (int c = 0; c < 4; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->header()->setStretchLastSection(false);
    m_table->header()->setSectionsClickable(true);
    // The chosen row stays marked while the toolbar has the focus.
    QPalette pal = m_table->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    m_table->setPalette(pal);
    connect(m_table->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { headerClick(column); });
}

void VehicleListWindow::openList()
{
    // Old rows go first, so a reopened list shows no rows from before.
    m_table->clear();
    QList<VehicleRecord> vehicles;
    // vehicles is filled only if listVehicles returns; otherwise the window still opens with an
    // empty table.
    runGuarded(m_context.prompts, this,
               [this, &vehicles] { vehicles = m_vehicles.listVehicles(); });
    for (const VehicleRecord& r : vehicles)
        new QTreeWidgetItem(m_table, {QString(), r[Kennzeichen], r[Hersteller], r[Typ]});
    // Blocks until the window closes through a toolbar button, Esc or the title bar.
    m_context.prompts.execModal(*this);
}

void VehicleListWindow::headerClick(int column)
{
    // The state changes before sorting: from the start state (column 0, ascending), a click on
    // column 1 sorts it ascending and a second click descending, while a first click on the blank
    // column 0 counts as a repeat and turns descending.
    m_sort.click(column);
    // The chosen vehicle stays chosen wherever its row moves.
    QTreeWidgetItem* chosen = m_table->selectedItems().value(0);
    QList<QTreeWidgetItem*> rows;
    while (m_table->topLevelItemCount() > 0)
        rows.append(m_table->takeTopLevelItem(0));
    const bool descending = m_sort.descending();
    // Being stable, the sort keeps rows with equal keys in their previous order, so sorting by
    // maker after plate keeps the plates ordered within each maker.
    std::stable_sort(rows.begin(), rows.end(),
                     [column, descending](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         const int order = compareTextAsciiFold(a->text(column), b->text(column));
                         return descending ? order > 0 : order < 0;
                     });
    // The same item objects go back in, so the pointer to the chosen row still holds.
    m_table->addTopLevelItems(rows);
    if (chosen)
        m_table->setCurrentItem(chosen);
}

void VehicleListWindow::showInMainClick()
{
    const QList<QTreeWidgetItem*> selected = m_table->selectedItems();
    // With nothing chosen, an empty plate is passed on; the dialog is accepted either way.
    const QString plate = selected.isEmpty() ? QString() : selected.first()->text(kPlateColumn);
    runGuarded(m_context.prompts, this, [this, &plate] { m_vehicles.showPlate(plate); });
    accept();
}

void VehicleListWindow::printClick()
{
    // The table's rows as they stand go to printing through listTableOf.
    printListview(m_context, this, listTableOf(*m_table), ListKind::Vehicles);
}

void VehicleListWindow::keyPressEvent(QKeyEvent* event)
{
    // Other keys, Esc among them, go to QDialog.
    if (event->key() == Qt::Key_F1) {
        m_context.prompts.showHelp(this, kHelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

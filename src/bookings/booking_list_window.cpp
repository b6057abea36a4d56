/*
 * Builds the booking list dialog: a toolbar with take, print and close actions above a fixed-size
 * table of six columns. setBookings fills the rows from booking lines, and a header click reorders
 * the rows through BookingListSort and sortOrder. A double-click or the take action reads the
 * BuchNr of the selected row and accepts the dialog. Each showing clears the chosen number and
 * resets the sort direction, and F1 opens the help.
 */
#include "bookings/booking_list_window.h"

#include "bookings/booking_file.h"
#include "common/guarded.h"

#include <QHeaderView>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 80;

// A column's header caption, its alignment for the header and the cells, and its starting width in
// pixels.
struct ColumnLayout {
    const char* caption;
    Qt::Alignment alignment;
    int width;
};

// Left to right: an empty narrow column, then number, date, category, amount, km.
const ColumnLayout kColumns[BookingColumn::Count] = {
    {"", Qt::AlignLeft, 2},         {"BuchNr.", Qt::AlignRight, 60},
    {"Datum", Qt::AlignRight, 80},  {"         Kostenart", Qt::AlignLeft, 150},
    {"Betrag", Qt::AlignRight, 80}, {"Kmstand", Qt::AlignRight, 100},
};

QStringList cellsOf(const BookingRecord& r)
{
    return {QString(), r.BuchNr, r.Datum, r.Kostenart, r.Betrag, r.Km};
}

} // namespace

BookingListWindow::BookingListWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("TFormBuchListe"));
    setWindowTitle(QStringLiteral("Buchungsliste"));
    auto* bar = new QToolBar(this);
    buildToolbar(bar);
    buildTable();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(m_list);
    // A fixed frame: the table is as wide as its columns.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { m_context.prompts.showHelp(this, kHelpTopic); });
}

void BookingListWindow::buildToolbar(QToolBar* bar)
{
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each action gets an object name, a tooltip equal to its text and, when the bar made a tool
    // button for it, that text as the button's accessible name.
    const auto add = [this, bar](const char* name, const char* text, QStyle::StandardPixmap icon) {
        QAction* act = bar->addAction(style()->standardIcon(icon), QString::fromUtf8(text));
        act->setObjectName(QString::fromLatin1(name));
        act->setToolTip(QString::fromUtf8(text));
        if (QWidget* button = bar->widgetForAction(act))
            button->setAccessibleName(act->text());
        return act;
    };
    QAction* take = add("ToolTake", "Buchung übernehmen", QStyle::SP_DialogApplyButton);
    m_print = add("ToolPrint", "Liste drucken", QStyle::SP_FileDialogDetailedView);
    QAction* close = add("ToolClose", "Schliessen", QStyle::SP_DialogCloseButton);
    m_print->setEnabled(false);
    connect(take, &QAction::triggered, this, [this] { takeBooking(); });
    connect(m_print, &QAction::triggered, this, [this] {
        if (m_printHandler)
            m_printHandler(*this);
    });
    // Closing rejects, so chosenBookingNumber keeps the -1 set when the dialog was shown.
    connect(close, &QAction::triggered, this, &QDialog::reject);
}

void BookingListWindow::buildTable()
{
    m_list->setObjectName(QStringLiteral("MyList"));
    m_list->setAccessibleName(QStringLiteral("Buchungsliste"));
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setColumnCount(BookingColumn::Count);
    QStringList captions;
    for (const ColumnLayout& column : kColumns)
        captions << QString::fromLatin1(column.caption);
    m_list->setHeaderLabels(captions);
    QHeaderView* header = m_list->header();
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    // A minimum section size of 1 lets the first, 2-pixel column keep its width.
    header->setMinimumSectionSize(1);
    int tableWidth = 0;
    for (int c = 0; c < BookingColumn::Count; ++c) {
        m_list->setColumnWidth(c, kColumns[c].width);
        m_list->headerItem()->setTextAlignment(c, kColumns[c].alignment | Qt::AlignVCenter);
        tableWidth += kColumns[c].width;
    }
    // The fixed width is the sum of the column widths (2+60+80+150+80+100 = 472) plus both frame
    // sides and one vertical scrollbar, so every column fits without horizontal scrolling; the
    // height is fixed at 320.
    const int frame = 2 * m_list->frameWidth();
    m_list->setFixedSize(tableWidth + frame + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                         320);
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { sortByColumn(column); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { takeBooking(); });
}

void BookingListWindow::setBookings(const QStringList& lines)
{
    m_list->clear();
    QList<QTreeWidgetItem*> items;
    for (const QString& line : lines) {
        // Blank lines are skipped, so row positions need not match line indexes; the chosen
        // booking is told by its BuchNr cell instead.
        if (isBlankLine(line))
            continue;
        auto* item = new QTreeWidgetItem(cellsOf(parseBooking(line)));
        for (int c = 0; c < BookingColumn::Count; ++c)
            item->setTextAlignment(c, kColumns[c].alignment | Qt::AlignVCenter);
        items << item;
    }
    m_list->addTopLevelItems(items);
}

void BookingListWindow::setPrintHandler(std::function<void(BookingListWindow&)> print)
{
    m_printHandler = std::move(print);
    m_print->setEnabled(bool(m_printHandler));
}

void BookingListWindow::showEvent(QShowEvent* event)
{
    // Cleared on each showing, so the choice from an earlier showing does not remain after a
    // cancelled one.
    m_chosenBookingNumber = -1;
    m_sort.reset();
    QDialog::showEvent(event);
}

void BookingListWindow::sortByColumn(int column)
{
    // The click is recorded before the guarded part. If sortOrder throws, the direction has
    // already changed but the rows keep their old order, since nothing has been taken out yet.
    m_sort.click(column);
    runGuarded(m_context.prompts, this, [this] {
        QStringList cells;
        for (int i = 0; i < m_list->topLevelItemCount(); ++i)
            cells << m_list->topLevelItem(i)->text(m_sort.column());
        const QList<int> order = sortOrder(cells, kindOfColumn(m_sort.column()),
                                           m_sort.descending(), m_context.clock.today().year());
        // The selection stays with its booking wherever that moves.
        QTreeWidgetItem* selected = m_list->selectedItems().value(0);
        QList<QTreeWidgetItem*> items;
        // All rows are taken out, then put back so that place i gets the old row order[i]: for
        // cells 5, 2, 9 sorted ascending, order is 1, 0, 2.
        while (m_list->topLevelItemCount() > 0)
            items << m_list->takeTopLevelItem(0);
        for (int i : order)
            m_list->addTopLevelItem(items[i]);
        if (selected)
            m_list->setCurrentItem(selected);
    });
}

void BookingListWindow::takeBooking()
{
    // With nothing selected the dialog still accepts and the number stays -1. If strToInt throws
    // for the cell, accept() is not reached and the dialog stays open.
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    runGuarded(m_context.prompts, this, [this, &selected] {
        if (!selected.isEmpty())
            m_chosenBookingNumber = strToInt(selected.first()->text(BookingColumn::BuchNr));
        accept();
    });
}

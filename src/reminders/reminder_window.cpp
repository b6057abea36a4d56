/*
 * Builds the modal dialog with a four-column due table over a gradient, a row of settings controls
 * and a read-only note. The opener calls setItems() and then setSettings(); each of these, and
 * each spin box change, rebuilds the table through fillTable(). fillTable() passes the stored
 * items, the current control values and the stored date to dueRows(). Each cell stores its row's
 * vehicle line, which a double click takes as m_chosenLine before the dialog is accepted.
 */
#include "reminders/reminder_window.h"

#include "common/gradient_widget.h"
#include "reminders/due_rows.h"
#include "store/inspection_colour.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QStringList kColumns = {QStringLiteral("Kennzeichen"), QStringLiteral("Was"),
                              QStringLiteral("Fällig"), QStringLiteral("Stand")};
// Every cell of a row stores the row's vehicle line under this role; rowDoubleClicked() reads it
// from column 0.
constexpr int kLineRole = Qt::UserRole;
// Overdue rows are the vehicle window's warning red on a pale red ground, so
// that they stand out from the rows that are merely close.
const QColor kOverdueGround(255, 221, 221);

// The range is 0 to max, and the step sets the increment of the arrow keys and buttons, for
// example 100 for km.
QSpinBox* makeSpin(const QString& objectName, int max, int step)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(objectName);
    spin->setRange(0, max);
    spin->setSingleStep(step);
    spin->setGroupSeparatorShown(true);
    return spin;
}

// The buddy lets the label's shortcut move focus to the field, and the field's accessible name is
// the same text.
QLabel* captionFor(const QString& text, QWidget* field)
{
    auto* label = new QLabel(text);
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

// Only overdue and warning rows are changed; other rows keep the default look, since fillTable()
// creates new cells each time.
void paintRow(QTableWidget& table, int row, DueState state)
{
    if (state != DueState::Overdue && state != DueState::Warning)
        return;
    for (int column = 0; column < table.columnCount(); ++column) {
        // This is never null here, because fillTable() sets a cell in every column before painting
        // the row.
        QTableWidgetItem* cell = table.item(row, column);
        cell->setForeground(QColor(kWarningColour));
        if (state == DueState::Overdue) {
            cell->setBackground(kOverdueGround);
            QFont bold = table.font();
            bold.setBold(true);
            cell->setFont(bold);
        }
    }
}

} // namespace

ReminderWindow::ReminderWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReminderWindow"));
    setWindowTitle(QStringLiteral("Fälligkeiten"));
    setFont(QFont(QStringLiteral("Arial")));

    // The gradient widget holds all the content, and the outer layout has no margins, so the
    // gradient fills the whole dialog.
    auto* area = new GradientWidget(Qt::white, QColor(189, 191, 202));
    auto* layout = new QVBoxLayout(area);
    buildTable();
    layout->addWidget(m_table, 1);
    // One line of text per row (in the window's font, now inherited), so that
    // a fleet's dates fit on the screen.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_empty = new QLabel(QStringLiteral("Nichts fällig: kein Fahrzeug hat HU, Wartung oder "
                                        "regelmäßige Kosten eingetragen."));
    m_empty->setObjectName(QStringLiteral("NothingDue"));
    m_empty->setWordWrap(true);
    layout->addWidget(m_empty);
    layout->addLayout(buildSettingsRow());
    m_readOnlyNote = new QLabel(QStringLiteral(
        "Die Daten sind in Bearbeitung durch einen anderen Benutzer: die Einstellungen können "
        "jetzt nicht geändert werden."));
    m_readOnlyNote->setObjectName(QStringLiteral("ReadOnlyNote"));
    m_readOnlyNote->setWordWrap(true);
    layout->addWidget(m_readOnlyNote);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    resize(660, 440);
}

void ReminderWindow::buildTable()
{
    // The column count comes from kColumns, which has four headers, matching the four texts
    // fillTable() writes.
    m_table = new QTableWidget(0, int(kColumns.size()));
    m_table->setObjectName(QStringLiteral("DueTable"));
    m_table->setAccessibleName(QStringLiteral("Fälligkeiten"));
    m_table->setHorizontalHeaderLabels(kColumns);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setToolTip(QStringLiteral("Doppelklick zeigt das Fahrzeug im Hauptfenster"));
    // Only the row number is passed on, because every cell of a row holds the same vehicle line.
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { rowDoubleClicked(row); });
}

QLayout* ReminderWindow::buildSettingsRow()
{
    m_warningDays = makeSpin(QStringLiteral("WarningDays"), ReminderSettings::kMaxWarningDays, 1);
    m_warningKm = makeSpin(QStringLiteral("WarningKm"), ReminderSettings::kMaxWarningKm, 100);
    m_showAtStart = new QCheckBox(QStringLiteral("Beim Start anzeigen"));
    m_showAtStart->setObjectName(QStringLiteral("ShowAtStart"));
    // Only the two spin boxes refill the table, so the colours follow a changed warning time
    // before it is saved.
    for (QSpinBox* spin : {m_warningDays, m_warningKm})
        connect(spin, &QSpinBox::valueChanged, this, [this] { fillTable(); });

    auto* close = new QPushButton(QStringLiteral("Schließen"));
    close->setObjectName(QStringLiteral("CloseButton"));
    // Closing rejects the dialog, which leaves m_chosenLine at -1, so no vehicle is shown.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(captionFor(QStringLiteral("Vorwarnzeit Tage"), m_warningDays));
    row->addWidget(m_warningDays);
    row->addSpacing(12);
    row->addWidget(captionFor(QStringLiteral("Vorwarnzeit Km"), m_warningKm));
    row->addWidget(m_warningKm);
    row->addSpacing(12);
    row->addWidget(m_showAtStart);
    row->addStretch();
    row->addWidget(close);
    return row;
}

void ReminderWindow::setItems(const QList<DueItem>& items, const QDate& today)
{
    m_items = items;
    m_today = today;
    // The window is reused, so a pick from an earlier showing is cleared.
    m_chosenLine = -1;
    fillTable();
}

void ReminderWindow::setSettings(const ReminderSettings& settings, bool editable)
{
    // Filling the boxes refills the table; the items are set already.
    m_warningDays->setValue(settings.warningDays);
    m_warningKm->setValue(settings.warningKm);
    m_showAtStart->setChecked(settings.showAtStart);
    for (QWidget* control :
         {static_cast<QWidget*>(m_warningDays), static_cast<QWidget*>(m_warningKm),
          static_cast<QWidget*>(m_showAtStart)})
        control->setEnabled(editable);
    m_readOnlyNote->setVisible(!editable);
    // setValue() signals only when the value changes, so this call refreshes the table even when
    // both values stay the same.
    fillTable();
}

ReminderSettings ReminderWindow::settings() const
{
    // The values come from the controls, not from stored state, so fillTable() always uses what
    // the user currently sees.
    return {m_warningDays->value(), m_warningKm->value(), m_showAtStart->isChecked()};
}

void ReminderWindow::fillTable()
{
    const QList<DueRow> rows = dueRows(m_items, settings(), m_today);
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const DueRow& row = rows[r];
        const QString texts[] = {row.plate, row.what, row.due, row.stand};
        for (int c = 0; c < int(std::size(texts)); ++c) {
            // New items are made on each fill; setItem() takes ownership of each and replaces the
            // previous cell.
            auto* cell = new QTableWidgetItem(texts[c]);
            cell->setData(kLineRole, row.vehicleLine);
            m_table->setItem(r, c, cell);
        }
        paintRow(*m_table, r, row.state);
    }
    m_table->resizeColumnsToContents();
    // With no current item, no row is preselected after a refill.
    m_table->setCurrentItem(nullptr);
    m_empty->setVisible(rows.isEmpty());
}

void ReminderWindow::rowDoubleClicked(int row)
{
    // A row whose vehicle line is negative cannot be picked, and the dialog stays open.
    const int line = m_table->item(row, 0)->data(kLineRole).toInt();
    if (line < 0)
        return;
    m_chosenLine = line;
    // Accepting ends execModal() in the opener, which then reads chosenVehicleLine().
    accept();
}

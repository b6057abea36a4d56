/*
 * Shows a session's source categories as rows of label, row count and a pick list of targets, and
 * reports each pick through targetChosen with the category's key. The session keeps the targets;
 * the table holds only the widgets.
 */
#include "imports/category_target_table.h"

#include "bookings/booking_file.h"
#include "common/pick_list.h"
#include "imports/import_session.h"

#include <QHeaderView>

CategoryTargetTable::CategoryTargetTable(QWidget* parent) : QTableWidget(0, 3, parent)
{
    setObjectName(QStringLiteral("TableCategories"));
    setHorizontalHeaderLabels(
        {QStringLiteral("In der Datei"), QStringLiteral("Zeilen"), QStringLiteral("Kostenart")});
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
}

void CategoryTargetTable::showCategories(const ImportSession& session)
{
    const QList<SourceCategory>& categories = session.categories();
    // The row count follows the session and every cell is refilled, so a repeated call replaces
    // the earlier rows' items and pick lists.
    setRowCount(int(categories.size()));
    for (int row = 0; row < categories.size(); ++row) {
        const SourceCategory& category = categories[row];
        setItem(row, 0, new QTableWidgetItem(category.label));
        auto* count = new QTableWidgetItem(QString::number(category.rows));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, 1, count);
        auto* target = new PickList(this);
        target->setObjectName(QStringLiteral("ComboCategory%1").arg(row));
        target->setAccessibleName(QStringLiteral("Kostenart für %1").arg(category.label));
        target->addItems(costCategories());
        target->addItem(kSkipTarget);
        // The target is set before the signal is connected, so showing the session's choice is not
        // reported back as a user choice.
        target->setCurrentText(session.targetOf(category));
        connect(
            target, &QComboBox::currentTextChanged, this,
            [this, key = category.key](const QString& text) { Q_EMIT targetChosen(key, text); });
        setCellWidget(row, 2, target);
    }
}

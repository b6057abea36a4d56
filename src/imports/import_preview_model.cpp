/*
 * Feeds the preview table from an ImportPlan it does not own: each cell's text comes from
 * previewText when asked, its colour from the row's status, and the Status cell of a row flagged
 * doubtful carries a check box. Ticking that box changes nothing in the model but emits
 * acceptanceChanged. The plan made anew reaches the model through showPlan, which either refreshes
 * every cell in place or resets the view.
 */
#include "imports/import_preview_model.h"

#include <QBrush>
#include <QColor>

namespace {

// Relies on Status being the last enumerator, giving the seven columns Datum to Status.
constexpr int kColumnCount = int(PreviewColumn::Status) + 1;

// New rows keep the view's default colour through an empty variant; faulty rows are red, rows to
// check brown, and rows that add nothing grey.
QVariant statusColour(RowStatus status)
{
    switch (status) {
    case RowStatus::Faulty:
        return QBrush(QColor(176, 0, 32));
    case RowStatus::Doubtful:
        return QBrush(QColor(160, 82, 0));
    case RowStatus::Present:
    case RowStatus::NotACost:
    case RowStatus::Skipped:
        return QBrush(QColor(110, 110, 110));
    case RowStatus::New:
        break;
    }
    return {};
}

} // namespace

void ImportPreviewModel::showPlan(const ImportPlan* plan)
{
    // The same rows planned anew (a category chosen, a row ticked in) keep the
    // view's place and selection.
    if (plan && plan == m_plan && rowCount() > 0 && rowCount() == m_rowsShown) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        return;
    }
    beginResetModel();
    m_plan = plan;
    // Read after m_plan is set, so it counts the new plan's rows; it is zero for a null plan.
    m_rowsShown = rowCount();
    endResetModel();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_plan ? 0 : int(m_plan->rows.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!m_plan || !index.isValid() || index.row() >= m_plan->rows.size())
        return {};
    const auto column = PreviewColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return previewText(*m_plan, index.row(), column);
    case Qt::ForegroundRole:
        return statusColour(m_plan->rows[index.row()].status);
    case Qt::ToolTipRole:
        if (column == PreviewColumn::Kommentar || column == PreviewColumn::Status)
            return previewText(*m_plan, index.row(), column);
        return {};
    case Qt::CheckStateRole:
        if (!isCheckBox(index))
            return {};
        // A flagged row shows unchecked while its status is Doubtful and checked otherwise.
        return m_plan->rows[index.row()].status == RowStatus::Doubtful ? Qt::Unchecked
                                                                       : Qt::Checked;
    case Qt::TextAlignmentRole:
        if (column == PreviewColumn::Kmstand || column == PreviewColumn::Betrag ||
            column == PreviewColumn::Menge)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool ImportPreviewModel::isCheckBox(const QModelIndex& index) const
{
    return m_plan && index.isValid() && index.row() < m_plan->rows.size() &&
           PreviewColumn(index.column()) == PreviewColumn::Status &&
           m_plan->rows[index.row()].doubtful;
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return isCheckBox(index) ? flags | Qt::ItemIsUserCheckable : flags;
}

bool ImportPreviewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !isCheckBox(index))
        return false;
    // The session plans again and the window shows the new plan.
    Q_EMIT acceptanceChanged(index.row(), value.toInt() == Qt::Checked);
    // Returns true although the plan stays as it was until showPlan is called again.
    return true;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList captions{QStringLiteral("Datum"),     QStringLiteral("Kmstand"),
                                      QStringLiteral("Kostenart"), QStringLiteral("Betrag"),
                                      QStringLiteral("Menge"),     QStringLiteral("Kommentar"),
                                      QStringLiteral("Status")};
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered by their line in the file, where the user finds them.
    if (orientation == Qt::Vertical)
        return m_plan && section < m_plan->source.size() ? QVariant(m_plan->source[section].line)
                                                         : QVariant();
    // A section out of range gives an empty string; the captions follow the order of
    // PreviewColumn.
    return captions.value(section);
}

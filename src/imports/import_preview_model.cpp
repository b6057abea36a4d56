#include "imports/import_preview_model.h"

#include <QBrush>
#include <QColor>

namespace {

constexpr int kColumnCount = int(PreviewColumn::Status) + 1;

QVariant statusColour(RowStatus status)
{
    switch (status) {
    case RowStatus::Faulty:
        return QBrush(QColor(176, 0, 32));
    case RowStatus::Present:
    case RowStatus::NotACost:
        return QBrush(QColor(110, 110, 110));
    case RowStatus::New:
        break;
    }
    return {};
}

} // namespace

void ImportPreviewModel::showPlan(const ImportPlan* plan)
{
    beginResetModel();
    m_plan = plan;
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
    case Qt::TextAlignmentRole:
        if (column == PreviewColumn::Kmstand || column == PreviewColumn::Betrag ||
            column == PreviewColumn::Liter)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList captions{QStringLiteral("Datum"),     QStringLiteral("Kmstand"),
                                      QStringLiteral("Kostenart"), QStringLiteral("Betrag"),
                                      QStringLiteral("Liter"),     QStringLiteral("Kommentar"),
                                      QStringLiteral("Status")};
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered by their line in the file, where the user finds them.
    if (orientation == Qt::Vertical)
        return m_plan && section < m_plan->source.size() ? QVariant(m_plan->source[section].line)
                                                         : QVariant();
    return captions.value(section);
}

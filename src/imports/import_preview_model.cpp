#include "imports/import_preview_model.h"

#include <QBrush>
#include <QColor>

namespace {

enum Column { Datum, Kmstand, Kostenart, Betrag, Liter, Kommentar, Status, ColumnCount };

QString cellText(const PlannedRow& row, int column)
{
    switch (column) {
    case Datum:
        return row.datum;
    case Kmstand:
        return row.kmstand;
    case Kostenart:
        return row.kostenart;
    case Betrag:
        return row.betrag;
    case Liter:
        return row.liter;
    case Kommentar:
        return row.kommentar;
    default:
        return row.statusText;
    }
}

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
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!m_plan || !index.isValid() || index.row() >= m_plan->rows.size())
        return {};
    const PlannedRow& row = m_plan->rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, index.column());
    case Qt::ForegroundRole:
        return statusColour(row.status);
    case Qt::TextAlignmentRole:
        if (index.column() == Kmstand || index.column() == Betrag || index.column() == Liter)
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
        return m_plan && section < m_plan->rows.size() ? QVariant(m_plan->rows[section].line)
                                                       : QVariant();
    return captions.value(section);
}

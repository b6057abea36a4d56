#pragma once
// The preview table of the import window: one line per row of the file with
// what would be booked and its status. A model rather than a table of items,
// so that a hundred thousand rows show at once. The status of a row that looks
// implausible carries a check box: ticked, the row is taken. Comments and
// statuses show whole as tooltips.

#include "imports/import_plan.h"

#include <QAbstractTableModel>

class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The plan must live as long as the model shows it.
    void showPlan(const ImportPlan* plan);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The user ticked a doubtful row in or out.
    void acceptanceChanged(int row, bool accepted);

private:
    bool isCheckBox(const QModelIndex& index) const;

    const ImportPlan* m_plan = nullptr;
    int m_rowsShown = 0;
};

#include "imports/import_preview_table.h"

#include "imports/import_preview_model.h"

#include <QHeaderView>

ImportPreviewTable::ImportPreviewTable(QWidget* parent)
    : QTableView(parent), m_model(new ImportPreviewModel(this))
{
    setObjectName(QStringLiteral("TablePreview"));
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    // Rows of one fixed height: the view need not measure a hundred thousand of them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The status beside the booking, the comment last taking the rest: both
    // show whole as tooltips.
    horizontalHeader()->moveSection(int(PreviewColumn::Status), int(PreviewColumn::Kommentar));
    horizontalHeader()->setStretchLastSection(true);
    const std::pair<int, int> widths[] = {{0, 76}, {1, 60}, {2, 100}, {3, 70}, {4, 44}, {6, 180}};
    for (const auto& [column, width] : widths)
        setColumnWidth(column, width);
}

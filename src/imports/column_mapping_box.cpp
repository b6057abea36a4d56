/*
 * Keeps one pick list per spreadsheet field, fills them with the file's header cells, and turns
 * their indexes back into a ColumnMapping. Entry 0 of every list is "(keine)", so a column number
 * sits one index higher: column -1 is index 0, and column 0 is index 1.
 */
#include "imports/column_mapping_box.h"

#include "common/pick_list.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

const QString kNoColumn = QStringLiteral("(keine)");

} // namespace

ColumnMappingBox::ColumnMappingBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Spaltenzuordnung"), parent)
{
    setObjectName(QStringLiteral("GroupColumns"));
    auto* grid = new QGridLayout(this);
    const QStringList& captions = spreadsheetFieldCaptions();
    for (int field = 0; field < kSpreadsheetFieldCount; ++field) {
        auto* combo = new PickList(this);
        combo->setObjectName(QStringLiteral("ComboColumn") + captions[field]);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setAccessibleName(captions[field]);
        m_columns[size_t(field)] = combo;
        auto* caption = new QLabel(captions[field], this);
        caption->setBuddy(combo);
        // Three fields side by side, in two rows.
        const int row = field / 3;
        const int column = (field % 3) * 2;
        grid->addWidget(caption, row, column);
        grid->addWidget(combo, row, column + 1);
        grid->setColumnStretch(column + 1, 1);
        connect(combo, &QComboBox::currentIndexChanged, this, &ColumnMappingBox::mappingChosen);
    }
}

void ColumnMappingBox::showColumns(const QStringList& header, const ColumnMapping& mapping)
{
    for (int field = 0; field < kSpreadsheetFieldCount; ++field) {
        PickList* combo = m_columns[size_t(field)];
        // The blocker keeps clear(), the refill and setCurrentIndex from emitting mappingChosen,
        // so only the user's own picks are reported.
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItem(kNoColumn);
        combo->addItems(header);
        combo->setCurrentIndex(mapping.columns[size_t(field)] + 1);
    }
}

ColumnMapping ColumnMappingBox::mapping() const
{
    ColumnMapping mapping;
    for (int field = 0; field < kSpreadsheetFieldCount; ++field)
        mapping.columns[size_t(field)] = m_columns[size_t(field)]->currentIndex() - 1;
    return mapping;
}

// The controls and layout of the import window.

#include "common/pick_list.h"
#include "imports/import_preview_model.h"
#include "imports/import_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A caption before a field; the caption is the field's accessible name.
QLabel* caption(QWidget* parent, const QString& text, QWidget* field)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

PickList* makeCombo(QWidget* parent, const QString& objectName)
{
    auto* combo = new PickList(parent);
    combo->setObjectName(objectName);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

} // namespace

void ImportWindow::buildForm()
{
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("EditFile"));
    m_file->setPlaceholderText(QStringLiteral("Pfad eingeben oder einfügen"));
    // Key presses in the field go to eventFilter, which reads the path on Enter.
    m_file->installEventFilter(this);
    auto* choose = new QPushButton(QStringLiteral("Datei wählen..."), this);
    choose->setObjectName(QStringLiteral("ButtonChooseFile"));
    m_format = makeCombo(this, QStringLiteral("ComboFormat"));
    for (ImportFormat format : importFormats())
        m_format->addItem(importFormatCaption(format), int(format));
    m_detected = new QLabel(this);
    m_detected->setObjectName(QStringLiteral("LabelDetected"));
    m_vehicle = makeCombo(this, QStringLiteral("ComboVehicle"));

    auto* top = new QGridLayout;
    top->addWidget(caption(this, QStringLiteral("Datei"), m_file), 0, 0);
    top->addWidget(m_file, 0, 1, 1, 2);
    top->addWidget(choose, 0, 3);
    top->addWidget(caption(this, QStringLiteral("Format"), m_format), 1, 0);
    top->addWidget(m_format, 1, 1);
    top->addWidget(m_detected, 1, 2, 1, 2);
    top->addWidget(caption(this, QStringLiteral("Fahrzeug"), m_vehicle), 2, 0);
    top->addWidget(m_vehicle, 2, 1);
    top->setColumnStretch(2, 1);

    auto* categoriesBox = new QGroupBox(QStringLiteral("Kostenarten"), this);
    // Three columns: the file's category, its number of rows and the program's category it goes
    // to.
    m_categories = new QTableWidget(0, 3, categoriesBox);
    m_categories->setObjectName(QStringLiteral("TableCategories"));
    m_categories->setAccessibleName(categoriesBox->title());
    m_categories->setHorizontalHeaderLabels(
        {QStringLiteral("In der Datei"), QStringLiteral("Zeilen"), QStringLiteral("Kostenart")});
    m_categories->verticalHeader()->hide();
    // Cells can neither be edited nor selected in place.
    m_categories->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_categories->setSelectionMode(QAbstractItemView::NoSelection);
    // The file's category takes the spare width; counts and targets are as wide as their contents.
    m_categories->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_categories->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_categories->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    (new QVBoxLayout(categoriesBox))->addWidget(m_categories);

    // Above the preview: that the file seems to be another vehicle's, or is cut off.
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("LabelNotice"));
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    QPalette noticePalette = m_notice->palette();
    noticePalette.setColor(QPalette::WindowText, QColor(176, 0, 32));
    m_notice->setPalette(noticePalette);
    QFont noticeFont = m_notice->font();
    noticeFont.setBold(true);
    m_notice->setFont(noticeFont);
    m_notice->hide();

    auto* previewBox = new QGroupBox(QStringLiteral("Vorschau"), this);
    // Parented to the window, so it lives as long as the window and not only as long as the view.
    m_model = new ImportPreviewModel(this);
    m_preview = new QTableView(previewBox);
    m_preview->setObjectName(QStringLiteral("TablePreview"));
    m_preview->setAccessibleName(previewBox->title());
    m_preview->setModel(m_model);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click selects a whole booking row.
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->setWordWrap(false);
    // Rows of one fixed height: the view need not measure a hundred thousand of them.
    m_preview->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Line height plus 6 pixels, so one line of text fits with some room around it.
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 6);
    // The status beside the booking, the comment last taking the rest: both
    // show whole as tooltips.
    m_preview->horizontalHeader()->moveSection(int(PreviewColumn::Status),
                                               int(PreviewColumn::Kommentar));
    m_preview->horizontalHeader()->setStretchLastSection(true);
    // Widths in pixels by logical column; column 5 keeps its default width, and the last visual
    // column stretches.
    const std::pair<int, int> widths[] = {{0, 76}, {1, 60}, {2, 100}, {3, 70}, {4, 44}, {6, 180}};
    for (const auto& [column, width] : widths)
        m_preview->setColumnWidth(column, width);
    (new QVBoxLayout(previewBox))->addWidget(m_preview);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(categoriesBox);
    split->addWidget(previewBox);
    split->setStretchFactor(1, 1);
    // Starting widths that add up to the window's width, with later growth going to the preview.
    split->setSizes({320, 660});

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LabelSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    m_import = new QPushButton(QStringLiteral("Importieren"), this);
    m_import->setObjectName(QStringLiteral("ButtonImport"));
    m_import->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(m_import);
    bottom->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The mapping box starts hidden; it matters only for the Spreadsheet format.
    layout->addWidget(buildColumnMapping());
    layout->addWidget(m_notice);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);

    connect(choose, &QPushButton::clicked, this, &ImportWindow::chooseFile);
    connect(m_file, &QLineEdit::editingFinished, this, &ImportWindow::fileTyped);
    // Ticking a row changes only the plan, so only the preview, summary and notice need redrawing.
    connect(m_model, &ImportPreviewModel::acceptanceChanged, this, [this](int row, bool accepted) {
        m_session.setAccepted(row, accepted);
        showPreview();
    });
    connect(m_format, &QComboBox::currentIndexChanged, this, &ImportWindow::formatChosen);
    connect(m_vehicle, &QComboBox::currentIndexChanged, this, &ImportWindow::vehicleChosen);
    connect(m_import, &QPushButton::clicked, this, &ImportWindow::runImport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* ImportWindow::buildColumnMapping()
{
    m_columnsBox = new QGroupBox(QStringLiteral("Spaltenzuordnung"), this);
    m_columnsBox->setObjectName(QStringLiteral("GroupColumns"));
    auto* grid = new QGridLayout(m_columnsBox);
    const QStringList& captions = spreadsheetFieldCaptions();
    // One captioned combo for each spreadsheet field, stored in m_columns at the field's index.
    for (int field = 0; field < kSpreadsheetFieldCount; ++field) {
        PickList* combo = makeCombo(m_columnsBox, QStringLiteral("ComboColumn") + captions[field]);
        m_columns[size_t(field)] = combo;
        // Three fields side by side, in two rows.
        const int row = field / 3;
        // Row is field / 3 and the column pair starts at (field % 3) * 2, caption then combo:
        // field 4 goes to row 1, grid columns 2 and 3.
        const int column = (field % 3) * 2;
        grid->addWidget(caption(m_columnsBox, captions[field], combo), row, column);
        grid->addWidget(combo, row, column + 1);
        // Only combo columns stretch, so captions keep their natural width.
        grid->setColumnStretch(column + 1, 1);
        // Each combo change calls mappingChosen, including changes made while the combos are
        // filled.
        connect(combo, &QComboBox::currentIndexChanged, this, &ImportWindow::mappingChosen);
    }
    // Starts hidden, like the box it stands for.
    m_columnsBox->hide();
    return m_columnsBox;
}

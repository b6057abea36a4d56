/*
 * Builds the import dialog and wires each control to the ImportSession, which holds all state.
 * Each handler passes the change to the session and then redraws what it can affect through
 * showColumns, showCategories and showPreview. importFor resets the session and the controls for a
 * list of vehicles and selects one with signals blocked. It then calls vehicleChosen itself, so
 * the session reads that vehicle's bookings before the modal loop starts. runImport asks first
 * when the file seems to be another vehicle's, writes through the session and records the outcome
 * that importFor returns.
 */
#include "imports/import_window.h"

#include "common/pick_list.h"
#include "imports/category_target_table.h"
#include "imports/column_mapping_box.h"
#include "imports/import_file.h"
#include "imports/import_preview_model.h"
#include "imports/import_preview_table.h"
#include "store/shared_lock.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Passed unchanged to showHelp when F1 is pressed anywhere in the window.
constexpr int kHelpTopic = 85;
// Fits a screen of 1024 × 768 with the window manager's frame around it.
constexpr QSize kImportWindowSize(980, 680);
// A caption before a field; the caption is the field's accessible name.
QLabel* caption(QWidget* parent, const QString& text, QWidget* field)
{
    auto* label = new QLabel(text, parent);
    // The buddy lets the caption's shortcut, if it has one, put focus on the field.
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

PickList* makeCombo(QWidget* parent, const QString& objectName)
{
    auto* combo = new PickList(parent);
    combo->setObjectName(objectName);
    // The combo grows to its longest item, so plates and format captions are not cut off.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// A group box around one control, which takes the box's title as its accessible name.
QGroupBox* boxAround(QWidget* control, const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    // Reparents the control into the box; the layout made below places it there.
    control->setParent(box);
    control->setAccessibleName(title);
    (new QVBoxLayout(box))->addWidget(control);
    return box;
}

} // namespace

ImportWindow::ImportWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_session(context.clock.today().year())
{
    setObjectName(QStringLiteral("ImportWindow"));
    setWindowTitle(QStringLiteral("Buchungen importieren"));
    buildForm();
    resize(kImportWindowSize);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { m_context.prompts.showHelp(this, kHelpTopic); });
}

void ImportWindow::buildForm()
{
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("EditFile"));
    m_file->setPlaceholderText(QStringLiteral("Pfad eingeben oder einfügen"));
    // The dialog sees the field's key presses, so Enter reads the path instead of pressing the
    // default button.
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
    // Column 2 takes the spare width, so the file field and the detected-format label widen with
    // the window.
    top->setColumnStretch(2, 1);

    m_columns = new ColumnMappingBox(this);
    // Hidden until the Spreadsheet format is chosen; showColumns switches it on and off.
    m_columns->hide();
    m_categories = new CategoryTargetTable(this);
    m_preview = new ImportPreviewTable(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(boxAround(m_categories, QStringLiteral("Kostenarten"), split));
    split->addWidget(boxAround(m_preview, QStringLiteral("Vorschau"), split));
    split->setStretchFactor(1, 1);
    // Starting widths that add up to the window's width of 980; the stretch factor gives later
    // growth to the preview.
    split->setSizes({320, 660});

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LabelSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    m_import = new QPushButton(QStringLiteral("Importieren"), this);
    m_import->setObjectName(QStringLiteral("ButtonImport"));
    // As the default button it is pressed by Enter elsewhere in the dialog, but not in the file
    // field.
    m_import->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(m_import);
    bottom->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_columns);
    layout->addWidget(buildNotice());
    layout->addWidget(split, 1);
    layout->addLayout(bottom);

    connect(choose, &QPushButton::clicked, this, &ImportWindow::chooseFile);
    connect(m_file, &QLineEdit::editingFinished, this, &ImportWindow::fileTyped);
    // Ticking a row in the preview changes only the plan, so only the preview, summary and notice
    // are redrawn.
    connect(&m_preview->preview(), &ImportPreviewModel::acceptanceChanged, this,
            [this](int row, bool accepted) {
                m_session.setAccepted(row, accepted);
                showPreview();
            });
    connect(m_format, &QComboBox::currentIndexChanged, this, &ImportWindow::formatChosen);
    connect(m_vehicle, &QComboBox::currentIndexChanged, this, &ImportWindow::vehicleChosen);
    connect(m_columns, &ColumnMappingBox::mappingChosen, this, &ImportWindow::mappingChosen);
    // A target choice changes only the plan, so the category table itself is not rebuilt.
    connect(m_categories, &CategoryTargetTable::targetChosen, this,
            [this](const QString& key, const QString& target) {
                m_session.setTarget(key, target);
                showPreview();
            });
    connect(m_import, &QPushButton::clicked, this, &ImportWindow::runImport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Above the preview: that the file seems to be another vehicle's, or is cut off.
QLabel* ImportWindow::buildNotice()
{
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
    return m_notice;
}

ImportOutcome ImportWindow::importFor(const QList<ImportVehicle>& vehicles,
                                      const QString& shownVehicleNumber, bool readOnly)
{
    m_readOnly = readOnly;
    // Every run starts from an empty outcome, so a cancelled window reports nothing imported.
    m_outcome = ImportOutcome{};
    m_vehicles = vehicles;
    m_session.clear();
    m_file->clear();
    // Cleared so that typing the same path as in an earlier run reads it again.
    m_loadedPath.clear();
    {
        // Blocked so that filling the combos does not call formatChosen and vehicleChosen for each
        // item; vehicleChosen is called once below instead.
        const QSignalBlocker blockFormat(m_format);
        const QSignalBlocker blockVehicle(m_vehicle);
        m_format->setCurrentIndex(0);
        m_vehicle->clear();
        for (const ImportVehicle& vehicle : vehicles)
            m_vehicle->addItem(vehicle.plate, vehicle.vehicleNumber);
        // findData gives -1 when the shown vehicle is not in the list, and max then picks the
        // first one.
        m_vehicle->setCurrentIndex(std::max(0, m_vehicle->findData(shownVehicleNumber)));
    }
    vehicleChosen();
    showColumns();
    showCategories();
    // Blocks until the dialog closes; only a successful runImport fills m_outcome before that.
    m_context.prompts.execModal(*this);
    return m_outcome;
}

void ImportWindow::chooseFile()
{
    const QString path = m_context.prompts.openFileName(
        this, QStringLiteral("Datei wählen"), QDir::homePath(),
        QStringLiteral("Unterstützte Dateien (*.csv *.zip);;Alle Dateien (*)"));
    // An empty path means the file dialog was cancelled, and the file loaded so far stays.
    if (path.isEmpty())
        return;
    m_file->setText(QDir::toNativeSeparators(path));
    loadFile(path);
}

// A path typed or pasted (in quotes, or as a file manager's file:// address)
// is read when the field is left or Enter is pressed.
void ImportWindow::fileTyped()
{
    const QString path = typedImportPath(m_file->text());
    // Leaving the field unchanged does not read the same file again, which would drop the user's
    // targets and accepted rows.
    if (path.isEmpty() || path == m_loadedPath)
        return;
    loadFile(path);
}

// Enter in the file field reads the file; it does not press "Importieren",
// so that the preview is seen before anything is written.
bool ImportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_file && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            fileTyped();
            // Consumed, so the dialog never sees this Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ImportWindow::loadFile(const QString& path)
{
    // Remembered before loading, so fileTyped skips this path even when it could not be read.
    m_loadedPath = path;
    m_session.loadFile(path);
    showColumns();
    showCategories();
    showPreview();
}

void ImportWindow::formatChosen()
{
    // The item data is the format's int value, set when the combo was filled.
    m_session.setFormat(ImportFormat(m_format->currentData().toInt()));
    showColumns();
    showCategories();
    showPreview();
}

void ImportWindow::vehicleChosen()
{
    const int index = m_vehicle->currentIndex();
    // value gives a default vehicle for an index out of range, such as -1 from an empty combo.
    m_session.setVehicle(m_context.paths.dataDir, m_vehicles.value(index));
    showPreview();
}

void ImportWindow::mappingChosen()
{
    m_session.setColumnMapping(m_columns->mapping());
    // A new mapping can give other categories, so the category table is redrawn too; the mapping
    // box already shows the choice.
    showCategories();
    showPreview();
}

void ImportWindow::showColumns()
{
    m_columns->setVisible(m_session.format() == ImportFormat::Spreadsheet);
    const ImportFormat read = m_session.formatRead();
    // The label shows a format only under Automatic, with a file chosen and a format recognised;
    // otherwise it is emptied.
    m_detected->setText(m_session.format() == ImportFormat::Automatic && m_session.hasFile() &&
                                read != ImportFormat::Automatic
                            ? QStringLiteral("erkannt: %1").arg(importFormatCaption(read))
                            : QString());
    // The header and mapping are passed even while the box is hidden, so it is current when
    // Spreadsheet is chosen.
    m_columns->showColumns(m_session.header(), m_session.columnMapping());
}

void ImportWindow::showCategories()
{
    m_categories->showCategories(m_session);
}

void ImportWindow::showPreview()
{
    // The model keeps the address of the session's plan, a member that lives as long as the
    // window.
    m_preview->preview().showPlan(&m_session.plan());
    m_summary->setText(m_session.summary());
    // A problem with the file is shown as one, not as a count.
    QPalette palette = m_summary->palette();
    // Red for a problem and the window's own text colour otherwise; it is set each time, so the
    // colour turns back once the problem is gone.
    palette.setColor(QPalette::WindowText, m_session.problem().isEmpty()
                                               ? this->palette().color(QPalette::WindowText)
                                               : QColor(176, 0, 32));
    m_summary->setPalette(palette);
    m_import->setEnabled(m_session.canImport());
    showNotice();
}

void ImportWindow::showNotice()
{
    QStringList notes{m_session.vehicleWarning(), m_session.cutOff()};
    // Empty notes are dropped, so the notice holds only the lines there are and hides when none is
    // left.
    notes.removeAll(QString());
    m_notice->setText(notes.join(u'\n'));
    m_notice->setVisible(!notes.isEmpty());
}

bool ImportWindow::confirmVehicle()
{
    const QString warning = m_session.vehicleWarning();
    if (warning.isEmpty())
        return true;
    return m_context.prompts.confirm(
        this,
        QStringLiteral("%1\nTrotzdem in „%2“ importieren?").arg(warning, m_vehicle->currentText()));
}

void ImportWindow::runImport()
{
    // In read-only mode a warning is shown and nothing is written, even with the button enabled.
    if (m_readOnly) {
        m_context.prompts.warning(this, kReadOnlyModeWarning);
        return;
    }
    if (!confirmVehicle())
        return;
    // Taken before the write, because a successful write clears the session and its plan.
    const QString vehicleNumber = m_vehicle->currentData().toString();
    const std::optional<int> highestKm = m_session.plan().highestKm;
    const ImportWriteResult result = m_session.write();
    // Redrawn either way: after a success the session has been cleared, and after a failure it is
    // as before.
    showPreview();
    if (!result.ok) {
        // An empty error, as from a write that canImport refused, shows no message.
        if (!result.error.isEmpty())
            m_context.prompts.error(this, result.error);
        return;
    }
    m_outcome = ImportOutcome{true, vehicleNumber, highestKm};
    m_context.prompts.information(
        this, result.written == 1 ? QStringLiteral("1 Buchung importiert.")
                                  : QStringLiteral("%1 Buchungen importiert.").arg(result.written));
    // Closes the dialog, so importFor returns the outcome just set.
    accept();
}

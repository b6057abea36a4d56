#include "imports/import_window.h"

#include "bookings/booking_file.h"
#include "common/pick_list.h"
#include "imports/import_file.h"
#include "imports/import_preview_model.h"
#include "store/shared_lock.h"

#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

constexpr int kHelpTopic = 85;
// Fits a screen of 1024 × 768 with the window manager's frame around it.
constexpr QSize kImportWindowSize(980, 680);
const QString kNoColumn = QStringLiteral("(keine)");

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

ImportOutcome ImportWindow::importFor(const QList<ImportVehicle>& vehicles,
                                      const QString& shownVehicleNumber, bool readOnly)
{
    m_readOnly = readOnly;
    m_outcome = ImportOutcome{};
    m_vehicles = vehicles;
    m_session.clear();
    m_file->clear();
    m_loadedPath.clear();
    {
        const QSignalBlocker blockFormat(m_format);
        const QSignalBlocker blockVehicle(m_vehicle);
        m_format->setCurrentIndex(0);
        m_vehicle->clear();
        for (const ImportVehicle& vehicle : vehicles)
            m_vehicle->addItem(vehicle.plate, vehicle.vehicleNumber);
        m_vehicle->setCurrentIndex(std::max(0, m_vehicle->findData(shownVehicleNumber)));
    }
    vehicleChosen();
    showColumns();
    showCategories();
    m_context.prompts.execModal(*this);
    return m_outcome;
}

void ImportWindow::chooseFile()
{
    const QString path = m_context.prompts.openFileName(
        this, QStringLiteral("Datei wählen"), QDir::homePath(),
        QStringLiteral("Unterstützte Dateien (*.csv *.zip);;Alle Dateien (*)"));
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
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ImportWindow::loadFile(const QString& path)
{
    m_loadedPath = path;
    m_session.loadFile(path);
    showColumns();
    showCategories();
    showPreview();
}

void ImportWindow::formatChosen()
{
    m_session.setFormat(ImportFormat(m_format->currentData().toInt()));
    showColumns();
    showCategories();
    showPreview();
}

void ImportWindow::vehicleChosen()
{
    const int index = m_vehicle->currentIndex();
    m_session.setVehicle(m_context.paths.dataDir, m_vehicles.value(index));
    showPreview();
}

void ImportWindow::mappingChosen()
{
    ColumnMapping mapping;
    for (int field = 0; field < kSpreadsheetFieldCount; ++field)
        mapping.columns[size_t(field)] = m_columns[size_t(field)]->currentIndex() - 1;
    m_session.setColumnMapping(mapping);
    showCategories();
    showPreview();
}

void ImportWindow::showColumns()
{
    const bool mapped = m_session.format() == ImportFormat::Spreadsheet;
    m_columnsBox->setVisible(mapped);
    const ImportFormat read = m_session.formatRead();
    m_detected->setText(m_session.format() == ImportFormat::Automatic && m_session.hasFile() &&
                                read != ImportFormat::Automatic
                            ? QStringLiteral("erkannt: %1").arg(importFormatCaption(read))
                            : QString());
    for (int field = 0; field < kSpreadsheetFieldCount; ++field) {
        PickList* combo = m_columns[size_t(field)];
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItem(kNoColumn);
        combo->addItems(m_session.header());
        combo->setCurrentIndex(m_session.columnMapping().columns[size_t(field)] + 1);
    }
}

void ImportWindow::showCategories()
{
    const QList<SourceCategory>& categories = m_session.categories();
    m_categories->setRowCount(int(categories.size()));
    for (int row = 0; row < categories.size(); ++row) {
        const SourceCategory& category = categories[row];
        m_categories->setItem(row, 0, new QTableWidgetItem(category.label));
        auto* count = new QTableWidgetItem(QString::number(category.rows));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_categories->setItem(row, 1, count);
        auto* target = new PickList(m_categories);
        target->setObjectName(QStringLiteral("ComboCategory%1").arg(row));
        target->setAccessibleName(QStringLiteral("Kostenart für %1").arg(category.label));
        target->addItems(costCategories());
        target->addItem(kSkipTarget);
        target->setCurrentText(m_session.targetOf(category));
        connect(target, &QComboBox::currentTextChanged, this,
                [this, key = category.key](const QString& text) {
                    m_session.setTarget(key, text);
                    showPreview();
                });
        m_categories->setCellWidget(row, 2, target);
    }
}

void ImportWindow::showPreview()
{
    m_model->showPlan(&m_session.plan());
    m_summary->setText(m_session.summary());
    // A problem with the file is shown as one, not as a count.
    QPalette palette = m_summary->palette();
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
    if (m_readOnly) {
        m_context.prompts.warning(this, kReadOnlyModeWarning);
        return;
    }
    if (!confirmVehicle())
        return;
    const QString vehicleNumber = m_vehicle->currentData().toString();
    const std::optional<int> highestKm = m_session.plan().highestKm;
    const ImportWriteResult result = m_session.write();
    showPreview();
    if (!result.ok) {
        if (!result.error.isEmpty())
            m_context.prompts.error(this, result.error);
        return;
    }
    m_outcome = ImportOutcome{true, vehicleNumber, highestKm};
    m_context.prompts.information(
        this, result.written == 1 ? QStringLiteral("1 Buchung importiert.")
                                  : QStringLiteral("%1 Buchungen importiert.").arg(result.written));
    accept();
}

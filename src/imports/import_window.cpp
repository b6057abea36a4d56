#include "imports/import_window.h"

#include "bookings/booking_file.h"
#include "common/pick_list.h"
#include "imports/import_preview_model.h"
#include "store/shared_lock.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

constexpr int kHelpTopic = 85;
const QString kNoColumn = QStringLiteral("(keine)");

} // namespace

ImportWindow::ImportWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_session(context.clock.today().year())
{
    setObjectName(QStringLiteral("ImportWindow"));
    setWindowTitle(QStringLiteral("Buchungen importieren"));
    buildForm();
    resize(1180, 680);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { m_context.prompts.showHelp(this, kHelpTopic); });
}

ImportOutcome ImportWindow::importFor(const QList<ImportVehicle>& vehicles,
                                      const QString& shownVehicleNumber, bool readOnly)
{
    m_readOnly = readOnly;
    m_outcome = ImportOutcome{};
    m_session.clear();
    m_file->clear();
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
    m_session.setVehicle(m_context.paths.dataDir, m_vehicle->currentData().toString(),
                         m_vehicle->currentText());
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
}

void ImportWindow::runImport()
{
    if (m_readOnly) {
        m_context.prompts.warning(this, kReadOnlyModeWarning);
        return;
    }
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
    m_context.prompts.information(this,
                                  QStringLiteral("%1 Buchungen importiert.").arg(result.written));
    accept();
}

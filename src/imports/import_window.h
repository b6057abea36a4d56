#pragma once
// The window "Buchungen importieren": a file from another app (or a
// spreadsheet, or the program's own export), its format, the vehicle, where
// the file's categories go, and a preview of every row with its status; then
// "Importieren" writes the new bookings into the vehicle's booking files.

#include "common/app_context.h"
#include "imports/import_session.h"

#include <QDialog>
#include <optional>

class CategoryTargetTable;
class ColumnMappingBox;
class ImportPreviewTable;
class PickList;
class QLabel;
class QLineEdit;
class QPushButton;

struct ImportOutcome {
    bool imported = false;
    QString vehicleNumber;        // the vehicle imported into
    std::optional<int> highestKm; // the highest reading imported
};

class ImportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ImportWindow(AppContext& context, QWidget* parent = nullptr);

    // Starts afresh for these vehicles with `shownVehicleNumber` chosen, shows the window
    // modally and tells what was imported. In read-only mode nothing is written.
    ImportOutcome importFor(const QList<ImportVehicle>& vehicles, const QString& shownVehicleNumber,
                            bool readOnly);

    const ImportSession& session() const { return m_session; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    QLabel* buildNotice();
    void chooseFile();
    void fileTyped();
    void loadFile(const QString& path);
    void formatChosen();
    void vehicleChosen();
    void mappingChosen();
    void runImport();
    // Asks once more before writing into a vehicle the file seems not to belong to.
    bool confirmVehicle();

    void showColumns();
    void showCategories();
    void showPreview();
    void showNotice();

    AppContext& m_context;
    ImportSession m_session;
    bool m_readOnly = false;
    ImportOutcome m_outcome;
    QList<ImportVehicle> m_vehicles;
    QString m_loadedPath;

    QLineEdit* m_file = nullptr;
    PickList* m_format = nullptr;
    QLabel* m_detected = nullptr;
    PickList* m_vehicle = nullptr;
    ColumnMappingBox* m_columns = nullptr;
    CategoryTargetTable* m_categories = nullptr;
    QLabel* m_notice = nullptr;
    ImportPreviewTable* m_preview = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_import = nullptr;
};

#pragma once
// The main window "Fahrzeugdaten": one vehicle of the vehicle file as a form,
// the toolbar and menus from which every other window is opened.

#include "common/app_context.h"
#include "store/vehicle_file.h"
#include "store/vehicle_record.h"
#include "ui/vehicle_window_actions.h"

#include <QMainWindow>
#include <map>

class QAction;
class QComboBox;
class QLineEdit;
class QLabel;

class VehicleWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit VehicleWindow(AppContext& context, QWidget* parent = nullptr);

    // The 19 window fields as a record, and one field by position.
    VehicleRecord shownRecord() const;
    QString fieldText(VehicleField pos) const;
    void setFieldText(VehicleField pos, const QString& text);
    void showRecord(const VehicleRecord& record);

    // Reads the vehicle file and shows the vehicle at the current index. A file
    // that cannot be read is reported and changes nothing shown; a km text that
    // is no number throws ConversionError once the vehicle is shown.
    void loadVehicles();
    // The vehicle operations; conversion errors are shown as error boxes. A
    // vehicle file that could not be read in this run is never written.
    // Writes the vehicle shown; false when nothing was written (read-only mode,
    // a km text that is no number, a file error — the last two are shown).
    bool saveVehicle();
    void newVehicle();
    void deleteVehicle();
    void firstVehicle();
    void previousVehicle();
    void nextVehicle();
    void lastVehicle();
    // Shows the vehicle on that line of the file, as stepping to it would
    // (asking first whether to save typed changes).
    void showVehicle(int index);
    // Parses every line and hands the vehicle list one row per vehicle (see
    // VehicleFile::scan); shows the vehicle whose plate equals `search`.
    QList<QStringList> scanVehicles(const QString& search);
    void colourInspection();
    void colourService();

    VehicleFile& vehicles() { return m_vehicles; }
    bool dataChanged() const { return m_dataChanged; }
    bool readOnlyMode() const { return m_readOnly; }
    // Read-only mode disables New, Save, Delete and "Buchen" > "Neu".
    void setReadOnlyMode(bool on);
    bool multiUser() const { return m_multiUser; }
    void setMultiUser(bool on) { m_multiUser = on; }

    // The menu and toolbar actions, so that openers can be wired from outside.
    const VehicleWindowActions& actions() const { return m_actions; }
    // One action by its objectName, as tests and screen readers know it; wiring
    // goes through actions().
    QAction* action(const QString& objectName) const;

    // Runs the close sequence's vehicle-file step: drops blank lines and writes
    // back, unless the file could not be read in this run.
    void compactVehicleFile();
    // The program's run-time state is set once at the start of a run.
    void startRun();

Q_SIGNALS:
    // Emitted once, when the window is first shown, to run the start-up sequence.
    void firstShown();
    // Emitted when the window closes, whatever closed it, to run the close sequence.
    void closing();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void buildMenus();
    void buildToolbar();
    QAction* makeAction(const QString& objectName, const QString& text);
    bool storeVehicle(); // throws ConversionError
    // False, after saying so, when the vehicle file may not be written in this run.
    bool mayWriteVehicleFile();
    void saveCommand();
    void exitCommand();
    // False when the user cancelled: the step to another vehicle is not taken.
    bool askSaveBeforeStep();
    // Yes, No or Cancel to a question about typed data; No when nothing was typed.
    Answer askSaveOrKeep(const QString& question);
    void convertPower(QLineEdit* target, QLineEdit* source, float factor);
    template <typename Operation> void guarded(Operation&& operation);

    AppContext& m_context;
    VehicleFile m_vehicles;
    VehicleWindowActions m_actions;
    std::map<VehicleField, QWidget*> m_fields;
    QLineEdit* m_vehicleNumber = nullptr;
    QLineEdit* m_nextInspection = nullptr;
    QLineEdit* m_serviceKm = nullptr;
    QLineEdit* m_kw = nullptr;
    QLineEdit* m_ps = nullptr;
    QLabel* m_banner = nullptr;
    bool m_dataChanged = false;
    bool m_readOnly = false;
    bool m_multiUser = false;
    bool m_shownOnce = false;
    int m_currentYear = 0;
    int m_currentMonth = 0;
};

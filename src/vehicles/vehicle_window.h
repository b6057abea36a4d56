#pragma once
// The main window "Fahrzeugdaten": the vehicle model's vehicle shown as a form,
// the toolbar and menus from which every other window is opened.

#include "common/app_context.h"
#include "store/vehicle_model.h"
#include "store/vehicle_record.h"
#include "vehicles/vehicle_window_actions.h"

#include <QMainWindow>

class QAction;
class QLabel;
class VehicleForm;

class VehicleWindow : public QMainWindow {
    Q_OBJECT
public:
    // Shows the model's vehicle and hands it every edit.
    VehicleWindow(AppContext& context, VehicleModel& model, QWidget* parent = nullptr);

    // One window field by position, as it shows.
    QString fieldText(VehicleField pos) const;
    void setFieldText(VehicleField pos, const QString& text);
    // Puts a record into the fields that differ from it, as if typed there.
    void showRecord(const VehicleRecord& record);

    // Loads the vehicle file into the model and shows the vehicle at the current
    // index; a file that cannot be read is reported and changes nothing shown; a
    // km text that is no number throws ConversionError once the vehicle is shown.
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

    // The menu and toolbar actions, so that openers can be wired from outside.
    const VehicleWindowActions& actions() const { return m_actions; }
    // One action by its objectName, as tests and screen readers know it; wiring
    // goes through actions().
    QAction* action(const QString& objectName) const;
    // The partner banner below the fields.
    QLabel* banner() const { return m_banner; }
    // A text of work done in the background ("3 neue Buchungen von Fuelio (GÖ-TV 77)")
    // in the status bar, until the next one.
    void showStatus(const QString& text);

Q_SIGNALS:
    // Emitted once, when the window is first shown, to run the start-up sequence.
    void firstShown();
    // Emitted when the window closes, whatever closed it, to run the close sequence.
    void closing();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The form above the partner banner.
    void buildCentre();
    void buildMenus();
    void buildToolbar();
    void followModel();
    QAction* makeAction(const QString& objectName, const QString& text);
    // Read-only mode disables New, Save, Delete and "Buchen" > "Neu".
    void showReadOnlyMode(bool on);
    // The save behind saveVehicle(); throws ConversionError.
    bool storeVehicle();
    // Says why a write was not done: read-only mode, the limit of vehicles, or
    // the error.
    void report(const VehicleWrite& outcome);
    // Shows the message of a load that could not read the file; colours the
    // inspection date of what is shown.
    void reportLoad(const QString& error);
    void saveCommand();
    void exitCommand();
    // A step to another vehicle (`move` returns the model's load error), once
    // the user has been asked about typed data.
    template <typename Move> void step(Move&& move);
    // False when the user cancelled: the step to another vehicle is not taken.
    bool askSaveBeforeStep();
    // Yes, No or Cancel to a question about typed data; No when nothing was typed.
    Answer askSaveOrKeep(const QString& question);
    void colourInspection();
    void colourService();
    template <typename Operation> void guarded(Operation&& operation);

    AppContext& m_context;
    VehicleModel& m_model;
    VehicleWindowActions m_actions;
    VehicleForm* m_form = nullptr;
    QLabel* m_banner = nullptr;
    QLabel* m_status = nullptr; // the status bar's text, once there is one
    bool m_shownOnce = false;
    // The month the inspection colour compares with, taken when the window is made.
    int m_currentYear = 0;
    int m_currentMonth = 0;
};

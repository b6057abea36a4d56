#pragma once
// The program: creates the vehicle model and every window once, in a fixed
// order (the vehicle window first, the others as soon as it is on screen;
// charts, total costs and import when first opened), wires the vehicle window's menus
// to the windows they open, and runs the start-up sequence when the vehicle
// window is first shown and the close sequence when it closes.

#include "common/app_context.h"

#include <QObject>
#include <memory>

class BookingWindow;
class ChartsWindow;
class CompanyCarOpener;
class EvaluationWindow;
class ImportWindow;
class LogbookWindow;
class OnlineOpener;
class PathInfoWindow;
class ReminderOpener;
class ResidualValueWindow;
class RunSettings;
class SharedAccess;
class SyncOpener;
class TaxCalculatorWindow;
class TotalCostWindow;
class QWidget;
class TyreWindow;
class VehicleListWindow;
class VehicleModel;
class VehicleWindow;

class TarvoApp : public QObject {
    Q_OBJECT
public:
    explicit TarvoApp(AppContext& context);
    ~TarvoApp() override;

    VehicleModel& vehicleModel() { return *m_vehicleModel; }
    VehicleWindow& vehicleWindow() { return *m_vehicleWindow; }
    // The vehicle window as the window the program is on screen with.
    QWidget& mainWindow();
    // Shows the vehicle window; the start-up sequence follows from there.
    void show();

    // The two sequences, public so tests can run them directly.
    void runStartUp();
    void runClose();

private:
    void completeWindows();
    void createWindows(); // every window after the vehicle window
    void wireWindows();
    template <typename Window> Window& madeOnFirstUse(std::unique_ptr<Window>& window);
    // Made on first use, and then wired to the company car comparison's settings.
    LogbookWindow& logbookWindow();

    AppContext& m_context;
    std::unique_ptr<VehicleModel> m_vehicleModel;
    std::unique_ptr<VehicleWindow> m_vehicleWindow;
    std::unique_ptr<VehicleListWindow> m_vehicleListWindow;
    std::unique_ptr<BookingWindow> m_bookingWindow; // with the booking list and year chooser
    std::unique_ptr<EvaluationWindow> m_evaluationWindow;
    std::unique_ptr<ResidualValueWindow> m_residualValueWindow;
    std::unique_ptr<TyreWindow> m_tyreWindow;
    std::unique_ptr<LogbookWindow> m_logbookWindow; // made when first opened, as the three below
    std::unique_ptr<TaxCalculatorWindow> m_taxCalculatorWindow;
    // Charts, total costs and import are made when first opened, so that a start
    // does not pay for windows the user may never open.
    std::unique_ptr<ChartsWindow> m_charts;
    std::unique_ptr<TotalCostWindow> m_totalCosts;
    std::unique_ptr<ImportWindow> m_import;
    std::unique_ptr<OnlineOpener> m_online; // About box and start screen
    std::unique_ptr<PathInfoWindow> m_pathInfoWindow;
    std::unique_ptr<RunSettings> m_settings; // the settings file over the run
    std::unique_ptr<SharedAccess> m_access;  // the lock file of shared use
    // "Fälligkeiten" and the calendar export.
    std::unique_ptr<ReminderOpener> m_reminders;
    std::unique_ptr<SyncOpener> m_sync; // the linked sources followed
    // "1 %-Regel oder Fahrtenbuch?"
    std::unique_ptr<CompanyCarOpener> m_companyCar;
};

/*
 * Owns the program's windows and helpers and runs the start-up and close sequences. The
 * constructor makes only the vehicle model and window. Their first showing queues runStartUp,
 * which creates the remaining windows and openers and connects the vehicle window's actions to
 * them. Start-up then prepares the data folder, reads the shared-use flag, checks and takes the
 * lock, and loads the vehicles before the update check, sync and reminders. Close releases the
 * lock, compacts the model and writes the settings. Both sequences call completeWindows, which
 * acts only once.
 */
#include "app/tarvo_app.h"

#include "app/data_dir_migration.h"
#include "app/run_settings.h"
#include "app/shared_access.h"
#include "bookings/booking_list_print.h"
#include "bookings/booking_list_window.h"
#include "bookings/booking_opener.h"
#include "bookings/booking_window.h"
#include "calculators/calculator_opener.h"
#include "calculators/residual_value_window.h"
#include "calculators/tax_calculator_window.h"
#include "charts/chart_opener.h"
#include "charts/charts_window.h"
#include "charts/total_cost_window.h"
#include "common/guarded.h"
#include "evaluation/evaluation_opener.h"
#include "evaluation/evaluation_window.h"
#include "imports/import_opener.h"
#include "imports/import_window.h"
#include "logbook/company_car_opener.h"
#include "logbook/logbook_opener.h"
#include "logbook/logbook_usage.h"
#include "logbook/logbook_window.h"
#include "online/online_opener.h"
#include "printing/print_job.h"
#include "printing/vehicle_data_sheet.h"
#include "reminders/reminder_opener.h"
#include "store/backup_opener.h"
#include "store/vehicle_model.h"
#include "sync/sync_opener.h"
#include "tyres/tyre_opener.h"
#include "tyres/tyre_window.h"
#include "vehicles/path_info_window.h"
#include "vehicles/vehicle_list_window.h"
#include "vehicles/vehicle_window.h"

#include <QAction>
#include <QFile>
#include <QTimer>

TarvoApp::TarvoApp(AppContext& context) : m_context(context)
{
    m_vehicleModel = std::make_unique<VehicleModel>(m_context.paths.dataDir);
    // Until the first showing only the model and this window exist; the zero-delay timer then runs
    // start-up after firstShown's handler has returned.
    m_vehicleWindow = std::make_unique<VehicleWindow>(m_context, *m_vehicleModel);
    // The start-up sequence runs once the window is on screen, so its messages
    // have the window to sit on.
    connect(m_vehicleWindow.get(), &VehicleWindow::firstShown, this,
            [this] { QTimer::singleShot(0, this, &TarvoApp::runStartUp); });
    // Close is connected from the start, so a window closed before start-up has run still gets the
    // close sequence, which creates the windows itself.
    connect(m_vehicleWindow.get(), &VehicleWindow::closing, this, &TarvoApp::runClose);
}

void TarvoApp::completeWindows()
{
    // The vehicle window appears first; the other windows are created, in their
    // fixed order, before the start-up sequence reads or asks anything.
    if (m_vehicleListWindow)
        return;
    // Both steps run on the first call only; the list window, made first in createWindows, marks
    // that they have run.
    createWindows();
    wireWindows();
}

TarvoApp::~TarvoApp() = default;

QWidget& TarvoApp::mainWindow()
{
    return *m_vehicleWindow;
}

void TarvoApp::createWindows()
{
    // Most windows get the vehicle window as parent for their messages; the list window gets the
    // model instead, and the path window gets neither.
    VehicleWindow* parent = m_vehicleWindow.get();
    m_vehicleListWindow = std::make_unique<VehicleListWindow>(m_context, *m_vehicleModel);
    m_bookingWindow = std::make_unique<BookingWindow>(m_context, m_vehicleWindow.get());
    m_evaluationWindow = std::make_unique<EvaluationWindow>(m_context, m_vehicleWindow.get());
    m_pathInfoWindow = std::make_unique<PathInfoWindow>(m_context);
    m_residualValueWindow = std::make_unique<ResidualValueWindow>(m_context, m_vehicleWindow.get());
    m_tyreWindow = std::make_unique<TyreWindow>(m_context, m_vehicleWindow.get());
    m_taxCalculatorWindow = std::make_unique<TaxCalculatorWindow>(m_context, m_vehicleWindow.get());
    const VehicleWindowActions& actions = m_vehicleWindow->actions();
    m_online = std::make_unique<OnlineOpener>(m_context, parent, actions.searchUpdates,
                                              actions.about, *m_vehicleWindow->banner());
    m_settings = std::make_unique<RunSettings>(m_context);
    m_access = std::make_unique<SharedAccess>(m_context, *m_vehicleModel, parent);
    // The reminder callback shows a vehicle in the vehicle window by its line number.
    m_reminders = std::make_unique<ReminderOpener>(
        m_context, *m_vehicleModel, parent, actions.dueDates, actions.exportDueDates,
        [parent](int line) { parent->showVehicle(line); });
    // The km of a year come from the vehicle's logbook; one that cannot be
    // read is named, and the comparison has no trips to work from.
    m_companyCar = std::make_unique<CompanyCarOpener>(
        m_context, *m_vehicleModel, parent, actions.companyCar,
        [this, parent](const QString& vehicleNumber, int year) {
            QString error;
            const std::optional<YearUsage> usage =
                storedYearUsage(m_vehicleModel->dataDir(), vehicleNumber, year, &error);
            if (!usage)
                m_context.prompts.error(parent, error);
            // When no logbook can be read, the year comes back with an empty second part, so the
            // comparison still opens.
            return usage.value_or(YearUsage{year, {}});
        });
    m_sync =
        std::make_unique<SyncOpener>(m_context, *m_vehicleModel, parent, actions.links,
                                     [parent](const QString& text) { parent->showStatus(text); });
}

// On the first call this creates the window with the context and the vehicle window, and every
// later call returns that same window; the pointer stays empty until the action is first used.
template <typename Window> Window& TarvoApp::madeOnFirstUse(std::unique_ptr<Window>& window)
{
    if (!window)
        window = std::make_unique<Window>(m_context, m_vehicleWindow.get());
    return *window;
}

LogbookWindow& TarvoApp::logbookWindow()
{
    // The settings connection is made only when the window is created, so it is made once for each
    // window.
    if (!m_logbookWindow) {
        madeOnFirstUse(m_logbookWindow);
        connect(m_logbookWindow.get(), &LogbookWindow::settingsRequested, m_companyCar.get(),
                &CompanyCarOpener::editSettings);
    }
    return *m_logbookWindow;
}

void TarvoApp::wireWindows()
{
    const VehicleWindowActions& actions = m_vehicleWindow->actions();
    // Each action is enabled here as it is connected.
    const auto wire = [this](QAction* act, const std::function<void()>& command) {
        act->setEnabled(true);
        connect(act, &QAction::triggered, this, command);
    };
    wire(actions.releaseFiles, [this] { m_access->releaseFiles(); });
    wire(actions.settings, [this] {
        const Paths& paths = m_context.paths;
        // The path window is given both folders and the current flag, and its answer becomes the
        // model's shared-use flag.
        m_vehicleModel->setSharedUse(m_pathInfoWindow->chooseMultiUser(
            paths.dataDir, paths.progDir, m_vehicleModel->sharedUse()));
    });
    // Backup and vehicle export take the same (context, window) arguments, so one loop wires both.
    for (const auto& [act, command] : {std::pair{actions.backup, &runBackup},
                                       std::pair{actions.exportVehicles, &runVehicleExport}})
        wire(act, [this, command] { command(m_context, m_vehicleWindow.get()); });
    wire(actions.newBooking, [this] {
        openBookingWindow(m_context, *m_bookingWindow, *m_vehicleModel, m_vehicleWindow.get());
    });
    // wire has just enabled this action; a read-only model disables it again, as the model stands
    // at the time of wiring.
    actions.newBooking->setEnabled(!m_vehicleModel->readOnly());
    wire(actions.evaluateCosts,
         [this] { openEvaluationWindow(m_context, *m_evaluationWindow, m_vehicleModel->shown()); });
    for (QAction* opener : {actions.vehicleListTool, actions.vehicleList})
        wire(opener, [this] { m_vehicleListWindow->openList(); });
    wire(actions.printSheet, [this] {
        printRecordSheet(m_context, m_vehicleWindow.get(),
                         vehicleDataSheet(m_vehicleModel->shown()));
    });
    m_bookingWindow->bookingList().setPrintHandler(
        [this](BookingListWindow& list) { printBookingList(m_context, list); });
    wire(actions.tyres,
         [this] { openTyresForShownVehicle(m_context, m_vehicleModel->shown(), *m_tyreWindow); });
    wire(actions.logbook, [this] {
        openLogbookWindow(m_context, logbookWindow(), *m_vehicleModel, m_vehicleWindow.get());
    });
    wire(actions.taxCalculator,
         [this] { openTaxCalculator(m_context, *m_vehicleModel, *m_taxCalculatorWindow); });
    wire(actions.residualValue, [this] {
        openResidualCalculator(m_context, m_vehicleModel->shown(), *m_residualValueWindow);
    });
    wire(actions.charts, [this] {
        // Made on first use and shared with the evaluation window's chart opener below.
        openChartsWindow(m_context, madeOnFirstUse(m_charts), m_vehicleModel->shown());
    });
    wire(actions.totalCosts, [this] {
        openTotalCostWindow(m_context, madeOnFirstUse(m_totalCosts), m_vehicleModel->shown());
    });
    wire(actions.importBookings, [this] {
        openImportWindow(m_context, madeOnFirstUse(m_import), *m_vehicleModel,
                         m_vehicleWindow.get());
    });
    wire(actions.exportBookings, [this] {
        exportShownVehicleBookings(m_context, m_vehicleModel->shown(), m_vehicleWindow.get());
    });
    // The handlers that follow are callbacks the booking and evaluation windows call with their
    // own vehicle number and km, not the shown vehicle.
    m_bookingWindow->setTyreOpener(
        [this](const QString& vehicleNumber, const QString& dataDir, int mileage) {
            openTyresFromBookings(m_context, *m_tyreWindow, vehicleNumber, dataDir, mileage);
        });
    m_evaluationWindow->setChartOpener(
        [this](const QString& vehicleNumber, const QString& plate, const QString& year) {
            openChartsWindowFor(m_context, madeOnFirstUse(m_charts), vehicleNumber, plate, year);
        });
    m_evaluationWindow->setTyreOpener(
        [this](const QString& vehicleNumber, int highestKm, const QString& dataPath) {
            openTyresFromEvaluation(m_context, *m_tyreWindow, vehicleNumber, highestKm, dataPath);
        });
}

void TarvoApp::show()
{
    m_vehicleWindow->show();
}

void TarvoApp::runStartUp()
{
    // The windows come first: the lock check and the loading below need the access, settings and
    // openers created there.
    completeWindows();
    QWidget* vehicleWindow = m_vehicleWindow.get();
    VehicleModel& vehicles = *m_vehicleModel;
    vehicles.startRun();
    const Paths& paths = m_context.paths;
    QString error;
    // A failed copy only warns, and start-up goes on; a folder that cannot be created stops
    // everything after this, before any settings are read.
    switch (prepareDataDir(paths.dataDir, paths.legacyDir, &error)) {
    case DataDirSetup::Ready:
        break;
    case DataDirSetup::CopyFailed:
        m_context.prompts.warning(vehicleWindow,
                                  QStringLiteral("Fehler beim Kopieren des Datenverzeichnisses!"));
        break;
    case DataDirSetup::CreateFailed:
        m_context.prompts.error(vehicleWindow, error);
        return;
    }
    // Shared use must be known before the lock check, which depends on it.
    vehicles.setSharedUse(m_settings->readAtStartUp());
    m_online->showStartScreen();
    // The lock is taken only after a passing check; read-only from either step still lets start-up
    // go on, while false stops it before loading.
    if (!m_access->checkAtStartUp() || !m_access->acquireAtStartUp())
        return;
    // A km text that is no number stops only the loading: the vehicle is shown
    // with the message, for the user to correct and save.
    runGuarded(m_context.prompts, vehicleWindow, [this, &vehicles, vehicleWindow] {
        if (const QString readError = vehicles.load(); !readError.isEmpty())
            m_context.prompts.error(vehicleWindow, readError);
    });
    // A load error returned as text does not stop the steps that follow.
    m_online->startUpdateCheck();
    m_sync->start();
    // Queued: what is due opens only after the start-up sequence has finished.
    m_reminders->offerAtStart();
}

void TarvoApp::runClose()
{
    completeWindows();
    // The lock goes first; then the model is compacted, and the settings are written with its
    // shared-use flag.
    m_access->releaseAtClose();
    m_vehicleModel->compact();
    m_settings->writeAtClose(m_vehicleModel->sharedUse(), m_vehicleWindow.get());
    // A leftover temporary file, if there is one, is removed last.
    QFile::remove(m_context.paths.tempLeftover);
}

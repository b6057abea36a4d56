#pragma once
// The vehicle window's way to the due dates: "Extras" > "Fälligkeiten" and
// "Termine exportieren...", and the window "Fälligkeiten" opening by itself
// after the start-up sequence when something is due.

#include "common/app_context.h"
#include "reminders/due_item.h"
#include "reminders/reminder_settings.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QThread;
class QWidget;
class ReminderWindow;
class VehicleModel;

class ReminderOpener : public QObject {
    Q_OBJECT
public:
    // Shows the vehicle on a line of the vehicle file, as stepping to it would.
    using VehicleShower = std::function<void(int line)>;
    // The window becomes a child of `parent` (the vehicle window); the menu
    // entries "Fälligkeiten" and "Termine exportieren..." are wired.
    ReminderOpener(AppContext& context, const VehicleModel& vehicles, QWidget* parent,
                   QAction* dueDates, QAction* exportDueDates, VehicleShower showVehicle);
    ~ReminderOpener() override;

    // "Fälligkeiten": the window, modally; afterwards its settings are saved
    // (never in read-only mode) and a vehicle picked by double click is shown.
    void openWindow();
    // "Termine exportieren...": the dated and the overdue items into an
    // iCalendar file the user chooses. The first export gives the data folder
    // its calendar identifier (never in read-only mode).
    void exportCalendar();
    // Called at the end of the start-up sequence. Returns at once; when "Beim
    // Start anzeigen" is on, the due dates are collected in the background and,
    // when something is overdue or within the warning time, the window opens
    // once. Should a window or message box be open then (an update notice), it
    // waits until that is closed.
    void offerAtStart();

    ReminderWindow& window() { return *m_window; }

    static constexpr int kBusyRetryMs = 250;

private:
    void openWhenFree(const QList<DueItem>& items, const ReminderSettings& settings);
    void openWith(const QList<DueItem>& items, const ReminderSettings& settings);
    QString settingsPath() const;

    AppContext& m_context;
    const VehicleModel& m_vehicles;
    QWidget* m_parent;
    VehicleShower m_showVehicle;
    ReminderWindow* m_window;
    std::unique_ptr<QThread> m_startCollector;
};

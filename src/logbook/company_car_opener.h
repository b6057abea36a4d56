#pragma once
// "Auswertung" > "1 %-Regel oder Fahrtenbuch?": the comparison for the vehicle
// shown, opening on the current year. The km of a year come from a usage
// source handed in; a year chosen in the window is answered from it.

#include "common/app_context.h"
#include "logbook/year_usage.h"

#include <QObject>
#include <functional>

class CompanyCarWindow;
class QAction;
class QWidget;
class VehicleModel;

class CompanyCarOpener : public QObject {
    Q_OBJECT
public:
    // The km of a vehicle (by its number) in a year.
    using UsageSource = std::function<YearUsage(const QString& vehicleNumber, int year)>;

    // The window becomes a child of `parent`; the menu entry is wired.
    CompanyCarOpener(AppContext& context, const VehicleModel& vehicles, QWidget* parent,
                     QAction* menuEntry, UsageSource usage);

    void open();
    // The logbook settings of the vehicle shown, without the comparison's window.
    void editSettings();
    CompanyCarWindow& window() { return *m_window; }

private:
    void showYear(int year);

    AppContext& m_context;
    const VehicleModel& m_vehicles;
    UsageSource m_usage;
    CompanyCarWindow* m_window;
};

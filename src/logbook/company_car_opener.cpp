/*
 * Opens the comparison window, made once in the constructor, for the vehicle currently shown. The
 * menu entry and editSettings both load the current year first, and every year the window reports
 * back is reloaded from the usage source with that vehicle's number and read-only state.
 */
#include "logbook/company_car_opener.h"

#include "logbook/company_car_window.h"
#include "store/vehicle_model.h"

#include <QAction>

CompanyCarOpener::CompanyCarOpener(AppContext& context, const VehicleModel& vehicles,
                                   QWidget* parent, QAction* menuEntry, UsageSource usage)
    : m_context(context), m_vehicles(vehicles), m_usage(std::move(usage)),
      m_window(new CompanyCarWindow(context, parent))
{
    menuEntry->setEnabled(true);
    connect(menuEntry, &QAction::triggered, this, &CompanyCarOpener::open);
    connect(m_window, &CompanyCarWindow::yearChosen, this, &CompanyCarOpener::showYear);
}

void CompanyCarOpener::showYear(int year)
{
    // The vehicle is fetched on each call, so a chosen year applies to whichever vehicle is shown
    // at that moment.
    const VehicleRecord& vehicle = m_vehicles.shown();
    m_window->setSubject(vehicle, year, m_usage(vehicle[VehicleField::KfzNr], year),
                         m_vehicles.readOnly());
}

void CompanyCarOpener::editSettings()
{
    showYear(m_context.clock.today().year());
    m_window->editSettings();
}

void CompanyCarOpener::open()
{
    showYear(m_context.clock.today().year());
    m_context.prompts.execModal(*m_window);
}

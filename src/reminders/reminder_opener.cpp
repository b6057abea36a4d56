/*
 * Connects the menu entries for due dates and calendar export to the ReminderWindow, and runs the
 * start-up check. Both the menu path and the start path end in openWith(), which fills one reused
 * window, shows it modally, saves changed settings and hands a picked vehicle line to the shower
 * callback. At start, due items are collected on a QThread that is owned in m_startCollector, and
 * the result is passed back through its finished signal. openWhenFree() delays the window while
 * another modal window is open. The export collects items again, asks for a file name and writes
 * it in one atomic step.
 */
#include "reminders/reminder_opener.h"

#include "common/text_file.h"
#include "reminders/calendar_export.h"
#include "reminders/calendar_id.h"
#include "reminders/due_collector.h"
#include "reminders/due_rows.h"
#include "reminders/reminder_settings.h"
#include "reminders/reminder_window.h"
#include "store/vehicle_model.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

} // namespace

ReminderOpener::ReminderOpener(AppContext& context, const VehicleModel& vehicles, QWidget* parent,
                               QAction* dueDates, QAction* exportDueDates,
                               VehicleShower showVehicle)
    : m_context(context), m_vehicles(vehicles), m_parent(parent),
      m_showVehicle(std::move(showVehicle)), m_window(new ReminderWindow(parent))
{
    // Enables the action and sends its triggered signal to the given member; with this as context,
    // the connection ends when the opener is destroyed.
    const auto wire = [this](QAction* act, void (ReminderOpener::*command)()) {
        act->setEnabled(true);
        connect(act, &QAction::triggered, this, command);
    };
    wire(dueDates, &ReminderOpener::openWindow);
    wire(exportDueDates, &ReminderOpener::exportCalendar);
}

QString ReminderOpener::settingsPath() const
{
    return reminderSettingsPath(m_context.paths.dataDir);
}

void ReminderOpener::openWindow()
{
    // Collects on the user-interface thread with no stop callback, and reads the settings from the
    // file on each opening.
    openWith(collectDueItems(m_context.paths.dataDir, m_context.clock.today()),
             readReminderSettings(settingsPath()));
}

void ReminderOpener::openWith(const QList<DueItem>& items, const ReminderSettings& settings)
{
    // The settings file is shared data: a read-only instance leaves it alone.
    const bool editable = !m_vehicles.readOnly();
    // The items are set before the settings because setSettings() refills the table from them.
    m_window->setItems(items, m_context.clock.today());
    m_window->setSettings(settings, editable);
    m_context.prompts.execModal(*m_window);
    const ReminderSettings chosen = m_window->settings();
    QString error;
    // Because of short-circuit evaluation, the file is only written when the instance may write
    // and the user changed a value; a failed write is reported but does not stop the vehicle from
    // being shown.
    if (editable && chosen != settings && !writeReminderSettings(settingsPath(), chosen, &error))
        m_context.prompts.error(m_parent, createFileErrorMessage(settingsPath(), error));
    // This is read only after execModal() returns, so the vehicle is shown once the dialog is
    // closed.
    if (m_window->chosenVehicleLine() >= 0)
        m_showVehicle(m_window->chosenVehicleLine());
}

ReminderOpener::~ReminderOpener()
{
    // The files are only read, but the thread must not outlive what it reports
    // to; a program closing early does not wait for the rest of the vehicles.
    if (m_startCollector) {
        // The collector is given a callback that checks this flag, so it can stop before reading
        // the remaining vehicles.
        m_startCollector->requestInterruption();
        // This blocks until the thread's lambda has returned, so nothing it writes outlives the
        // opener.
        m_startCollector->wait();
    }
}

void ReminderOpener::offerAtStart()
{
    // The settings are read before any thread starts; with showAtStart off, no thread is created.
    const ReminderSettings settings = readReminderSettings(settingsPath());
    if (!settings.showAtStart)
        return;
    // Reading every vehicle's booking files is done beside the user interface,
    // which is ready for use meanwhile; the result comes back as an event, so
    // always after the start-up sequence has finished.
    const QDate today = m_context.clock.today();
    // The list is shared between the thread lambda, which fills it, and the finished handler,
    // which reads it after the thread has ended.
    auto items = std::make_shared<QList<DueItem>>();
    // The data folder and today's date are copied into the lambda, so the thread never touches
    // m_context.
    m_startCollector.reset(QThread::create([items, dataDir = m_context.paths.dataDir, today] {
        *items = collectDueItems(
            dataDir, today, [] { return QThread::currentThread()->isInterruptionRequested(); });
    }));
    // The receiver lives on the user-interface thread, so this runs there; anythingDue() uses the
    // settings and date captured at start.
    connect(m_startCollector.get(), &QThread::finished, this, [this, items, settings, today] {
        if (anythingDue(*items, settings, today))
            openWhenFree(*items, settings);
    });
    m_startCollector->start();
}

void ReminderOpener::openWhenFree(const QList<DueItem>& items, const ReminderSettings& settings)
{
    // While any modal window is active, the check is repeated every kBusyRetryMs (250 ms), with
    // copies of the items and settings; the timer's context is this, so a pending retry is dropped
    // with the opener.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kBusyRetryMs, this,
                           [this, items, settings] { openWhenFree(items, settings); });
        return;
    }
    openWith(items, settings);
}

void ReminderOpener::exportCalendar()
{
    // The time is taken once, so the date used for collecting and the timestamp passed to the
    // calendar agree.
    const QDateTime now = m_context.clock.now();
    const QDate today = now.date();
    const QList<DueItem> items = collectDueItems(m_context.paths.dataDir, today);
    // When no item belongs in the calendar, only a message is shown and no file dialog opens.
    if (std::none_of(items.begin(), items.end(),
                     [&today](const DueItem& item) { return belongsInCalendar(item, today); })) {
        m_context.prompts.information(m_parent,
                                      QStringLiteral("Es gibt keine Termine zum Exportieren."));
        return;
    }
    const QString path =
        m_context.prompts.saveFileName(m_parent, QStringLiteral("Termine exportieren"),
                                       QDir::home().filePath(QStringLiteral("Tarvolo-Termine.ics")),
                                       QStringLiteral("iCalendar-Dateien (*.ics)"));
    // A blank or whitespace-only name counts as a cancelled dialog.
    if (path.trimmed().isEmpty())
        return;
    // The settings file is shared data: a read-only instance leaves it alone.
    const CalendarId folder = calendarIdOf(m_context.paths.dataDir, !m_vehicles.readOnly());
    // A failure to store the identifier is reported, and the export still goes on with folder.id.
    if (!folder.error.isEmpty())
        m_context.prompts.error(m_parent, createFileErrorMessage(settingsPath(), folder.error));
    // The warning days are read from the file again, not taken from the window.
    const CalendarExport how{folder.id, readReminderSettings(settingsPath()).warningDays, now};
    QString error;
    if (!writeBytesAtomically(path, calendarText(items, how), &error))
        m_context.prompts.error(m_parent, createFileErrorMessage(path, error));
}

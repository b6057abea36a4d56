#pragma once
// Following the linked sources over a run: the Fuelio follower started with
// the vehicles, its texts in the vehicle window's status bar, and the window
// "Verknüpfungen" opened from its menu entry.

#include "common/app_context.h"

#include <QObject>
#include <functional>
#include <memory>

class SyncFollower;
class LinksWindow;
class QAction;
class VehicleModel;

class SyncOpener : public QObject {
    Q_OBJECT
public:
    // `showStatus` puts a text into the vehicle window's status bar.
    SyncOpener(AppContext& context, VehicleModel& vehicles, QWidget* parent, QAction* opener,
               std::function<void(const QString&)> showStatus);
    ~SyncOpener() override;

    // Reads the links and runs the first round, once the vehicles are loaded.
    void start();
    SyncFollower& follower() { return *m_follower; }
    LinksWindow& window() { return *m_window; }

private:
    std::unique_ptr<SyncFollower> m_follower;
    std::unique_ptr<LinksWindow> m_window;
};

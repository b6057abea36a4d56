#include "sync/sync_opener.h"

#include "sync/links_window.h"
#include "sync/sync_follower.h"

#include <QAction>

SyncOpener::SyncOpener(AppContext& context, VehicleModel& vehicles, QWidget* parent,
                       QAction* opener, std::function<void(const QString&)> showStatus)
    : m_follower(std::make_unique<SyncFollower>(vehicles, context.clock)),
      m_window(std::make_unique<LinksWindow>(context, vehicles, *m_follower, parent))
{
    // Rounds run in the background: their texts and faults go to the status bar
    // rather than into a box that would stop whatever the user is doing.
    connect(m_follower.get(), &SyncFollower::statusChanged, this, showStatus);
    connect(m_follower.get(), &SyncFollower::faultRaised, this,
            [showStatus](const QString&, const QString& message) { showStatus(message); });
    opener->setEnabled(true);
    connect(opener, &QAction::triggered, this, [this] { m_window->open(); });
}

SyncOpener::~SyncOpener() = default;

void SyncOpener::start()
{
    m_follower->start();
}

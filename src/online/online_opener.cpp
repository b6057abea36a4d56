/*
 * Creates the About box, the start screen and the update check under the given parent, enables and
 * connects the two menu actions, and sets up the partner banner. The update check is deferred to
 * the event loop so that it starts after the start-up code has returned.
 */
#include "online/online_opener.h"

#include "online/about_box.h"
#include "online/partner_banner.h"
#include "online/program_version.h"
#include "online/start_screen.h"
#include "online/update_check.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

OnlineOpener::OnlineOpener(AppContext& context, QWidget* parent, QAction* searchUpdates,
                           QAction* about, QLabel& banner)
    : m_context(context), m_about(new AboutBox(context.prompts, parent)),
      m_startScreen(new StartScreen(context.prompts, parent)),
      m_updateCheck(new UpdateCheck(context.prompts, parent, this))
{
    const auto wire = [this](QAction* act, auto&& command) {
        // The actions are enabled only here, so they become usable once this opener exists.
        act->setEnabled(true);
        connect(act, &QAction::triggered, this, command);
    };
    wire(searchUpdates, [this] { searchForUpdates(); });
    wire(about, [this] { showAboutBox(); });
    setUpPartnerBanner(banner, context.prompts);
}

void OnlineOpener::showStartScreen()
{
    m_startScreen->setTitle(QStringLiteral("Tarvolo"));
    m_context.prompts.execModal(*m_startScreen);
}

void OnlineOpener::startUpdateCheck()
{
    // Queued, so that loading the network stack comes after the start-up
    // sequence instead of keeping the vehicle window waiting.
    QTimer::singleShot(0, this, [this] {
        const QString programFile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        m_updateCheck->start(programVersion(), programFile);
    });
}

void OnlineOpener::searchForUpdates()
{
    openHomePage(m_context.prompts);
}

void OnlineOpener::showAboutBox()
{
    m_about->setVersion(programVersion());
    m_context.prompts.execModal(*m_about);
}

/*
 * Checks once, after start, whether the update server offers a newer version than the local one.
 * Without a connection it emits done at once; otherwise the query runs and its answer arrives in
 * onAnswer. Only an answer judged newer brings up the information box followed by the home page.
 * Every path ends in done.
 */
#include "online/update_check.h"

#include "common/guarded.h"
#include "online/connection_state.h"
#include "online/desktop_services.h"
#include "online/version_compare.h"
#include "online/web_addresses.h"

void openHomePage(Prompts& prompts)
{
    openWebPage(prompts, homePageAddress());
}

UpdateCheck::UpdateCheck(Prompts& prompts, QWidget* window, QObject* parent)
    : QObject(parent), m_prompts(prompts), m_window(window), m_server(updateServerUrl()),
      m_connected(&systemReportsConnection)
{
    connect(&m_query, &VersionQuery::finished, this, &UpdateCheck::onAnswer);
}

void UpdateCheck::start(const QString& localVersion, const QString& programFileName)
{
    // The connection test is systemReportsConnection from the constructor, so an offline start
    // sends no query at all.
    if (!m_connected()) {
        Q_EMIT done();
        return;
    }
    // It is kept for onAnswer, which compares it with the server's reply.
    m_localVersion = localVersion;
    m_query.start(m_server, programFileName);
}

void UpdateCheck::onAnswer(const QString& answer)
{
    runGuarded(m_prompts, m_window, [this, &answer] {
        // An empty answer, or any verdict other than Newer, ends the check silently.
        if (compareWithServerVersion(m_localVersion, answer) != UpdateVerdict::Newer)
            return;
        m_prompts.message(m_window, MessageKind::Information, QStringLiteral("Updater"),
                          QStringLiteral("Eine neue Version Ihres Programms ist verfügbar."),
                          MessageButtons::Ok);
        openHomePage(m_prompts);
    });
    // This is emitted after the guarded block, whether or not a message was shown.
    Q_EMIT done();
}

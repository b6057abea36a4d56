/*
 * Reads and writes the settings file in the data folder; the shared-use flag is what start-up
 * takes from it and what close puts back.
 */
#include "app/run_settings.h"

#include "online/desktop_services.h"

#include <QDir>

QString RunSettings::path() const
{
    return m_context.paths.dataDir + QLatin1String(kSettingsFileName);
}

bool RunSettings::readAtStartUp()
{
    m_settings = readSettings(path());
    return m_settings.multiUser;
}

void RunSettings::writeAtClose(bool multiUser, QWidget* parent)
{
    m_settings.multiUser = multiUser;
    // The callback, when writeSettings calls it, has the helper run "del" on the settings file's
    // native path.
    writeSettings(path(), m_context.paths.dataDir, m_settings, [this, parent] {
        startHelper(m_context.prompts, parent, m_context.paths.progDir,
                    QDir::toNativeSeparators(path()), QStringLiteral("del"));
    });
}

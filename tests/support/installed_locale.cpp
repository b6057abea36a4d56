/*
 * Checks whether the locale named by the environment can be created, and ends the test process
 * with a message when it cannot. On non-Unix systems the check always passes.
 */
#include "installed_locale.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#ifdef Q_OS_UNIX
#include <locale.h>
#endif

QString missingLocaleMessage()
{
#ifdef Q_OS_UNIX
    // Reads LC_ALL, LC_* and LANG as Qt's setlocale(LC_ALL, "") does, without
    // changing the process's locale.
    if (const locale_t probe = newlocale(LC_ALL_MASK, "", locale_t(nullptr))) {
        freelocale(probe);
        return {};
    }
    // The message names LC_ALL first and otherwise LANG; LC_* variables are not named.
    QString name = qEnvironmentVariable("LC_ALL");
    if (name.isEmpty())
        name = qEnvironmentVariable("LANG");
    return QStringLiteral("Locale %1 is not installed: run scripts/setup.sh").arg(name);
#else
    return {};
#endif
}

void requireInstalledLocale()
{
    const QString message = missingLocaleMessage();
    if (message.isEmpty())
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

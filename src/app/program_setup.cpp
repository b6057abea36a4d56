#include "app/program_setup.h"

#include "common/program_locale.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Qt's buttons and standard dialogs ("Ja", "Nein", "Abbrechen") and its part of
// the command-line help in German, from Qt's own translations folder (on Debian
// the package qt6-translations-l10n).
void installGermanQtTexts(QCoreApplication& app)
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase_de", "qt_de"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QLatin1String(name), dir))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

void setUpProgram(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("tarvo"));
    QApplication::setOrganizationName(QString());
    QApplication::setApplicationVersion(QStringLiteral(TARVO_VERSION));
    QLocale::setDefault(programLocale());
    installGermanQtTexts(app);
}

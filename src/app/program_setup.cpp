#include "app/program_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program and its files are German: a system locale of another language
// would write "65.50" into files that expect "65,50".
QLocale programLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::German ? system
                                                : QLocale(QLocale::German, QLocale::Germany);
}

} // namespace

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

#include "app/command_line.h"

#include "online/program_version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr int kRefusedExitCode = 2;
const QString kProgramName = QStringLiteral("tarvo");

// An option Qt reports by its bare name ("foo", or "f" of "-foo") as the user
// typed it ("--foo", "-foo"), without a value given with "=".
QString typedOption(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        const QString option = argument.section(u'=', 0, 0);
        if (option == QLatin1String("--") + name ||
            (!option.startsWith(QLatin1String("--")) && option.startsWith(u'-') &&
             option.mid(1).contains(name)))
            return option;
    }
    return name;
}

// "Unbekannte Option '--foo'.": Qt's own text names the option without its dashes.
QString unknownOptionsText(const QStringList& arguments, const QStringList& names)
{
    QStringList typed;
    for (const QString& name : names)
        typed << u'\'' + typedOption(arguments, name) + u'\'';
    typed.removeDuplicates();
    return typed.size() == 1
               ? QStringLiteral("Unbekannte Option %1.").arg(typed.constFirst())
               : QStringLiteral("Unbekannte Optionen: %1.").arg(typed.join(QStringLiteral(", ")));
}

// Why `dir` cannot be the data folder, or nothing. A folder that does not exist
// is refused rather than created: a mistyped name would start on empty data,
// which looks as if the user's data were lost.
QString dataDirProblem(const QString& dir)
{
    const QFileInfo folder(dir);
    if (!folder.exists())
        return QStringLiteral("Datenordner '%1' existiert nicht.").arg(dir);
    if (!folder.isDir())
        return QStringLiteral("Datenordner '%1' ist kein Ordner.").arg(dir);
    return QString();
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : m_help({QStringLiteral("h"), QStringLiteral("help")},
             QStringLiteral("Zeigt diese Hilfe an.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")},
                QStringLiteral("Zeigt Programmname und Version an.")),
      m_dataDirOption(QStringLiteral("data-dir"),
                      QStringLiteral("Arbeitet in diesem Lauf mit den Daten in <Ordner> statt im "
                                     "üblichen Datenordner, etwa mit einer Kopie der eigenen "
                                     "Daten oder auf einem USB-Stick."),
                      QStringLiteral("Ordner"))
{
    m_parser.setApplicationDescription(
        QStringLiteral("Tarvolo führt und wertet die laufenden Kosten von bis zu zehn "
                       "Fahrzeugen aus."));
    m_parser.addOptions({m_help, m_version, m_dataDirOption});

    if (!m_parser.parse(arguments)) {
        m_action = Action::Refuse;
        m_refusal = m_parser.unknownOptionNames().isEmpty()
                        ? m_parser.errorText()
                        : unknownOptionsText(arguments, m_parser.unknownOptionNames());
    } else if (m_parser.isSet(m_help)) {
        m_action = Action::ShowHelp;
    } else if (m_parser.isSet(m_version)) {
        m_action = Action::ShowVersion;
    } else if (!m_parser.positionalArguments().isEmpty()) {
        m_action = Action::Refuse;
        m_refusal = QStringLiteral("Unerwartetes Argument '%1'.")
                        .arg(m_parser.positionalArguments().constFirst());
    } else if (m_parser.isSet(m_dataDirOption) && m_parser.value(m_dataDirOption).isEmpty()) {
        m_action = Action::Refuse;
        m_refusal = QStringLiteral("Nach '--data-dir' fehlt der Ordner.");
    } else {
        const QString dir = m_parser.value(m_dataDirOption);
        m_refusal = dir.isEmpty() ? QString() : dataDirProblem(dir);
        if (m_refusal.isEmpty()) {
            m_dataDir = dir;
        } else {
            // The options were right; the help would not say what is wrong.
            m_action = Action::Refuse;
            m_refusalWithHelp = false;
        }
    }
}

QString CommandLine::helpText() const
{
    // Qt's usage line names the program as it was started, often by the full
    // path of where it was built or installed; the help names it by its name.
    QString help = m_parser.helpText();
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
    const qsizetype at = usage.indexOf(QLatin1String("%1"));
    const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                         : QStringLiteral("<executable_name>");
    if (help.startsWith(usage.left(at)) && QStringView(help).mid(at).startsWith(started))
        help.replace(at, started.size(), kProgramName);
    return help;
}

QString CommandLine::message() const
{
    switch (m_action) {
    case Action::ShowHelp:
        return helpText();
    case Action::ShowVersion:
        return QStringLiteral("Tarvolo ") + programVersion() + u'\n';
    case Action::Refuse:
        return kProgramName + QStringLiteral(": ") + m_refusal +
               (m_refusalWithHelp ? QStringLiteral("\n\n") + helpText() : QStringLiteral("\n"));
    case Action::Run:
        break;
    }
    return QString();
}

int CommandLine::exitCode() const
{
    return m_action == Action::Refuse ? kRefusedExitCode : 0;
}

int CommandLine::respond() const
{
    std::FILE* stream = m_action == Action::Refuse ? stderr : stdout;
    std::fputs(message().toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return exitCode();
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

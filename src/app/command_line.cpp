#include "app/command_line.h"

#include "online/program_version.h"

#include <cstdio>

namespace {

constexpr int kRefusedExitCode = 2;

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
        m_refusal = m_parser.errorText();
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
        m_dataDir = m_parser.value(m_dataDirOption);
    }
}

QString CommandLine::message() const
{
    switch (m_action) {
    case Action::ShowHelp:
        return m_parser.helpText();
    case Action::ShowVersion:
        return QStringLiteral("Tarvolo ") + programVersion() + u'\n';
    case Action::Refuse:
        return QStringLiteral("tarvo: ") + m_refusal + QStringLiteral("\n\n") + m_parser.helpText();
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

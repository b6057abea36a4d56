#pragma once
// What the program is asked to do on its command line: `--help` and `--version`
// answer and end, `--data-dir DIR` runs on another data folder for this run,
// and anything it does not know ends with the help and exit code 2, as does a
// `--data-dir` folder that does not exist (without the help).

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class CommandLine {
public:
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    // `arguments` as the process got them, the program's own name first.
    explicit CommandLine(const QStringList& arguments);

    Action action() const { return m_action; }
    // True when an option was not known (the action is then Refuse).
    bool hasUnknownOptions() const { return !m_parser.unknownOptionNames().isEmpty(); }
    // The folder `--data-dir` names, as typed; empty for the usual data folder.
    // It existed when the command line was read.
    QString dataDir() const { return m_dataDir; }

    // What an ending action prints: the help (naming the program "tarvo"
    // however it was started), the version line, or the reason for a refusal,
    // followed by the help when the options were used wrongly. Qt's part of the
    // help ("Aufruf:", "Optionen:") is translated when this is called, so
    // install the German texts first.
    QString message() const;
    // 0 for help and version, 2 for a refusal.
    int exitCode() const;
    // Prints message(), a refusal to standard error, and returns exitCode().
    int respond() const;

private:
    QString helpText() const;

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_dataDirOption;
    Action m_action = Action::Run;
    QString m_dataDir;
    QString m_refusal;
    bool m_refusalWithHelp = true;
};

// The process's arguments before any application object exists.
QStringList argumentsOf(int argc, char** argv);

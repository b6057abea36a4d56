#pragma once
// A program process started by a test, fed commands line by line on its input
// and read by the lines of its output; killed when the test is done with it.

#include <QProcess>
#include <QStringList>

class HostProcess {
public:
    HostProcess(const QString& program, const QStringList& arguments);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    void send(const QString& command);
    // Waits for a line of output (lines already seen count); false on timeout
    // or when the process has ended without it. The default allows for a
    // start-up on a busy machine.
    bool waitFor(const QString& line, int timeoutMs = 15000);
    // Reads what has arrived, waiting at most `ms` for more.
    void poll(int ms);
    bool ended(int timeoutMs) { return m_process.waitForFinished(timeoutMs); }
    bool running() const { return m_process.state() == QProcess::Running; }
    int exitCode() const { return m_process.exitCode(); }

    // The lines read so far; has() and count() look only at these.
    QStringList lines();
    bool has(const QString& line) const { return m_lines.contains(line); }
    qsizetype count(const QString& line) const { return m_lines.count(line); }
    QString transcript() const { return m_lines.join(u'\n'); }

private:
    void collect();

    QProcess m_process;
    QStringList m_lines;
};

/*
 * Drives a child process for tests. The constructor starts it and waits until it has started,
 * send() writes one newline-ended command, and collect() buffers complete, trimmed output lines
 * for waitFor(), poll() and lines() to read. The destructor kills the process if it is still
 * running.
 */
#include "host_process.h"

#include <QDeadlineTimer>

HostProcess::HostProcess(const QString& program, const QStringList& arguments)
{
    // The child's stderr goes straight to the test's own stderr, so only stdout lines are
    // collected.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

HostProcess::~HostProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void HostProcess::send(const QString& command)
{
    m_process.write(command.toUtf8() + '\n');
}

bool HostProcess::waitFor(const QString& line, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        collect();
        if (m_lines.contains(line))
            return true;
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(100);
    }
}

void HostProcess::poll(int ms)
{
    m_process.waitForReadyRead(ms);
    collect();
}

QStringList HostProcess::lines()
{
    collect();
    return m_lines;
}

void HostProcess::collect()
{
    while (m_process.canReadLine())
        m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
}

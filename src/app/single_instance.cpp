#include "app/single_instance.h"

#include "store/shared_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace {

constexpr int kConnectAttempts = 20;
constexpr int kConnectWaitMs = 100;

// Named by a short hash of the key: socket paths are limited to about a
// hundred bytes.
QString instanceName(const QString& key)
{
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("tarvo-") + QString::fromLatin1(hash);
}

// A folder of the user's own, never the working folder, which may be anybody's
// and differs from start to start. Windows' runtime location is the home
// folder, so the per-user temporary folder serves there; elsewhere the runtime
// folder, or the temporary folder when there is none (the name then keeps
// users apart, as the key holds the user's name).
QString instanceFolder()
{
#ifndef Q_OS_WIN
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
#endif
    return QDir::tempPath();
}

QString socketName(const QString& key)
{
#ifdef Q_OS_WIN
    return instanceName(key); // a named pipe
#else
    return QDir(instanceFolder()).filePath(instanceName(key));
#endif
}

QString lockFilePath(const QString& key)
{
    return QDir(instanceFolder()).filePath(instanceName(key) + QStringLiteral(".lock"));
}

} // namespace

SingleInstance::SingleInstance(const QString& key)
    : m_name(socketName(key)), m_lock(lockFilePath(key))
{
    // Held for the whole run, so it never goes stale by age; a lock left by a
    // crashed instance is recognised by its process being gone.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::claim()
{
    if (m_lock.tryLock(0)) {
        listen();
        return true;
    }
    // Without a usable runtime folder the rule cannot be kept; starting beats refusing.
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;
    askRunningInstanceToShow();
    return false;
}

void SingleInstance::listen()
{
    QLocalServer::removeServer(m_name); // a socket left by a crashed instance
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_name);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            Q_EMIT activationRequested();
        }
    });
}

// The connection itself is the request; the running instance wants nothing else.
void SingleInstance::askRunningInstanceToShow()
{
    QLocalSocket socket;
    // The running instance may have the lock but not yet listen: try a moment.
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        socket.connectToServer(m_name);
        if (socket.waitForConnected(kConnectWaitMs))
            break;
        QThread::msleep(kConnectWaitMs);
    }
    socket.disconnectFromServer();
}

QString desktopKey()
{
#ifdef Q_OS_WIN
    const QString desktop = qEnvironmentVariable("SESSIONNAME");
#else
    QString desktop = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (desktop.isEmpty())
        desktop = qEnvironmentVariable("DISPLAY");
#endif
    return currentLogonName() + u'|' + desktop;
}

void bringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

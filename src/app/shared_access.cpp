/*
 * Lets only one instance edit a shared data folder, through a lock file holding a time and a user
 * name. Start-up first checks for a foreign lock and then takes its own. An instance that finds
 * the lock held goes read-only, says who holds it, and polls until the file is gone; it then takes
 * the lock and reloads. On close, only the editable instance deletes the lock.
 */
#include "app/shared_access.h"

#include "common/guarded.h"
#include "store/file_refresh.h"
#include "store/shared_lock.h"
#include "store/vehicle_model.h"

#include <QFile>

namespace {

QString lockHeldMessage(const LockHolder& holder)
{
    return QStringLiteral("Kfzdaten in Bearbeitung durch User:  ") + holder.user +
           QStringLiteral("\r\nSeit dem:  ") + holder.since +
           QStringLiteral("\r\nSie erhalten eine Meldung, sobald die Datei wieder frei ist");
}

const QString kAccessDenied =
    QStringLiteral("Fehler! Zugriff verweigert! Führen  Sie das Programm als Administrator aus.");

} // namespace

SharedAccess::SharedAccess(AppContext& context, VehicleModel& vehicles, QWidget* parent)
    : m_context(context), m_vehicles(vehicles), m_parent(parent)
{
    m_poll.setInterval(kPollIntervalMs);
    connect(&m_poll, &QTimer::timeout, this, &SharedAccess::poll);
}

QString SharedAccess::lockPath() const
{
    return m_context.paths.dataDir + QLatin1String(kLockFileName);
}

bool SharedAccess::checkAtStartUp()
{
    // If any of the three is missing, no lock applies, and a lock file left behind is deleted
    // before acquireAtStartUp takes its own.
    const bool lockApplies =
        m_vehicles.sharedUse() && QFile::exists(lockPath()) && m_vehicles.file().exists();
    if (!lockApplies) {
        releaseLock(lockPath());
        return true;
    }
    return enterReadOnly();
}

bool SharedAccess::acquireAtStartUp()
{
    // When use is not shared, or the check has already made this instance read-only, there is no
    // lock to take.
    if (!m_vehicles.sharedUse() || m_vehicles.readOnly())
        return true;
    const QStringList lines{lockTimeText(m_context.clock.now()), currentLogonName()};
    QString error;
    switch (takeLock(lockPath(), lines, &error)) {
    case LockOutcome::Taken:
        return true;
    case LockOutcome::HeldByOther:
        // Another instance started at the same moment and was quicker.
        return enterReadOnly();
    case LockOutcome::Failed:
        break;
    }
    m_context.prompts.error(m_parent, error);
    return false;
}

bool SharedAccess::enterReadOnly()
{
    LockHolder holder;
    QString error;
    // Read-only starts only when the holder could be read; otherwise the error is shown and
    // start-up stops.
    if (!readLockHolder(lockPath(), holder, &error)) {
        m_context.prompts.error(m_parent, error);
        return false;
    }
    m_context.prompts.warning(m_parent, lockHeldMessage(holder));
    m_vehicles.setReadOnly(true);
    m_poll.start();
    return true;
}

void SharedAccess::poll()
{
    // While the file exists, the lock is held, so nothing is tried until it is gone.
    if (QFile::exists(lockPath()))
        return;
    QString error;
    // Only the time is written here; at start-up the user's name follows it.
    switch (takeLock(lockPath(), {lockTimeText(m_context.clock.now())}, &error)) {
    case LockOutcome::Taken:
        break;
    case LockOutcome::HeldByOther:
        return; // another waiting instance was quicker; keep waiting
    case LockOutcome::Failed:
        m_context.prompts.error(m_parent, error); // the next tick tries again
        return;
    }
    m_context.prompts.information(m_parent,
                                  QStringLiteral("Daten können wieder bearbeitet werden!"));
    // leaveReadOnly may throw ConversionError while loading, so it runs under runGuarded with the
    // prompts and the window.
    runGuarded(m_context.prompts, m_parent, [this] { leaveReadOnly(); });
}

void SharedAccess::leaveReadOnly()
{
    m_vehicles.setReadOnly(false);
    m_poll.stop();
    // The first vehicle as it now stands in the file.
    if (const QString error = m_vehicles.show(0); !error.isEmpty())
        m_context.prompts.error(m_parent, error);
}

void SharedAccess::releaseAtClose()
{
    if (!m_vehicles.readOnly())
        releaseLock(lockPath());
}

void SharedAccess::releaseFiles()
{
    if (!refreshDataFiles(m_context.paths.dataDir)) {
        m_context.prompts.error(m_parent, kAccessDenied);
        return;
    }
    // For an editable instance the work ends with fresh files; only a read-only one changes state,
    // and it does so without taking the lock.
    if (!m_vehicles.readOnly())
        return;
    try {
        leaveReadOnly();
    } catch (const ConversionError&) {
        m_context.prompts.error(m_parent, kAccessDenied);
        return;
    }
    m_context.prompts.information(m_parent, QStringLiteral("Daten freigegeben."));
}

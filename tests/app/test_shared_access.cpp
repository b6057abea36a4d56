/*
 * Checks the lock file through which several instances share one data folder. checkAtStartUp reads
 * a lock held by another instance and makes this one read-only and polling; acquireAtStartUp takes
 * the lock, or goes read-only if one appeared in the meantime; poll takes a lock that has been
 * freed; releaseAtClose removes the lock only if this instance holds it; releaseFiles ends
 * read-only without taking the lock. Each test builds an Instance in a TestEnv folder and checks
 * the write controls, polling, the lock file's bytes and the expected messages.
 */
#include "app/shared_access.h"
#include "held_message.h"
#include "store/shared_lock.h"
#include "test_env.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_window.h"

#include <QAction>
#include <QtTest>

namespace {

// Compared character for character with the shown message, including its double space.
const QString kAccessDenied =
    QStringLiteral("Fehler! Zugriff verweigert! Führen  Sie das Programm als Administrator aus.");
// "Buchen" > "Neu" is disabled as well, but also while no booking window is wired.
const QStringList kWriteControls{QStringLiteral("ToolNew"), QStringLiteral("ToolSave"),
                                 QStringLiteral("ToolDelete")};

// Vehicles numbered from 1, at 1000 km with service due at 2000 km.
QByteArray vehicleLines(const QStringList& plates)
{
    // Each vehicle's number is its position plus one, so the first vehicle is number 1.
    QStringList lines;
    for (const QString& plate : plates)
        lines << bareVehicleLine(
            plate, int(lines.size()) + 1,
            {{AktuellerKm, QStringLiteral("1000")}, {WartungKm, QStringLiteral("2000")}});
    return vehicleFile(lines);
}

// The vehicle window and the shared access of one instance, in shared use.
struct Instance {
    // The members are built in declaration order: the window uses the model, and the access uses
    // both the model and the window.
    explicit Instance(TestEnv& env, bool multiUser = true)
        : vehicles(env.context.paths.dataDir), window(env.context, vehicles),
          access(env.context, vehicles, &window)
    {
        vehicles.startRun();
        vehicles.setSharedUse(multiUser);
    }
    // True only when all three tool actions are enabled and the model is not read-only;
    // "ActionBuchenNeu" is left out here, as the note above kWriteControls explains.
    bool writable() const
    {
        for (const QString& name : kWriteControls)
            if (!window.action(name)->isEnabled())
                return false;
        return !vehicles.readOnly();
    }
    // The read-only counterpart of writable, which also requires "ActionBuchenNeu" to be disabled.
    bool allWriteControlsDisabled() const
    {
        for (const QString& name : kWriteControls)
            if (window.action(name)->isEnabled())
                return false;
        return vehicles.readOnly() &&
               !window.action(QStringLiteral("ActionBuchenNeu"))->isEnabled();
    }
    // The declaration order must stay as it is, because the constructor's initializer list relies
    // on it.
    VehicleModel vehicles;
    VehicleWindow window;
    SharedAccess access;
};

} // namespace

class TestSharedAccess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lockOfAnotherInstanceMakesReadOnly();
    void emptyLockShowsEmptyUserAndTime();
    void lockLeftBehindIsDeleted_data();
    void lockLeftBehindIsDeleted();
    void unreadableLockStopsTheStartUp();
    void lockTakenMeanwhileMakesReadOnly();
    void unwritableLockStopsTheStartUp();
    void pollTakesTheFreedLockAndShowsTheFirstVehicle();
    void releaseAtCloseOnlyWhenWritable();
    void releasingFilesEndsReadOnlyWithoutTakingTheLock();
    void releasingFilesInNormalModeSaysNothing();
    void failedReleaseReportsAccessDenied();
};

void TestSharedAccess::lockOfAnotherInstanceMakesReadOnly()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), vehicleLines({QStringLiteral("B-AB 1")}));
    // Anna's lock, with a time line and a user line, each ending in CR LF.
    const QByteArray lock("01.02.2024 08:00:00\r\nanna\r\n");
    env.writeData(kLockFileName, lock);
    Instance b(env);
    env.prompts.expectMessage(MessageKind::Warning, heldMessage("anna", "01.02.2024 08:00:00"));

    // checkAtStartUp returns true, so start-up continues, but in read-only mode.
    QVERIFY(b.access.checkAtStartUp());
    QVERIFY(b.access.acquireAtStartUp());

    QVERIFY(b.allWriteControlsDisabled());
    // Moving through the vehicles, listing them and quitting stay enabled while read-only.
    QVERIFY(b.window.action(QStringLiteral("ToolFirst"))->isEnabled());
    QVERIFY(b.window.action(QStringLiteral("ToolList"))->isEnabled());
    QVERIFY(b.window.action(QStringLiteral("ActionBeenden"))->isEnabled());
    QVERIFY(b.access.polling());
    // The other instance's lock must stay byte for byte unchanged.
    QCOMPARE(env.readData(kLockFileName), lock);
    QVERIFY_PROMPTS(env.prompts);
}

void TestSharedAccess::emptyLockShowsEmptyUserAndTime()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), vehicleLines({QStringLiteral("B-AB 1")}));
    env.writeData(kLockFileName, QByteArray());
    Instance b(env);
    // An empty lock still counts as held, and its user and time are shown as empty.
    env.prompts.expectMessage(MessageKind::Warning, heldMessage(QString(), QString()));
    QVERIFY(b.access.checkAtStartUp());
    QVERIFY(b.vehicles.readOnly());
    QVERIFY_PROMPTS(env.prompts);
}

void TestSharedAccess::lockLeftBehindIsDeleted_data()
{
    QTest::addColumn<bool>("multiUser");
    QTest::addColumn<bool>("vehicleFile");
    // Two cases in which an existing lock is treated as left behind: single-user use, and shared
    // use before any vehicle file exists.
    QTest::newRow("single-user use") << false << true;
    QTest::newRow("shared use, no vehicle file yet") << true << false;
}

void TestSharedAccess::lockLeftBehindIsDeleted()
{
    QFETCH(bool, multiUser);
    QFETCH(bool, vehicleFile);
    TestEnv env;
    if (vehicleFile)
        env.writeData(QStringLiteral("Kfz.csv"), vehicleLines({QStringLiteral("B-AB 1")}));
    env.writeData(kLockFileName, "01.02.2024 08:00:00\r\nanna\r\n");
    Instance a(env, multiUser);

    // The check deletes the old lock instead of going read-only.
    QVERIFY(a.access.checkAtStartUp());
    QVERIFY(!QFile::exists(env.dataFile(kLockFileName)));
    QVERIFY(a.access.acquireAtStartUp());

    QVERIFY(a.writable());
    QVERIFY(!a.access.polling());
    // Only shared use takes a lock of its own: time and logon name.
    const QByteArray expected = multiUser ? ansi(QStringLiteral("15.03.2024 10:00:00\r\n") +
                                                 currentLogonName() + QStringLiteral("\r\n"))
                                          : QByteArray();
    // In single-user use the lock is gone and reads as empty; in shared use it holds the test
    // clock's time and the current logon name.
    QCOMPARE(env.readData(kLockFileName), expected);
    QCOMPARE(QFile::exists(env.dataFile(kLockFileName)), multiUser);
    QVERIFY_PROMPTS(env.prompts);
}

void TestSharedAccess::unreadableLockStopsTheStartUp()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), vehicleLines({QStringLiteral("B-AB 1")}));
    const QString lockPath = env.dataFile(kLockFileName);
    // A folder at the lock path cannot be read as a file; the error text comes from the file
    // layer, and checkAtStartUp returns false.
    QVERIFY(QDir().mkpath(lockPath));
    env.prompts.expectMessage(MessageKind::Error, QStringLiteral("file to open is a directory"));
    Instance b(env);

    QVERIFY(!b.access.checkAtStartUp());
    QVERIFY_PROMPTS(env.prompts);
}

// Two instances starting together: both find no lock, only the quicker one writes it.
void TestSharedAccess::lockTakenMeanwhileMakesReadOnly()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), vehicleLines({QStringLiteral("B-AB 1")}));
    Instance b(env);
    QVERIFY(b.access.checkAtStartUp());
    // The other instance writes its lock between this instance's check and its acquire.
    env.writeData(kLockFileName, "15.03.2024 09:59:59\r\nanna\r\n");
    env.prompts.expectMessage(MessageKind::Warning, heldMessage("anna", "15.03.2024 09:59:59"));

    QVERIFY(b.access.acquireAtStartUp());

    QVERIFY(b.allWriteControlsDisabled());
    QVERIFY(b.access.polling());
    // The quicker instance's lock is kept as it was written.
    QCOMPARE(env.readData(kLockFileName), QByteArray("15.03.2024 09:59:59\r\nanna\r\n"));
    QVERIFY_PROMPTS(env.prompts);
}

void TestSharedAccess::unwritableLockStopsTheStartUp()
{
    TestEnv env;
    Instance a(env);
    // Removing the data folder after setup makes the lock impossible to create, so
    // acquireAtStartUp reports the system's error and returns false.
    QVERIFY(QDir(env.context.paths.dataDir).removeRecursively());
    env.prompts.expectMessage(MessageKind::Error, QStringLiteral("No such file or directory"));

    QVERIFY(!a.access.acquireAtStartUp());
    QVERIFY_PROMPTS(env.prompts);
}

void TestSharedAccess::pollTakesTheFreedLockAndShowsTheFirstVehicle()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"),
                  vehicleLines({QStringLiteral("B-AB 1"), QStringLiteral("B-AB 2")}));
    env.writeData(kLockFileName, "01.02.2024 08:00:00\r\nanna\r\n");
    Instance b(env);
    env.prompts.expectMessage(MessageKind::Warning, heldMessage("anna", "01.02.2024 08:00:00"));
    QVERIFY(b.access.checkAtStartUp());
    // Shows the second vehicle, so that after the poll the move back to the first one can be seen.
    b.vehicles.show(1);

    b.access.poll(); // still held: nothing happens
    QVERIFY(b.vehicles.readOnly());
    QVERIFY(b.access.polling());

    // The other instance saves a change and closes.
    env.writeData(QStringLiteral("Kfz.csv"),
                  vehicleLines({QStringLiteral("M-XY 9"), QStringLiteral("B-AB 2")}));
    QFile::remove(env.dataFile(kLockFileName));
    // The poll's lock takes its time from this clock value: 15.03.2024 11:30:05.
    env.clock.set(QDateTime(QDate(2024, 3, 15), QTime(11, 30, 5)));
    env.prompts.expectMessage(MessageKind::Information,
                              QStringLiteral("Daten können wieder bearbeitet werden!"));
    b.access.poll();

    QVERIFY(b.writable());
    QVERIFY(b.window.action(QStringLiteral("ActionBuchenNeu"))->isEnabled());
    QVERIFY(!b.access.polling());
    // After taking the lock, the window reloads and shows the first vehicle, with the plate
    // changed by the other instance.
    QCOMPARE(b.vehicles.currentIndex(), 0);
    QCOMPARE(b.window.fieldText(Kennzeichen), QStringLiteral("M-XY 9"));
    // A lock taken by the poll has no user line.
    QCOMPARE(env.readData(kLockFileName), QByteArray("15.03.2024 11:30:05\r\n"));
    QVERIFY_PROMPTS(env.prompts);
}

void TestSharedAccess::releaseAtCloseOnlyWhenWritable()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), vehicleLines({QStringLiteral("B-AB 1")}));
    Instance a(env);
    QVERIFY(a.access.checkAtStartUp() && a.access.acquireAtStartUp());
    // The second instance finds the first one's lock, which has the current logon name and the
    // clock's time.
    Instance b(env);
    env.prompts.expectMessage(MessageKind::Warning,
                              heldMessage(currentLogonName(), "15.03.2024 10:00:00"));
    QVERIFY(b.access.checkAtStartUp() && b.access.acquireAtStartUp());

    // b never held the lock, so its release leaves a's lock in place; a's release deletes it.
    b.access.releaseAtClose();
    QVERIFY(QFile::exists(env.dataFile(kLockFileName)));
    a.access.releaseAtClose();
    QVERIFY(!QFile::exists(env.dataFile(kLockFileName)));
    QVERIFY_PROMPTS(env.prompts);
}

void TestSharedAccess::releasingFilesEndsReadOnlyWithoutTakingTheLock()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"),
                  vehicleLines({QStringLiteral("B-AB 1"), QStringLiteral("B-AB 2")}));
    env.writeData(QStringLiteral("kfzkosten.ini"), "settings");
    const QByteArray lock("01.02.2024 08:00:00\r\nanna\r\n");
    env.writeData(kLockFileName, lock);
    Instance b(env);
    env.prompts.expectMessage(MessageKind::Warning, heldMessage("anna", "01.02.2024 08:00:00"));
    QVERIFY(b.access.checkAtStartUp());
    // Shows the second vehicle; after the release the first vehicle is shown again.
    b.vehicles.show(1);
    env.prompts.expectMessage(MessageKind::Information, QStringLiteral("Daten freigegeben."));

    b.access.releaseFiles();

    QVERIFY(b.writable());
    QVERIFY(b.window.action(QStringLiteral("ActionBuchenNeu"))->isEnabled());
    QVERIFY(!b.access.polling());
    QCOMPARE(b.window.fieldText(Kennzeichen), QStringLiteral("B-AB 1"));
    // The release neither touches the other instance's lock nor the settings file.
    QCOMPARE(env.readData(kLockFileName), lock);
    QCOMPARE(env.readData(QStringLiteral("kfzkosten.ini")), QByteArray("settings"));
    QVERIFY_PROMPTS(env.prompts);
}

void TestSharedAccess::releasingFilesInNormalModeSaysNothing()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), vehicleLines({QStringLiteral("B-AB 1")}));
    Instance a(env, false);
    // Outside shared use, releaseFiles shows no message and changes neither the vehicle file nor
    // the writable state.
    a.access.releaseFiles();
    QVERIFY(a.writable());
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), vehicleLines({QStringLiteral("B-AB 1")}));
    QVERIFY_PROMPTS(env.prompts);
}

void TestSharedAccess::failedReleaseReportsAccessDenied()
{
    TestEnv env;
    env.writeData(QStringLiteral("Kfz.csv"), vehicleLines({QStringLiteral("B-AB 1")}));
    env.writeData(kLockFileName, "01.02.2024 08:00:00\r\nanna\r\n");
    // A folder at "neuKfz.csv" makes the release fail.
    QVERIFY(QDir().mkpath(env.dataFile(QStringLiteral("neuKfz.csv/inside"))));
    Instance b(env);
    env.prompts.expectMessage(MessageKind::Warning, heldMessage("anna", "01.02.2024 08:00:00"));
    QVERIFY(b.access.checkAtStartUp());
    env.prompts.expectMessage(MessageKind::Error, kAccessDenied);

    b.access.releaseFiles();

    // After the failed release, the instance stays read-only and keeps polling, and Kfz.csv is
    // unchanged.
    QVERIFY(b.allWriteControlsDisabled());
    QVERIFY(b.access.polling());
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), vehicleLines({QStringLiteral("B-AB 1")}));
    QVERIFY_PROMPTS(env.prompts);
}

TARVO_TEST_MAIN(TestSharedAccess)

#include "test_shared_access.moc"

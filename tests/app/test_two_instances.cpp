// Two program processes in shared use on one data folder, both saving at once
// over and over: the lock keeps the second read-only, and the vehicle file only
// ever holds whole saves of the first, with no line lost or mixed.

#include "host_process.h"
#include "store/settings_file.h"
#include "test_env.h"
#include "vehicle_lines.h"

#include <QProcess>
#include <QtTest>

namespace {

constexpr int kTimeoutMs = 20000;
constexpr int kRounds = 40;

const QString kReadOnlyWarning =
    QStringLiteral("message|Warning|Datei in Verwendung. Bitte warten oder Datei freigeben!");

QByteArray threeVehicles(const QString& firstPlate)
{
    return vehicleFile({bareVehicleLine(firstPlate, 1, savedKm()),
                        bareVehicleLine(QStringLiteral("K-ZW 2"), 2, savedKm()),
                        bareVehicleLine(QStringLiteral("K-DR 3"), 3, savedKm())});
}

} // namespace

class TestTwoInstances : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bothSaveAtOnceAndOnlyTheHolderWrites();
};

void TestTwoInstances::bothSaveAtOnceAndOnlyTheHolderWrites()
{
    TestEnv env;
    const QString dataDir = env.context.paths.dataDir;
    QVERIFY(writeSettings(dataDir + QLatin1String(kSettingsFileName), dataDir,
                          Settings{true, {}, {}, {}}, {}));
    env.writeData(QStringLiteral("Kfz.csv"), threeVehicles(QStringLiteral("K-EA 1")));
    // Every content the file may show: the first one and each save of the holder.
    QSet<QByteArray> wholeSaves{threeVehicles(QStringLiteral("K-EA 1"))};
    for (int round = 0; round < kRounds; ++round)
        wholeSaves << threeVehicles(QStringLiteral("A-%1").arg(round));

    HostProcess a(QStringLiteral(SHARED_USE_HOST), {env.root.path(), QStringLiteral("desktop-a")});
    QDeadlineTimer deadline(kTimeoutMs);
    while (!a.has(QStringLiteral("ready")) && a.running() && !deadline.hasExpired())
        a.poll(50);
    QVERIFY2(a.has(QStringLiteral("ready")), qPrintable(a.transcript()));
    HostProcess b(QStringLiteral(SHARED_USE_HOST), {env.root.path(), QStringLiteral("desktop-b")});

    int reads = 0;
    for (int round = 0; round < kRounds; ++round) {
        const QString plateA = QStringLiteral("A-%1").arg(round);
        const QString plateB = QStringLiteral("B-%1").arg(round);
        a.send(QStringLiteral("set 1 ") + plateA);
        b.send(QStringLiteral("set 1 ") + plateB);
        a.send(QStringLiteral("save"));
        b.send(QStringLiteral("save"));
        a.send(QStringLiteral("show"));
        b.send(QStringLiteral("show"));
        const QString shownA = QStringLiteral("shown|%1|editable").arg(plateA);
        const QString shownB = QStringLiteral("shown|%1|read-only").arg(plateB);
        deadline.setRemainingTime(kTimeoutMs);
        // Read the file as often as possible while both are saving.
        while (!(a.has(shownA) && b.has(shownB))) {
            const QByteArray content = env.readData(QStringLiteral("Kfz.csv"));
            ++reads;
            QVERIFY2(wholeSaves.contains(content), content.constData());
            QVERIFY2(a.running() && b.running() && !deadline.hasExpired(),
                     qPrintable(a.transcript() + u'\n' + b.transcript()));
            a.poll(1);
            b.poll(1);
        }
        QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), threeVehicles(plateA));
    }
    QVERIFY(reads >= kRounds);
    QCOMPARE(b.count(kReadOnlyWarning), qsizetype(kRounds));
    QCOMPARE(a.count(kReadOnlyWarning), qsizetype(0));

    a.send(QStringLiteral("close"));
    b.send(QStringLiteral("close"));
    deadline.setRemainingTime(kTimeoutMs);
    while ((a.running() || b.running()) && !deadline.hasExpired()) {
        a.poll(50);
        b.poll(50);
    }
    QVERIFY(!a.running() && !b.running());
    // Closing drops nothing either: the holder's last save is what remains.
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")),
             threeVehicles(QStringLiteral("A-%1").arg(kRounds - 1)));
}

TARVO_TEST_MAIN(TestTwoInstances)
#include "test_two_instances.moc"

// The rules the test support itself keeps: several test classes in one
// executable report every failure, and a test never runs in a locale that
// silently fell back to "C".

#include "installed_locale.h"
#include "test_env.h"

#include <QtTest>

class TestSupport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFailureReachesTheExitCode_data();
    void everyFailureReachesTheExitCode();
    void missingLocaleIsNamed_data();
    void missingLocaleIsNamed();
};

namespace {

// What the fake test classes of one row return, in order.
QList<int> g_failureCounts;

int fakeTestClass(int, char**)
{
    return g_failureCounts.takeFirst();
}

// Sets an environment variable for the lifetime of the object.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
    bool m_wasSet;
};

} // namespace

void TestSupport::everyFailureReachesTheExitCode_data()
{
    QTest::addColumn<QList<int>>("failureCounts");
    QTest::addColumn<bool>("passes");
    QTest::newRow("all pass") << QList<int>{0, 0, 0} << true;
    QTest::newRow("the last fails") << QList<int>{0, 0, 1} << false;
    // QtTest reports at most 127 failures per class; summed, three classes can
    // reach 256, which a process exit code reads as 0.
    QTest::newRow("failures summing to 256") << QList<int>{127, 127, 2} << false;
}

void TestSupport::everyFailureReachesTheExitCode()
{
    QFETCH(QList<int>, failureCounts);
    QFETCH(bool, passes);
    g_failureCounts = failureCounts;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    const int exitCode = runTestClasses({fakeTestClass, fakeTestClass, fakeTestClass}, 1, argv);
    QVERIFY(g_failureCounts.isEmpty());
    QCOMPARE(exitCode & 0xff, passes ? 0 : 1);
}

void TestSupport::missingLocaleIsNamed_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("message");
    QTest::newRow("users' locale") << QByteArray("de_DE.UTF-8") << QString();
    QTest::newRow("English") << QByteArray("en_US.UTF-8") << QString();
    QTest::newRow("C") << QByteArray("C") << QString();
    QTest::newRow("not generated")
        << QByteArray("xx_YY.UTF-8")
        << QStringLiteral("Locale xx_YY.UTF-8 is not installed: run scripts/setup.sh");
}

void TestSupport::missingLocaleIsNamed()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, message);
    const EnvironmentOverride all("LC_ALL", locale);
    const EnvironmentOverride lang("LANG", locale);
    QCOMPARE(missingLocaleMessage(), message);
}

TARVO_TEST_GUILESS_MAIN(TestSupport)
#include "test_support.moc"

// The single-instance rule's lock: in the user's runtime folder, else in the
// user's temporary folder, and never in the folder the program was started from.

#include "app/single_instance.h"
#include "test_env.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void lockInRuntimeFolder();
    void lockInTemporaryFolderWithoutRuntimeFolder();

private:
    // Files the program left in the working folder, hidden ones included.
    QStringList workingFolderEntries() const;
    // Names of the instance's lock files in a folder.
    static QStringList locksIn(const QString& folder);

    QTemporaryDir m_work;
    QString m_startFolder;
    QByteArray m_runtimeDir;
    QByteArray m_tempDir;
};

void TestSingleInstance::init()
{
    m_startFolder = QDir::currentPath();
    m_runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    m_tempDir = qgetenv("TMPDIR");
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void TestSingleInstance::cleanup()
{
    QDir::setCurrent(m_startFolder);
    qputenv("XDG_RUNTIME_DIR", m_runtimeDir);
    if (m_tempDir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_tempDir);
}

QStringList TestSingleInstance::workingFolderEntries() const
{
    return QDir(m_work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList TestSingleInstance::locksIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("tarvo-*.lock")}, QDir::Files | QDir::Hidden);
}

void TestSingleInstance::lockInRuntimeFolder()
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    SingleInstance first(QStringLiteral("test|runtime"));
    QVERIFY(first.claim());
    QCOMPARE(locksIn(runtime.path()).size(), 1);
    QCOMPARE(workingFolderEntries(), QStringList());
    SingleInstance second(QStringLiteral("test|runtime"));
    QVERIFY(!second.claim());
}

// A runtime folder that cannot be used (here: a file where it should be) moves
// the lock into the temporary folder; the rule holds all the same.
void TestSingleInstance::lockInTemporaryFolderWithoutRuntimeFolder()
{
    QTemporaryDir temp;
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString notAFolder = temp.filePath(QStringLiteral("not-a-folder"));
    writeFileBytes(notAFolder, "x");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(notAFolder));
    // Qt falls back to a folder of its own below the temporary folder; a file
    // there, too, leaves it without any runtime folder.
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QVERIFY(fallback.startsWith(temp.path()));
    QVERIFY(QDir(fallback).removeRecursively());
    writeFileBytes(fallback, "x");
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());

    SingleInstance first(QStringLiteral("test|temporary"));
    QVERIFY(first.claim());
    QCOMPARE(workingFolderEntries(), QStringList());
    QCOMPARE(locksIn(temp.path()).size(), 1);
    SingleInstance second(QStringLiteral("test|temporary"));
    QVERIFY(!second.claim());
}

TARVO_TEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"

#include "test_env.h"

#include "common/program_locale.h"
#include "common/text_file.h"
#include "installed_locale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdlib>
#include <vector>

TestEnv::TestEnv() : context{prompts, clock, Paths::below(root.path())}
{
    QDir().mkpath(context.paths.dataDir);
    QDir().mkpath(context.paths.progDir);
}

void TestEnv::writeData(const QString& name, const QByteArray& bytes) const
{
    writeFileBytes(dataFile(name), bytes);
}

QByteArray TestEnv::readData(const QString& name) const
{
    return readFileBytes(dataFile(name));
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable(QStringLiteral("cannot write fixture %1").arg(path)), __FILE__,
                     __LINE__);
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ansi(const QString& text)
{
    return encodeText(text);
}

void prepareTestApplication()
{
    requireInstalledLocale();
    QCoreApplication::setApplicationName(QStringLiteral("tarvo"));
    QLocale::setDefault(programLocale());
}

int runTestClasses(std::initializer_list<TestRunner> runners, int argc, char** argv)
{
    // Qt's crash handler, installed again by each class, calls itself for ever
    // on a fatal error after the first class, so a failed assertion would hang
    // until the test's time-out. The later classes run without it: a fatal
    // error still names itself, then ends the process at once.
    std::vector<char*> laterArguments(argv, argv + argc);
    char noCrashHandler[] = "-nocrashhandler";
    laterArguments.push_back(noCrashHandler);
    laterArguments.push_back(nullptr);
    bool failed = false;
    bool first = true;
    for (const TestRunner run : runners) {
        const int code = first ? run(argc, argv) : run(argc + 1, laterArguments.data());
        failed = code != 0 || failed;
        first = false;
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

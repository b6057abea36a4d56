#pragma once
// What every test of a window needs: a fresh temporary folder for the data,
// a fixed clock, scripted prompts and the context made of them.

#include "common/app_context.h"
#include "fixed_clock.h"
#include "scripted_prompts.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>

struct TestEnv {
    TestEnv();
    QTemporaryDir root;
    FixedClock clock;
    ScriptedPrompts prompts;
    AppContext context;

    QString dataFile(const QString& name) const { return context.paths.dataDir + name; }
    void writeData(const QString& name, const QByteArray& bytes) const;
    QByteArray readData(const QString& name) const;
};

void writeFileBytes(const QString& path, const QByteArray& bytes);
QByteArray readFileBytes(const QString& path);
// Windows-1252 bytes of a text, for fixtures written in readable form.
QByteArray ansi(const QString& text);

// Stops when the environment's locale is not installed; then numbers and dates
// in the locale the program picks for it (German in any case), and the
// application name the paths use. Call it after the application object exists,
// which has put the C library into the environment's locale as in the program.
void prepareTestApplication();

// Runs the test classes of one executable one after the other. Every failure
// gives a non-zero exit code: the failure counts of several classes are not
// summed, as a sum can reach a multiple of 256 and read as success.
using TestRunner = int (*)(int argc, char** argv);
int runTestClasses(std::initializer_list<TestRunner> runners, int argc, char** argv);

template <class TestClass> int runTestClass(int argc, char** argv)
{
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

#define TARVO_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        prepareTestApplication();                                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

#define TARVO_TEST_GUILESS_MAIN(TestClass)                                                         \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        prepareTestApplication();                                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

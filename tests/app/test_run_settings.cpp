/*
 * Checks how RunSettings reads the stored choice at start-up and writes it at close. The written
 * file is enciphered with kSettingsKey, its first line is replaced by the data folder, and its
 * other lines are kept. A settings file that cannot be written is given up without a message,
 * while a helper file that fails to start produces one error message.
 */
#include "app/run_settings.h"
#include "online/desktop_services.h"
#include "store/settings_cipher.h"
#include "test_env.h"

#include <QtTest>

class TestRunSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeWritesTheChoiceAndKeepsCarriedValues();
    void unwritableFileWithoutHelperIsGivenUpSilently();
    void helperThatCannotStartIsReportedOnce();
};

void TestRunSettings::closeWritesTheChoiceAndKeepsCarriedValues()
{
    TestEnv env;
    // Plain ANSI text whose first line holds "alt" and whose fifth line holds "false", so
    // readAtStartUp returns false.
    env.writeData(QStringLiteral("kfzkosten.ini"),
                  ansi(QStringLiteral("alt\r\nSchlüssel\r\nWert\r\n\r\nfalse\r\nÄnderung\r\n")));
    RunSettings settings(env.context);
    QVERIFY(!settings.readAtStartUp());

    // The true passed here ends up in the fifth line, and a new RunSettings then reads it as true.
    settings.writeAtClose(true, nullptr);

    QCOMPARE(decipher(env.readData(QStringLiteral("kfzkosten.ini")), kSettingsKey),
             ansi(env.context.paths.dataDir +
                  QStringLiteral("\r\nSchlüssel\r\nWert\r\n\r\ntrue\r\nÄnderung\r\n")));
    RunSettings nextRun(env.context);
    QVERIFY(nextRun.readAtStartUp());
    QVERIFY_PROMPTS(env.prompts);
}

void TestRunSettings::unwritableFileWithoutHelperIsGivenUpSilently()
{
    TestEnv env;
    // A folder with content at the settings path keeps the file from being written.
    QVERIFY(QDir().mkpath(env.dataFile(QStringLiteral("kfzkosten.ini/inside"))));
    RunSettings settings(env.context);
    settings.writeAtClose(true, nullptr);
    // The folder is still there after the close, so the failed write left it untouched.
    QVERIFY(QFileInfo(env.dataFile(QStringLiteral("kfzkosten.ini/inside"))).isDir());
    QVERIFY_PROMPTS(env.prompts);
}

void TestRunSettings::helperThatCannotStartIsReportedOnce()
{
    TestEnv env;
    QVERIFY(QDir().mkpath(env.dataFile(QStringLiteral("kfzkosten.ini/inside"))));
    // A helper file that is no program: starting it fails.
    writeFileBytes(env.context.paths.progDir + helperFileName(), "not a program");
    env.prompts.expectMessage(MessageKind::Error, QStringLiteral("Online update nicht verfügbar!"));
    RunSettings settings(env.context);
    // The helper path is tried here, and its failure gives exactly one error message.
    settings.writeAtClose(false, nullptr);
    QVERIFY_PROMPTS(env.prompts);
}

TARVO_TEST_MAIN(TestRunSettings)

#include "test_run_settings.moc"

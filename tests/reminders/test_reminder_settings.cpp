/*
 * Tests reading and writing the reminder settings file through readReminderSettings and
 * writeReminderSettings, each case in a fresh TestEnv data folder. Reading is checked against the
 * presets of 30 days, 1000 km and show-at-start, for written, hand-edited and unusable input.
 * Writing is checked for exact bytes and CRLF endings, for keeping unknown lines and a leading
 * byte order mark, and for giving a reason when it fails. runReminderSettingsTests runs the class
 * through QTest::qExec.
 */
#include "reminder_suites.h"
#include "reminders/reminder_settings.h"
#include "test_env.h"

#include <QtTest>

// Registered so that ReminderSettings can serve as a QTest data column in read_data and be fetched
// by QFETCH in read.
Q_DECLARE_METATYPE(ReminderSettings)

// The settings file "Faelligkeiten.ini": presets, reading what people type,
// and writing without losing what the program does not know.
class TestReminderSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingFileGivesPresets();
    void read_data();
    void read();
    void writtenFileIsWindows1252WithCrLf();
    void writeKeepsOtherLinesAndUpdatesInPlace();
    void writeKeepsByteOrderMark();
    void writeFailureGivesReason();
};

void TestReminderSettings::missingFileGivesPresets()
{
    TestEnv env;
    // The path is derived from the data folder alone, and the comparison pins the file's name
    // inside that folder.
    const QString path = reminderSettingsPath(env.context.paths.dataDir);
    QCOMPARE(path, env.dataFile(QStringLiteral("Faelligkeiten.ini")));
    // No file was written, so every field falls back to its preset.
    QCOMPARE(readReminderSettings(path), (ReminderSettings{30, 1000, true}));
}

void TestReminderSettings::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReminderSettings>("settings");
    QTest::newRow("as written")
        << QByteArray("Vorwarnzeit Tage=14\r\nVorwarnzeit Km=500\r\nBeim Start anzeigen=nein\r\n")
        << ReminderSettings{14, 500, false};
    // Names and values match regardless of case and surrounding blanks, lines may end in LF alone,
    // the last line needs no line break, and key order does not matter.
    QTest::newRow("edited by hand: case, blanks, LF, any order")
        << QByteArray("beim start anzeigen = JA\nVORWARNZEIT KM= 2500 \nvorwarnzeit tage =7")
        << ReminderSettings{7, 2500, true};
    // Each unusable value falls back to its own preset: a word instead of a number, a negative km
    // count, and an unknown yes/no word.
    QTest::newRow("values that are none give the presets")
        << QByteArray(
               "Vorwarnzeit Tage=viele\r\nVorwarnzeit Km=-5\r\nBeim Start anzeigen=vielleicht\r\n")
        << ReminderSettings{30, 1000, true};
    // Values just past the limits are rejected rather than clamped, so 3651 days gives 30 and
    // 100001 km gives 1000.
    QTest::newRow("out of range gives the preset")
        << QByteArray("Vorwarnzeit Tage=3651\r\nVorwarnzeit Km=100001\r\n")
        << ReminderSettings{30, 1000, true};
    // 3650 days and 0 km are accepted, so these ends are inclusive; the missing show-at-start line
    // keeps its preset.
    QTest::newRow("the range's ends") << QByteArray("Vorwarnzeit Tage=3650\r\nVorwarnzeit Km=0\r\n")
                                      << ReminderSettings{3650, 0, true};
    QTest::newRow("no name=value lines")
        << QByteArray("\x01\xff\r\n=\r\n;;;\r\n") << ReminderSettings{30, 1000, true};
}

void TestReminderSettings::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReminderSettings, settings);
    TestEnv env;
    env.writeData(QStringLiteral("Faelligkeiten.ini"), bytes);
    QCOMPARE(readReminderSettings(env.dataFile(QStringLiteral("Faelligkeiten.ini"))), settings);
}

void TestReminderSettings::writtenFileIsWindows1252WithCrLf()
{
    TestEnv env;
    const QString path = env.dataFile(QStringLiteral("Faelligkeiten.ini"));
    // The file does not exist yet, so it is created with the three keys in a fixed order; true
    // means success.
    QVERIFY(writeReminderSettings(path, ReminderSettings{45, 1500, false}));
    QCOMPARE(
        env.readData(QStringLiteral("Faelligkeiten.ini")),
        QByteArray("Vorwarnzeit Tage=45\r\nVorwarnzeit Km=1500\r\nBeim Start anzeigen=nein\r\n"));
    // Reading back the written bytes gives the same values.
    QCOMPARE(readReminderSettings(path), (ReminderSettings{45, 1500, false}));
}

void TestReminderSettings::writeKeepsOtherLinesAndUpdatesInPlace()
{
    TestEnv env;
    // A comment line, an unknown key and two km lines that differ only in case must all be
    // handled.
    env.writeData(QStringLiteral("Faelligkeiten.ini"),
                  "; Notiz: f\xfcr alle Fahrzeuge\r\nVorwarnzeit Km=800\r\nFarbe=gr\xfcn\r\n"
                  "vorwarnzeit km=900\r\n");
    QVERIFY(writeReminderSettings(env.dataFile(QStringLiteral("Faelligkeiten.ini")),
                                  ReminderSettings{30, 2000, true}));
    // The first km line is rewritten in place with the canonical spelling, the later duplicate is
    // dropped, the comment and unknown lines keep their bytes, and the two missing keys are
    // appended at the end.
    QCOMPARE(env.readData(QStringLiteral("Faelligkeiten.ini")),
             QByteArray("; Notiz: f\xfcr alle Fahrzeuge\r\nVorwarnzeit Km=2000\r\nFarbe=gr\xfcn\r\n"
                        "Vorwarnzeit Tage=30\r\nBeim Start anzeigen=ja\r\n"));
}

void TestReminderSettings::writeKeepsByteOrderMark()
{
    TestEnv env;
    // The file begins with a byte order mark and a comment line, followed by the days key.
    env.writeData(QStringLiteral("Faelligkeiten.ini"), "\xEF\xBB\xBF; gr\xC3\xBC\xC3\x9F"
                                                       "e\r\nVorwarnzeit Tage=10\r\n");
    QVERIFY(writeReminderSettings(env.dataFile(QStringLiteral("Faelligkeiten.ini")),
                                  ReminderSettings{20, 1000, true}));
    // The mark and the comment bytes stay unchanged, the days line is updated in place, and the km
    // and show-at-start lines follow it.
    QCOMPARE(env.readData(QStringLiteral("Faelligkeiten.ini")),
             QByteArray("\xEF\xBB\xBF; gr\xC3\xBC\xC3\x9F"
                        "e\r\nVorwarnzeit Tage=20\r\n"
                        "Vorwarnzeit Km=1000\r\nBeim Start anzeigen=ja\r\n"));
}

void TestReminderSettings::writeFailureGivesReason()
{
    TestEnv env;
    QString error;
    // The folder "fehlt" does not exist, so the file cannot be created; the optional third
    // argument receives a non-empty reason.
    QVERIFY(!writeReminderSettings(env.dataFile(QStringLiteral("fehlt/Faelligkeiten.ini")),
                                   ReminderSettings{}, &error));
    QVERIFY(!error.isEmpty());
}

int runReminderSettingsTests(int argc, char** argv)
{
    TestReminderSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_reminder_settings.moc"

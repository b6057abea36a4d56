/*
 * Checks calendarIdOf, which returns a data folder's calendar identifier in a CalendarId (id and
 * error), against the settings file "Faelligkeiten.ini" in a fresh TestEnv folder. When it may
 * write and finds no identifier, it adds a random version-4 UUID as a "Kalender-ID=" line and
 * keeps the rest of the file byte for byte, apart from line ends. readReminderSettings must read
 * the same values before and after. When it may not write, or writing fails, it takes an
 * identifier derived from the folder and leaves the file as it stands. A value already in the file
 * is taken, whatever its form.
 */
#include "reminder_fixtures.h"
#include "reminder_suites.h"
#include "reminders/calendar_id.h"
#include "reminders/reminder_settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Relative name of the settings file; env.dataFile, writeData and readData resolve it inside the
// test's data folder.
const QString kSettings = QStringLiteral("Faelligkeiten.ini");

// True only for lowercase 8-4-4-4-12 hex text whose third group starts with 4 and fourth with 8,
// 9, a or b, which is the version-4 random UUID layout; uppercase letters or braces fail.
bool isRandomUuid(const QString& id)
{
    // Static, so the pattern is compiled once and reused by every row that calls this.
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    return form.match(id).hasMatch();
}

} // namespace

// The identifier of a data folder's calendar events, kept in "Faelligkeiten.ini".
class TestCalendarId : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstExportAddsTheIdAndKeepsTheFile_data();
    void firstExportAddsTheIdAndKeepsTheFile();
    void idStaysFromOneExportToTheNext();
    void eachDataFolderHasItsOwn();
    void idWrittenByHandIsTaken();
    void readOnlyInstanceNeverWritesTheFile();
    void fileThatCannotBeWrittenIsReported();
};

void TestCalendarId::firstExportAddsTheIdAndKeepsTheFile_data()
{
    // An empty "before" means no file is written at all, so no row here can stand for an existing
    // empty file.
    QTest::addColumn<QByteArray>("before"); // empty: no file
    QTest::addColumn<QByteArray>("after");  // "<ID>" stands for the identifier made
    QTest::newRow("no file") << QByteArray() << QByteArray("Kalender-ID=<ID>\r\n");
    // The note line holds a non-ASCII letter and goes through the fixtures' ansi helper; the
    // expected file is exactly these bytes plus the new line, so they must come through unchanged.
    const QByteArray settings = ansi(QStringLiteral("Vorwarnzeit Tage=14\r\n"
                                                    "Beim Start anzeigen=nein\r\n"
                                                    "; Kombi für den Urlaub\r\n"));
    QTest::newRow("settings and a note") << settings << settings + "Kalender-ID=<ID>\r\n";
    // Every line end in the result is CRLF, not just the added line's, so the existing LF ends are
    // rewritten while their text is kept.
    QTest::newRow("LF line ends")
        << QByteArray("Vorwarnzeit Km=500\nBeim Start anzeigen=nein\n")
        << QByteArray("Vorwarnzeit Km=500\r\nBeim Start anzeigen=nein\r\nKalender-ID=<ID>\r\n");
    // A last line without a line end gets CRLF before the identifier line, so the value "7" is not
    // run together with the key.
    QTest::newRow("no line end at the end")
        << QByteArray("Vorwarnzeit Tage=7")
        << QByteArray("Vorwarnzeit Tage=7\r\nKalender-ID=<ID>\r\n");
    // The three bytes EF BB BF are the UTF-8 byte-order mark; the expectation keeps them in front
    // and the umlauts as UTF-8.
    const QByteArray utf8 =
        "\xEF\xBB\xBF" + QStringLiteral("; Größe\r\nVorwarnzeit Km=0\r\n").toUtf8();
    QTest::newRow("UTF-8 with byte-order mark") << utf8 << utf8 + "Kalender-ID=<ID>\r\n";
    // An existing key with an empty value is not treated as an identifier: the new one fills that
    // line in place and nothing is appended.
    QTest::newRow("empty value, replaced where it stood")
        << QByteArray("Kalender-ID=\r\nVorwarnzeit Tage=7\r\n")
        << QByteArray("Kalender-ID=<ID>\r\nVorwarnzeit Tage=7\r\n");
}

void TestCalendarId::firstExportAddsTheIdAndKeepsTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    // A new TestEnv per row, so each row starts from its own empty data folder.
    TestEnv env;
    if (!before.isEmpty())
        env.writeData(kSettings, before);
    // Read before the export so the comparison at the end shows that adding the identifier leaves
    // every setting as it was read.
    const ReminderSettings settings = readReminderSettings(env.dataFile(kSettings));
    const CalendarId made = calendarIdOf(env.context.paths.dataDir, true);
    QCOMPARE(made.error, QString());
    QVERIFY2(isRandomUuid(made.id), qPrintable(made.id));
    // QByteArray::replace changes "after" itself; the identifier is plain hex and dashes, so
    // toLatin1 gives its exact bytes.
    QCOMPARE(env.readData(kSettings), after.replace("<ID>", made.id.toLatin1()));
    QCOMPARE(readReminderSettings(env.dataFile(kSettings)), settings);
}

// The first call writes the identifier; a second writable call must return the same one and leave
// the file byte-identical, so nothing is rewritten when the key is already there.
void TestCalendarId::idStaysFromOneExportToTheNext()
{
    TestEnv env;
    const QString first = calendarIdOf(env.context.paths.dataDir, true).id;
    const QByteArray file = env.readData(kSettings);
    QCOMPARE(calendarIdOf(env.context.paths.dataDir, true).id, first);
    QCOMPARE(env.readData(kSettings), file);
    // The window "Fälligkeiten" saving its settings keeps the identifier.
    QVERIFY(writeReminderSettings(env.dataFile(kSettings), ReminderSettings{7, 500, false}));
    // The read-only call after saving shows the identifier line survived writeReminderSettings;
    // the settings read back show the saved values were not disturbed by it.
    QCOMPARE(calendarIdOf(env.context.paths.dataDir, false).id, first);
    QCOMPARE(readReminderSettings(env.dataFile(kSettings)), (ReminderSettings{7, 500, false}));
}

// Two separate folders each get their own freshly made UUID, so the identifier does not come from
// anything shared between folders.
void TestCalendarId::eachDataFolderHasItsOwn()
{
    TestEnv one;
    TestEnv other;
    const QString a = calendarIdOf(one.context.paths.dataDir, true).id;
    const QString b = calendarIdOf(other.context.paths.dataDir, true).id;
    QVERIFY(isRandomUuid(a) && isRandomUuid(b));
    QCOMPARE_NE(a, b);
}

void TestCalendarId::idWrittenByHandIsTaken()
{
    TestEnv env;
    // The key is lowercase with blanks around it and the value has blanks on both sides: the key
    // is matched regardless of case and spacing, and the value, trimmed, is taken even though it
    // is no UUID.
    const QByteArray file = "Vorwarnzeit Tage=14\r\n kalender-id = Familie Muster \r\n";
    env.writeData(kSettings, file);
    // Both modes must return the hand-written value without an error, and the file check after the
    // loop shows neither rewrote it.
    for (const bool mayWrite : {true, false}) {
        const CalendarId kept = calendarIdOf(env.context.paths.dataDir, mayWrite);
        QCOMPARE(kept.id, QStringLiteral("Familie Muster"));
        QCOMPARE(kept.error, QString());
    }
    QCOMPARE(env.readData(kSettings), file);
}

// A read-only instance in shared use leaves the shared file alone: without an
// identifier in it, it takes one derived from the folder, the same at every
// export and another for another folder. Once the folder has its own, that counts.
void TestCalendarId::readOnlyInstanceNeverWritesTheFile()
{
    TestEnv env;
    TestEnv other;
    const QString dataDir = env.context.paths.dataDir;
    const CalendarId derived = calendarIdOf(dataDir, false);
    QCOMPARE(derived.error, QString());
    QVERIFY(!derived.id.isEmpty());
    // The read-only call creates no settings file where there was none.
    QVERIFY(!QFile::exists(env.dataFile(kSettings)));
    QCOMPARE(calendarIdOf(dataDir, false).id, derived.id);
    // The derived identifier depends on the folder: another TestEnv gets a different one.
    QCOMPARE_NE(calendarIdOf(other.context.paths.dataDir, false).id, derived.id);

    // A file with settings but no identifier still yields the derived identifier, and its bytes
    // stay as written.
    env.writeData(kSettings, "Vorwarnzeit Tage=14\r\n");
    QCOMPARE(calendarIdOf(dataDir, false).id, derived.id);
    QCOMPARE(env.readData(kSettings), QByteArray("Vorwarnzeit Tage=14\r\n"));

    // A writable call makes a new random identifier rather than storing the derived one, so the
    // two differ; from then on the read-only call returns the stored one.
    const QString own = calendarIdOf(dataDir, true).id;
    QCOMPARE_NE(own, derived.id);
    QCOMPARE(calendarIdOf(dataDir, false).id, own);
}

// Writing the file fails: the export goes on with the folder's derived
// identifier and the reason is reported; what stands there is not touched.
void TestCalendarId::fileThatCannotBeWrittenIsReported()
{
    TestEnv env;
    const QString dataDir = env.context.paths.dataDir;
    // A directory under the settings file's name makes the file impossible to open for writing.
    QVERIFY(QDir(dataDir).mkdir(kSettings));
    // Snapshot of the folder so the end can show the failed write left nothing behind.
    const auto before = dataFolderContents(env);
    const CalendarId fallback = calendarIdOf(dataDir, true);
    QVERIFY(!fallback.error.isEmpty());
    // The fallback equals what a read-only call derives, so both paths give one identifier per
    // folder when no file can be used.
    QCOMPARE(fallback.id, calendarIdOf(dataDir, false).id);
    QVERIFY(QFileInfo(env.dataFile(kSettings)).isDir());
    QCOMPARE(dataFolderContents(env), before);
}

// Entry point used by the test runner; returns QTest::qExec's result, zero when every test passed.
int runCalendarIdTests(int argc, char** argv)
{
    TestCalendarId test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_calendar_id.moc"

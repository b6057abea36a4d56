// The logbook file: the chain across restarts, edits outside the program, a
// cut-off last record, escaped texts and read-only mode.

#include "logbook_fixture.h"
#include "test_env.h"
#include "test_suites.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

// Three trips written on the 1st, 2nd and 3rd of March by three runs of the program.
QString writeThreeTrips(const TestEnv& env)
{
    // The file name comes from the data dir and vehicle number; the first test shows it as
    // FahrtenbuchKfz3.txt.
    const QString path = logbookFilePath(env.context.paths.dataDir, QStringLiteral("3"));
    for (int day = 1; day <= 3; ++day) {
        // Each day uses a new journal, as a new run of the program would. Append is called without
        // load, and the chain checks below show it still continues from the file's last line.
        LogbookJournal journal(path);
        // Day d runs from 100·d to 100·d+50: 100–150, 200–250, 300–350.
        appendTo(journal, tripRecord(trip(3, day, 100 * day, 100 * day + 50)), at(3, day));
    }
    return path;
}

QList<QByteArray> fileLines(const QString& path)
{
    QList<QByteArray> lines = readFileBytes(path).split('\n');
    // Splitting on '\n' leaves an empty piece after the last break.
    lines.removeLast(); // after the final line break
    return lines;
}

} // namespace

class TestLogbookJournal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chainHoldsAcrossRestarts();
    void checksumCanBeFollowedByHand();
    void editOutsideIsNamedAndKept_data();
    void editOutsideIsNamedAndKept();
    void cutOffLastRecordStaysAndChainGoesOn();
    void textsWithSeparatorsAndLineBreaksStayOneLine_data();
    void textsWithSeparatorsAndLineBreaksStayOneLine();
    void readOnlyWritesNothing();
    void checksumsAndTimesAsWritten();
    void appendedRecordsAreHeldAsTheFileReadsBack_data();
    void appendedRecordsAreHeldAsTheFileReadsBack();
};

void TestLogbookJournal::chainHoldsAcrossRestarts()
{
    TestEnv env;
    const QString path = writeThreeTrips(env);
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("FahrtenbuchKfz3.txt"));
    const QByteArray twoRuns = readFileBytes(path);

    LogbookJournal reopened(path);
    QVERIFY(reopened.load());
    QCOMPARE(reopened.records().size(), 3);
    // −1 means every record fits the chain.
    QCOMPARE(reopened.firstUnfitting(), -1);
    QVERIFY(reopened.changedWarning().isEmpty());
    QVERIFY(!reopened.cutOff());
    QCOMPARE(reopened.records()[1].trip, trip(3, 2, 200, 250));
    QCOMPARE(reopened.records()[2].written, at(3, 3));

    // This appends record 4, cancelling trip 2.
    appendTo(reopened, referring(LogbookEntryKind::Cancellation, 2), at(3, 4));
    // Appending leaves every byte before it as it was.
    QVERIFY(readFileBytes(path).startsWith(twoRuns));
    LogbookJournal again(path);
    QVERIFY(again.load());
    QCOMPARE(again.records().size(), 4);
    // Numbering goes on from the file.
    QCOMPARE(again.records()[3].number, 4);
    QCOMPARE(again.records()[3].kind, LogbookEntryKind::Cancellation);
    QCOMPARE(again.firstUnfitting(), -1);
}

// The recipe of the README: SHA-256 of the line before's last field, ";" and
// the line up to its last ";" gives the line's last field.
void TestLogbookJournal::checksumCanBeFollowedByHand()
{
    TestEnv env;
    const QList<QByteArray> lines = fileLines(writeThreeTrips(env));
    QCOMPARE(lines.size(), 3);
    // The first line's previous hash is a fixed start value of 64 characters, the hex length of
    // SHA-256; each line's hash then becomes the next line's previous.
    QByteArray previous(64, '0');
    for (const QByteArray& line : lines) {
        // The body holds many ';', so only the last one splits off the hash.
        const qsizetype split = line.lastIndexOf(';');
        const QByteArray hash =
            QCryptographicHash::hash(previous + ';' + line.left(split), QCryptographicHash::Sha256)
                .toHex();
        QCOMPARE(line.mid(split + 1), hash);
        previous = hash;
    }
}

void TestLogbookJournal::editOutsideIsNamedAndKept_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("removedLine");
    QTest::addColumn<QString>("entryDate");
    QTest::addColumn<int>("firstUnfitting");
    // One byte of the second trip's end km.
    QTest::newRow("one byte") << QByteArray(";200;250;") << QByteArray(";200;251;") << -1
                              << "02.03.2024" << 1;
    // Text typed into the first line makes index 0 the first that does not fit.
    QTest::newRow("text typed in an editor")
        << QByteArray(";privat;;") << QByteArray(";privat;Köln;") << -1 << "01.03.2024" << 0;
    // The third record then follows the first: its number does not fit.
    QTest::newRow("line removed") << QByteArray() << QByteArray() << 1 << "03.03.2024" << 1;
}

void TestLogbookJournal::editOutsideIsNamedAndKept()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, removedLine);
    QFETCH(QString, entryDate);
    QFETCH(int, firstUnfitting);
    TestEnv env;
    const QString path = writeThreeTrips(env);
    QByteArray bytes = readFileBytes(path);
    // A non-negative removedLine removes that line; otherwise the first occurrence of from is
    // replaced.
    if (removedLine >= 0) {
        QList<QByteArray> lines = fileLines(path);
        lines.removeAt(removedLine);
        // join omits the final break that fileLines dropped, so it is added back.
        bytes = lines.join('\n') + '\n';
    } else {
        const qsizetype where = bytes.indexOf(from);
        // This checks the fixture: the text to replace must be in the file.
        QVERIFY(where >= 0);
        bytes.replace(where, from.size(), to);
    }
    writeFileBytes(path, bytes);

    LogbookJournal journal(path);
    QVERIFY(journal.load());
    QCOMPARE(journal.changedWarning(),
             "Das Fahrtenbuch wurde außerhalb des Programms verändert: Eintrag vom " + entryDate);
    QCOMPARE(journal.firstUnfitting(), firstUnfitting);
    // Nothing is repaired: the file is as the edit left it.
    QCOMPARE(readFileBytes(path), bytes);
}

void TestLogbookJournal::cutOffLastRecordStaysAndChainGoesOn()
{
    TestEnv env;
    const QString path = writeThreeTrips(env);
    const QByteArray whole = readFileBytes(path);
    const QByteArray lastLine = fileLines(path).last();
    // The program stopped in the middle of writing the third line.
    const QByteArray cut = whole.left(whole.size() - lastLine.size() / 2 - 1);
    writeFileBytes(path, cut);

    LogbookJournal journal(path);
    QVERIFY(journal.load());
    QVERIFY(journal.cutOff());
    // Only the two whole records are read. The piece shows up in cutOff(), not as an outside edit.
    QCOMPARE(journal.records().size(), 2);
    QVERIFY(journal.changedWarning().isEmpty());
    QCOMPARE(kLogbookCutOffMessage,
             "Der letzte Eintrag des Fahrtenbuchs ist unvollständig und wurde nicht gelesen.");

    appendTo(journal, tripRecord(trip(3, 5, 300, 310)), at(3, 5));
    // The piece is kept, closed by a line break and followed by the record naming it.
    QVERIFY(readFileBytes(path).startsWith(cut + '\n'));
    LogbookJournal reopened(path);
    QVERIFY(reopened.load());
    QVERIFY(!reopened.cutOff());
    QCOMPARE(reopened.firstUnfitting(), -1);
    QCOMPARE(reopened.records().size(), 4);
    // The kept piece comes back as a Remnant record at index 2, and the new trip is number 4.
    QCOMPARE(reopened.records()[2].kind, LogbookEntryKind::Remnant);
    QCOMPARE(reopened.records()[3].number, 4);
    QCOMPARE(reopened.records()[3].trip, trip(3, 5, 300, 310));

    // The kept piece is covered by the chain all the same.
    QByteArray bytes = readFileBytes(path);
    // This flips one byte inside the kept piece to 'x' or 'y', whichever differs from it, so the
    // change always happens.
    bytes[cut.size() - 2] = bytes[cut.size() - 2] == 'x' ? 'y' : 'x';
    writeFileBytes(path, bytes);
    // load() can run again on the same journal and reads the changed file.
    QVERIFY(reopened.load());
    // Index 2, the remnant, is now the first record that does not fit.
    QCOMPARE(reopened.firstUnfitting(), 2);
    QVERIFY(!reopened.changedWarning().isEmpty());
}

void TestLogbookJournal::textsWithSeparatorsAndLineBreaksStayOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("semicolon") << "Müller; Söhne";
    QTest::newRow("line breaks") << "erste Zeile\r\nzweite\nZeile";
    QTest::newRow("backslashes") << "C:\\Kunden\\s\\n";
    // A backslash at the end has nothing after it to escape.
    QTest::newRow("escape at end") << "ende\\";
}

void TestLogbookJournal::textsWithSeparatorsAndLineBreaksStayOneLine()
{
    QFETCH(QString, text);
    TestEnv env;
    const QString path = logbookFilePath(env.context.paths.dataDir, QStringLiteral("1"));
    LogbookJournal journal(path);
    // The text goes into four fields: purpose, partner, destination and note.
    TripContent content = trip(4, 2, 10, 20, TripKind::Business, text, text);
    content.destination = text;
    content.note = text;
    appendTo(journal, tripRecord(content), at(4, 2));
    appendTo(journal, tripRecord(trip(4, 3, 20, 30)), at(4, 3));

    QCOMPARE(fileLines(path).size(), 2);
    // Every line has 12 ';': the 11 of the body's fixed fields plus the one before the hash; the
    // text adds none.
    QCOMPARE(fileLines(path).first().count(';'), 12);
    LogbookJournal reopened(path);
    QVERIFY(reopened.load());
    QCOMPARE(reopened.firstUnfitting(), -1);
    // Escaped text reads back equal to what was written.
    QCOMPARE(reopened.records().first().trip, content);
}

void TestLogbookJournal::readOnlyWritesNothing()
{
    TestEnv env;
    const QString path = writeThreeTrips(env);
    const QByteArray before = readFileBytes(path);
    LogbookJournal journal(path);
    // Read-only is set before load, so neither load nor append may write.
    journal.setReadOnly(true);
    QVERIFY(journal.load());
    // The refused append returns the read-only message and the bytes stay the same.
    QCOMPARE(journal.append(tripRecord(trip(3, 9, 350, 360)), at(3, 9)), kLogbookReadOnlyMessage);
    QCOMPARE(readFileBytes(path), before);

    // Without a file, none is made.
    const QString empty = logbookFilePath(env.context.paths.dataDir, QStringLiteral("7"));
    LogbookJournal none(empty);
    none.setReadOnly(true);
    // Without a file, the refusal is still a non-empty message.
    QVERIFY(!none.append(tripRecord(trip(3, 9, 1, 2)), at(3, 9)).isEmpty());
    QVERIFY(!QFile::exists(empty));
}

void TestLogbookJournal::checksumsAndTimesAsWritten()
{
    // This is the known SHA-256 digest of "abc" in lowercase hex.
    QCOMPARE(sha256Hex("abc"),
             QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    const QString body =
        QStringLiteral("1;2024-03-05T09:07:59;Fahrt;;05.03.2024;1;2;privat;Köln;;;");
    // The chain hash is the SHA-256 of the previous hash, ';' and the body, taken as UTF-8 bytes
    // ("Köln" is not ASCII).
    QCOMPARE(logbookChainHash(kLogbookStartHash, body),
             sha256Hex((kLogbookStartHash + u';' + body).toUtf8()));
    const QDateTime written(QDate(2024, 3, 5), QTime(9, 7, 59));
    // The file keeps seconds in this ISO-like form; logbookTimeText shows minutes in German date
    // order.
    QCOMPARE(written.toString(kLogbookTimeFormat), QStringLiteral("2024-03-05T09:07:59"));
    QCOMPARE(logbookTimeText(written), QStringLiteral("05.03.2024 09:07"));
}

// The window shows what the journal holds after a write without reading the
// file again: what it holds must be what a fresh read finds.
void TestLogbookJournal::appendedRecordsAreHeldAsTheFileReadsBack_data()
{
    // before is the file's content ahead of the first append.
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("empty file") << QByteArray();
    // Without a final break, this line is a cut-off piece that append must close.
    QTest::newRow("cut-off last line") << QByteArray("1;2024-03-01T10:00:00;Fahrt;;01.03");
    // A line that is no record at all.
    QTest::newRow("line that is no record") << QByteArray("von Hand geschrieben\n");
}

void TestLogbookJournal::appendedRecordsAreHeldAsTheFileReadsBack()
{
    QFETCH(QByteArray, before);
    TestEnv env;
    const QString path = logbookFilePath(env.context.paths.dataDir, QStringLiteral("2"));
    writeFileBytes(path, before);
    LogbookJournal journal(path);
    // The ';' and backslash-s check that the held trip is the unescaped text, as a read would
    // give.
    TripContent business = trip(3, 2, 100, 180, TripKind::Business, "Kunde; Besuch", "Müller\\s");
    business.note = QStringLiteral("zwei\nZeilen");
    appendTo(journal, tripRecord(business), at(3, 2));
    appendTo(journal, tripRecord(trip(3, 3, 180, 200)), at(3, 3));
    appendTo(journal, referring(LogbookEntryKind::Correction, 1, trip(3, 2, 100, 190)), at(3, 4));
    appendTo(journal, referring(LogbookEntryKind::Cancellation, 2), at(3, 5));
    // MonthClosed carries its month as the first day.
    LogbookRecord closed;
    closed.kind = LogbookEntryKind::MonthClosed;
    closed.month = QDate(2024, 3, 1);
    appendTo(journal, closed, at(4, 1));

    LogbookJournal reread(path);
    QVERIFY(reread.load());
    // After the appends, the journal's state, including any mismatch from the hand-written line,
    // must equal what a fresh load finds.
    QCOMPARE(journal.cutOff(), reread.cutOff());
    QCOMPARE(journal.firstUnfitting(), reread.firstUnfitting());
    QCOMPARE(journal.changedWarning(), reread.changedWarning());
    QCOMPARE(journal.records().size(), reread.records().size());
    for (qsizetype i = 0; i < reread.records().size(); ++i) {
        const LogbookRecord& held = journal.records()[i];
        const LogbookRecord& read = reread.records()[i];
        QCOMPARE(held.number, read.number);
        QCOMPARE(held.written, read.written);
        QCOMPARE(held.kind, read.kind);
        QCOMPARE(held.refersTo, read.refersTo);
        QCOMPARE(held.trip, read.trip);
        QCOMPARE(held.month, read.month);
        // The held hash must equal the one read from the file.
        QCOMPARE(held.hash, read.hash);
    }
}

int runLogbookJournalTests(int argc, char** argv)
{
    // Returns the class's failure count to the shared main.
    return runTestClass<TestLogbookJournal>(argc, argv);
}

#include "test_logbook_journal.moc"

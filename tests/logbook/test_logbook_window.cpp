// The window "Fahrtenbuch" through its controls, with every prompt answered by script.

#include "app/tarvo_app.h"
#include "logbook/logbook_journal.h"
#include "logbook/logbook_opener.h"
#include "logbook/logbook_window.h"
#include "logbook_fixture.h"
#include "store/vehicle_model.h"
#include "test_env.h"
#include "test_suites.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The clock of TestEnv stands at 15.03.2024 10:00.
struct Shown {
    // Declared first so the window, which is built from its context, is created after it and
    // destroyed before it; its clock and scripted prompts drive every test.
    TestEnv env;
    // The window under test; it reads the logbook only when show() calls setVehicle.
    LogbookWindow window{env.context};
    // The logbook file of vehicle "3", the same id that show() passes to the window.
    QString path = logbookFilePath(env.context.paths.dataDir, QStringLiteral("3"));

    // Records written before the window opens, each at its time.
    void write(const QList<std::pair<LogbookRecord, QDateTime>>& records)
    {
        // Each call opens a fresh journal on the file and appends to it, so records written before
        // show() are what the window loads.
        LogbookJournal journal(path);
        for (const auto& [record, when] : records)
            appendTo(journal, record, when);
    }
    void show(bool readOnly = false)
    {
        // readOnly is passed straight on; readOnlyWritesNothing is the one test that sets it.
        window.setVehicle(QStringLiteral("3"), QStringLiteral("B-AB 123"),
                          env.context.paths.dataDir, readOnly);
        window.show();
        // Waiting for exposure and activating the window lets key clicks and
        // QApplication::focusWidget reach its controls.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }
    // Lookups by object name; they return null if a control is renamed, and the tests then crash
    // rather than fail.
    QTreeWidget* table() { return window.findChild<QTreeWidget*>("TableFahrten"); }
    QString label(const char* name) { return window.findChild<QLabel*>(name)->text(); }
    QString cell(int row, int column) { return table()->topLevelItem(row)->text(column); }
    void select(int row) { table()->setCurrentItem(table()->topLevelItem(row)); }
    void type(const char* name, const QString& text)
    {
        QLineEdit* box = edit(window, name);
        // Selecting all first makes the typed text replace the proposed value instead of being
        // added to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A new journal read from disk shows only what was really written, not the window's state.
    LogbookJournal reread()
    {
        LogbookJournal journal(path);
        // QVERIFY returns from its enclosing function on failure, which must return void, so it is
        // wrapped in a lambda; on failure the failure is recorded and the journal is still
        // returned.
        [&] { QVERIFY(journal.load()); }();
        return journal;
    }
};

// Columns of the trip table that the tests read by name; others (date 1, end km 3, km 4, running
// km 5) are used by number.
constexpr int kNumberColumn = 0;
constexpr int kFlagsColumn = 7;
constexpr int kPartnerColumn = 10;
constexpr int kEnteredColumn = 11;

} // namespace

class TestLogbookWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterMovesThroughTheFieldsAndSaves();
    void privateTripLeavesOutTheBusinessFields();
    void refusedTripsWriteNothing_data();
    void refusedTripsWriteNothing();
    void correctionIsWrittenAndMarked();
    void cancellingAsksFirst();
    void closingAMonthAsksWhichAndConfirms();
    void lateEntryGapAndFillUpAreFlagged();
    void changedFileIsAnnouncedAndMarked();
    void cutOffRecordIsAnnouncedAndKept();
    void readOnlyWritesNothing();
    void printsToPdf();
    void exportsTheYearsTrips();
    void settingsButtonOnlySignals();
    void openerShowsTheVehicleShown();
    void openerAsksToSwitchOnTheLogbook_data();
    void openerAsksToSwitchOnTheLogbook();
    void comparisonAndSettingsFollowTheLogbook();
    void controlsAreNamed();
};

void TestLogbookWindow::enterMovesThroughTheFieldsAndSaves()
{
    Shown s;
    // A customer file mapping the short name "Mei" to the full partner text, which the partner
    // field must expand.
    s.env.writeData("FahrtenbuchKunden.txt",
                    ansi("Mei;Meier GmbH, Hafenstraße 1, 20457 Hamburg\r\n"));
    // A trip ending at 12000, so the form proposes 12000 as the new start.
    s.write({{tripRecord(trip(3, 13, 11900, 12000)), at(3, 13)}});
    s.show();
    // The proposal: today, starting where the last trip ended.
    QCOMPARE(edit(s.window, "EditDatum")->text(), "15.03.2024");
    QCOMPARE(edit(s.window, "EditKmBeginn")->text(), "12000");

    // Each Return moves the focus to the next field in this order; the Return in EditBemerkung
    // saves. An empty text accepts the proposed value, so ComboArt keeps its default kind, which
    // the saved trip shows to be business.
    const std::pair<const char*, QString> steps[] = {
        {"EditDatum", "14.03.2024"},      {"EditKmBeginn", "12000"},   {"EditKmEnde", "12080"},
        {"ComboArt", QString()},          {"EditZiel", "Hamburg"},     {"EditZweck", "Montage"},
        {"EditGeschaeftspartner", "mei"}, {"EditBemerkung", QString()}};
    for (const auto& [name, text] : steps) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), QString::fromLatin1(name));
        // The partner is typed as "mei" in lower case, yet the saved trip holds the full customer
        // text, so the short name is matched regardless of case.
        QTest::keyClicks(focused, text);
        QTest::keyClick(focused, Qt::Key_Return);
    }
    const LogbookJournal journal = s.reread();
    QCOMPARE(journal.records().size(), 2);
    const LogbookRecord& saved = journal.records().last();
    QCOMPARE(saved.kind, LogbookEntryKind::Trip);
    // The record is stamped with the clock's time of writing, not with the trip's date.
    QCOMPARE(saved.written, QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    TripContent expected = trip(3, 14, 12000, 12080, TripKind::Business, "Montage",
                                "Meier GmbH, Hafenstraße 1, 20457 Hamburg");
    expected.destination = "Hamburg";
    QCOMPARE(saved.trip, expected);
    // The table in date order, the form ready for the next trip.
    QCOMPARE(s.table()->topLevelItemCount(), 2);
    // The new trip sorts after the trip of 13.03; column 4 holds its 80 km and column 5 holds 180,
    // the earlier trip's 100 km plus these 80.
    QCOMPARE(s.cell(1, 1), "14.03.2024");
    QCOMPARE(s.cell(1, 4), "80");
    QCOMPARE(s.cell(1, 5), "180");
    QCOMPARE(s.cell(1, kPartnerColumn), "Meier GmbH, Hafenstraße 1, 20457 Hamburg");
    // The next proposal starts where the saved trip ended.
    QCOMPARE(edit(s.window, "EditKmBeginn")->text(), "12080");
    // What was typed is offered from now on; customers by their short names.
    const auto offered = [&s](const char* name) {
        return qobject_cast<QStringListModel*>(edit(s.window, name)->completer()->model())
            ->stringList();
    };
    QCOMPARE(offered("EditZiel"), QStringList{"Hamburg"});
    // The partner completer offers both the full text and the short name it came from.
    QCOMPARE(offered("EditGeschaeftspartner"),
             (QStringList{"Meier GmbH, Hafenstraße 1, 20457 Hamburg", "Mei"}));
    // 80 business km of 180 in all gives 44,4 %; the earlier trip of 100 km, entered without a
    // kind, counts as private with 55,6 %.
    QVERIFY(s.label("LabelZusammenfassung")
                .startsWith("2024: dienstlich 80 km (44,4 %), privat 100 km (55,6 %)"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::privateTripLeavesOutTheBusinessFields()
{
    Shown s;
    s.show();
    s.type("EditKmBeginn", "10");
    s.type("EditKmEnde", "25");
    s.type("EditZiel", "Berlin");
    QComboBox* kind = combo(s.window, "ComboArt");
    // Choosing private disables the destination, and the saved trip shows that the "Berlin" typed
    // before is dropped; the date is today's proposal.
    kind->setCurrentIndex(kind->findText("privat"));
    QVERIFY(!edit(s.window, "EditZiel")->isEnabled());
    click(s.window, "ButtonFahrtSpeichern");
    const LogbookJournal journal = s.reread();
    QCOMPARE(journal.records().size(), 1);
    QCOMPARE(journal.records().first().trip, trip(3, 15, 10, 25));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::refusedTripsWriteNothing_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("kmEnd");
    QTest::addColumn<QString>("message");
    // The proposed start is 12000, where the earlier trip ended, so an end of 11999 lies below it.
    QTest::newRow("end below start") << "14.03.2024"
                                     << "11999"
                                     << "Der Km-Stand am Ende liegt unter dem am Beginn.";
    // February is closed by the record written in refusedTripsWriteNothing, so a new trip dated in
    // it is refused.
    QTest::newRow("closed month")
        << "29.02.2024"
        << "12010"
        << "Der Monat 02.2024 ist abgeschlossen; nur noch Korrekturen sind möglich.";
    // 31 February does not exist; the message is the date parser's own.
    QTest::newRow("no date") << "31.02.2024"
                             << "12010"
                             << "''31.02.2024'' ist keine gültige Datums-/Zeitangabe";
}

void TestLogbookWindow::refusedTripsWriteNothing()
{
    QFETCH(QString, date);
    QFETCH(QString, kmEnd);
    QFETCH(QString, message);
    Shown s;
    LogbookRecord closed;
    closed.kind = LogbookEntryKind::MonthClosed;
    closed.month = QDate(2024, 2, 1);
    s.write({{tripRecord(trip(2, 20, 11900, 12000)), at(2, 20)}, {closed, at(3, 1)}});
    // Taken before the window opens, so the comparison also proves that opening and refusing write
    // nothing.
    const QByteArray before = readFileBytes(s.path);
    s.show();
    s.type("EditDatum", date);
    s.type("EditKmEnde", kmEnd);
    s.env.prompts.expectMessage(MessageKind::Error, message);
    click(s.window, "ButtonFahrtSpeichern");
    QCOMPARE(readFileBytes(s.path), before);
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::correctionIsWrittenAndMarked()
{
    Shown s;
    // February is closed: a correction there is still written.
    LogbookRecord closed;
    closed.kind = LogbookEntryKind::MonthClosed;
    closed.month = QDate(2024, 2, 1);
    s.write({{tripRecord(trip(2, 20, 100, 150)), at(2, 20)}, {closed, at(3, 1)}});
    s.show();
    // Korrigieren loads the selected trip into the form, as its end km of 150 shows.
    s.select(0);
    click(s.window, "ButtonKorrigieren");
    QCOMPARE(edit(s.window, "EditKmEnde")->text(), "150");
    // Saving an unchanged correction only informs; the record count stays at two and the window
    // stays in correction mode.
    s.env.prompts.expectMessage(MessageKind::Information,
                                "Die Fahrt ist unverändert; es wurde nichts geschrieben.");
    click(s.window, "ButtonFahrtSpeichern");
    QCOMPARE(s.reread().records().size(), 2);
    QVERIFY(s.label("LabelModus").startsWith("Korrektur der Fahrt Nr. 1"));
    s.type("EditKmEnde", "160");
    click(s.window, "ButtonFahrtSpeichern");

    const LogbookJournal journal = s.reread();
    QCOMPARE(journal.records().size(), 3);
    QCOMPARE(journal.records()[2].kind, LogbookEntryKind::Correction);
    QCOMPARE(journal.records()[2].refersTo, 1);
    // The correction refers to trip number 1 and carries the whole new wording, not only the
    // changed field.
    QCOMPARE(journal.records()[2].trip, trip(2, 20, 100, 160));
    // A star after the number marks a corrected trip; column 3 then shows the current end km.
    QCOMPARE(s.cell(0, kNumberColumn), "1 *");
    QCOMPARE(s.cell(0, 3), "160");
    // The flag names that the correction was made after February was closed.
    QCOMPARE(s.cell(0, kFlagsColumn), "korrigiert am 15.03.2024 nach Monatsabschluss");
    QCOMPARE(s.label("LabelModus"), "Neue Fahrt");
    // Under the table, the selected trip's wordings: the old value struck through.
    s.select(0);
    // The history lists the first wording with its entry time, then each correction with only the
    // changed field, the old value inside <s>.
    QCOMPARE(s.label("LabelVerlauf"),
             "Fahrt Nr. 1, eingetragen am 20.02.2024 10:00: 20.02.2024, 100, 150, privat<br>"
             "korrigiert am 15.03.2024 10:00: Km Ende <s>150</s> 160");
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::cancellingAsksFirst()
{
    Shown s;
    s.write({{tripRecord(trip(3, 1, 100, 150)), at(3, 1)},
             {tripRecord(trip(3, 2, 150, 12150)), at(3, 2)}});
    s.show();
    const QString question = "Soll die Fahrt vom 02.03.2024 (150 bis 12.150 km) storniert werden? "
                             "Sie bleibt im Fahrtenbuch sichtbar.";
    s.select(1);
    // Answering No must leave the file at two records; the same question is then answered Yes.
    s.env.prompts.expectMessage(MessageKind::Confirmation, question, Answer::No, "Stornieren");
    click(s.window, "ButtonStornieren");
    QCOMPARE(s.reread().records().size(), 2);

    s.select(1);
    s.env.prompts.expectMessage(MessageKind::Confirmation, question, Answer::Yes, "Stornieren");
    click(s.window, "ButtonStornieren");
    const LogbookJournal journal = s.reread();
    QCOMPARE(journal.records().size(), 3);
    QCOMPARE(journal.records()[2].kind, LogbookEntryKind::Cancellation);
    // The cancellation refers to trip number 2, and the summary then counts only the first trip's
    // 50 km.
    QCOMPARE(journal.records()[2].refersTo, 2);
    QCOMPARE(s.cell(1, kFlagsColumn), "storniert am 15.03.2024");
    QVERIFY(s.label("LabelZusammenfassung").contains("gesamt 50 km"));

    s.select(1);
    // Cancelling an already cancelled trip only informs, and so does pressing the button with no
    // trip selected.
    s.env.prompts.expectMessage(MessageKind::Information, "Die Fahrt ist bereits storniert.");
    click(s.window, "ButtonStornieren");
    s.table()->setCurrentItem(nullptr);
    s.env.prompts.expectMessage(MessageKind::Information,
                                "Bitte wählen Sie zuerst eine Fahrt in der Liste aus.");
    click(s.window, "ButtonStornieren");
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::closingAMonthAsksWhichAndConfirms()
{
    Shown s;
    s.show();
    const QString label = "Welcher Monat soll abgeschlossen werden? (MM.JJJJ)";
    const QString question = "Soll der Monat 02.2024 abgeschlossen werden? Danach sind Fahrten "
                             "dieses Monats nur noch als Korrektur möglich.";
    // The user types "2.2024" without a leading zero; the window accepts it as 02.2024.
    s.env.prompts.expectInput(label, QStringLiteral("2.2024"));
    s.env.prompts.expectMessage(MessageKind::Confirmation, question, Answer::Yes,
                                "Monat abschließen");
    click(s.window, "ButtonMonatAbschliessen");
    QCOMPARE(s.env.prompts.lastInputValue, "02.2024"); // the month before, proposed
    const LogbookJournal journal = s.reread();
    QCOMPARE(journal.records().size(), 1);
    QCOMPARE(journal.records()[0].kind, LogbookEntryKind::MonthClosed);
    QCOMPARE(journal.records()[0].month, QDate(2024, 2, 1));

    // Closing the same month again only informs; a month not yet begun (the clock stands in March)
    // and text that is no month are refused, and nothing more is written.
    s.env.prompts.expectInput(label, QStringLiteral("02.2024"));
    s.env.prompts.expectMessage(MessageKind::Information,
                                "Der Monat 02.2024 ist bereits abgeschlossen.");
    click(s.window, "ButtonMonatAbschliessen");
    s.env.prompts.expectInput(label, QStringLiteral("04.2024"));
    s.env.prompts.expectMessage(MessageKind::Error, "Der Monat 04.2024 hat noch nicht begonnen.");
    click(s.window, "ButtonMonatAbschliessen");
    s.env.prompts.expectInput(label, QStringLiteral("Mai"));
    s.env.prompts.expectMessage(MessageKind::Error, "„Mai“ ist kein Monat (MM.JJJJ).");
    click(s.window, "ButtonMonatAbschliessen");
    QCOMPARE(s.reread().records().size(), 1);
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::lateEntryGapAndFillUpAreFlagged()
{
    Shown s;
    // The second trip, for 04.03, was entered on 14.03, so it counts as late, and it starts at
    // 1150 after the first ended at 1100, a gap of 50 km.
    s.write({{tripRecord(trip(3, 1, 1000, 1100)), at(3, 1)},
             {tripRecord(trip(3, 4, 1150, 1200)), at(3, 14)}});
    // Filled up on 1 March at 1 180 km: beyond that day's trip and the next one's start.
    s.env.writeData("Buch2024Kfz3.csv",
                    ansi("3;B-AB 123;01.03.2024;Kraftstoff;60,00;;1;40;1180;1000\r\n"));
    s.show();
    QCOMPARE(s.cell(0, kFlagsColumn), "Tankung bei 1.180 km passt nicht");
    QCOMPARE(s.cell(1, kFlagsColumn), "nachgetragen am 14.03.2024, Lücke 50 km");
    QCOMPARE(s.cell(1, kEnteredColumn), "14.03.2024 10:00");
    // Three flags in all: one late entry, one gap, one fill-up that does not fit.
    QVERIFY(s.label("LabelZusammenfassung")
                .endsWith("Hinweise: 3 (nachgetragen 1, Lücken 1, Tankungen passen nicht 1)"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::changedFileIsAnnouncedAndMarked()
{
    Shown s;
    s.write({{tripRecord(trip(3, 1, 1000, 1100)), at(3, 1)},
             {tripRecord(trip(3, 2, 1100, 1200)), at(3, 2)},
             {tripRecord(trip(3, 3, 1200, 1300)), at(3, 3)}});
    QByteArray bytes = readFileBytes(s.path);
    // Changes the end km of the second record directly in the file, so it no longer matches what
    // the program wrote.
    bytes.replace(";1100;1200;", ";1100;1201;");
    writeFileBytes(s.path, bytes);
    const QString warning =
        "Das Fahrtenbuch wurde außerhalb des Programms verändert: Eintrag vom 02.03.2024";
    // The warning is expected before show(), as it appears while the window loads the file.
    s.env.prompts.expectMessage(MessageKind::Warning, warning);
    s.show();
    QVERIFY(s.label("LabelHinweis").startsWith(warning));
    QVERIFY(!s.cell(0, kFlagsColumn).contains("außerhalb verändert"));
    // The altered record and the one after it are marked, the one before it is not.
    QVERIFY(s.cell(1, kFlagsColumn).startsWith("außerhalb verändert"));
    QVERIFY(s.cell(2, kFlagsColumn).startsWith("außerhalb verändert"));
    // The window only reports the change; the file keeps the altered bytes.
    QCOMPARE(readFileBytes(s.path), bytes);
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::cutOffRecordIsAnnouncedAndKept()
{
    Shown s;
    s.write({{tripRecord(trip(3, 1, 1000, 1100)), at(3, 1)}});
    // Appends an unfinished record with no line end, as a write cut off midway would leave it.
    const QByteArray cut = readFileBytes(s.path) + "2;2024-03-02T10:00:00;Fahrt;;02.03";
    writeFileBytes(s.path, cut);
    s.env.prompts.expectMessage(
        MessageKind::Warning,
        "Der letzte Eintrag des Fahrtenbuchs ist unvollständig und wurde nicht gelesen.");
    s.show();
    QVERIFY(s.label("LabelHinweis").contains("unvollständig"));
    // The unfinished record is not read, so the table shows only the first trip.
    QCOMPARE(s.table()->topLevelItemCount(), 1);

    s.type("EditKmEnde", "1150");
    QComboBox* kind = combo(s.window, "ComboArt");
    kind->setCurrentIndex(kind->findText("privat"));
    click(s.window, "ButtonFahrtSpeichern");
    // The new trip is written after the kept cut-off bytes and a line end, so nothing in the file
    // is overwritten.
    QVERIFY(readFileBytes(s.path).startsWith(cut + '\n'));
    QVERIFY(s.label("LabelHinweis").isEmpty());
    QCOMPARE(s.cell(1, 1), "15.03.2024");
    const LogbookJournal journal = s.reread();
    // A fresh load of the file now reports neither an unfitting record nor a cut-off, and its last
    // record is the new trip.
    QCOMPARE(journal.firstUnfitting(), -1);
    QVERIFY(!journal.cutOff());
    QCOMPARE(journal.records().last().trip, trip(3, 15, 1100, 1150));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::readOnlyWritesNothing()
{
    Shown s;
    s.write({{tripRecord(trip(3, 1, 1000, 1100)), at(3, 1)}});
    const QByteArray before = readFileBytes(s.path);
    // Opened read-only: all four writing buttons are disabled and the km field cannot be edited.
    s.show(true);
    QVERIFY(s.label("LabelHinweis").contains(kLogbookReadOnlyMessage));
    for (const char* name : {"ButtonFahrtSpeichern", "ButtonKorrigieren", "ButtonStornieren",
                             "ButtonMonatAbschliessen"})
        QVERIFY2(!s.window.findChild<QPushButton*>(name)->isEnabled(), name);
    QVERIFY(edit(s.window, "EditKmEnde")->isReadOnly());
    s.env.prompts.expectMessage(MessageKind::Error, kLogbookReadOnlyMessage);
    // Calling saveTrip directly, past the disabled button, is still refused with the read-only
    // message and writes nothing.
    s.window.saveTrip();
    QCOMPARE(readFileBytes(s.path), before);
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::printsToPdf()
{
    Shown s;
    s.write({{tripRecord(trip(3, 1, 1000, 1100)), at(3, 1)}});
    s.show();
    const QString pdf = s.env.dataFile("fahrtenbuch.pdf");
    // The scripted printer prompt accepts and sends the output to a PDF file, whose start the test
    // then checks.
    s.env.prompts.expectPrinter(true, [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    click(s.window, "ButtonDrucken");
    QVERIFY(readFileBytes(pdf).startsWith("%PDF"));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::exportsTheYearsTrips()
{
    Shown s;
    s.write(
        {{tripRecord(trip(3, 1, 1000, 1100, TripKind::Business, "Montage; Teil 2")), at(3, 12)}});
    s.show();
    const QString target = s.env.dataFile("export.csv");
    s.env.prompts.expectSaveFile(target);
    s.env.prompts.expectMessage(MessageKind::Information, "Das Fahrtenbuch wurde exportiert.");
    click(s.window, "ButtonExportieren");
    // The save dialog proposes a file name built from plate and year.
    QVERIFY(s.env.prompts.lastDialogDir.endsWith("/Fahrtenbuch_B-AB 123_2024.csv"));
    const QByteArray bytes = readFileBytes(target);
    // The export begins with a UTF-8 byte order mark before the header line.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFNr;Datum;Km Beginn;Km Ende;Km;Art;"));
    const QList<QByteArray> lines = bytes.split('\n');
    // Header, one trip and the empty rest after the last line end; rows end in \r\n, hence the
    // trailing \r.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(QString::fromUtf8(lines[1]),
             "1;01.03.2024;1000;1100;100;dienstlich;;\"Montage; Teil 2\";;;12.03.2024 10:00;;;"
             "ja;;;ja;;;\r");
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::settingsButtonOnlySignals()
{
    Shown s;
    s.show();
    QSignalSpy asked(&s.window, &LogbookWindow::settingsRequested);
    click(s.window, "ButtonEinstellungen");
    QCOMPARE(asked.count(), 1);
    // The button only emits settingsRequested; it neither opens a dialog nor creates the logbook
    // file.
    QVERIFY(!QFile::exists(s.path));
    QVERIFY_PROMPTS(s.env.prompts);
}

void TestLogbookWindow::openerShowsTheVehicleShown()
{
    TestEnv env;
    env.writeData("Kfz.csv", vehicleFile({vehicleLine("HH-XY 9", 5)}));
    VehicleModel vehicles(env.context.paths.dataDir);
    vehicles.startRun();
    QVERIFY(vehicles.load().isEmpty());
    // With the vehicle data read-only, the logbook opens read-only too: its save button is
    // disabled.
    vehicles.setReadOnly(true);
    LogbookWindow window(env.context);
    env.prompts.expectModal("TFormFahrtenbuch", [](QDialog& shown) {
        QCOMPARE(shown.windowTitle(), "Fahrtenbuch – HH-XY 9");
        QVERIFY(!shown.findChild<QPushButton*>("ButtonFahrtSpeichern")->isEnabled());
    });
    // The window is shown modally with the plate in its title, and opening it creates no logbook
    // file.
    openLogbookWindow(env.context, window, vehicles, nullptr);
    QVERIFY(!QFile::exists(env.dataFile("FahrtenbuchKfz5.txt")));
    QVERIFY_PROMPTS(env.prompts);
}

void TestLogbookWindow::openerAsksToSwitchOnTheLogbook_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Ja: switched on and shown") << true;
    QTest::newRow("Nein: nothing written, nothing shown") << false;
}

// A vehicle's logbook begins only when the user switches it on; the choice is
// kept in the vehicle's logbook settings.
void TestLogbookWindow::openerAsksToSwitchOnTheLogbook()
{
    QFETCH(bool, yes);
    TestEnv env;
    env.writeData("Kfz.csv", vehicleFile({vehicleLine("HH-XY 9", 5)}));
    VehicleModel vehicles(env.context.paths.dataDir);
    vehicles.startRun();
    QVERIFY(vehicles.load().isEmpty());
    LogbookWindow window(env.context);
    env.prompts.expectMessage(MessageKind::Confirmation,
                              "Für dieses Fahrzeug ist „Fahrtenbuch führen“ nicht eingeschaltet. "
                              "Jetzt einschalten und das Fahrtenbuch beginnen?",
                              yes ? Answer::Yes : Answer::No);
    // Only after Yes is the window shown; after No the prompt is the only thing expected.
    if (yes)
        env.prompts.expectModal("TFormFahrtenbuch");
    openLogbookWindow(env.context, window, vehicles, nullptr);
    QVERIFY_PROMPTS(env.prompts);
    // The vehicle's logbook settings file exists only after Yes.
    QCOMPARE(QFile::exists(env.dataFile("FahrtenbuchKfz5.ini")), yes);
    if (yes)
        QVERIFY(env.readData("FahrtenbuchKfz5.ini").contains("Fahrtenbuch f\xfchren=ja\r\n"));

    // Switched on, the next opening asks nothing.
    if (yes) {
        // With the logbook switched on, opening it again shows the window without asking.
        env.prompts.expectModal("TFormFahrtenbuch");
        openLogbookWindow(env.context, window, vehicles, nullptr);
        QVERIFY_PROMPTS(env.prompts);
    }
}

// In the running program the comparison works from the km of the vehicle's
// logbook, and the logbook's "Einstellungen..." opens the vehicle's settings.
void TestLogbookWindow::comparisonAndSettingsFollowTheLogbook()
{
    TestEnv env;
    env.writeData("Kfz.csv", vehicleFile({vehicleLine("HH-XY 9", 5)}));
    // A switched-on logbook with a list price, and trips of 300 business and 100 private km: a
    // private share of 100 of 400 km, i.e. 25,00 %.
    env.writeData("FahrtenbuchKfz5.ini", "Fahrtenbuch f\xfchren=ja\r\n"
                                         "Bruttolistenpreis=30000,00\r\n");
    LogbookJournal journal(logbookFilePath(env.context.paths.dataDir, QStringLiteral("5")));
    appendTo(journal, tripRecord(trip(2, 1, 1000, 1300, TripKind::Business, "Montage", "Meier")),
             at(2, 1));
    appendTo(journal, tripRecord(trip(2, 2, 1300, 1400)), at(2, 2));

    TarvoApp app(env.context);
    // Start-up first shows this modal, which must be expected so that runStartUp does not wait for
    // an answer.
    env.prompts.expectModal(QStringLiteral("TFormFreeware"));
    app.runStartUp();
    env.prompts.expectModal("CompanyCarWindow", [](QDialog& window) {
        auto* table = window.findChild<QTableWidget*>("ComparisonTable");
        table->setCurrentCell(12, 3); // the year's value by the logbook
        const QString explanation =
            window.findChild<QPlainTextEdit*>("ExplanationText")->toPlainText();
        QVERIFY2(explanation.contains("Privatanteil des Jahres: private Fahrten 100 km + "
                                      "Arbeitsweg 0 km von 400 km = 25,00 %"),
                 qPrintable(explanation));
    });
    trigger(app.vehicleWindow(), "ActionCompanyCar");
    QVERIFY_PROMPTS(env.prompts);

    env.prompts.expectModal("TFormFahrtenbuch", [&env](QDialog& window) {
        // The settings dialog opens from inside the modal logbook window, so its expectation is
        // queued inside that window's handler, before the button is clicked.
        env.prompts.expectModal("LogbookSettingsDialog", [](QDialog& settings) {
            QVERIFY(settings.findChild<QCheckBox*>("KeepLogbook")->isChecked());
            // The dialog shows the switch and list price read from the settings file written
            // above.
            QCOMPARE(settings.findChild<QLineEdit*>("ListPrice")->text(), "30000,00");
        });
        click(window, "ButtonEinstellungen");
    });
    trigger(app.vehicleWindow(), "ActionFahrtenbuch");
    QVERIFY_PROMPTS(env.prompts);
}

void TestLogbookWindow::controlsAreNamed()
{
    Shown s;
    s.show();
    const std::pair<const char*, const char*> named[] = {
        {"EditDatum", "Datum"},
        {"EditKmBeginn", "Km Beginn"},
        {"EditKmEnde", "Km Ende"},
        {"ComboArt", "Art"},
        {"EditZiel", "Ziel"},
        {"EditZweck", "Zweck"},
        {"EditGeschaeftspartner", "Geschäftspartner"},
        {"ComboJahr", "Jahr"},
        {"TableFahrten", "Fahrten"},
        {"ButtonFahrtSpeichern", "Fahrt speichern"},
        {"ButtonKorrigieren", "Korrigieren"},
        {"ButtonStornieren", "Stornieren"},
        {"ButtonMonatAbschliessen", "Monat abschließen"},
        {"ButtonEinstellungen", "Einstellungen..."}};
    for (const auto& [objectName, spoken] : named) {
        QWidget* control = s.window.findChild<QWidget*>(objectName);
        QVERIFY2(control, objectName);
        // Each control's accessible name must match its visible caption, checked through
        // spokenName.
        QCOMPARE(spokenName(control), QString::fromUtf8(spoken));
    }
    // F1 in the date field asks for help topic 150, and only that one.
    QTest::keyClick(edit(s.window, "EditDatum"), Qt::Key_F1);
    QCOMPARE(s.env.prompts.helpTopics, QList<int>{150});
}

// Entry point used by test_logbook_main.cpp.
int runLogbookWindowTests(int argc, char** argv)
{
    return runTestClass<TestLogbookWindow>(argc, argv);
}

#include "test_logbook_window.moc"

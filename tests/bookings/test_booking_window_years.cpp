/*
 * Exercises the booking window's year menu through BookingWindowDriver: creating a year, loading
 * one with the year chooser dialog, cancelling, and returning to the current year. Year files are
 * named per year and vehicle in the data folder, and a new year's file is created only with its
 * first booking. Tests that pass 48000 as open's second argument later find that mileage carried
 * into the new or loaded year. Expected input boxes, messages and modals are queued on the
 * scripted prompts before the action that raises them.
 */
#include "booking_window_driver.h"
#include "test_suites.h"

#include <QtTest>

// The booking window's menu "Jahr".
class TestBookingWindowYears : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createLaterYearKeepsMileage();
    void createEarlierYearStartsFromZero();
    void createRefusesExistingOrInvalidYear_data();
    void createRefusesExistingOrInvalidYear();
    void loadProposesDateAndEmptiesOdometer_data();
    void loadProposesDateAndEmptiesOdometer();
    void loadCancelledChangesNothing();
    void currentYearStartsEmpty();
};

namespace {

// The prompt text the create action's input box must show; its title is checked through the prompt
// log.
const QString kYearPrompt = QStringLiteral("Jahr eingeben");

// Queues a handler for the year chooser that selects the exact entry for year if it is listed and
// then presses Open. It must be queued before the action that opens the modal.
void chooseYear(ScriptedPrompts& prompts, const QString& year)
{
    prompts.expectModal("TFormJahre", [year](QDialog& chooser) {
        auto* list = chooser.findChild<QListWidget*>("ListBoxJahre");
        const auto found = list->findItems(year, Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentItem(found.first());
        chooser.findChild<QPushButton*>("ButtonOpen")->click();
    });
}

} // namespace

void TestBookingWindowYears::createLaterYearKeepsMileage()
{
    BookingWindowDriver d;
    d.open(
        [&] {
            // The input box answers 2025, one year after the open year 2024.
            d.env.prompts.expectInput(kYearPrompt, QStringLiteral("2025"));
            d.trigger("ActionJahrAnlegen");
            QCOMPARE(d.env.prompts.lastInputValue, QStringLiteral("2025"));
            QCOMPARE(d.yearShown(), QStringLiteral("2025"));
            QCOMPARE(d.text("EditBuchNr"), QStringLiteral("1"));
            // A later year starts from the mileage given to open, and its booking numbers restart
            // at 1.
            QCOMPARE(d.text("EditKm"), QStringLiteral("48000"));
            QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
            // The file comes into being with the first booking.
            QVERIFY(!QFileInfo::exists(d.bookingFile("2025")));
            d.fill("Wartung", "48500", "30");
            d.trigger("ToolSave");
        },
        "48000");
    // Booking 1 of 2025 keeps the window's date and records 48000 as its old mileage.
    QCOMPARE(d.bookingBytes("2025"),
             ansi("3;AB-CD 123;15.03.2024;Wartung;30,00;Wartung;1;;48500;48000\r\n"));
    // The log records each input box as input|title|prompt, and the first one must carry the title
    // Neues Buchungsjahr.
    QCOMPARE(d.env.prompts.log.filter("input|").value(0),
             QStringLiteral("input|Neues Buchungsjahr|Jahr eingeben"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindowYears::createEarlierYearStartsFromZero()
{
    BookingWindowDriver d;
    d.open(
        [&] {
            d.env.prompts.expectInput(kYearPrompt, QStringLiteral("2021"));
            d.trigger("ActionJahrAnlegen");
            QCOMPARE(d.yearShown(), QStringLiteral("2021"));
            // An earlier year has no mileage to carry over, so it starts at 0.
            QCOMPARE(d.text("EditKm"), QStringLiteral("0"));
            d.fill("Wartung", "1500", "30");
            d.type("EditDatum", "01.06.2021");
            // Going from 0 to 1500 km is more than 1000 km, so the confirmation is raised and
            // answered Yes.
            d.env.prompts.expectMessage(
                MessageKind::Confirmation,
                "Mehr als 1000 Km Differenz zum alten Kmstand. Ist diese Angabe korrekt?",
                Answer::Yes, QStringLiteral("Buchen"));
            d.trigger("ToolSave");
        },
        "48000");
    QCOMPARE(d.bookingBytes("2021"),
             ansi("3;AB-CD 123;01.06.2021;Wartung;30,00;Wartung;1;;1500;0\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindowYears::createRefusesExistingOrInvalidYear_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QString>("message");
    // Every malformed entry gets the same warning, including one that would climb out of the data
    // folder and one with a leading blank.
    const QString invalid = "Bitte geben Sie das Jahr vierstellig ein, zum Beispiel 2024!";
    QTest::newRow("existing year") << "2023" << MessageKind::Plain
                                   << "Jahr bereits vorhanden. Bitte geben Sie ein neues Jahr ein "
                                      "oder wählen Sie den Menüpunkt LADEN!";
    QTest::newRow("path out of the data folder") << "../../x" << MessageKind::Warning << invalid;
    QTest::newRow("two digits") << "25" << MessageKind::Warning << invalid;
    QTest::newRow("blanks") << " 2025" << MessageKind::Warning << invalid;
    // A null entry stands for a cancelled input box. No message is expected for it.
    QTest::newRow("cancelled") << QString() << MessageKind::Plain << QString();
}

void TestBookingWindowYears::createRefusesExistingOrInvalidYear()
{
    QFETCH(QString, entered);
    QFETCH(MessageKind, kind);
    QFETCH(QString, message);
    BookingWindowDriver d;
    // Named in other letter case: found all the same.
    writeFileBytes(d.env.dataFile("buch2023kfz3.csv"), "x\r\n");
    // Lists every entry, hidden ones included, but not . and .., so any stray file or folder would
    // show up in the comparison.
    const auto entries = [](const QString& dir) {
        return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    // Taken before opening so it can prove that no refused entry created anything under the root.
    const QStringList rootBefore = entries(d.env.root.path());
    d.open([&] {
        d.type("EditKm", "123");
        // A null entry becomes nullopt, which answers the input box as cancelled.
        d.env.prompts.expectInput(kYearPrompt, entered.isNull() ? std::nullopt
                                                                : std::optional<QString>(entered));
        if (!message.isEmpty())
            d.env.prompts.expectMessage(kind, message);
        d.trigger("ActionJahrAnlegen");
        // After the refusal the window stays on 2024 and keeps the 123 km typed before.
        QCOMPARE(d.yearShown(), QStringLiteral("2024"));
        QCOMPARE(d.text("EditKm"), QStringLiteral("123"));
        d.fill("Wartung", "48000", "5");
        d.trigger("ToolSave");
    });
    QVERIFY(QFileInfo::exists(d.bookingFile("2024")));
    QCOMPARE(entries(d.env.root.path()), rootBefore);
    // The data folder holds only the file written beforehand and the 2024 file created by the
    // save.
    QCOMPARE(entries(d.env.context.paths.dataDir),
             (QStringList{"buch2023kfz3.csv", "Buch2024Kfz3.csv"}));
    // The existing 2023 file, whose name differs only in case, is left untouched.
    QCOMPARE(d.env.readData("buch2023kfz3.csv"), QByteArray("x\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindowYears::loadProposesDateAndEmptiesOdometer_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("date");
    // Loading a year before the open year proposes its last day; loading a later year proposes its
    // first day.
    QTest::newRow("earlier year") << "2022"
                                  << "31.12.2022";
    QTest::newRow("later year") << "2025"
                                << "01.01.2025";
}

void TestBookingWindowYears::loadProposesDateAndEmptiesOdometer()
{
    QFETCH(QString, year);
    QFETCH(QString, date);
    BookingWindowDriver d;
    // Bookings numbered 1 and 4, so the next number proposed is 5.
    d.writeBookings({"3;AB-CD 123;02.01.X;Wartung;60,00;a;1;;41000;40000",
                     "3;AB-CD 123;03.01.X;Wartung;60,00;b;4;;42000;41000"},
                    year);
    d.open([] {});
    d.open(
        [&] {
            chooseYear(d.env.prompts, year);
            d.trigger("ActionJahrLaden");
            QCOMPARE(d.yearShown(), year);
            QCOMPARE(d.text("EditDatum"), date);
            QCOMPARE(d.text("EditBuchNr"), QStringLiteral("5"));
            QVERIFY(d.text("EditKm").isEmpty());
            QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
            // Saving with an empty mileage fails with the integer conversion error for an empty
            // string. Typing 48100 then lets the save go through.
            d.fill("Wartung", "", "10");
            d.env.prompts.expectMessage(MessageKind::Error, "'''' ist kein gültiger Integer-Wert");
            d.trigger("ToolSave");
            d.type("EditKm", "48100");
            d.trigger("ToolSave");
        },
        "48000");
    // The file ends each line with \r\n, so splitting on \n leaves a \r at the end of the third
    // line, the new booking; trimmed removes it. The old mileage is 48000, not the loaded year's
    // last 42000.
    QCOMPARE(parseBooking(d.bookingBytes(year).split('\n').value(2)).AltKm.trimmed(),
             QStringLiteral("48000"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindowYears::loadCancelledChangesNothing()
{
    BookingWindowDriver d;
    d.writeBookings({"3;AB-CD 123;02.01.2022;Wartung;60,00;a;1;;41000;40000"}, "2022");
    d.open([&] {
        // Cancel closes the chooser without a choice, and year, mileage and date stay as they
        // were.
        d.env.prompts.expectModal("TFormJahre", [](QDialog& chooser) {
            chooser.findChild<QPushButton*>("ButtonCancel")->click();
        });
        d.trigger("ActionJahrLaden");
        QCOMPARE(d.yearShown(), QStringLiteral("2024"));
        QCOMPARE(d.text("EditKm"), QStringLiteral("47650"));
        QCOMPARE(d.text("EditDatum"), QStringLiteral("15.03.2024"));
    });
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindowYears::currentYearStartsEmpty()
{
    BookingWindowDriver d;
    d.writeBookings({"3;AB-CD 123;02.01.2022;Wartung;60,00;a;1;;41000;40000",
                     "3;AB-CD 123;03.01.2022;Wartung;60,00;b;2;;42000;41000"},
                    "2022");
    d.open([&] {
        chooseYear(d.env.prompts, "2022");
        d.trigger("ActionJahrLaden");
        QCOMPARE(d.text("EditBuchNr"), QStringLiteral("3"));
        // A date typed in the loaded year does not survive switching back to the current year.
        d.type("EditDatum", "1.1.2022");
        d.trigger("ActionAktuellesJahr");
        QCOMPARE(d.yearShown(), QStringLiteral("2024"));
        QCOMPARE(d.text("EditDatum"), QStringLiteral("15.03.2024"));
        // The current year starts over at booking 1 with an empty odometer, yet the save records
        // 47650 as the old mileage.
        QCOMPARE(d.text("EditBuchNr"), QStringLiteral("1"));
        QVERIFY(d.text("EditKm").isEmpty());
        d.fill("Wartung", "47700", "10");
        d.trigger("ToolSave");
    });
    QCOMPARE(d.bookingBytes("2024"),
             ansi("3;AB-CD 123;15.03.2024;Wartung;10,00;Wartung;1;;47700;47650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

// Runs this class's tests and returns QTest::qExec's result.
int runBookingWindowYearsTests(int argc, char** argv)
{
    TestBookingWindowYears test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_booking_window_years.moc"

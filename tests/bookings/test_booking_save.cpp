/*
 * Tests BookingSave, which checks a booking form and decides, one step at a time, what saving it
 * does. The test reads each step with next(answer), passing the reply to the previous question.
 * Each step is described as a line, and savingSteps runs a save to a final kind, so a whole saving
 * compares as one string list. Each case builds a BookingSave from the form texts (vehicle, plate,
 * date, category, amount, note, number, litres, reading and optionally a FillUp) and a context.
 * The context holds the known mileage 10000, whether the entry is new, the begin reading 9500, the
 * file's field 10 "8800", the year 2026 and tyre data availability, plus the energy count and the
 * later fields. Afterwards save.mileage() shows whether the known mileage was raised.
 */
#include "bookings/booking_save.h"
#include "common/conversions.h"
#include "test_suites.h"

#include <QtTest>

class TestBookingSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void steps_data();
    void steps();
    void fillUpSteps_data();
    void fillUpSteps();
};

namespace {

// Expected lines are prefixed with their kind exactly as describe writes them, so they compare
// directly with savingSteps output.
const QString kAmountError = QStringLiteral(
    "error Ungültige Betragsangabe. Bitte korrigieren, sonst kann ihre Buchung nicht gespeichert "
    "werden!");
const QString kLitresError = QStringLiteral(
    "error Ungültige Literangabe. Bitte korrigieren, sonst kann ihre Buchung nicht gespeichert "
    "werden!");
const QString kFieldsError =
    QStringLiteral("error Bitte Buchungsfelder korrekt und vollständig ausfüllen!");
const QString kJumpQuestion = QStringLiteral(
    "question Buchen: Mehr als 1000 Km Differenz zum alten Kmstand. Ist diese Angabe korrekt?");
const QString kFuelQuestion = QStringLiteral(
    "question : Wenn Sie den Kmstand nicht aktualisieren, sind keine Verbrauchsberechnungen "
    "möglich! Wollen Sie den KmStand jetzt korrigieren?");
const QString kTyreQuestion = QStringLiteral("question Buchen: Reifendaten bearbeiten?");
// Discard steps carry their text like errors but are reported as a separate kind.
const QString kNoVehicle = QStringLiteral("discard Es müssen alle Felder ausgefüllt werden!");
const QString kConversionError = QStringLiteral("conversion error");

// A step as one line, so that a whole saving compares as a list.
QString describe(const BookingSave::Step& step)
{
    using Kind = BookingSave::Step::Kind;
    // Every Kind returns here; the empty string after the switch only covers values outside the
    // enum.
    switch (step.kind) {
    case Kind::ShowAmount:
        return "amount " + step.text;
    case Kind::ShowLitres:
        return "litres " + step.text;
    case Kind::Error:
        return "error " + step.text;
    case Kind::Question:
        return "question " + step.title + ": " + step.text;
    case Kind::Keep:
        return "keep";
    case Kind::Drop:
        return "drop";
    case Kind::Discard:
        return "discard " + step.text;
    case Kind::Write:
        // A write shows the booking as formatBooking lays it out, with " remember" when the step
        // asks to remember the amount.
        return "write " + formatBooking(step.booking) + (step.remembersAmount ? " remember" : "");
    case Kind::OpenTyres:
        return "tyres";
    case Kind::Done:
        return "done";
    }
    return QString();
}

// Error, Keep, Drop, Discard and Done end a saving; a Question waits for an answer, and the other
// kinds are followed by more steps.
bool endsSaving(BookingSave::Step::Kind kind)
{
    using Kind = BookingSave::Step::Kind;
    return kind == Kind::Error || kind == Kind::Keep || kind == Kind::Drop ||
           kind == Kind::Discard || kind == Kind::Done;
}

// Runs the saving to its end, answering its questions from `answers`; a
// conversion error ends it as one more line.
QStringList savingSteps(BookingSave& save, QList<bool>& answers, qsizetype expectedCount)
{
    QStringList steps;
    // Starts false and changes only after a Question, so each next() call receives the reply to
    // the latest question.
    bool answer = false;
    try {
        for (;;) {
            const BookingSave::Step step = save.next(answer);
            steps << describe(step);
            // Stopping once the list grows past the expected count keeps a saving that never ends
            // from hanging; the extra line makes the comparison fail.
            if (endsSaving(step.kind) || steps.size() > expectedCount)
                break;
            if (step.kind == BookingSave::Step::Kind::Question) {
                // A question with no scripted answer left is reported as its own line instead of
                // answering it.
                if (answers.isEmpty()) {
                    steps << QStringLiteral("a question more than expected");
                    break;
                }
                answer = answers.takeFirst();
            }
        }
    } catch (const ConversionError&) {
        steps << kConversionError;
    }
    return steps;
}

} // namespace

// Every saving starts from the known mileage 10000, a new entry begun at 9500
// (or booking 7 shown from the file with field 10 "8800"), vehicle 3.
void TestBookingSave::steps_data()
{
    QTest::addColumn<QString>("vehicleNumber");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("km");
    QTest::addColumn<bool>("newEntry");
    QTest::addColumn<bool>("tyresAvailable");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("expectedSteps");
    QTest::addColumn<int>("expectedMileage");

    const QString date = QStringLiteral("12.03.2026");
    const QList<bool> none;

    QTest::newRow("amount no number")
        << "3" << date << "Wartung"
        << "zehn"
        << ""
        << "10200" << true << false << none << QStringList{kAmountError} << 10000;
    QTest::newRow("litres no number")
        << "3" << date << "Kraftstoff"
        << "50"
        << "viel"
        << "10200" << true << false << none << QStringList{"amount 50,00", kLitresError} << 10000;
    // "10.200" passes the amount and litres steps but throws on conversion, so a reading with a
    // thousands dot is not accepted.
    QTest::newRow("reading no number")
        << "3" << date << "Wartung"
        << "120"
        << ""
        << "10.200" << true << false << none
        << QStringList{"amount 120,00", "litres ", kConversionError} << 10000;
    // An amount of 0 is shown as "0,00" and then refused with the general fields error.
    QTest::newRow("amount zero") << "3" << date << "Wartung"
                                 << "0"
                                 << ""
                                 << "10200" << true << false << none
                                 << QStringList{"amount 0,00", "litres ", kFieldsError} << 10000;
    QTest::newRow("category missing")
        << "3" << date << " "
        << "120"
        << ""
        << "10200" << true << false << none << QStringList{"amount 120,00", "litres ", kFieldsError}
        << 10000;
    QTest::newRow("date missing") << "3"
                                  << " "
                                  << "Wartung"
                                  << "120"
                                  << ""
                                  << "10200" << true << false << none
                                  << QStringList{"amount 120,00", "litres ", kFieldsError} << 10000;
    // 31.02.2026 is no calendar date, so it throws rather than giving the fields error a blank
    // date gets.
    QTest::newRow("date no date") << "3"
                                  << "31.02.2026"
                                  << "Wartung"
                                  << "120"
                                  << ""
                                  << "10200" << true << false << none
                                  << QStringList{"amount 120,00", "litres ", kConversionError}
                                  << 10000;
    // "1.234,5" is read with a thousands dot and decimal comma and shown as "1234,50". Field 10 of
    // a new entry is its begin reading 9500, and the known mileage rises to 10200.
    QTest::newRow("higher reading writes and raises the mileage")
        << "3" << date << "Wartung"
        << "1.234,5"
        << ""
        << "10200" << true << false << none
        << QStringList{"amount 1234,50", "litres ",
                       "write 3;B-TV 3;12.03.2026;Wartung;1234,50;Notiz;7;;10200;9500", "done"}
        << 10200;
    // 11001 - 10000 = 1001 is more than 1000, so the jump question comes; 10200 is only 200 and
    // asks nothing.
    QTest::newRow("jump confirmed")
        << "3" << date << "Wartung"
        << "120"
        << ""
        << "11001" << true << false << QList<bool>{true}
        << QStringList{"amount 120,00", "litres ", kJumpQuestion,
                       "write 3;B-TV 3;12.03.2026;Wartung;120,00;Notiz;7;;11001;9500", "done"}
        << 11001;
    // Refusing the jump drops the booking and leaves the mileage at 10000.
    QTest::newRow("jump refused") << "3" << date << "Wartung"
                                  << "120"
                                  << ""
                                  << "11001" << true << false << QList<bool>{false}
                                  << QStringList{"amount 120,00", "litres ", kJumpQuestion, "drop"}
                                  << 10000;
    // A fuel booking whose reading, 10000 or 9900, is not above the known 10000 asks to correct
    // it. Yes keeps the form open and writes nothing.
    QTest::newRow("fuel without a new reading, to be corrected")
        << "3" << date << "Kraftstoff"
        << "50"
        << "40"
        << "10000" << true << false << QList<bool>{true}
        << QStringList{"amount 50,00", "litres 40,0", kFuelQuestion, "keep"} << 10000;
    // Answering no writes the booking with its lower reading while the known mileage stays 10000.
    QTest::newRow("fuel without a new reading, kept")
        << "3" << date << "Kraftstoff"
        << "50"
        << "40"
        << "9900" << true << false << QList<bool>{false}
        << QStringList{"amount 50,00", "litres 40,0", kFuelQuestion,
                       "write 3;B-TV 3;12.03.2026;Kraftstoff;50,00;Notiz;7;40,0;9900;9500", "done"}
        << 10000;
    // A changed booking skips the fuel question and writes field 10 as read from the file, 8800,
    // instead of 9500.
    QTest::newRow("changed fuel booking asks nothing and keeps field 10")
        << "3" << date << "Kraftstoff"
        << "50"
        << "40"
        << "9900" << false << false << none
        << QStringList{"amount 50,00", "litres 40,0",
                       "write 3;B-TV 3;12.03.2026;Kraftstoff;50,00;Notiz;7;40,0;9900;8800", "done"}
        << 10000;
    // The known mileage is raised to 10200 before the vehicle number is checked, so it stays
    // raised even though the booking is discarded.
    QTest::newRow("no vehicle number, mileage raised")
        << " " << date << "Wartung"
        << "120"
        << ""
        << "10200" << true << false << none << QStringList{"amount 120,00", "litres ", kNoVehicle}
        << 10200;
    // A number containing a path leading out of the folder is discarded like a missing one.
    QTest::newRow("vehicle number leading out of the folder")
        << "../3" << date << "Wartung"
        << "120"
        << ""
        << "10200" << true << false << none << QStringList{"amount 120,00", "litres ", kNoVehicle}
        << 10200;
    // A category outside the known list is written as Sonstiges.
    QTest::newRow("unknown category stored as Sonstiges")
        << "3" << date << "Maut"
        << "8"
        << ""
        << "10200" << true << false << none
        << QStringList{"amount 8,00", "litres ",
                       "write 3;B-TV 3;12.03.2026;Sonstiges;8,00;Notiz;7;;10200;9500", "done"}
        << 10200;
    // Versicherung marks its write to remember the amount, even with the reading unchanged at
    // 10000.
    QTest::newRow("recurring category remembers its amount")
        << "3" << date << "Versicherung"
        << "310"
        << ""
        << "10000" << true << false << none
        << QStringList{"amount 310,00", "litres ",
                       "write 3;B-TV 3;12.03.2026;Versicherung;310,00;Notiz;7;;10000;9500 remember",
                       "done"}
        << 10000;
    // The tyre question comes only after the booking is written; yes adds a tyres step before
    // done.
    QTest::newRow("tyres opened")
        << "3" << date << "Reifen"
        << "400"
        << ""
        << "10200" << true << true << QList<bool>{true}
        << QStringList{"amount 400,00",
                       "litres ",
                       "write 3;B-TV 3;12.03.2026;Reifen;400,00;Notiz;7;;10200;9500",
                       kTyreQuestion,
                       "tyres",
                       "done"}
        << 10200;
    QTest::newRow("tyres not opened")
        << "3" << date << "Reifen"
        << "400"
        << ""
        << "10200" << true << true << QList<bool>{false}
        << QStringList{"amount 400,00", "litres ",
                       "write 3;B-TV 3;12.03.2026;Reifen;400,00;Notiz;7;;10200;9500", kTyreQuestion,
                       "done"}
        << 10200;
    // Without tyre data a Reifen booking is written and done without asking.
    QTest::newRow("tyres not asked without tyre data")
        << "3" << date << "Reifen"
        << "400"
        << ""
        << "10200" << true << false << none
        << QStringList{"amount 400,00", "litres ",
                       "write 3;B-TV 3;12.03.2026;Reifen;400,00;Notiz;7;;10200;9500", "done"}
        << 10200;
}

void TestBookingSave::steps()
{
    QFETCH(QString, vehicleNumber);
    QFETCH(QString, date);
    QFETCH(QString, category);
    QFETCH(QString, amount);
    QFETCH(QString, litres);
    QFETCH(QString, km);
    QFETCH(bool, newEntry);
    QFETCH(bool, tyresAvailable);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, expectedSteps);
    QFETCH(int, expectedMileage);

    // The second brace holds the known mileage 10000, newEntry, begin reading 9500, the file's
    // field 10 "8800", the year 2026 and tyre availability.
    BookingSave save({vehicleNumber, QStringLiteral("B-TV 3"), date, category, amount,
                      QStringLiteral("Notiz"), QStringLiteral("7"), litres, km},
                     {10000, newEntry, 9500, QStringLiteral("8800"), 2026, tyresAvailable});
    QCOMPARE(savingSteps(save, answers, expectedSteps.size()), expectedSteps);
    // Every scripted answer must have been used, so a question that is no longer asked also fails
    // the row.
    QVERIFY(answers.isEmpty());
    // The mileage is compared after the saving ends, including rows that end in an error or
    // discard.
    QCOMPARE(save.mileage(), expectedMileage);
}

// A booking at 10200 km of a vehicle with `energyCount` energies; a changed
// one was shown from the file with "X;Y" after its thirteenth field.
void TestBookingSave::fillUpSteps_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<int>("energyIndex");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<bool>("previousMissing");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("energyCount");
    QTest::addColumn<bool>("newEntry");
    QTest::addColumn<QStringList>("expectedSteps");

    // Each row uses amount 50 and reading 10200, so written lines differ only from the category
    // on.
    const QString head = QStringLiteral("write 3;B-TV 3;12.03.2026;");
    const QString partialZero =
        QStringLiteral("error Bei einer Teilbetankung muss die Menge größer als 0 sein. Bitte "
                       "korrigieren!");
    const QString noSecondEnergy = QStringLiteral(
        "error Diese Buchung gehört zu einer zweiten Energie, die das Fahrzeug nach seiner "
        "Kraftstoffart nicht hat. Bitte die Kraftstoffart im Fahrzeugfenster prüfen!");
    const int unknown = int(ChargingPlace::Unknown);

    // A full fill-up of the first energy writes only the ten basic fields.
    QTest::newRow("full fill-up of the first energy: ten fields")
        << "Kraftstoff"
        << "40" << 0 << false << false << unknown << 1 << true
        << QStringList{"amount 50,00", "litres 40,0",
                       head + "Kraftstoff;50,00;Notiz;7;40,0;10200;9500", "done"};
    // After field 10 come an empty energy field and then "TF". The rows read "T" as partial and
    // "F" as the earlier fill-up missing, as in ";;F" and ";;T" below.
    QTest::newRow("partial after a missing fill-up")
        << "Kraftstoff"
        << "12,5" << 0 << true << true << unknown << 1 << true
        << QStringList{"amount 50,00", "litres 12,5",
                       head + "Kraftstoff;50,00;Notiz;7;12,5;10200;9500;;TF", "done"};
    // Energy index 1 is written as "2", and the Employer place appends "Arbeitgeber" after an
    // empty flag field.
    QTest::newRow("charge of a plug-in hybrid at work")
        << "Kraftstoff"
        << "22" << 1 << false << false << int(ChargingPlace::Employer) << 2 << true
        << QStringList{"amount 50,00", "litres 22,0",
                       head + "Kraftstoff;50,00;Notiz;7;22,0;10200;9500;2;;Arbeitgeber", "done"};
    // A partial fill-up needs a quantity above 0; an empty one is shown as "0,0" and refused the
    // same way.
    QTest::newRow("partial fill-up of nothing refused")
        << "Kraftstoff"
        << "0" << 0 << true << false << unknown << 1 << true
        << QStringList{"amount 50,00", "litres 0,0", partialZero};
    QTest::newRow("partial fill-up without quantity refused")
        << "Kraftstoff"
        << "" << 0 << true << false << unknown << 1 << true
        << QStringList{"amount 50,00", "litres 0,0", partialZero};
    // A full fill-up may have no quantity; it is written as 0,0 with its missing-previous flag.
    QTest::newRow("full fill-up without quantity kept as before")
        << "Kraftstoff"
        << "" << 0 << false << true << unknown << 1 << true
        << QStringList{"amount 50,00", "litres 0,0",
                       head + "Kraftstoff;50,00;Notiz;7;0,0;10200;9500;;F", "done"};
    // Energy index 1 with an energy count of 1 is refused.
    QTest::newRow("second energy of a vehicle with one refused")
        << "Kraftstoff"
        << "22" << 1 << false << false << unknown << 1 << false
        << QStringList{"amount 50,00", "litres 22,0", noSecondEnergy};
    // Partial, previous-missing and place are ignored for a category other than Kraftstoff.
    QTest::newRow("other categories keep no fill-up")
        << "Betriebsstoffe"
        << "1" << 1 << true << true << int(ChargingPlace::Home) << 1 << true
        << QStringList{"amount 50,00", "litres 1,0",
                       head + "Betriebsstoffe;50,00;Notiz;7;1,0;10200;9500", "done"};
    // A changed booking appends the later fields "X;Y" after padding to the thirteenth field.
    QTest::newRow("changed booking keeps the fields of a later version")
        << "Kraftstoff"
        << "40" << 0 << true << false << unknown << 1 << false
        << QStringList{"amount 50,00", "litres 40,0",
                       head + "Kraftstoff;50,00;Notiz;7;40,0;10200;8800;;T;;X;Y", "done"};
    // Changing a booking to Wartung clears the fill-up fields but still keeps "X;Y".
    QTest::newRow("changed to another category, later fields still kept")
        << "Wartung"
        << "" << 0 << false << false << unknown << 1 << false
        << QStringList{"amount 50,00", "litres ", head + "Wartung;50,00;Notiz;7;;10200;8800;;;;X;Y",
                       "done"};
}

void TestBookingSave::fillUpSteps()
{
    QFETCH(QString, category);
    QFETCH(QString, litres);
    QFETCH(int, energyIndex);
    QFETCH(bool, partial);
    QFETCH(bool, previousMissing);
    QFETCH(int, place);
    QFETCH(int, energyCount);
    QFETCH(bool, newEntry);
    QFETCH(QStringList, expectedSteps);

    // The FillUp is the tenth form field; the context adds the energy count and the later fields
    // "X;Y".
    const FillUp fillUp{energyIndex, partial, previousMissing, ChargingPlace(place)};
    BookingSave save({QStringLiteral("3"), QStringLiteral("B-TV 3"), QStringLiteral("12.03.2026"),
                      category, QStringLiteral("50"), QStringLiteral("Notiz"), QStringLiteral("7"),
                      litres, QStringLiteral("10200"), fillUp},
                     {10000, newEntry, 9500, QStringLiteral("8800"), 2026, false, energyCount,
                      QStringLiteral("X;Y")});
    // None of these rows asks a question, so any question appears as "a question more than
    // expected".
    QList<bool> answers;
    QCOMPARE(savingSteps(save, answers, expectedSteps.size()), expectedSteps);
}

int runBookingSaveTests(int argc, char** argv)
{
    TestBookingSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_booking_save.moc"

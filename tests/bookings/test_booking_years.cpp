/*
 * Checks the booking year functions and the YearChooser dialog directly, without the booking
 * window. writeYearFiles lays out files that differ in letter case and vehicle number, plus an
 * unrelated file and a folder named like a year file. The mask and the search must therefore match
 * by pattern, ignore case and take files only. The chooser tests script its modal through
 * TestEnv's prompts and compare what chooseBookingYear returns.
 */
#include "bookings/booking_years.h"
#include "bookings/year_chooser.h"
#include "common/conversions.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

class TestBookingYears : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yearsFoundWithoutRegardToCase();
    void proposals();
    void nonNumericOpenYearStopsProposal();
    void chooserReturnsSelectedYear();
    void chooserWithoutChoice_data();
    void chooserWithoutChoice();
};

namespace {

void writeYearFiles(const TestEnv& env)
{
    env.writeData("Buch2022Kfz3.csv", "1;K;d;c;1,00;k;1\r\n");
    env.writeData("buch2023kfz3.csv", "1;K;d;c;1,00;k;1\r\n");
    env.writeData("Buch2023Kfz13.csv", "1;K;d;c;1,00;k;1\r\n");
    env.writeData("Reifen3.csv", "x\r\n");
    // A folder with a year file's name, which must not be listed as a year.
    QDir(env.context.paths.dataDir).mkdir("Buch2019Kfz3.csv");
}

QPushButton* button(QWidget& window, const char* name)
{
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

void TestBookingYears::yearsFoundWithoutRegardToCase()
{
    TestEnv env;
    writeYearFiles(env);
    // The mask is lower case, so it also finds Buch2022Kfz3.csv.
    QCOMPARE(bookingYearMask("3"), QStringLiteral("buch*kfz3.csv"));
    QCOMPARE(findBookingYears(env.context.paths.dataDir, bookingYearMask("3")),
             (QStringList{"2022", "2023"}));
    // buch*kfz3.csv does not match Buch2023Kfz13.csv, because kfz must be followed directly by 3.
    // The mask for 13 finds only 2023.
    QCOMPARE(findBookingYears(env.context.paths.dataDir, bookingYearMask("13")),
             QStringList{"2023"});
    QVERIFY(findBookingYears(env.context.paths.dataDir, bookingYearMask("4")).isEmpty());
}

void TestBookingYears::proposals()
{
    QCOMPARE(proposedNewYear("2023"), QStringLiteral("2024"));
    // The first argument is the loaded year and the second the open one. A same year also gets
    // 01.01.
    QCOMPARE(startDateOfLoadedYear("2022", "2023"), QStringLiteral("31.12.2022"));
    QCOMPARE(startDateOfLoadedYear("2024", "2023"), QStringLiteral("01.01.2024"));
    QCOMPARE(startDateOfLoadedYear("2023", "2023"), QStringLiteral("01.01.2023"));
    // isEarlierYear is strict: a year is not earlier than itself.
    QVERIFY(isEarlierYear("2021", "2023") && !isEarlierYear("2023", "2023"));
}

void TestBookingYears::nonNumericOpenYearStopsProposal()
{
    try {
        proposedNewYear("20x3");
        QFAIL("no conversion error");
    } catch (const ConversionError& e) {
        // The message repeats the value between doubled single quotes.
        QCOMPARE(e.message(), QStringLiteral("''20x3'' ist kein gültiger Integer-Wert"));
    }
}

void TestBookingYears::chooserReturnsSelectedYear()
{
    TestEnv env;
    writeYearFiles(env);
    YearChooser chooser(env.prompts);
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Jahr"));
    QStringList listed;
    env.prompts.expectModal("TFormJahre", [&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("ListBoxJahre");
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        // Row 1 is 2023, since the years are listed in ascending order.
        list->setCurrentRow(1);
        QCOMPARE(button(dialog, "ButtonOpen")->toolTip(), QStringLiteral("Auswahl übernehmen"));
        QVERIFY(button(dialog, "ButtonOpen")->isDefault());
        button(dialog, "ButtonOpen")->click();
    });
    QCOMPARE(chooser.chooseBookingYear(env.context.paths.dataDir, "3"), QStringLiteral("2023"));
    QCOMPARE(listed, (QStringList{"2022", "2023"}));
    // chosenYear still holds the choice after the dialog closes.
    QCOMPARE(chooser.chosenYear(), QStringLiteral("2023"));
    QVERIFY_PROMPTS(env.prompts);
}

void TestBookingYears::chooserWithoutChoice_data()
{
    QTest::addColumn<QString>("kfzNr");
    QTest::addColumn<QString>("buttonName");
    QTest::newRow("cancel after selecting") << "3"
                                            << "ButtonCancel";
    QTest::newRow("open without selection") << "3"
                                            << "ButtonOpen";
    QTest::newRow("vehicle without files") << "7"
                                           << "ButtonOpen";
}

void TestBookingYears::chooserWithoutChoice()
{
    QFETCH(QString, kfzNr);
    QFETCH(QString, buttonName);
    TestEnv env;
    writeYearFiles(env);
    YearChooser chooser(env.prompts);
    // A year chosen earlier must not come back from a later opening.
    env.prompts.expectModal("TFormJahre", [](QDialog& dialog) {
        dialog.findChild<QListWidget*>("ListBoxJahre")->setCurrentRow(0);
        button(dialog, "ButtonOpen")->click();
    });
    QCOMPARE(chooser.chooseBookingYear(env.context.paths.dataDir, "3"), QStringLiteral("2022"));
    env.prompts.expectModal("TFormJahre", [&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("ListBoxJahre");
        // The cancel row selects a year first, so only Cancel keeps the result empty. The Open
        // rows press Open with nothing selected; vehicle 7 has no files, so its list is empty.
        if (buttonName == "ButtonCancel")
            list->setCurrentRow(0);
        button(dialog, qPrintable(buttonName))->click();
    });
    // Each row returns an empty string, even though 2022 was chosen in the earlier opening.
    QCOMPARE(chooser.chooseBookingYear(env.context.paths.dataDir, kfzNr), QString());
    QVERIFY_PROMPTS(env.prompts);
}

// Runs this class's tests and returns QTest::qExec's result.
int runBookingYearsTests(int argc, char** argv)
{
    TestBookingYears test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_booking_years.moc"

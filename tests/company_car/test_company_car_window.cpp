/*
 * Drives the comparison window and its settings dialog through the vehicle window's menu, as a
 * user would, against files written into a test data folder. Fixture fixes the clock and writes
 * one petrol vehicle, its 2025 bookings, an empty 2024 booking file and the logbook settings. It
 * also wires a CompanyCarOpener whose km callback records each vehicle and year asked for. open()
 * registers a handler for the modal window before triggering the menu action, so each test's
 * checks run while the window is shown. Helpers find widgets by object name and abort the run if
 * one is not found, and printing is checked through a laid-out PrintDocument and a PDF file.
 */
#include "company_car_suites.h"
#include "logbook/company_car_opener.h"
#include "logbook/company_car_print.h"
#include "logbook/company_car_settings_dialog.h"
#include "logbook/company_car_window.h"
#include "store/vehicle_model.h"
#include "test_env.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

namespace {

// Vehicle 1's year 2025 (see the comparison's year test): fuel 80,00 €,
// insurance 600,00 €, parking 15,00 €, a service 320,00 €.
const QByteArray kBookings2025 = "1;M-AB 1;15.01.2025;Kraftstoff;80,00;;1;50,0;10000;9500\r\n"
                                 "1;M-AB 1;20.01.2025;Versicherung;600,00;;2;;10100;10000\r\n"
                                 "1;M-AB 1;10.02.2025;Sonstiges;15,00;Parken;3;;10200;10100\r\n"
                                 "1;M-AB 1;05.06.2025;Wartung;320,00;;4;;14000;10200\r\n";

// A business owner's petrol car: 30 000 € list price, bought for 24 000 € on 1.4.2024.
const QByteArray kSettings = "Fahrtenbuch f\xfchren=ja\r\nBruttolistenpreis=30000,00\r\n"
                             "Anschaffungsdatum=01.04.2024\r\nNutzer=Unternehmer\r\n"
                             "Anschaffung=Kauf\r\nKaufpreis=24000,00\r\n";

// Settings file of vehicle 1, read back after a dialog to see what was saved.
const QString kSettingsFile = QStringLiteral("FahrtenbuchKfz1.ini");

// The vehicle window with the comparison wired to it, on 15.12.2025; the
// logbook has 1 000 business and 250 private km in every month of 2025 and
// none in other years.
struct Fixture {
    Fixture()
    {
        // The fixed date keeps the results independent of the day the test runs.
        env.clock.set(QDate(2025, 12, 15));
        env.writeData(QStringLiteral("Kfz.csv"),
                      vehicleFile({vehicleLine(QStringLiteral("M-AB 1"), 1,
                                               {{Kraftstoff, QStringLiteral("Benzin")}})}));
        env.writeData(QStringLiteral("Buch2025Kfz1.csv"), kBookings2025);
        // The empty 2024 file gives a year with no costs; anotherYearAsksForItsKm expects 2024 as
        // the first of two year choices.
        env.writeData(QStringLiteral("Buch2024Kfz1.csv"), QByteArray());
        env.writeData(kSettingsFile, kSettings);
        model.startRun();
        window.loadVehicles();
    }

    // Opens the window from the menu; `inside` works in it while it is shown.
    void open(std::function<void(CompanyCarWindow&)> inside)
    {
        // The handler must be registered before trigger(), because the modal window runs inside
        // the trigger and the handler is what works in it while it is open.
        env.prompts.expectModal(QStringLiteral("CompanyCarWindow"), [inside](QDialog& dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            inside(static_cast<CompanyCarWindow&>(dialog));
        });
        window.action(QStringLiteral("ActionCompanyCar"))->trigger();
    }

    TestEnv env;
    VehicleModel model{env.context.paths.dataDir};
    VehicleWindow window{env.context, model};
    // Each (vehicle, year) pair the opener asked km for, in order, so tests can see when km are
    // requested again.
    QList<std::pair<QString, int>> asked;
    CompanyCarOpener opener{env.context, model, &window, window.actions().companyCar,
                            [this](const QString& vehicle, int year) {
                                asked << std::pair{vehicle, year};
                                YearUsage usage{year, {}};
                                if (year == 2025)
                                    for (MonthUsage& m : usage.months)
                                        m = {1000, 250, 0, 0};
                                return usage;
                            }};
};

// Aborts the run with qFatal instead of returning null, so callers can use the reference directly;
// checkBox does the same.
QTableWidget& table(QWidget& window)
{
    auto* found = window.findChild<QTableWidget*>(QStringLiteral("ComparisonTable"));
    if (!found)
        qFatal("no table");
    return *found;
}

// Reads a label's text or, failing that, a plain text edit's, so callers need not know which kind
// of widget holds the text.
QString textOf(QWidget& window, const char* name)
{
    if (auto* label = window.findChild<QLabel*>(QLatin1String(name)))
        return label->text();
    if (auto* text = window.findChild<QPlainTextEdit*>(QLatin1String(name)))
        return text->toPlainText();
    qFatal("no text %s", name);
}

// Collects the texts of every column in the row; each cell must hold an item.
QStringList rowOf(QTableWidget& t, int row)
{
    QStringList texts;
    for (int c = 0; c < t.columnCount(); ++c)
        texts << t.item(row, c)->text();
    return texts;
}

// Clicks the centre of the cell in viewport coordinates, where the table receives mouse events, so
// the window reacts as it would to a real click.
void clickCell(QTableWidget& t, int row, int column)
{
    const QPoint cell = t.visualItemRect(t.item(row, column)).center();
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, cell);
}

QCheckBox& checkBox(QWidget& window, const char* name)
{
    auto* found = window.findChild<QCheckBox*>(QLatin1String(name));
    if (!found)
        qFatal("no check box %s", name);
    return *found;
}

// The 1 % value is 30.000 € × 1 % × 12 = 3.600,00 €, with no commute surcharge for a business
// owner. Business use is 1 000 of 1 250 km a month, which is 80 %, and 3.600,00 € − 999,99 € =
// 2.600,01 €.
const QString kVerdict2025 =
    QStringLiteral("1 %-Regel mit Zuschlag im Jahr: 3.600,00 €\n"
                   "Fahrtenbuch im Jahr: 999,99 €\n"
                   "Betriebliche Nutzung 80,00 % (über 50 %): die 1 %-Regel ist zulässig.\n"
                   "Das Fahrtenbuch ist günstiger: 999,99 € statt 3.600,00 €, 2.600,01 € weniger.");

} // namespace

// The window "1 %-Regel oder Fahrtenbuch?" and its dialog
// "Fahrtenbuch-Einstellungen", worked as a user does.
class TestCompanyCarWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuEntry();
    void showsTheYearAndExplainsAClickedFigure_data();
    void showsTheYearAndExplainsAClickedFigure();
    void anotherYearAsksForItsKm();
    void settingsAreCheckedSavedAndApplied();
    void settingsDialogErrors_data();
    void settingsDialogErrors();
    void leaseFieldsFollowTheChoice();
    void readOnlyWritesNothing();
    void faultyBookingIsShown();
    void printsEveryFigureWithItsExplanation();
};

// The & marks the access key, and the action's first associated object must be the Auswertung menu
// that lists it.
void TestCompanyCarWindow::menuEntry()
{
    Fixture f;
    QAction* entry = f.window.action(QStringLiteral("ActionCompanyCar"));
    QCOMPARE(entry->text(), QStringLiteral("&1 %-Regel oder Fahrtenbuch?"));
    QVERIFY(entry->isEnabled());
    auto* menu = qobject_cast<QMenu*>(entry->associatedObjects().value(0));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Auswertung"));
}

void TestCompanyCarWindow::showsTheYearAndExplainsAClickedFigure_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("explanation");
    // January's costs are 80,00 € fuel + 600,00 € insurance + 333,33 € depreciation = 1.013,33 €.
    // The private share is taken over the whole year, 3.000 of 15.000 km = 20 %, and 20 % of
    // 1.013,33 € is 202,666 €, rounded to 202,67 €.
    QTest::newRow("January, logbook")
        << 0 << 3
        << QStringLiteral("Januar 2025, Fahrtenbuch: 202,67 €\n"
                          "Kraftstoff: 80,00 €\n"
                          "Versicherung: 600,00 €\n"
                          "Abschreibung: Kaufpreis 24.000,00 € ÷ 6 Jahre ÷ 12 Monate: 333,33 €\n"
                          "Kosten im Januar: 1.013,33 €\n"
                          "Privatanteil des Jahres: private Fahrten 3.000 km von 15.000 km = "
                          "20,00 %\n"
                          "Privatanteil von 1.013,33 €: 202,67 €");
    // The year's 1 % value is the rounded list price times 1 % for all 12 months.
    QTest::newRow("year, 1 %") << 12 << 1
                               << QStringLiteral("Jahr 2025, 1 %-Wert: 3.600,00 €\n"
                                                 "Listenpreis 30.000,00 € abgerundet auf volle "
                                                 "100 €: 30.000,00 €\n"
                                                 "1 % davon für 12 Monate: 3.600,00 €");
    // A business owner gets no commute surcharge, so May shows 0,00 €.
    QTest::newRow("May, commute") << 4 << 2
                                  << QStringLiteral("Mai 2025, Zuschlag Arbeitsweg: 0,00 €\n"
                                                    "Unternehmer: kein Zuschlag für den "
                                                    "Arbeitsweg");
}

void TestCompanyCarWindow::showsTheYearAndExplainsAClickedFigure()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, explanation);
    Fixture f;
    f.open([&](CompanyCarWindow& w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("1 %-Regel oder Fahrtenbuch?"));
        QCOMPARE(textOf(w, "VehicleLabel"), QStringLiteral("Fahrzeug: M-AB 1 (Benzin)"));
        QCOMPARE(combo(w, "YearChoice")->currentText(), QStringLiteral("2025"));
        QTableWidget& t = table(w);
        // Row 0 is January and row 12 the year. The columns hold the label, the 1 % value, the
        // commute surcharge and the logbook value.
        QCOMPARE(rowOf(t, 0), (QStringList{QStringLiteral("Januar"), QStringLiteral("300,00 €"),
                                           QStringLiteral("0,00 €"), QStringLiteral("202,67 €")}));
        QCOMPARE(rowOf(t, 12), (QStringList{QStringLiteral("Jahr"), QStringLiteral("3.600,00 €"),
                                            QStringLiteral("0,00 €"), QStringLiteral("999,99 €")}));
        QCOMPARE(textOf(w, "VerdictLabel"), kVerdict2025);
        QCOMPARE(textOf(w, "DisclaimerLabel"),
                 QStringLiteral("Dies ist eine Rechnung, keine Steuerberatung."));
        // Before any click, the explanation field shows the hint text.
        QCOMPARE(textOf(w, "ExplanationText"),
                 QStringLiteral("Eine Zahl der Tabelle anklicken: hier steht dann, wie sie "
                                "entsteht."));
        clickCell(t, row, column);
        QCOMPARE(textOf(w, "ExplanationText"), explanation);
    });
    // Opening the window asks for km once, for vehicle 1 and 2025.
    QCOMPARE(f.asked, (QList<std::pair<QString, int>>{{QStringLiteral("1"), 2025}}));
    QVERIFY_PROMPTS(f.env.prompts);
}

// Choosing 2024 asks for its km and recomputes. Acquired on 1.4.2024, the car has 9 months ×
// 300,00 € = 2.700,00 €, and with no trips the logbook value cannot be worked out. Going back to
// 2025 asks for km again rather than reusing the earlier answer.
void TestCompanyCarWindow::anotherYearAsksForItsKm()
{
    Fixture f;
    f.open([&](CompanyCarWindow& w) {
        QComboBox* years = combo(w, "YearChoice");
        QCOMPARE(years->count(), 2);
        QCOMPARE(years->itemText(0), QStringLiteral("2024"));
        years->setCurrentText(QStringLiteral("2024"));
        QCOMPARE(rowOf(table(w), 12).at(3), QStringLiteral("0,00 €"));
        QCOMPARE(textOf(w, "VerdictLabel"),
                 QStringLiteral("1 %-Regel mit Zuschlag im Jahr: 2.700,00 €\n"
                                "Fahrtenbuch im Jahr: 0,00 €\n"
                                "Keine Fahrten im Jahr 2024: der Wert nach dem Fahrtenbuch ist "
                                "nicht zu berechnen."));
        years->setCurrentText(QStringLiteral("2025"));
        QCOMPARE(textOf(w, "VerdictLabel"), kVerdict2025);
    });
    QCOMPARE(f.asked, (QList<std::pair<QString, int>>{{QStringLiteral("1"), 2025},
                                                      {QStringLiteral("1"), 2024},
                                                      {QStringLiteral("1"), 2025}}));
    QVERIFY_PROMPTS(f.env.prompts);
}

// A text the float parser refuses keeps the dialog open with an error. Accepted values are saved
// to the settings file and applied to the open comparison at once.
void TestCompanyCarWindow::settingsAreCheckedSavedAndApplied()
{
    Fixture f;
    f.open([&](CompanyCarWindow& w) {
        f.env.prompts.expectModal(QStringLiteral("LogbookSettingsDialog"), [&f](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Fahrtenbuch-Einstellungen"));
            QCOMPARE(edit(dialog, "ListPrice")->text(), QStringLiteral("30000,00"));
            QCOMPARE(spokenName(edit(dialog, "ListPrice")),
                     QStringLiteral("Bruttolistenpreis (€)"));
            QVERIFY(!checkBox(dialog, "CostCategory12").isChecked());
            QCOMPARE(checkBox(dialog, "CostCategory12").text(), QStringLiteral("Sonstiges"));
            // The point in 60.000 is refused rather than read as a thousands separator.
            edit(dialog, "ListPrice")->setText(QStringLiteral("60.000"));
            f.env.prompts.expectMessage(MessageKind::Error,
                                        QStringLiteral("'60.000' ist kein gültiger "
                                                       "Gleitkommawert"));
            click(dialog, "OkButton");
            QVERIFY(dialog.isVisible());
            edit(dialog, "ListPrice")->setText(QStringLiteral("60000"));
            checkBox(dialog, "CostCategory12").setChecked(true);
            click(dialog, "OkButton");
            QVERIFY(!dialog.isVisible());
        });
        click(w, "SettingsButton");
        // 12 × 600,00 € capped at the costs, Sonstiges now counted: 5 014,96 €.
        QCOMPARE(rowOf(table(w), 12).at(1), QStringLiteral("5.014,96 €"));
        // The cap is the bookings 80 + 600 + 15 + 320 = 1.015,00 € plus 12 × 333,33 € depreciation
        // = 3.999,96 €, together 5.014,96 €.
        clickCell(table(w), 12, 1);
        QVERIFY(textOf(w, "ExplanationText")
                    .endsWith(QStringLiteral("\nGedeckelt auf die tatsächlichen Gesamtkosten des "
                                             "Jahres: 5.014,96 €")));
    });
    const QByteArray written = f.env.readData(kSettingsFile);
    // The price is saved with two decimals, and the category list gains Sonstiges at its end.
    QVERIFY2(written.contains("Bruttolistenpreis=60000,00\r\n"), written.constData());
    QVERIFY2(written.contains(",Zubeh\xf6r,Sonstiges\r\n"), written.constData());
    QVERIFY_PROMPTS(f.env.prompts);
}

// Each row puts one bad text into one field and expects that field's error message.
void TestCompanyCarWindow::settingsDialogErrors_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("date") << QByteArray("AcquisitionDate") << QStringLiteral("31.02.2025")
                          << QStringLiteral("''31.02.2025'' ist keine gültige Datums-/Zeitangabe");
    QTest::newRow("useful life") << QByteArray("UsefulLife") << QStringLiteral("0")
                                 << QStringLiteral("„Nutzungsdauer (Jahre)“ muss zwischen 1 und "
                                                   "50 liegen.");
    QTest::newRow("commute km") << QByteArray("CommuteKm") << QStringLiteral("zwölf")
                                << QStringLiteral("''zwölf'' ist kein gültiger Integer-Wert");
    QTest::newRow("negative price") << QByteArray("PurchasePrice") << QStringLiteral("-1,00")
                                    << QStringLiteral("„Kaufpreis (€)“ darf nicht negativ sein.");
}

// After the error the handler leaves the dialog open, execModal ends it as rejected, and
// settings() must still equal the defaults set before.
void TestCompanyCarWindow::settingsDialogErrors()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TestEnv env;
    CompanyCarSettingsDialog dialog(env.context);
    dialog.setSettings(LogbookSettings{}, true);
    env.prompts.expectModal(QStringLiteral("LogbookSettingsDialog"), [&](QDialog& shown) {
        edit(shown, field.constData())->setText(text);
        env.prompts.expectMessage(MessageKind::Error, message);
        click(shown, "OkButton");
        QVERIFY(shown.isVisible());
    });
    QCOMPARE(env.prompts.execModal(dialog), int(QDialog::Rejected));
    QCOMPARE(dialog.settings(), LogbookSettings{});
    QVERIFY_PROMPTS(env.prompts);
}

// Choosing Leasing disables the purchase price and useful life and enables the lease fields. The
// accepted texts become 399,5 → 39 950 cents, 3600 → 360 000 cents and 1.3.25 → 1.3.2025, and
// every other field keeps its default.
void TestCompanyCarWindow::leaseFieldsFollowTheChoice()
{
    TestEnv env;
    CompanyCarSettingsDialog dialog(env.context);
    dialog.setSettings(LogbookSettings{}, true);
    env.prompts.expectModal(QStringLiteral("LogbookSettingsDialog"), [](QDialog& shown) {
        QVERIFY(edit(shown, "PurchasePrice")->isEnabled());
        QVERIFY(!edit(shown, "LeaseRate")->isEnabled());
        combo(shown, "Financing")->setCurrentText(QStringLiteral("Leasing"));
        QVERIFY(!edit(shown, "PurchasePrice")->isEnabled());
        QVERIFY(!edit(shown, "UsefulLife")->isEnabled());
        edit(shown, "LeaseRate")->setText(QStringLiteral("399,5"));
        edit(shown, "LeaseDownPayment")->setText(QStringLiteral("3600"));
        edit(shown, "LeaseMonths")->setText(QStringLiteral("48"));
        combo(shown, "CarUser")->setCurrentText(QStringLiteral("Unternehmer"));
        combo(shown, "CommuteMethod")->setCurrentText(QStringLiteral("0,002 % je Fahrtag"));
        edit(shown, "AcquisitionDate")->setText(QStringLiteral("1.3.25"));
        click(shown, "OkButton");
    });
    QCOMPARE(env.prompts.execModal(dialog), int(QDialog::Accepted));
    LogbookSettings expected;
    expected.financing = Financing::Lease;
    expected.leaseRateCents = 39950;
    expected.leaseDownPaymentCents = 360000;
    expected.leaseMonths = 48;
    expected.user = CarUser::BusinessOwner;
    expected.commuteMethod = CommuteMethod::PerTripDay;
    expected.acquired = QDate(2025, 3, 1);
    QCOMPARE(dialog.settings(), expected);
    QVERIFY_PROMPTS(env.prompts);
}

// With the model read-only, the dialog's fields are disabled and a note is shown. A text set from
// code and confirmed changes neither the figures nor the bytes of the settings file.
void TestCompanyCarWindow::readOnlyWritesNothing()
{
    Fixture f;
    f.model.setReadOnly(true);
    f.open([&](CompanyCarWindow& w) {
        f.env.prompts.expectModal(QStringLiteral("LogbookSettingsDialog"), [](QDialog& dialog) {
            QVERIFY(!edit(dialog, "ListPrice")->isEnabled());
            QVERIFY(!checkBox(dialog, "KeepLogbook").isEnabled());
            auto* note = dialog.findChild<QLabel*>(QStringLiteral("ReadOnlyNote"));
            QVERIFY(note && note->isVisible());
            QCOMPARE(note->text(), QStringLiteral("Die Daten sind schreibgeschützt geöffnet: "
                                                  "Änderungen werden nicht gespeichert."));
            edit(dialog, "ListPrice")->setText(QStringLiteral("99999"));
            click(dialog, "OkButton");
        });
        click(w, "SettingsButton");
        QCOMPARE(rowOf(table(w), 12).at(1), QStringLiteral("3.600,00 €"));
    });
    QCOMPARE(f.env.readData(kSettingsFile), kSettings);
    QVERIFY_PROMPTS(f.env.prompts);
}

// A booking whose amount is not a number raises the float message once while the window opens, and
// the verdict then states that the year's costs are not readable.
void TestCompanyCarWindow::faultyBookingIsShown()
{
    Fixture f;
    f.env.writeData(QStringLiteral("Buch2025Kfz1.csv"),
                    "1;M-AB 1;15.01.2025;Kraftstoff;achtzig;;1;50,0;10000;9500\r\n");
    f.env.prompts.expectMessage(MessageKind::Error,
                                QStringLiteral("'achtzig' ist kein gültiger Gleitkommawert"));
    f.open([](CompanyCarWindow& w) {
        QVERIFY(textOf(w, "VerdictLabel")
                    .contains(QStringLiteral("\nDie Buchungen des Jahres 2025 sind nicht lesbar: "
                                             "die gebuchten Kosten fehlen.\n")));
    });
    QVERIFY_PROMPTS(f.env.prompts);
}

// Layout is checked with fixed metrics so that widths are predictable. Every text must fit within
// the page width, the output must span more than one page, each expected figure and line must
// appear, and the long verdict must come as two text pieces that a blank rejoins.
void TestCompanyCarWindow::printsEveryFigureWithItsExplanation()
{
    Fixture f;
    const QString pdf = f.env.dataFile(QStringLiteral("Vergleich.pdf"));
    f.open([&](CompanyCarWindow& w) {
        // The layout with fixed metrics on an A4 page at 600 dpi; wide
        // characters, so that the verdict needs two lines.
        const PageMetrics page{4760, 6779, 100, 100, 600};
        const FixedFontMetrics metrics(60, 100);
        const PrintDocument doc = layoutCompanyCarPrint(w.comparison(), QStringLiteral("Titel"),
                                                        page, metrics, QDate(2025, 12, 15));
        QStringList texts;
        // Pages start at one, and each NewPage op adds one more.
        int pages = 1;
        for (const PrintOp& op : doc.ops()) {
            pages += op.kind == PrintOp::Kind::NewPage ? 1 : 0;
            if (op.kind != PrintOp::Kind::Text)
                continue;
            texts << op.text;
            QVERIFY2(op.at.x() >= 0 &&
                         op.at.x() + metrics.textWidth(op.font, op.text) <= page.width,
                     qPrintable(op.text));
        }
        QVERIFY(pages > 1);
        for (const QString& expected :
             {QStringLiteral("Januar 2025, Fahrtenbuch: 202,67 €"),
              QStringLiteral("Privatanteil von 1.013,33 €: 202,67 €"),
              QStringLiteral("Jahr 2025, 1 %-Wert: 3.600,00 €"), QStringLiteral("3.600,00 €"),
              QStringLiteral("Dies ist eine Rechnung, keine Steuerberatung.")})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        const QString verdict = QStringLiteral(
            "Das Fahrtenbuch ist günstiger: 999,99 € statt 3.600,00 €, 2.600,01 € weniger.");
        // At these widths the verdict does not fit on one line, so it must not appear as a single
        // text piece.
        QVERIFY(!texts.contains(verdict));
        // The whole text must match.
        const qsizetype start =
            texts.indexOf(QRegularExpression(QStringLiteral("Das Fahrtenbuch ist .*")));
        QVERIFY(start >= 0);
        QCOMPARE(texts.at(start) + u' ' + texts.at(start + 1), verdict);

        // The print dialog is answered with a PDF printer writing into the data folder, so the
        // printed result can be checked from the file.
        f.env.prompts.expectPrinter(true, [&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        click(w, "PrintButton");
    });
    // The print must have written a PDF, whose file starts with %PDF.
    QVERIFY(readFileBytes(pdf).startsWith("%PDF"));
    QVERIFY_PROMPTS(f.env.prompts);
}

// Called by the shared test executable to run this class.
int runCompanyCarWindowTests(int argc, char** argv)
{
    return runTestClass<TestCompanyCarWindow>(argc, argv);
}

#include "test_company_car_window.moc"

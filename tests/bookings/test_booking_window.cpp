/*
 * GUI tests for the booking window, driven through BookingWindowDriver: open() shows the window
 * for a vehicle, runs a callback while it is shown and returns the mileage the window leaves
 * behind. Inside the callback, the tests fill fields, press keys and trigger actions by object
 * name, then compare the bytes written to the booking file. Prompts the window raises are queued
 * beforehand with expectMessage or expectModal, and QVERIFY_PROMPTS checks the prompt record at
 * the end. A stored line holds ten semicolon fields: vehicle number, plate, date, category,
 * amount, comment, booking number, litres, new and previous odometer reading, and ends in CR LF.
 */
#include "booking_window_driver.h"
#include "bookings/booking_list_window.h"
#include "test_suites.h"
#include "widget_access.h"

#include <QtTest>

class TestBookingWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsMenusAndToolbar();
    void firstFuelBookingCreatesFile();
    void storedFormats_data();
    void storedFormats();
    void distanceQuestion_data();
    void distanceQuestion();
    void mileageQuestionForFuelInNewEntryOnly_data();
    void mileageQuestionForFuelInNewEntryOnly();
    void incompleteEntriesAreKept_data();
    void incompleteEntriesAreKept();
    void odometerLeftWithLetters();
    void litrePriceFailure();
    void lastAmountPrefillAndSave();
    void emptyVehicleNumberSavesNothing();
    void tyreBookingOffersTyreData();
    void editingKeepsPlaceAndField10();
    void listWithoutChoiceGoesToNewEntry();
    void numberingAfterDeleting_data();
    void numberingAfterDeleting();
    void deletingLastBookingOfYear();
    void deletingInNewEntryWritesNothing();
    void finishAsksToSaveWhenChanged_data();
    void finishAsksToSaveWhenChanged();
    void bookingThatCannotBeSavedKeepsWindowOpen_data();
    void bookingThatCannotBeSavedKeepsWindowOpen();
    void titleBarClosesWithoutAsking();
    void datesAsPeopleTypeThemAreSaved();
    void enterMovesOn();
    void unwritableFileKeepsBookingForNextSave();
    void nonIntegerBookingNumberStops();
    void semicolonsStayOutOfFields();
    void openingInEditModeShowsLastBooking();
    void threeReceiptsByKeysOnly();
    void newEntryPutsFocusInDate();
    void categoryCompletes_data();
    void categoryCompletes();
    void arrowsBrowseWithoutChoosing();
    void pickFromOpenListChooses();
    void enterInOdometer();
    void cancelKeepsTypedBooking_data();
    void cancelKeepsTypedBooking();
    void enlargedWindowKeepsRowsTogether();
};

namespace {

// General message for a missing or zero field; the incomplete-entry rows show it for amount 0, no
// category and a blank date.
const QString kFillMessage =
    QStringLiteral("Bitte Buchungsfelder korrekt und vollständig ausfüllen!");
// Raised on saving when the odometer rises by more than 1000 km over the old reading.
const QString kDistanceQuestion =
    QStringLiteral("Mehr als 1000 Km Differenz zum alten Kmstand. Ist diese Angabe korrekt?");
// Asked when fuel is saved in a new entry whose odometer still shows the opening mileage, as in
// mileageQuestionForFuelInNewEntryOnly.
const QString kMileageQuestion =
    QStringLiteral("Wenn Sie den Kmstand nicht aktualisieren, sind keine Verbrauchsberechnungen "
                   "möglich! Wollen Sie den KmStand jetzt korrigieren?");

// Menu captions in order, with a separator written as a dash so its position takes part in the
// comparison.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* a : actions)
        result << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return result;
}

} // namespace

void TestBookingWindow::controlsMenusAndToolbar()
{
    BookingWindowDriver d;
    // Window title, then the tooltip of each line edit, looked up by object name.
    QCOMPARE(d.window.windowTitle(), QStringLiteral("Buchen"));
    const QList<std::pair<const char*, QString>> hints = {
        {"EditBuchNr", "Wird automatisch angelegt"},
        {"EditKennzeichen", "Wird automatisch übernommen"},
        {"EditKfzNr", "KfzNr wird automatisch übernommen"},
        {"EditDatum", "Geben Sie ein Datum in der Form TT.MM.JJJJ ein"},
        {"EditKm", "Geben Sie einen Kmstand ein"},
        {"EditBetrag", "Bitte Betrag in der Form 10,59 € eingeben"},
        {"EditLiter", "Geben Sie die Liter in der Form 0,00 an"},
        {"EditProLiter", "Wird automatisch ausgefüllt"},
        {"EditComment", "Geben Sie einen beliebigen Kommentar ein"}};
    for (const auto& [name, hint] : hints)
        QCOMPARE(d.edit(name)->toolTip(), hint);
    QCOMPARE(d.category()->toolTip(), QStringLiteral("Wählen Sie die Kostenart aus der Liste"));
    d.category()->setCurrentIndex(0);
    QCOMPARE(spokenName(d.category()), QStringLiteral("Kostenart"));
    QCOMPARE(d.edit("EditKm")->accessibleName(), QStringLiteral("Kmstand"));
    QCOMPARE(d.edit("EditBuchNr")->accessibleName(), QStringLiteral("BuchungsNr."));
    // Number, plate, vehicle number and litre price are filled by the window and must not be typed
    // into.
    for (const char* readOnly : {"EditBuchNr", "EditKennzeichen", "EditKfzNr", "EditProLiter"})
        QVERIFY(d.edit(readOnly)->isReadOnly());
    QStringList entries;
    for (int i = 0; i < d.category()->count(); ++i)
        entries << d.category()->itemText(i);
    // The pick list holds exactly the entries of costCategories(), in the same order.
    QCOMPARE(entries, costCategories());

    // Tab visits the fields as they stand on screen: date, odometer, category, amount, litres,
    // comment.
    QWidget* field = d.edit("EditDatum");
    QStringList order;
    // Six steps collect the names of the six typed fields, starting from the date field rather
    // than from wherever the focus is.
    for (int i = 0; i < 6; ++i) {
        order << field->objectName();
        field = field->nextInFocusChain();
        // Tab passes over what is hidden (the fill-up controls of another category).
        while (!(field->focusPolicy() & Qt::TabFocus) || field->objectName().isEmpty() ||
               !field->isVisibleTo(&d.window))
            field = field->nextInFocusChain();
    }
    // ComboBox1 is the category pick list, which sits between odometer and amount.
    QCOMPARE(order, (QStringList{"EditDatum", "EditKm", "ComboBox1", "EditBetrag", "EditLiter",
                                 "EditComment"}));

    // Toolbar tooltips in button order: new, save, delete, list.
    auto* toolBar = d.window.findChild<QToolBar*>("ToolBar");
    QStringList tips;
    for (const QAction* a : toolBar->actions())
        tips << a->toolTip();
    QCOMPARE(tips, (QStringList{"Neu", "Buchung speichern", "Buchung löschen",
                                "Buchungsliste anzeigen/Buchung suchen"}));
    auto* menuBar = d.window.findChild<QMenuBar*>("MenuBar");
    // Top-level menus and then each menu's entries, with & marking the mnemonic letter.
    QCOMPARE(texts(menuBar->actions()), (QStringList{"&Buchung", "&Jahr", "&Extras"}));
    const QList<QAction*> menus = menuBar->actions();
    QCOMPARE(texts(menus[0]->menu()->actions()),
             (QStringList{"&Neu", "&THG-Quote buchen", "Buchungs&liste", "Liste &drucken...",
                          "&Beenden"}));
    QCOMPARE(texts(menus[1]->menu()->actions()),
             (QStringList{"&Anlegen", "&Laden", "Aktuelles &Jahr"}));
    QCOMPARE(texts(menus[2]->menu()->actions()), (QStringList{"&Reifendaten", "&Hilfe"}));
    // Shortcuts: Ctrl+N starts a new entry, Ctrl+P opens the list print, Ctrl+S saves.
    QCOMPARE(d.action("ActionNeu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(d.action("ActionListeDrucken")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(d.action("ToolSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The tyre data entry stays disabled until a tyre opener is set, as tyreBookingOffersTyreData
    // checks.
    QVERIFY(!d.action("ActionReifendaten")->isEnabled());

    // F1 needs an active window so the key reaches the focused field; the help request lands in
    // the prompt record, where its topic is compared.
    d.open([&] {
        d.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(d.env.prompts.helpTopics, QList<int>{80});
    });
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::firstFuelBookingCreatesFile()
{
    BookingWindowDriver d;
    // The mileage is passed as 47.650 km, with thousands point and unit, yet the odometer shows
    // 47650; open returns the mileage after the run.
    const int mileage = d.open(
        [&] {
            QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
            QCOMPARE(d.yearShown(), QStringLiteral("2024"));
            QCOMPARE(d.text("EditBuchNr"), QStringLiteral("1"));
            QCOMPARE(d.text("EditDatum"), QStringLiteral("15.03.2024"));
            QCOMPARE(d.text("EditKm"), QStringLiteral("47650"));
            QCOMPARE(d.text("EditKfzNr"), QStringLiteral("3"));
            // Choosing a category also writes its name into the comment.
            d.choose("Kraftstoff");
            QCOMPARE(d.text("EditComment"), QStringLiteral("Kraftstoff"));
            d.type("EditKm", "48210");
            d.type("EditBetrag", "65,5");
            // Leaving a field checks it and rewrites it in stored form: 65,5 becomes 65,50, 45,37
            // becomes 45,4, and the price 65,50 / 45,4 shows as 1,44.
            d.leave("EditBetrag");
            QCOMPARE(d.text("EditBetrag"), QStringLiteral("65,50"));
            d.type("EditLiter", "45,37");
            d.leave("EditLiter");
            QCOMPARE(d.text("EditLiter"), QStringLiteral("45,4"));
            QCOMPARE(d.text("EditProLiter"), QStringLiteral("1,44"));
            d.trigger("ToolSave");
            // The opening mileage 47650 is stored as previous reading next to the new 48210.
            QCOMPARE(d.bookingBytes(), ansi("3;AB-CD 123;15.03.2024;Kraftstoff;65,50;Kraftstoff;1;"
                                            "45,4;48210;47650\r\n"));
            // On to the next booking.
            QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
            // After saving, the number counts up, the odometer carries the new reading, the date
            // stays, and amount, comment, price and category are cleared.
            QCOMPARE(d.text("EditBuchNr"), QStringLiteral("2"));
            QCOMPARE(d.text("EditKm"), QStringLiteral("48210"));
            QVERIFY(d.text("EditBetrag").isEmpty() && d.text("EditComment").isEmpty() &&
                    d.text("EditProLiter").isEmpty() && d.category()->currentText().isEmpty());
            QCOMPARE(d.text("EditDatum"), QStringLiteral("15.03.2024"));
        },
        "47.650 km");
    // The saved odometer reading becomes the mileage handed back.
    QCOMPARE(mileage, 48210);
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::storedFormats_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("line");
    // Each row saves one booking with odometer 47700 over the opening 47650, and compares only the
    // fields after the date.
    QTest::newRow("thousands separator") << "Reparatur"
                                         << "1.234,5"
                                         << ""
                                         << "Reparatur;1234,50;Reparatur;1;;47700;47650";
    // The point is read as a thousands separator, so 10.59 stores as 1059,00, not 10,59.
    QTest::newRow("point typed as decimal separator")
        << "Pflege/Waschen"
        << "10.59"
        << ""
        << "Pflege/Waschen;1059,00;Pflege/Waschen;1;;47700;47650";
    // 131072,01 stores as 131072,02, the nearest 32-bit float in steps of 1/64, shown to the cent.
    QTest::newRow("32-bit float") << "Zubehör"
                                  << "131072,01"
                                  << ""
                                  << "Zubehör;131072,02;Zubehör;1;;47700;47650";
    QTest::newRow("exact cents") << "Zubehör"
                                 << "99999,99"
                                 << ""
                                 << "Zubehör;99999,99;Zubehör;1;;47700;47650";
    QTest::newRow("maintenance drops litres") << "Wartung"
                                              << "10"
                                              << "45"
                                              << "Wartung;10,00;Wartung;1;;47700;47650";
    QTest::newRow("fuel without litres") << "Kraftstoff"
                                         << "10"
                                         << ""
                                         << "Kraftstoff;10,00;Kraftstoff;1;0,0;47700;47650";
    // Consumables keep litres: 1,25 lies at half a tenth and rounds away from zero to 1,3.
    QTest::newRow("negative amount") << "Betriebsstoffe"
                                     << "-12"
                                     << "1,25"
                                     << "Betriebsstoffe;-12,00;Betriebsstoffe;1;1,3;47700;47650";
    // A typed name outside the list is stored as Sonstiges with an empty comment.
    QTest::newRow("unknown category typed") << "Maut"
                                            << "8"
                                            << ""
                                            << "Sonstiges;8,00;;1;;47700;47650";
}

void TestBookingWindow::storedFormats()
{
    QFETCH(QString, kind);
    QFETCH(QString, amount);
    QFETCH(QString, litres);
    QFETCH(QString, line);
    BookingWindowDriver d;
    d.open([&] {
        // fill sets category, odometer, amount and litres in one call.
        d.fill(kind, "47700", amount, litres);
        d.trigger("ToolSave");
    });
    // Vehicle number 3, plate and date 15.03.2024 come from the driver's setup, as every expected
    // line shows.
    QCOMPARE(d.bookingBytes(), ansi("3;AB-CD 123;15.03.2024;" + line + "\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::distanceQuestion_data()
{
    QTest::addColumn<QString>("km");
    QTest::addColumn<bool>("asked");
    // Ok stands for no question asked; only Yes and No answer the confirmation.
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("saved");
    // 11000 is exactly 1000 km over 10000 and passes silently; 11001 is 1001 km up and asks.
    QTest::newRow("1000 more") << "11000" << false << Answer::Ok << true;
    QTest::newRow("1001 more, confirmed") << "11001" << true << Answer::Yes << true;
    QTest::newRow("1001 more, refused") << "11001" << true << Answer::No << false;
}

void TestBookingWindow::distanceQuestion()
{
    QFETCH(QString, km);
    QFETCH(bool, asked);
    QFETCH(Answer, answer);
    QFETCH(bool, saved);
    BookingWindowDriver d;
    const int mileage = d.open(
        [&] {
            d.fill("Wartung", km, "100");
            if (asked)
                d.env.prompts.expectMessage(MessageKind::Confirmation, kDistanceQuestion, answer,
                                            QStringLiteral("Buchen"));
            d.trigger("ToolSave");
            // Saved or refused, the window goes on to a new entry.
            QCOMPARE(d.text("EditBuchNr"), saved ? QStringLiteral("2") : QStringLiteral("1"));
            QVERIFY(d.text("EditBetrag").isEmpty());
            // A refused booking is dropped: the number stays 1 and the odometer falls back to the
            // opening 10000.
            QCOMPARE(d.text("EditKm"), saved ? km : QStringLiteral("10000"));
        },
        "10000");
    // Refusing writes no file and leaves the returned mileage at 10000.
    QCOMPARE(QFileInfo::exists(d.bookingFile()), saved);
    QCOMPARE(mileage, saved ? km.toInt() : 10000);
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::mileageQuestionForFuelInNewEntryOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<Answer>("answer");
    // Yes means the user will correct the odometer, so nothing is saved; No saves the booking as
    // it stands.
    QTest::newRow("fuel, correct it") << "Kraftstoff" << false << true << Answer::Yes;
    QTest::newRow("fuel, keep it") << "Kraftstoff" << false << true << Answer::No;
    QTest::newRow("maintenance") << "Wartung" << false << false << Answer::Ok;
    QTest::newRow("fuel being edited") << "Kraftstoff" << true << false << Answer::Ok;
}

void TestBookingWindow::mileageQuestionForFuelInNewEntryOnly()
{
    QFETCH(QString, kind);
    QFETCH(bool, editing);
    QFETCH(bool, asked);
    QFETCH(Answer, answer);
    BookingWindowDriver d;
    // One maintenance booking of 01.03.2024 with readings 9000 over 8000 gives the editing row a
    // booking to pick.
    const QString old = "3;AB-CD 123;01.03.2024;Wartung;50,00;alt;1;;9000;8000";
    d.writeBookings({old});
    // Leaves the window in new-entry mode, so the next opening takes the vehicle's mileage.
    d.open([] {}, "10000");
    // The second opening must show the mileage 10000, which fuel is then saved with unchanged.
    d.open(
        [&] {
            QCOMPARE(d.text("EditKm"), QStringLiteral("10000"));
            // In the editing row the first booking is taken from the list, which puts the window
            // into edit mode before the fields are filled.
            if (editing) {
                d.env.prompts.expectModal("TFormBuchListe", [](QDialog& list) {
                    auto* table = list.findChild<QTreeWidget*>("MyList");
                    table->setCurrentItem(table->topLevelItem(0));
                    list.findChild<QAction*>("ToolTake")->trigger();
                });
                d.trigger("ToolList");
                QCOMPARE(d.status(), QStringLiteral("Editieren"));
            }
            d.fill(kind, "10000", "20");
            if (asked)
                d.env.prompts.expectMessage(MessageKind::Confirmation, kMileageQuestion, answer);
            d.trigger("ToolSave");
            // After Yes the booking stays in the window with its amount already formatted, ready
            // for a corrected reading.
            if (answer == Answer::Yes)
                QCOMPARE(d.text("EditBetrag"), QStringLiteral("20,00"));
        },
        "10000");
    // Fuel with no litres stores 0,0, other categories an empty field.
    const QString litres = kind == "Kraftstoff" ? "0,0" : "";
    // %2 fills both category and comment. An edited booking keeps its date, number 1 and previous
    // reading 8000; a new one gets 15.03.2024, number 2 and previous reading 10000.
    const QString saved = QStringLiteral("3;AB-CD 123;%1;%2;20,00;%2;%3;%4;10000;%5")
                              .arg(editing ? "01.03.2024" : "15.03.2024", kind, editing ? "1" : "2",
                                   litres, editing ? "8000" : "10000");
    QStringList expected;
    // A new booking is appended after the old line; an edited one replaces it.
    if (!editing)
        expected << old;
    // After Yes nothing from this run is written.
    if (answer != Answer::Yes)
        expected << saved;
    QCOMPARE(d.bookingBytes(), ansi(expected.join("\r\n") + "\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::incompleteEntriesAreKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("km");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("date");
    // Every row must raise exactly this one message and leave the booking file unwritten.
    QTest::addColumn<MessageKind>("messageKind");
    QTest::addColumn<QString>("message");
    const QString amountError = "Ungültige Betragsangabe. Bitte korrigieren, sonst kann ihre "
                                "Buchung nicht gespeichert werden!";
    const QString litresError = "Ungültige Literangabe. Bitte korrigieren, sonst kann ihre Buchung "
                                "nicht gespeichert werden!";
    QTest::newRow("amount no number") << "Wartung"
                                      << "100"
                                      << "zehn"
                                      << ""
                                      << "1.3.2024" << MessageKind::Error << amountError;
    // An amount of 0 is readable, yet counts as missing.
    QTest::newRow("amount zero") << "Wartung"
                                 << "100"
                                 << "0"
                                 << ""
                                 << "1.3.2024" << MessageKind::Error << kFillMessage;
    QTest::newRow("no category") << ""
                                 << "100"
                                 << "5"
                                 << ""
                                 << "1.3.2024" << MessageKind::Error << kFillMessage;
    // A date of only a blank is missing, not unreadable, so it gets the general message.
    QTest::newRow("no date") << "Wartung"
                             << "100"
                             << "5"
                             << ""
                             << " " << MessageKind::Error << kFillMessage;
    QTest::newRow("fuel litres no number") << "Kraftstoff"
                                           << "100"
                                           << "5"
                                           << "viel"
                                           << "1.3.2024" << MessageKind::Error << litresError;
    QTest::newRow("date no date") << "Wartung"
                                  << "100"
                                  << "5"
                                  << ""
                                  << "gestern" << MessageKind::Error
                                  << "''gestern'' ist keine gültige Datums-/Zeitangabe";
    // Short forms take the current year, so 30.02. fails because February has no 30th day.
    QTest::newRow("date no day of the month")
        << "Wartung"
        << "100"
        << "5"
        << ""
        << "30.02." << MessageKind::Error << "''30.02.'' ist keine gültige Datums-/Zeitangabe";
    // A three-digit year is refused, though the one-digit year in 1.2.5 is accepted.
    QTest::newRow("date three-digit year")
        << "Wartung"
        << "100"
        << "5"
        << ""
        << "1.3.202" << MessageKind::Error << "''1.3.202'' ist keine gültige Datums-/Zeitangabe";
    // The odometer is read as an integer, so an empty text and a thousands point both fail with
    // the integer message.
    QTest::newRow("odometer empty")
        << "Wartung"
        << ""
        << "5"
        << ""
        << "1.3.2024" << MessageKind::Error << "'''' ist kein gültiger Integer-Wert";
    QTest::newRow("odometer with point")
        << "Wartung"
        << "10.000"
        << "5"
        << ""
        << "1.3.2024" << MessageKind::Error << "''10.000'' ist kein gültiger Integer-Wert";
}

void TestBookingWindow::incompleteEntriesAreKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, km);
    QFETCH(QString, amount);
    QFETCH(QString, litres);
    QFETCH(QString, date);
    QFETCH(MessageKind, messageKind);
    QFETCH(QString, message);
    BookingWindowDriver d;
    // Opening mileage 0 keeps the 100 km readings under the 1000 km jump, so only the expected
    // error appears.
    d.open(
        [&] {
            d.fill(kind, km, amount, litres);
            d.type("EditDatum", date);
            d.env.prompts.expectMessage(messageKind, message);
            d.trigger("ToolSave");
            // After the error every typed field stays as typed and the number stays at 1.
            QCOMPARE(d.text("EditKm"), km);
            QCOMPARE(d.category()->currentText(), kind);
            QCOMPARE(d.text("EditDatum"), date);
            QCOMPARE(d.text("EditBuchNr"), QStringLiteral("1"));
        },
        "0");
    QVERIFY(!QFileInfo::exists(d.bookingFile()));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::odometerLeftWithLetters()
{
    BookingWindowDriver d;
    d.open([&] {
        d.type("EditKm", "12a");
        // Letters in the odometer give a plain hint on leaving and the text is kept; digits alone
        // leave silently, since no further prompt is queued.
        d.env.prompts.expectMessage(MessageKind::Plain,
                                    "Ungültige KM Angabe, Bitte geben Sie nur Ziffern ein");
        d.leave("EditKm");
        QCOMPARE(d.text("EditKm"), QStringLiteral("12a"));
        d.type("EditKm", "12");
        d.leave("EditKm");
    });
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::litrePriceFailure()
{
    BookingWindowDriver d;
    d.open([&] {
        d.choose("Kraftstoff");
        // Fuel litres with an empty amount: the litres are still formatted, but no price can be
        // computed, so the price field stays empty and a hint appears.
        d.type("EditLiter", "40");
        d.env.prompts.expectMessage(
            MessageKind::Plain,
            "Fehler Literpreisberechnung. Überprüfen Sie ihre Preis - und Literangaben!");
        d.leave("EditLiter");
        QCOMPARE(d.text("EditLiter"), QStringLiteral("40,0"));
        QVERIFY(d.text("EditProLiter").isEmpty());
    });
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::lastAmountPrefillAndSave()
{
    BookingWindowDriver d;
    // The file named after category and vehicle number holds the last amount; choosing Steuer
    // fills it in.
    d.env.writeData("SteuerKfz3.dat", "210,00\r\n");
    d.open([&] {
        d.choose("Steuer");
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("210,00"));
        QCOMPARE(d.text("EditComment"), QStringLiteral("Steuer"));
        // A category without such a file clears the amount.
        d.choose("Wartung");
        QVERIFY(d.text("EditBetrag").isEmpty());
        QCOMPARE(d.text("EditComment"), QStringLiteral("Wartung"));
        d.choose("Versicherung");
        QVERIFY(d.text("EditBetrag").isEmpty());
        d.type("EditBetrag", "480");
        d.trigger("ToolSave");
        // Saving rewrites the file of the saved category with the formatted amount, and the next
        // choice of it shows that amount.
        QCOMPARE(d.env.readData("VersicherungKfz3.dat"), QByteArray("480,00\r\n"));
        d.choose("Versicherung");
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("480,00"));
        d.type("EditBetrag", "495");
        d.trigger("ToolSave");
    });
    QCOMPARE(d.env.readData("VersicherungKfz3.dat"), QByteArray("495,00\r\n"));
    // No Steuer booking was saved, so its file keeps its old content.
    QCOMPARE(d.env.readData("SteuerKfz3.dat"), QByteArray("210,00\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::emptyVehicleNumberSavesNothing()
{
    BookingWindowDriver d;
    d.open(
        [&] {
            // The blank vehicle number passed to open makes saving fail with a hint, yet the
            // fields are cleared as after a save.
            d.fill("Wartung", "47650", "10");
            d.env.prompts.expectMessage(MessageKind::Plain,
                                        "Es müssen alle Felder ausgefüllt werden!");
            d.trigger("ToolSave");
            QVERIFY(d.text("EditBetrag").isEmpty());
            // The changed flag is cleared: closing asks nothing.
            d.trigger("ActionBeenden");
        },
        "47650", "  ");
    // Not even a last-amount file reaches the data folder.
    QVERIFY(QDir(d.env.context.paths.dataDir).entryList(QDir::Files).isEmpty());
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::tyreBookingOffersTyreData()
{
    BookingWindowDriver d;
    d.open([&] {
        // Without a tyre window nothing is asked.
        d.fill("Reifen", "48000", "400");
        d.trigger("ToolSave");
    });
    QStringList opened;
    // The opener gets vehicle number, data folder and odometer reading; each call adds three
    // entries to opened.
    d.window.setTyreOpener([&opened](const QString& vehicleNumber, const QString& dir, int km) {
        opened << vehicleNumber << dir << QString::number(km);
    });
    // Setting an opener enables the tyre data menu entry.
    QVERIFY(d.action("ActionReifendaten")->isEnabled());
    d.open(
        [&] {
            d.fill("Reifen", "48100", "50");
            d.env.prompts.expectMessage(MessageKind::Confirmation, "Reifendaten bearbeiten?",
                                        Answer::Yes, QStringLiteral("Buchen"));
            d.trigger("ToolSave");
            QCOMPARE(opened, (QStringList{"3", d.env.context.paths.dataDir, "48100"}));
            d.fill("Reifen", "48100", "60");
            d.env.prompts.expectMessage(MessageKind::Confirmation, "Reifendaten bearbeiten?",
                                        Answer::No, QStringLiteral("Buchen"));
            d.trigger("ToolSave");
            // No leaves opened at the three entries of the single call.
            QCOMPARE(opened.size(), 3);
        },
        "48000");
    // All three tyre bookings are written whatever the answer, one line each.
    QCOMPARE(d.bookingBytes().count("\r\n"), 3);
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::editingKeepsPlaceAndField10()
{
    BookingWindowDriver d;
    // Three bookings with chained readings; the second is fuel with a price of 65,50 / 45,4.
    d.writeBookings({"3;AB-CD 123;02.01.2024;Kraftstoff;60,00;erste;1;40,0;47000;46500",
                     "3;AB-CD 123;20.01.2024;Kraftstoff;65,50;zweite;2;45,4;47500;47000",
                     "3;AB-CD 123;01.02.2024;Wartung;99,00;dritte;3;;47600;47500"});
    d.open(
        [&] {
            d.env.prompts.expectModal("TFormBuchListe", [](QDialog& list) {
                auto* table = list.findChild<QTreeWidget*>("MyList");
                QCOMPARE(table->topLevelItemCount(), 3);
                QVERIFY(QTest::qWaitForWindowExposed(&list));
                // A real click selects the second row and a double click takes it, as a user
                // would.
                const QPoint row = table->visualItemRect(table->topLevelItem(1)).center();
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row);
            });
            d.trigger("ToolList");
            QCOMPARE(d.status(), QStringLiteral("Editieren"));
            // Edit mode shows the chosen booking's own number, date, category, comment and
            // computed price.
            QCOMPARE(d.text("EditBuchNr"), QStringLiteral("2"));
            QCOMPARE(d.text("EditDatum"), QStringLiteral("20.01.2024"));
            QCOMPARE(d.category()->currentText(), QStringLiteral("Kraftstoff"));
            QCOMPARE(d.text("EditComment"), QStringLiteral("zweite"));
            QCOMPARE(d.text("EditProLiter"), QStringLiteral("1,44"));
            d.type("EditBetrag", "70");
            d.trigger("ToolSave");
            QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
            // After an edit the next new entry takes the highest number plus one, 4.
            QCOMPARE(d.text("EditBuchNr"), QStringLiteral("4"));
        },
        "47000");
    // The edited line stays in place with its previous reading 47000 in field 10; only the amount
    // changed.
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;02.01.2024;Kraftstoff;60,00;erste;1;40,0;47000;46500\r\n"
                  "3;AB-CD 123;20.01.2024;Kraftstoff;70,00;zweite;2;45,4;47500;47000\r\n"
                  "3;AB-CD 123;01.02.2024;Wartung;99,00;dritte;3;;47600;47500\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::listWithoutChoiceGoesToNewEntry()
{
    BookingWindowDriver d;
    d.writeBookings({"3;AB-CD 123;02.01.2024;Wartung;60,00;erste;1;;47000;46500"});
    d.open([&] {
        // Closing the list without taking a row falls back to a new entry.
        d.env.prompts.expectModal("TFormBuchListe", [](QDialog& list) {
            list.findChild<QAction*>("ToolClose")->trigger();
        });
        // The print action opens the same list dialog.
        d.trigger("ActionListeDrucken");
        QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
        // With one booking in the year the new entry is numbered 2.
        QCOMPARE(d.text("EditBuchNr"), QStringLiteral("2"));
    });
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::numberingAfterDeleting_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("nextNumber");
    QTest::addColumn<QString>("shownAfterDeleting");
    QTest::newRow("highest number is taken again") << 3 << "3"
                                                   << "1";
    QTest::newRow("other number leaves a gap") << 1 << "4"
                                               << "2";
}

void TestBookingWindow::numberingAfterDeleting()
{
    QFETCH(int, deleted);
    QFETCH(QString, nextNumber);
    QFETCH(QString, shownAfterDeleting);
    BookingWindowDriver d;
    QStringList lines;
    // Three bookings numbered 1 to 3, dated 01. to 03.01.2024, with amounts 11,00 to 13,00 and
    // readings 47001 to 47003.
    for (int nr = 1; nr <= 3; ++nr)
        lines << QStringLiteral("3;AB-CD 123;0%1.01.2024;Wartung;1%1,00;k%1;%1;;4700%1;4700%1")
                     .arg(nr);
    d.writeBookings(lines);
    d.open([&] {
        // deleted is captured by value, and row deleted - 1 is taken to be the booking with that
        // number.
        d.env.prompts.expectModal("TFormBuchListe", [deleted](QDialog& list) {
            auto* table = list.findChild<QTreeWidget*>("MyList");
            table->setCurrentItem(table->topLevelItem(deleted - 1));
            list.findChild<QAction*>("ToolTake")->trigger();
        });
        // The menu's list entry opens the same dialog as the toolbar.
        d.trigger("ActionBuchungsliste");
        d.env.prompts.expectMessage(MessageKind::Warning, "Buchung wirklich löschen?", Answer::Yes);
        d.trigger("ToolDelete");
        // The first booking of the year is edited next.
        QCOMPARE(d.status(), QStringLiteral("Editieren"));
        // After deleting, the lowest remaining booking is shown: 1, or 2 when 1 was deleted.
        QCOMPARE(d.text("EditBuchNr"), shownAfterDeleting);
        d.trigger("ToolNew");
        // The new number is the highest remaining plus one: deleting 3 frees 3, deleting 1 leaves
        // 3 as highest and gives 4.
        QCOMPARE(d.text("EditBuchNr"), nextNumber);
    });
    // Only the deleted line leaves the file; the others keep their text and order.
    lines.removeAt(deleted - 1);
    QCOMPARE(d.bookingBytes(), ansi(lines.join("\r\n") + "\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::deletingLastBookingOfYear()
{
    BookingWindowDriver d;
    d.writeBookings({"3;AB-CD 123;02.01.2024;Wartung;60,00;erste;1;;47000;46500"});
    d.open([&] {
        d.env.prompts.expectModal("TFormBuchListe", [](QDialog& list) {
            auto* table = list.findChild<QTreeWidget*>("MyList");
            table->setCurrentItem(table->topLevelItem(0));
            list.findChild<QAction*>("ToolTake")->trigger();
        });
        d.trigger("ToolList");
        d.env.prompts.expectMessage(MessageKind::Warning, "Buchung wirklich löschen?", Answer::Yes);
        d.trigger("ToolDelete");
        // Nothing is left to edit: a new entry starts, numbered 1 again.
        QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
        QCOMPARE(d.text("EditBuchNr"), QStringLiteral("1"));
        QVERIFY(d.text("EditBetrag").isEmpty() && d.text("EditComment").isEmpty());
    });
    // The file is left with no bytes at all.
    QCOMPARE(d.bookingBytes(), QByteArray());
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::deletingInNewEntryWritesNothing()
{
    BookingWindowDriver d;
    const QString line = "3;AB-CD 123;02.01.2024;Wartung;60,00;erste;1;;47000;46500";
    d.writeBookings({line});
    d.open([&] {
        d.fill("Wartung", "47700", "12");
        d.type("EditComment", "Öl");
        // No keeps every field exactly as typed.
        d.env.prompts.expectMessage(MessageKind::Warning, "Buchung wirklich löschen?", Answer::No);
        d.trigger("ToolDelete");
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("12"));
        // Yes in a new entry only clears amount, comment and category; the odometer stays and the
        // file is untouched.
        d.env.prompts.expectMessage(MessageKind::Warning, "Buchung wirklich löschen?", Answer::Yes);
        d.trigger("ToolDelete");
        QVERIFY(d.text("EditBetrag").isEmpty() && d.text("EditComment").isEmpty() &&
                d.category()->currentText().isEmpty());
        QCOMPARE(d.text("EditKm"), QStringLiteral("47700"));
    });
    QCOMPARE(d.bookingBytes(), ansi(line + "\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

namespace {

// "Beenden", or Esc in a field: both close the window the same way.
void closeByMenuOrEscape(BookingWindowDriver& d, QWidget* escapeFrom)
{
    // The key goes straight to the given widget, which need not hold the focus.
    if (escapeFrom)
        QTest::keyClick(escapeFrom, Qt::Key_Escape);
    else
        d.trigger("ActionBeenden");
}

} // namespace

void TestBookingWindow::finishAsksToSaveWhenChanged_data()
{
    QTest::addColumn<QString>("escapeFrom");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<Answer>("answer");
    // Beenden, or Esc in a text field or in the pick list (which keeps the focus).
    for (const char* field : {"", "EditComment", "ComboBox1"}) {
        // An empty field name selects Beenden and also names the rows.
        const char* how = *field ? field : "Beenden";
        QTest::addRow("%s: changed, save", how) << field << true << Answer::Yes;
        QTest::addRow("%s: changed, do not save", how) << field << true << Answer::No;
        // Unchanged fields raise no question; Ok only fills the column.
        QTest::addRow("%s: unchanged", how) << field << false << Answer::Ok;
    }
}

void TestBookingWindow::finishAsksToSaveWhenChanged()
{
    QFETCH(QString, escapeFrom);
    QFETCH(bool, typed);
    QFETCH(Answer, answer);
    BookingWindowDriver d;
    d.open([&] {
        if (typed) {
            d.fill("Wartung", "47700", "12");
            // The save question is expected only after typing.
            d.env.prompts.expectMessage(MessageKind::Confirmation, "Buchung speichern?", answer);
        }
        closeByMenuOrEscape(d, escapeFrom.isEmpty() ? nullptr
                                                    : d.window.findChild<QWidget*>(escapeFrom));
        // Every row ends with the window hidden.
        QVERIFY(!d.window.isVisible());
    });
    // A file exists only after Yes.
    QCOMPARE(QFileInfo::exists(d.bookingFile()), answer == Answer::Yes);
    QVERIFY_PROMPTS(d.env.prompts);
}

// Yes to "Buchung speichern?" and a save that fails: the window stays open with
// the booking, which a later save stores.
void TestBookingWindow::bookingThatCannotBeSavedKeepsWindowOpen_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("blockFile");
    QTest::addColumn<QString>("message");
    // Each row makes the save after Yes fail: an unreadable amount or date, or a folder where the
    // file should be.
    QTest::newRow("Esc, amount no number")
        << true << "1.3.2024"
        << "zehn" << false
        << "Ungültige Betragsangabe. Bitte korrigieren, sonst kann ihre Buchung nicht "
           "gespeichert werden!";
    QTest::newRow("Esc, unreadable date")
        << true << "1.13.2024"
        << "12" << false << "''1.13.2024'' ist keine gültige Datums-/Zeitangabe";
    QTest::newRow("Beenden, unreadable date")
        << false << "1.13.2024"
        << "12" << false << "''1.13.2024'' ist keine gültige Datums-/Zeitangabe";
    // Qt's own reason, in English: the tests install no translations of Qt.
    QTest::newRow("Esc, file cannot be written")
        << true << "1.3.2024"
        << "12" << true << "Filename refers to a directory";
}

void TestBookingWindow::bookingThatCannotBeSavedKeepsWindowOpen()
{
    QFETCH(bool, escape);
    QFETCH(QString, date);
    QFETCH(QString, amount);
    QFETCH(bool, blockFile);
    QFETCH(QString, message);
    BookingWindowDriver d;
    d.open([&] {
        d.fill("Wartung", "47700", amount);
        d.type("EditDatum", date);
        if (blockFile) {
            // A folder in the way of the file makes every write fail.
            QVERIFY(QDir().mkdir(d.bookingFile()));
        }
        // The save question and then the error are queued in the order they appear.
        d.env.prompts.expectMessage(MessageKind::Confirmation, "Buchung speichern?", Answer::Yes);
        d.env.prompts.expectMessage(MessageKind::Error, message);
        closeByMenuOrEscape(d, escape ? d.edit("EditComment") : nullptr);
        // The window stays open with the typed date, category and odometer.
        QVERIFY(d.window.isVisible());
        QCOMPARE(d.text("EditDatum"), date);
        QCOMPARE(d.category()->currentText(), QStringLiteral("Wartung"));
        QCOMPARE(d.text("EditKm"), QStringLiteral("47700"));

        // Corrected, the booking is saved on the next try and the window closes.
        if (blockFile)
            QVERIFY(QDir().rmdir(d.bookingFile()));
        // With the folder gone and a valid date and amount, the second close saves and hides the
        // window; the date is stored as typed.
        d.type("EditDatum", "1.3.2024");
        d.type("EditBetrag", "12");
        d.env.prompts.expectMessage(MessageKind::Confirmation, "Buchung speichern?", Answer::Yes);
        // The second Esc comes from the pick list instead of the comment.
        closeByMenuOrEscape(d, escape ? d.category() : nullptr);
        QVERIFY(!d.window.isVisible());
    });
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;1.3.2024;Wartung;12,00;Wartung;1;;47700;47650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::titleBarClosesWithoutAsking()
{
    BookingWindowDriver d;
    d.open([&] {
        d.fill("Wartung", "47700", "12");
        // close() from outside, as the title bar does, returns true without a question, so nothing
        // is saved.
        QVERIFY(d.window.close());
    });
    QVERIFY(!d.window.isVisible());
    QVERIFY(!QFileInfo::exists(d.bookingFile()));
    QVERIFY_PROMPTS(d.env.prompts);
}

// Short forms are stored as typed; every reader takes them in the current year.
void TestBookingWindow::datesAsPeopleTypeThemAreSaved()
{
    BookingWindowDriver d;
    d.open([&] {
        // Each booking is saved with its date text unchanged; previous readings go from 47650 to
        // 47700 after the first save.
        for (const QString date : {"15.12", "15.12.", "1.2.5", "3.4.24 8:15"}) {
            d.fill("Wartung", "47700", "12");
            d.type("EditDatum", date);
            d.trigger("ToolSave");
        }
    });
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;15.12;Wartung;12,00;Wartung;1;;47700;47650\r\n"
                  "3;AB-CD 123;15.12.;Wartung;12,00;Wartung;2;;47700;47700\r\n"
                  "3;AB-CD 123;1.2.5;Wartung;12,00;Wartung;3;;47700;47700\r\n"
                  "3;AB-CD 123;3.4.24 8:15;Wartung;12,00;Wartung;4;;47700;47700\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::enterMovesOn()
{
    BookingWindowDriver d;
    d.open([&] {
        d.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        // enterIn focuses a field, presses Return and returns the widget the focus went to.
        const auto enterIn = [&](QWidget* field) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            return QApplication::focusWidget();
        };
        // Without a category, Enter in date and odometer both lead to the pick list.
        QCOMPARE(enterIn(d.edit("EditDatum")), d.category());
        QCOMPARE(enterIn(d.edit("EditKm")), d.category());
        d.choose("Wartung");
        // With a category the odometer goes on to the amount.
        QCOMPARE(enterIn(d.edit("EditKm")), d.edit("EditBetrag"));
        QCOMPARE(enterIn(d.edit("EditBetrag")), d.edit("EditComment"));
        d.choose("Kraftstoff");
        d.type("EditBetrag", "50");
        // For fuel, Enter in the amount goes to the litres instead of the comment.
        QCOMPARE(enterIn(d.edit("EditBetrag")), d.edit("EditLiter"));
        // Leaving the amount field has checked it.
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("50,00"));
        d.type("EditLiter", "40");
        QCOMPARE(enterIn(d.edit("EditLiter")), d.edit("EditComment"));
        // The price 50,00 / 40,0 = 1,25 is computed when the litres field is left.
        QCOMPARE(d.text("EditProLiter"), QStringLiteral("1,25"));
        // Enter in the comment saves.
        d.type("EditKm", "47800");
        enterIn(d.edit("EditComment"));
        // The save moves on to booking number 2.
        QCOMPARE(d.text("EditBuchNr"), QStringLiteral("2"));
    });
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;15.03.2024;Kraftstoff;50,00;Kraftstoff;1;40,0;47800;47650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::unwritableFileKeepsBookingForNextSave()
{
    BookingWindowDriver d;
    d.open([&] {
        // A folder in the way of the file makes every write fail.
        QVERIFY(QDir().mkdir(d.bookingFile()));
        d.fill("Wartung", "47700", "12");
        d.env.prompts.expectMessage(MessageKind::Error, "Filename refers to a directory");
        // The failed save shows Qt's error text and leaves the window in edit mode with the
        // checked amount 12,00.
        d.trigger("ToolSave");
        QCOMPARE(d.status(), QStringLiteral("Editieren"));
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("12,00"));
        QVERIFY(QDir().rmdir(d.bookingFile()));
        // Once the folder is gone a plain save writes the kept booking, still numbered 1.
        d.trigger("ToolSave");
        QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
        QCOMPARE(d.text("EditBuchNr"), QStringLiteral("2"));
    });
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;15.03.2024;Wartung;12,00;Wartung;1;;47700;47650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::nonIntegerBookingNumberStops()
{
    BookingWindowDriver d;
    // The second line's booking number is the word zwei.
    const QByteArray bytes =
        ansi("3;AB-CD 123;02.01.2024;Wartung;60,00;erste;1;;47000;46500\r\n"
             "3;AB-CD 123;03.01.2024;Wartung;70,00;zweite;zwei;;47100;47000\r\n");
    // Written as raw bytes, so the invalid number reaches the window as is.
    writeFileBytes(d.bookingFile(), bytes);
    const QString message = "''zwei'' ist kein gültiger Integer-Wert";
    // The modal callback runs while the booking window is shown and tries to edit a booking from
    // the list.
    d.env.prompts.expectModal("TFormBuchen", [&](QDialog&) {
        d.env.prompts.expectModal("TFormBuchListe", [](QDialog& list) {
            auto* table = list.findChild<QTreeWidget*>("MyList");
            table->setCurrentItem(table->topLevelItem(0));
            list.findChild<QAction*>("ToolTake")->trigger();
        });
        d.env.prompts.expectMessage(MessageKind::Error, message);
        d.trigger("ToolList");
        // Nothing was opened for editing.
        QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
    });
    // Opening stops at numbering the new entry.
    d.env.prompts.expectMessage(MessageKind::Error, message);
    // bookFor opens the window directly for vehicle 3, plate, mileage 47000 and data folder,
    // without the driver's open.
    d.window.bookFor("3", "AB-CD 123", "47000", d.env.context.paths.dataDir);
    // Neither failure changes the file.
    QCOMPARE(d.bookingBytes(), bytes);
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::semicolonsStayOutOfFields()
{
    BookingWindowDriver d;
    d.open([&] {
        d.fill("Wartung", "47700", "12");
        d.type("EditComment", "Filter; Öl");
        // A typed semicolon, the field separator, is dropped at once, leaving Filter Öl.
        QCOMPARE(d.text("EditComment"), QStringLiteral("Filter Öl"));
        d.trigger("ToolSave");
    });
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;15.03.2024;Wartung;12,00;Filter Öl;1;;47700;47650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::openingInEditModeShowsLastBooking()
{
    BookingWindowDriver d;
    // The trailing empty string adds an empty last line; the window still finds booking 2 as the
    // last one.
    d.writeBookings({"3;AB-CD 123;02.01.2024;Wartung;60,00;erste;1;;47000;46500",
                     "3;AB-CD 123;20.01.2024;Kraftstoff;65,50;zweite;2;45,4;47500;47000", ""});
    // The first opening of a run is in edit mode: the last booking is shown and
    // its reading becomes the mileage.
    const int mileage = d.open(
        [&] {
            // Edit mode shows the last reading 47500 and the next number 3, but the driver's date
            // and an empty amount.
            QCOMPARE(d.text("EditKm"), QStringLiteral("47500"));
            QCOMPARE(d.text("EditDatum"), QStringLiteral("15.03.2024"));
            QCOMPARE(d.text("EditBuchNr"), QStringLiteral("3"));
            QVERIFY(d.text("EditBetrag").isEmpty());
        },
        "46000");
    // The returned mileage is the last booking's 47500, not the 46000 passed in.
    QCOMPARE(mileage, 47500);
    // Left in new-entry mode, the next opening keeps the vehicle's mileage.
    QCOMPARE(d.open([] {}, "46000"), 46000);
    QVERIFY_PROMPTS(d.env.prompts);
}

// A month's fuel receipts typed in one go, with nothing but the keys a user
// presses: every preset text is replaced by what is typed.
void TestBookingWindow::threeReceiptsByKeysOnly()
{
    BookingWindowDriver d;
    d.open([&] {
        // activate makes the window active so the key helpers reach the focused field, which
        // starts in the date with its text selected.
        d.activate();
        QCOMPARE(d.focusName(), QStringLiteral("EditDatum"));
        QVERIFY(d.focusTextSelected());
        // Each receipt: date, odometer, amount, litres.
        const QStringList receipts[] = {{"3.3.2024", "48100", "61,5", "40,2"},
                                        {"10.3.2024", "48650", "55", "36"},
                                        {"17.03.2024", "49200", "70,25", "45,37"}};
        for (const QStringList& receipt : receipts) {
            d.keys(receipt[0]);
            d.key(Qt::Key_Return);
            // kr completes to Kraftstoff; Enter confirms it and moves to the odometer.
            d.keys("kr");
            d.key(Qt::Key_Return);
            d.keys(receipt[1]);
            d.key(Qt::Key_Return);
            d.keys(receipt[2]);
            d.key(Qt::Key_Return);
            d.keys(receipt[3]);
            d.key(Qt::Key_Return);
            // Enter in the litres moves to the comment, preset to Kraftstoff, and Enter there
            // saves.
            d.key(Qt::Key_Return);
            // Ready for the next receipt.
            QCOMPARE(d.focusName(), QStringLiteral("EditDatum"));
            QVERIFY(d.focusTextSelected());
        }
    });
    // Each line takes the previous receipt's reading as field 10; 55 becomes 55,00, 36 becomes
    // 36,0 and 45,37 rounds to 45,4.
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;3.3.2024;Kraftstoff;61,50;Kraftstoff;1;40,2;48100;47650\r\n"
                  "3;AB-CD 123;10.3.2024;Kraftstoff;55,00;Kraftstoff;2;36,0;48650;48100\r\n"
                  "3;AB-CD 123;17.03.2024;Kraftstoff;70,25;Kraftstoff;3;45,4;49200;48650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

// "Neu" (Ctrl+N) from anywhere: the date is ready to be typed over, and
// nothing is checked in the field left, whose text is thrown away.
void TestBookingWindow::newEntryPutsFocusInDate()
{
    BookingWindowDriver d;
    d.open([&] {
        d.activate();
        // Three tabs from the date pass odometer and pick list to the amount.
        d.key(Qt::Key_Tab);
        d.key(Qt::Key_Tab);
        d.key(Qt::Key_Tab);
        QCOMPARE(d.focusName(), QStringLiteral("EditBetrag"));
        // zehn is no amount, yet Ctrl+N shows no error and discards it.
        d.keys("zehn");
        d.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(d.focusName(), QStringLiteral("EditDatum"));
        QVERIFY(d.focusTextSelected());
        QVERIFY(d.text("EditBetrag").isEmpty());
    });
    // Starting a new entry saves nothing.
    QVERIFY(!QFileInfo::exists(d.bookingFile()));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::categoryCompletes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("line");
    // Hint shown for a text that is no category; it stays empty for a completed one.
    const QString unknown = "Unbekannte Kostenart – wird als Sonstiges gebucht";
    QTest::newRow("kr") << "kr"
                        << "Kraftstoff"
                        << ""
                        << "Kraftstoff;12,00;Kraftstoff;1;0,0;47700;47650";
    QTest::newRow("ver") << "ver"
                         << "Versicherung"
                         << ""
                         << "Versicherung;12,00;Versicherung;1;;47700;47650";
    QTest::newRow("capitals") << "WAR"
                              << "Wartung"
                              << ""
                              << "Wartung;12,00;Wartung;1;;47700;47650";
    // s matches Steuer and Sonstiges and takes Steuer, the first in the list.
    QTest::newRow("first of two") << "s"
                                  << "Steuer"
                                  << ""
                                  << "Steuer;12,00;Steuer;1;;47700;47650";
    QTest::newRow("no category") << "maut"
                                 << "maut" << unknown << "Sonstiges;12,00;;1;;47700;47650";
    // Completion capitalises the typed text: wartungx shows as Wartungx, which is no category.
    QTest::newRow("typed past a category")
        << "wartungx"
        << "Wartungx" << unknown << "Sonstiges;12,00;;1;;47700;47650";
}

// Typed letters complete to a category; Enter confirms it like a pick from the
// list and moves on to the odometer. A text that is no category is said so
// before saving and stored as "Sonstiges", as always.
void TestBookingWindow::categoryCompletes()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, hint);
    QFETCH(QString, line);
    BookingWindowDriver d;
    d.open([&] {
        d.activate();
        // Enter in the date moves to the pick list.
        d.key(Qt::Key_Return);
        QCOMPARE(d.focusName(), QStringLiteral("ComboBox1"));
        d.keys(typed);
        QCOMPARE(d.category()->currentText(), shown);
        QCOMPARE(d.window.findChild<QLabel*>("StatusHint")->text(), hint);
        d.key(Qt::Key_Return);
        QCOMPARE(d.focusName(), QStringLiteral("EditKm"));
        QVERIFY(d.focusTextSelected());
        // A completed category also fills the comment; an unknown text leaves it empty.
        QCOMPARE(d.text("EditComment"), hint.isEmpty() ? shown : QString());
        d.keys("47700");
        d.key(Qt::Key_Return);
        d.keys("12");
        // Ctrl+S saves, and the hint is cleared afterwards.
        d.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(d.window.findChild<QLabel*>("StatusHint")->text(), QString());
    });
    QCOMPARE(d.bookingBytes(), ansi("3;AB-CD 123;15.03.2024;" + line + "\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

// The arrow keys step through the list without the category's reaction; it
// runs once, when the box is left with the changed text.
void TestBookingWindow::arrowsBrowseWithoutChoosing()
{
    BookingWindowDriver d;
    d.open([&] {
        d.activate();
        d.key(Qt::Key_Return);
        // wa completes to Wartung; the second Enter in the odometer goes on to the amount, as a
        // category is now set.
        d.keys("wa");
        d.key(Qt::Key_Return);
        d.key(Qt::Key_Return);
        d.keys("20");
        // Back to the category, browsing: the amount and comment stay.
        d.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(d.focusName(), QStringLiteral("ComboBox1"));
        QStringList seen;
        // From Wartung: Down gives Reparatur, Down Versicherung, Up Reparatur, and PageUp the
        // first category, Kraftstoff.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageUp}) {
            d.key(key);
            seen << d.category()->currentText();
        }
        QCOMPARE(seen, (QStringList{"Reparatur", "Versicherung", "Reparatur", "Kraftstoff"}));
        // One more Down from Kraftstoff shows Betriebsstoffe, while amount 20,00 and comment
        // Wartung remain.
        d.key(Qt::Key_Down);
        QCOMPARE(d.focusName(), QStringLiteral("ComboBox1"));
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("20,00"));
        QCOMPARE(d.text("EditComment"), QStringLiteral("Wartung"));
        // Leaving with Tab confirms "Betriebsstoffe": the amount is emptied, the comment set.
        d.key(Qt::Key_Tab);
        QCOMPARE(d.focusName(), QStringLiteral("EditBetrag"));
        QVERIFY(d.text("EditBetrag").isEmpty());
        QCOMPARE(d.text("EditComment"), QStringLiteral("Betriebsstoffe"));
        // 8 is typed into the now empty amount.
        d.keys("8");
        // Enter on the confirmed category runs nothing again.
        d.key(Qt::Key_Backtab, Qt::ShiftModifier);
        d.key(Qt::Key_Return);
        QCOMPARE(d.focusName(), QStringLiteral("EditKm"));
        // The amount 8,00 shows it was kept: Enter did not rerun the category change.
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("8,00"));
        d.key(Qt::Key_S, Qt::ControlModifier);
    });
    // The odometer was never changed, so both readings are 47650; Betriebsstoffe keeps its litre
    // field, stored as 0,0.
    QCOMPARE(
        d.bookingBytes(),
        ansi("3;AB-CD 123;15.03.2024;Betriebsstoffe;8,00;Betriebsstoffe;1;0,0;47650;47650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

// Alt+Down opens the list; Enter in it chooses, as a click does.
void TestBookingWindow::pickFromOpenListChooses()
{
    BookingWindowDriver d;
    d.open([&] {
        d.activate();
        d.key(Qt::Key_Return);
        // Alt+Down opens the popup, which appears only after events are processed, hence QTRY.
        d.key(Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = d.category()->view();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        // Any category may be chosen; the test only requires a listed one, copied into the
        // comment, with the focus on the odometer.
        QVERIFY(costCategories().contains(d.category()->currentText()));
        QCOMPARE(d.text("EditComment"), d.category()->currentText());
        QTRY_COMPARE(d.focusName(), QStringLiteral("EditKm"));
    });
    QVERIFY_PROMPTS(d.env.prompts);
}

// Enter in the odometer goes to the category while it is empty, else on to the amount.
void TestBookingWindow::enterInOdometer()
{
    BookingWindowDriver d;
    d.open([&] {
        d.activate();
        d.key(Qt::Key_Tab);
        // Tab from the date lands on the odometer with its text selected.
        QCOMPARE(d.focusName(), QStringLiteral("EditKm"));
        QVERIFY(d.focusTextSelected());
        d.key(Qt::Key_Return);
        // No category yet, so Enter goes to the pick list.
        QCOMPARE(d.focusName(), QStringLiteral("ComboBox1"));
        d.keys("rep");
        // rep completes to Reparatur and Enter returns to the odometer; with a category set, the
        // next Enter goes on to the amount.
        d.key(Qt::Key_Return);
        QCOMPARE(d.focusName(), QStringLiteral("EditKm"));
        d.key(Qt::Key_Return);
        QCOMPARE(d.focusName(), QStringLiteral("EditBetrag"));
    });
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindow::cancelKeepsTypedBooking_data()
{
    QTest::addColumn<QString>("escapeFrom");
    // The row name is the field, or Beenden for the empty one.
    for (const char* field : {"", "EditComment", "ComboBox1"})
        QTest::newRow(*field ? field : "Beenden") << field;
}

// Abbrechen (Esc in the question) to "Buchung speichern?": nothing is saved,
// nothing thrown away, the window stays open with the typed booking.
void TestBookingWindow::cancelKeepsTypedBooking()
{
    QFETCH(QString, escapeFrom);
    BookingWindowDriver d;
    d.open([&] {
        d.fill("Wartung", "47700", "12");
        d.type("EditComment", "Öl");
        // Cancel is the answer to the save question.
        d.env.prompts.expectMessage(MessageKind::Confirmation, "Buchung speichern?",
                                    Answer::Cancel);
        closeByMenuOrEscape(d, escapeFrom.isEmpty() ? nullptr
                                                    : d.window.findChild<QWidget*>(escapeFrom));
        // The question must offer Yes, No and Cancel.
        QCOMPARE(d.env.prompts.lastButtons, MessageButtons::YesNoCancel);
        QVERIFY(d.window.isVisible());
        QCOMPARE(d.category()->currentText(), QStringLiteral("Wartung"));
        QCOMPARE(d.text("EditKm"), QStringLiteral("47700"));
        // The fields keep the raw texts as typed, including the unformatted amount 12.
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("12"));
        QCOMPARE(d.text("EditComment"), QStringLiteral("Öl"));
        QVERIFY(!QFileInfo::exists(d.bookingFile()));
        // Asked again, Yes saves what was kept.
        d.env.prompts.expectMessage(MessageKind::Confirmation, "Buchung speichern?", Answer::Yes);
        d.trigger("ActionBeenden");
        QVERIFY(!d.window.isVisible());
    });
    // The kept comment Öl is what is finally saved.
    QCOMPARE(d.bookingBytes(), ansi("3;AB-CD 123;15.03.2024;Wartung;12,00;Öl;1;;47700;47650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

// A larger window gives the room to the right and below: the rows keep their
// height and distance at the top.
void TestBookingWindow::enlargedWindowKeepsRowsTogether()
{
    BookingWindowDriver d;
    d.open([&] {
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        // rows collects the top of date, pick list and comment, and the comment's height.
        const auto rows = [&d] {
            return QList<int>{d.edit("EditDatum")->y(), d.category()->y(),
                              d.edit("EditComment")->y(), d.edit("EditComment")->height()};
        };
        const QList<int> opened = rows();
        // The window grows by half in both directions.
        d.window.resize(d.window.width() * 3 / 2, d.window.height() * 3 / 2);
        // The layout follows the resize asynchronously, so QTRY waits until the rows match the
        // opened values.
        QTRY_COMPARE(rows(), opened);
        // The comment field takes the extra width and now spans over half the window.
        QVERIFY(d.edit("EditComment")->width() > d.window.width() / 2);
    });
    QVERIFY_PROMPTS(d.env.prompts);
}

// Runs all window tests and returns the result of QTest::qExec.
int runBookingWindowTests(int argc, char** argv)
{
    TestBookingWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_booking_window.moc"

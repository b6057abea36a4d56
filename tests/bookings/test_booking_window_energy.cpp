/*
 * Drives the booking window through BookingWindowDriver to check how the fill-up controls depend
 * on the vehicle's fuel and the chosen category. It covers which energy radio buttons, partial and
 * missing marks and charging place combo appear, how the quantity and price captions and
 * accessible names follow the energy's unit, and what the saved lines hold after their tenth
 * field. Each test sets the fuel before opening the window and runs its steps inside the callback
 * given to open. Expected dialogs are queued on the scripted prompts before the action that raises
 * them, and QVERIFY_PROMPTS checks them at the end.
 */
#include "booking_window_driver.h"
#include "test_suites.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

// QTest::qExec runs each private slot in declaration order, and a slot ending in _data supplies
// the rows for the slot of the same name without that suffix.
class TestBookingWindowEnergy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsFollowVehicleAndCategory_data();
    void controlsFollowVehicleAndCategory();
    void hybridEnergyChoiceRemembered();
    void marksSavedShownAndChanged();
    void partialFillUpWithoutQuantityRefused();
    void biFuelGasFillUpNamedAndSaved();
    void thgQuotaOnlyForElectricCar_data();
    void thgQuotaOnlyForElectricCar();
    void thgQuotaBookedAsIncome();
};

namespace {

// The fuel text of a plug-in hybrid, whose rows show both energy radio buttons because the vehicle
// has fuel and electricity.
const QString kHybrid = QStringLiteral("Plug-in-Hybrid Benzin");

// Finds the radio button by object name anywhere under the window; findChild returns null when no
// child matches, so callers must pass a name that exists.
QRadioButton* radio(const BookingWindowDriver& d, const char* name)
{
    return d.window.findChild<QRadioButton*>(QString::fromLatin1(name));
}
QCheckBox* check(const BookingWindowDriver& d, const char* name)
{
    return d.window.findChild<QCheckBox*>(QString::fromLatin1(name));
}
// The charging place combo, looked up under its fixed object name.
QComboBox* place(const BookingWindowDriver& d)
{
    return d.window.findChild<QComboBox*>(QStringLiteral("ComboLadeort"));
}
// Reads the text of the named label, which must exist because the lookup is dereferenced at once.
QString caption(const BookingWindowDriver& d, const char* name)
{
    return d.window.findChild<QLabel*>(QString::fromLatin1(name))->text();
}
// Types mileage, amount and quantity in that order; tests pass an empty quantity to leave it out.
void typeFillUp(const BookingWindowDriver& d, const QString& km, const QString& amount,
                const QString& quantity)
{
    d.type("EditKm", km);
    d.type("EditBetrag", amount);
    d.type("EditLiter", quantity);
}
// Selects the place by its text and then emits activated itself, because setCurrentIndex alone
// does not emit activated and a handler connected to it would not run. Requiring index > 0 rejects
// a text that is not listed (-1) and also the first entry, which reads back as empty text after a
// save.
void choosePlace(const BookingWindowDriver& d, const QString& text)
{
    const int index = place(d)->findText(text);
    QVERIFY(index > 0);
    place(d)->setCurrentIndex(index);
    Q_EMIT place(d)->activated(index);
}

// The controls Tab reaches after the quantity, up to the comment.
QStringList tabAfterQuantity(const BookingWindowDriver& d)
{
    QStringList order;
    // Starts at the widget after the quantity edit. The focus chain is circular, so the loop ends
    // only when it reaches the comment edit.
    QWidget* field = d.edit("EditLiter")->nextInFocusChain();
    while (field != d.edit("EditComment")) {
        // Counts only visible widgets whose focus policy includes Tab focus, so hidden controls
        // and click-only widgets are left out of the order.
        if ((field->focusPolicy() & Qt::TabFocus) && field->isVisible())
            order << field->objectName();
        field = field->nextInFocusChain();
    }
    return order;
}

// The names of the fill-up controls that are shown.
QStringList shownControls(const BookingWindowDriver& d)
{
    QStringList shown;
    // The five fill-up controls in a fixed order: energy radios first, then the two marks, then
    // the place. The expected lists in the data rows follow this order.
    const QList<QWidget*> controls{radio(d, "RadioKraftstoff"), radio(d, "RadioStrom"),
                                   check(d, "CheckTeilbetankung"), check(d, "CheckBetankungFehlt"),
                                   place(d)};
    for (QWidget* control : controls)
        if (control->isVisible())
            shown << control->objectName();
    return shown;
}

} // namespace

// Columns: the vehicle's fuel, the category chosen, whether the second energy button is clicked,
// the expected quantity and price captions, and the names of the controls that should be shown.
void TestBookingWindowEnergy::controlsFollowVehicleAndCategory_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("electricity");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QStringList>("shown");

    // Rows join these lists as energies + marks so they keep the order that shownControls uses.
    const QStringList marks{"CheckTeilbetankung", "CheckBetankungFehlt"};
    const QStringList energies{"RadioKraftstoff", "RadioStrom"};
    QTest::newRow("petrol car") << "Super E5"
                                << "Kraftstoff" << false << "Liter"
                                << "Literpreis" << marks;
    QTest::newRow("typed fuel") << "Pflanzenöl"
                                << "Kraftstoff" << false << "Liter"
                                << "Literpreis" << marks;
    QTest::newRow("natural gas car") << "Erdgas (CNG)"
                                     << "Kraftstoff" << false << "kg"
                                     << "Preis/kg" << marks;
    // An electric car has a single energy, so it shows no radio buttons and neither mark, only the
    // place. The quantity is in kWh.
    QTest::newRow("electric car") << "Elektro"
                                  << "Kraftstoff" << false << "kWh"
                                  << "Preis/kWh" << QStringList{"ComboLadeort"};
    QTest::newRow("plug-in hybrid, fuel") << kHybrid << "Kraftstoff" << false << "Liter"
                                          << "Literpreis" << energies + marks;
    // For the hybrid, clicking the second energy swaps the two marks for the place and switches
    // the unit to kWh.
    QTest::newRow("plug-in hybrid, electricity")
        << kHybrid << "Kraftstoff" << true << "kWh"
        << "Preis/kWh" << energies + QStringList{"ComboLadeort"};
    QTest::newRow("bi-fuel car, petrol") << "Benzin/Autogas"
                                         << "Kraftstoff" << false << "Liter"
                                         << "Literpreis" << energies + marks;
    // For a bi-fuel car the second energy is the gas. It is counted in kg and keeps the marks,
    // with no place.
    QTest::newRow("bi-fuel car, natural gas") << "Benzin/Erdgas (CNG)"
                                              << "Kraftstoff" << true << "kg"
                                              << "Preis/kg" << energies + marks;
    // Any category other than Kraftstoff hides every fill-up control, and the captions fall back
    // to Liter, even for an electric car.
    QTest::newRow("electric car, maintenance") << "Elektro"
                                               << "Wartung" << false << "Liter"
                                               << "Literpreis" << QStringList{};
    QTest::newRow("plug-in hybrid, consumables") << kHybrid << "Betriebsstoffe" << false << "Liter"
                                                 << "Literpreis" << QStringList{};
}

// The quantity and its price are named by the unit of the energy booked, in
// the caption and for screen readers; Tab reaches the controls that are shown.
void TestBookingWindowEnergy::controlsFollowVehicleAndCategory()
{
    QFETCH(QString, fuel);
    QFETCH(QString, category);
    QFETCH(bool, electricity);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QStringList, shown);
    BookingWindowDriver d;
    d.window.setFuel(fuel);
    d.open([&] {
        // Before any category is chosen, none of the five controls is visible.
        QCOMPARE(shownControls(d), QStringList{});
        d.choose(category);
        // RadioStrom is the second energy button whatever its caption says; on a bi-fuel car it
        // stands for the gas.
        if (electricity)
            radio(d, "RadioStrom")->click();
        // The caption and the accessible name must match, so screen readers announce the same unit
        // the label shows.
        QCOMPARE(caption(d, "LabelLiter"), quantity);
        QCOMPARE(d.edit("EditLiter")->accessibleName(), quantity);
        QCOMPARE(caption(d, "LabelProLiter"), price);
        QCOMPARE(d.edit("EditProLiter")->accessibleName(), price);
        QCOMPARE(shownControls(d), shown);
        // The Tab order after the quantity must equal the visible list. This means each shown
        // control is reachable by keyboard, in the same order, and no hidden one is.
        QCOMPARE(tabAfterQuantity(d), shown);
    });
    QVERIFY_PROMPTS(d.env.prompts);
}

// A plug-in hybrid's charge is booked in kWh with its place; the energy chosen
// last is where the next booking starts, also after the window was closed.
void TestBookingWindowEnergy::hybridEnergyChoiceRemembered()
{
    BookingWindowDriver d;
    d.window.setFuel(kHybrid);
    d.open([&] {
        // Activated before keys are sent, as in every test here that presses an Alt letter or
        // types keys.
        d.activate();
        d.choose("Kraftstoff");
        QVERIFY(radio(d, "RadioKraftstoff")->isChecked());
        QCOMPARE(radio(d, "RadioStrom")->accessibleName(), QStringLiteral("Strom"));
        // The Alt letter clicks the button as if pressed, which takes a moment.
        d.key(Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(radio(d, "RadioStrom")->isChecked());
        QCOMPARE(caption(d, "LabelLiter"), QStringLiteral("kWh"));
        // A charge of 22 kWh at 9,90 with 47700 km, saved as booking 1.
        typeFillUp(d, "47700", "9,90", "22");
        choosePlace(d, QStringLiteral("öffentlich DC"));
        d.trigger("ToolSave");
        // After a successful save the window is back on a new booking.
        QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
        d.choose("Kraftstoff");
        QVERIFY(radio(d, "RadioStrom")->isChecked());
        // The energy choice carries over to the next booking, but the place combo is reset to its
        // empty entry.
        QCOMPARE(place(d)->currentText(), QString());
        // Closing with an edited but unsaved booking asks whether to save. Answering No keeps the
        // second booking out of the file.
        d.env.prompts.expectMessage(MessageKind::Confirmation, QStringLiteral("Buchung speichern?"),
                                    Answer::No);
        d.trigger("ActionBeenden");
    });
    d.open([&] {
        d.choose("Kraftstoff");
        // After reopening, the second energy is still checked, so the choice outlives the window.
        QVERIFY(radio(d, "RadioStrom")->isChecked());
        QCOMPARE(caption(d, "LabelProLiter"), QStringLiteral("Preis/kWh"));
        radio(d, "RadioKraftstoff")->click();
        QCOMPARE(caption(d, "LabelLiter"), QStringLiteral("Liter"));
        typeFillUp(d, "47900", "60", "40");
        d.trigger("ToolSave");
    });
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;15.03.2024;Kraftstoff;9,90;Kraftstoff;1;22,0;47700;47650;2;;"
                  "öffentlich DC\r\n"
                  "3;AB-CD 123;15.03.2024;Kraftstoff;60,00;Kraftstoff;2;40,0;47900;47650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

// The marks go into the file with the new booking, other lines stay byte for
// byte; a booking opened from the list shows its marks, and taking them away
// writes it with ten fields again.
void TestBookingWindowEnergy::marksSavedShownAndChanged()
{
    BookingWindowDriver d;
    // The first line carries the missing mark F. The second is a home charge with a fourteenth
    // field, which must come back byte for byte after the other bookings change.
    const QString missing =
        QStringLiteral("3;AB-CD 123;02.01.2024;Kraftstoff;60,00;erste;1;40,0;47000;46500;;F");
    const QString charge =
        QStringLiteral("3;AB-CD 123;03.01.2024;Kraftstoff;5,00;zweite;2;9,0;47100;47000;2;;"
                       "Zuhause;später");
    d.writeBookings({missing, charge});
    // The window opens on the last booking, so 47100 is the mileage it starts from.
    d.window.setFuel(QStringLiteral("Diesel"));
    d.open([&] {
        d.activate();
        d.choose("Kraftstoff");
        QCOMPARE(check(d, "CheckTeilbetankung")->accessibleName(), QStringLiteral("Teilbetankung"));
        // The & before f makes Alt+F the accelerator of the missing mark.
        QCOMPARE(check(d, "CheckBetankungFehlt")->text(),
                 QStringLiteral("vorherige Betankung &fehlt"));
        // Alt+T ticks the partial mark the way a key press would, so the state is awaited with
        // QTRY_VERIFY.
        d.key(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(check(d, "CheckTeilbetankung")->isChecked());
        typeFillUp(d, "47700", "30", "20");
        d.trigger("ToolSave");
        // A maintenance booking keeps no mark even when one was ticked before.
        d.choose("Kraftstoff");
        check(d, "CheckBetankungFehlt")->click();
        d.choose("Wartung");
        // The maintenance booking has no quantity, so its line ends with an empty eighth field.
        typeFillUp(d, "47660", "99", "");
        d.trigger("ToolSave");

        // The handler is queued before ToolList opens the list modal. It clicks and then
        // double-clicks the first row to open booking 1.
        d.env.prompts.expectModal("TFormBuchListe", [](QDialog& list) {
            auto* table = list.findChild<QTreeWidget*>("MyList");
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            const QPoint row = table->visualItemRect(table->topLevelItem(0)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row);
        });
        d.trigger("ToolList");
        QCOMPARE(d.text("EditBuchNr"), QStringLiteral("1"));
        // Booking 1 is shown with the F read from its line, and the partial box stays clear.
        QVERIFY(check(d, "CheckBetankungFehlt")->isChecked());
        QVERIFY(!check(d, "CheckTeilbetankung")->isChecked());
        check(d, "CheckBetankungFehlt")->click();
        d.trigger("ToolSave");
    });
    // Booking 3 has an empty energy field and T. The maintenance line has no mark even though F
    // was ticked, and the home charge's line keeps its fourteenth field.
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;02.01.2024;Kraftstoff;60,00;erste;1;40,0;47000;46500\r\n" + charge +
                  "\r\n3;AB-CD 123;15.03.2024;Kraftstoff;30,00;Kraftstoff;3;20,0;47700;47100;;T"
                  "\r\n3;AB-CD 123;15.03.2024;Wartung;99,00;Wartung;4;;47660;47700\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

// A partial fill-up without a quantity is refused with an error. The window stays on the new
// booking, keeps the mark and the amount (shown formatted as 20,00), and no booking file is
// written.
void TestBookingWindowEnergy::partialFillUpWithoutQuantityRefused()
{
    BookingWindowDriver d;
    d.window.setFuel(QStringLiteral("Autogas"));
    d.open([&] {
        d.choose("Kraftstoff");
        check(d, "CheckTeilbetankung")->click();
        typeFillUp(d, "47700", "20", "");
        // The error is queued before the save that raises it.
        d.env.prompts.expectMessage(
            MessageKind::Error,
            QStringLiteral("Bei einer Teilbetankung muss die Menge größer als 0 sein. Bitte "
                           "korrigieren!"));
        d.trigger("ToolSave");
        QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
        QVERIFY(check(d, "CheckTeilbetankung")->isChecked());
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("20,00"));
    });
    QVERIFY(!QFile::exists(d.bookingFile()));
    QVERIFY_PROMPTS(d.env.prompts);
}

// A bi-fuel car's energies are named by its fuel instead of "Kraftstoff" and
// "Strom"; a fill-up of its gas is its second energy, in its own unit, and
// may be partial.
void TestBookingWindowEnergy::biFuelGasFillUpNamedAndSaved()
{
    BookingWindowDriver d;
    d.window.setFuel(QStringLiteral("Benzin/Erdgas (CNG)"));
    d.open([&] {
        d.activate();
        d.choose("Kraftstoff");
        // The & places the Alt letter inside each fuel name, n for Benzin and r for Erdgas. The
        // accessible names leave the & out.
        QCOMPARE(radio(d, "RadioKraftstoff")->text(), QStringLiteral("Be&nzin"));
        QCOMPARE(radio(d, "RadioKraftstoff")->accessibleName(), QStringLiteral("Benzin"));
        QCOMPARE(radio(d, "RadioStrom")->text(), QStringLiteral("E&rdgas (CNG)"));
        QCOMPARE(radio(d, "RadioStrom")->accessibleName(), QStringLiteral("Erdgas (CNG)"));
        QCOMPARE(radio(d, "RadioStrom")->toolTip(), QStringLiteral("Getankt: Erdgas (CNG)"));
        d.key(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(radio(d, "RadioStrom")->isChecked());
        QCOMPARE(caption(d, "LabelLiter"), QStringLiteral("kg"));
        typeFillUp(d, "47700", "14,20", "12,5");
        // The partial mark is ticked after the quantity, since the gas fill-up keeps its marks.
        check(d, "CheckTeilbetankung")->click();
        d.trigger("ToolSave");
        d.choose("Kraftstoff");
        radio(d, "RadioKraftstoff")->click();
        typeFillUp(d, "47900", "7,30", "4,1");
        d.trigger("ToolSave");
    });
    // The gas fill-up is written as energy 2 with partial T and no place. The petrol fill-up ends
    // at ten fields, with 47700 from the first booking as its old mileage.
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;15.03.2024;Kraftstoff;14,20;Kraftstoff;1;12,5;47700;47650;2;T\r\n"
                  "3;AB-CD 123;15.03.2024;Kraftstoff;7,30;Kraftstoff;2;4,1;47900;47700\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingWindowEnergy::thgQuotaOnlyForElectricCar_data()
{
    QTest::addColumn<QString>("fuel");
    // Whether the action that books the THG quota is enabled for the row's fuel.
    QTest::addColumn<bool>("enabled");
    QTest::newRow("electric car") << "Elektro" << true;
    QTest::newRow("plug-in hybrid") << kHybrid << false;
    QTest::newRow("petrol car") << "Super E10" << false;
    QTest::newRow("bi-fuel car") << "Benzin/Autogas" << false;
}

void TestBookingWindowEnergy::thgQuotaOnlyForElectricCar()
{
    QFETCH(QString, fuel);
    QFETCH(bool, enabled);
    BookingWindowDriver d;
    // Setting Elektro first and then the row's fuel checks that the action's enabled state follows
    // a change of fuel, not only the first setting.
    d.window.setFuel(QStringLiteral("Elektro"));
    d.window.setFuel(fuel);
    // The action is checked without opening the window; the & makes T its accelerator.
    QCOMPARE(d.action("ActionTHGQuote")->text(), QStringLiteral("&THG-Quote buchen"));
    QCOMPARE(d.action("ActionTHGQuote")->isEnabled(), enabled);
}

// "THG-Quote buchen" starts a booking of the year's quota as money received:
// the user types the amount after the minus sign. It lowers the year's costs.
void TestBookingWindowEnergy::thgQuotaBookedAsIncome()
{
    BookingWindowDriver d;
    d.window.setFuel(QStringLiteral("Elektro"));
    d.open([&] {
        d.activate();
        // The action starts a new booking in category Sonstiges, with a comment naming the quota
        // and the year 2024.
        d.trigger("ActionTHGQuote");
        QCOMPARE(d.status(), QStringLiteral("Neueingabe"));
        QCOMPARE(d.category()->currentText(), QStringLiteral("Sonstiges"));
        QCOMPARE(d.text("EditComment"), QStringLiteral("THG-Quote 2024"));
        // The amount is prefilled with a minus and gets focus, so the typed digits follow the
        // sign.
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("-"));
        QCOMPARE(d.focusName(), QStringLiteral("EditBetrag"));
        d.keys(QStringLiteral("285,5"));
        // Leaving the field formats 285,5 to two decimals and keeps the sign: -285,50.
        d.leave("EditBetrag");
        QCOMPARE(d.text("EditBetrag"), QStringLiteral("-285,50"));
        d.trigger("ToolSave");
        // After saving, the prefilled comment does not stay for the next booking.
        QCOMPARE(d.text("EditComment"), QString());
    });
    // The quota line has an empty quantity, and both mileages are 47650 because nothing was
    // driven.
    QCOMPARE(d.bookingBytes(),
             ansi("3;AB-CD 123;15.03.2024;Sonstiges;-285,50;THG-Quote 2024;1;;47650;47650\r\n"));
    QVERIFY_PROMPTS(d.env.prompts);
}

// Runs this class's tests and returns QTest::qExec's result, which is 0 when every test passed.
int runBookingWindowEnergyTests(int argc, char** argv)
{
    TestBookingWindowEnergy test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_booking_window_energy.moc"

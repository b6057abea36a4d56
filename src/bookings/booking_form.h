#pragma once
// The fields of the booking window "Buchen" on their gradient: one booking as
// it is typed or shown. The form gives the category box its typing aids
// (completion, stepping with the arrow keys) and moves on with Enter from
// field to field; what a field's value means is left to the window, which
// hears of it through the signals.

#include "bookings/fill_up.h"
#include "common/gradient_widget.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct BookingRecord;

class BookingForm : public GradientWidget {
    Q_OBJECT
public:
    explicit BookingForm(QWidget* parent);

    QLineEdit* bookingNumber() const { return m_bookingNumber; }
    QLabel* yearPanel() const { return m_yearPanel; }
    QLineEdit* plate() const { return m_plate; }
    QLineEdit* vehicleNumber() const { return m_vehicleNumber; }
    QLineEdit* date() const { return m_date; }
    QLineEdit* km() const { return m_km; }
    QComboBox* category() const { return m_category; }
    QLineEdit* amount() const { return m_amount; }
    QLineEdit* litres() const { return m_litres; }
    QLineEdit* litrePrice() const { return m_litrePrice; }
    QLineEdit* comment() const { return m_comment; }
    QRadioButton* fuelEnergy() const { return m_fuelEnergy; }
    QRadioButton* electricEnergy() const { return m_electricEnergy; }
    QCheckBox* partial() const { return m_partial; }
    QCheckBox* previousMissing() const { return m_previousMissing; }
    QComboBox* chargingPlace() const { return m_chargingPlace; }

    // Names the two energy buttons (energyNames() of the vehicle's fuel); the
    // buttons keep their names when the vehicle has one energy, as they are hidden.
    void setEnergyNames(const QStringList& names);
    // Shows the controls that apply and names the quantity and its price by the unit.
    void applyFillUpControls(const FillUpControls& controls);
    // The fill-up as ticked; energyIndex follows the energy buttons.
    FillUp fillUp() const;
    void showFillUp(const FillUp& fillUp);

    void showBooking(const BookingRecord& booking);
    // Amount, comment, litres, litre price and category.
    void emptyBookingFields();
    // Sets the category as the program does: its reaction does not run for it.
    void setCategoryText(const QString& text);
    QString categoryText() const;
    // A new entry: the booking number and the mileage to start from, the
    // focus on the date and the booking's fields emptied, without checking the
    // fields the focus leaves.
    void startEntry(const QString& bookingNumber, int km);
    // Moves the focus as the program does: the whole text is selected, so
    // typing replaces it.
    void moveFocusTo(QWidget* field);

Q_SIGNALS:
    // The user typed into a field or stepped through the categories.
    void edited();
    // A category the user confirmed: a pick from the open list, Enter, or
    // leaving the box with another category than the one it last ran for.
    void categoryConfirmed(const QString& category);
    // The user left one of the number fields (not for a message box or a menu).
    void amountLeft();
    void litresLeft();
    void kmLeft();
    // Enter in the comment, the last field.
    void entryComplete();
    // The user chose the energy of the booking (index into the vehicle's energies).
    void energyChosen(int energyIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields();
    void buildFillUpFields();
    void confirmCategory();
    void chooseCategory(const QString& category);
    void categoryTyped(const QString& text);
    bool categoryKey(const QKeyEvent& key);
    void enterPressed(QObject* field);
    void fieldLeft(QObject* field);

    QLineEdit* m_bookingNumber = nullptr;
    QLabel* m_yearPanel = nullptr;
    QLineEdit* m_plate = nullptr;
    QLineEdit* m_vehicleNumber = nullptr;
    QLineEdit* m_date = nullptr;
    QLineEdit* m_km = nullptr;
    QComboBox* m_category = nullptr;
    QLineEdit* m_amount = nullptr;
    QLineEdit* m_litres = nullptr;
    QLineEdit* m_litrePrice = nullptr;
    QLineEdit* m_comment = nullptr;
    QLabel* m_litresCaption = nullptr;
    QLabel* m_priceCaption = nullptr;
    QLabel* m_energyCaption = nullptr;
    QWidget* m_energyRow = nullptr;
    QRadioButton* m_fuelEnergy = nullptr;
    QRadioButton* m_electricEnergy = nullptr;
    QWidget* m_marksRow = nullptr;
    QCheckBox* m_partial = nullptr;
    QCheckBox* m_previousMissing = nullptr;
    QLabel* m_placeCaption = nullptr;
    QComboBox* m_chargingPlace = nullptr;
    // The category text the reaction last ran for, or the program last set.
    QString m_confirmedCategory;
    // The key being typed in the category box adds a letter, so the text may be completed.
    bool m_completeTyped = false;
    // A new entry moves the focus to the date without checking the fields left.
    bool m_startingEntry = false;
};

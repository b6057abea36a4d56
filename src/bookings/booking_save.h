#pragma once
// Saving one booking of the booking window, without the window: the checks of
// the typed fields and the questions, in their order, up to the booking to
// write. The window runs the steps one after the other: it shows what a step
// says, asks what it asks and hands the answer to the next step.

#include "bookings/booking_file.h"
#include "bookings/fill_up.h"

#include <QString>
#include <optional>

class BookingSave {
public:
    // The booking window's fields as they are when saving starts.
    struct Entry {
        QString vehicleNumber;
        QString plate;
        QString date;
        QString category;
        QString amount;
        QString comment;
        QString bookingNumber;
        QString litres;
        QString km;
        // Kept with a "Kraftstoff" booking only.
        FillUp fillUp{};
    };

    // What the window knows besides its fields.
    struct State {
        int mileage = 0;
        // A new booking, or one shown from the file being changed.
        bool newEntry = true;
        // The mileage when the new entry was started; a new booking keeps it as field 10.
        int previousKm = 0;
        // Field 10 of the booking being changed, which it keeps.
        QString shownAltKm;
        // The year a date without one belongs to.
        int currentYear = 0;
        // Whether a tyre booking may open the tyre data.
        bool tyresAvailable = false;
        // How many energies the vehicle has (vehicleEnergies).
        int energyCount = 1;
        // The fields after the thirteenth of the booking being changed, which it keeps.
        QString shownRest{};
    };

    struct Step {
        enum class Kind {
            ShowAmount, // text: the checked amount for its field; saving goes on
            ShowLitres, // text: the checked litres for their field; saving goes on
            Error,      // text: shown as an error; the booking stays in the fields
            Question,   // text, title: asked; the answer decides the next step
            Keep,       // the booking stays in the fields to be corrected
            Drop,       // nothing is written; a new entry starts
            Discard,    // text: shown as a plain message; nothing is written, nothing
                        // is left waiting and a new entry starts
            Write,      // booking: written; the next step follows once it is
            OpenTyres,  // the tyre data of the vehicle are opened
            Done,       // the booking is written; a new entry starts
        };
        Kind kind;
        QString text;
        QString title;
        BookingRecord booking;
        // With Write: the amount is kept as the category's last amount.
        bool remembersAmount = false;
    };

    BookingSave(Entry entry, State state);

    // The next step. answer is the reply to the question asked last; after
    // other steps it is not looked at. Keep, Drop, Discard, Error and Done end
    // the saving. A date or mileage that cannot be read throws ConversionError.
    Step next(bool answer = false);

    // The mileage the window goes on with: raised by a higher reading once its
    // questions have been answered.
    int mileage() const { return m_state.mileage; }

private:
    enum class Stage {
        Start,
        AmountShown,
        LitresShown,
        JumpAsked,
        FuelMileageAsked,
        Written,
        TyresAsked,
        TyresOpened,
    };

    Step checkFields();
    // The German message that refuses the fill-up as it is; nothing when it can be booked.
    std::optional<QString> fillUpProblem() const;
    Step raiseMileage();
    Step writeBooking();
    Step afterWriting();
    Step ask(Stage stage, const QString& text, const QString& title = QString());

    Entry m_entry;
    State m_state;
    Stage m_stage = Stage::Start;
    int m_km = 0;
    QString m_storedCategory;
};

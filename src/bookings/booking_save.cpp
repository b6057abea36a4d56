/*
 * Runs the checks and questions of saving a booking as a step machine. Each next() acts on the
 * stage reached and returns one Step for the window to carry out: an error, a value to show, a
 * question, a record to write or an end. The stages run from Start through AmountShown and
 * LitresShown, past the mileage questions, to Written and then the optional tyres question. A
 * question sets its stage, and the window passes the user's reply to the following next(). An
 * error keeps the stage, so calling next() again repeats that check.
 */
#include "bookings/booking_save.h"

#include "bookings/booking_values.h"
#include "common/conversions.h"
#include "common/fixed_point.h"

#include <utility>

namespace {

using Step = BookingSave::Step;
using Kind = Step::Kind;

const QString kQuestionTitle = QStringLiteral("Buchen");

Step stepOf(Kind kind, const QString& text = QString())
{
    return Step{kind, text, QString(), BookingRecord{}, false};
}

// The error of an amount or litres field that cannot be read ("Betragsangabe",
// "Literangabe").
Step invalidField(const QString& field)
{
    return stepOf(Kind::Error,
                  QStringLiteral("Ungültige %1. Bitte korrigieren, sonst kann ihre Buchung nicht "
                                 "gespeichert werden!")
                      .arg(field));
}

} // namespace

BookingSave::BookingSave(Entry entry, State state)
    : m_entry(std::move(entry)), m_state(std::move(state))
{
}

BookingSave::Step BookingSave::ask(Stage stage, const QString& text, const QString& title)
{
    // The stage is set before returning, so the next call to next() receives the answer to exactly
    // this question.
    m_stage = stage;
    return Step{Kind::Question, text, title, BookingRecord{}, false};
}

BookingSave::Step BookingSave::next(bool answer)
{
    switch (m_stage) {
    case Stage::Start: {
        // The amount is replaced by its checked form before it is shown, so the later checks and
        // the written record use that form.
        const auto amount = checkedAmount(m_entry.amount);
        if (!amount)
            return invalidField(QStringLiteral("Betragsangabe"));
        m_entry.amount = *amount;
        m_stage = Stage::AmountShown;
        return stepOf(Kind::ShowAmount, *amount);
    }
    case Stage::AmountShown: {
        const auto litres = checkedLitres(m_entry.category, m_entry.litres);
        if (!litres)
            return invalidField(QStringLiteral("Literangabe"));
        m_entry.litres = *litres;
        m_stage = Stage::LitresShown;
        return stepOf(Kind::ShowLitres, *litres);
    }
    case Stage::LitresShown:
        return checkFields();
    case Stage::JumpAsked:
        // "No" at the jump question drops the save; "yes" goes on as if no jump had been found.
        return answer ? raiseMileage() : stepOf(Kind::Drop);
    case Stage::FuelMileageAsked:
        // "Yes": the reading is to be corrected first.
        return answer ? stepOf(Kind::Keep) : writeBooking();
    case Stage::Written:
        return afterWriting();
    case Stage::TyresAsked:
        if (answer) {
            m_stage = Stage::TyresOpened;
            return stepOf(Kind::OpenTyres);
        }
        return stepOf(Kind::Done);
    case Stage::TyresOpened:
        return stepOf(Kind::Done);
    }
    return stepOf(Kind::Keep); // every stage is handled above
}

BookingSave::Step BookingSave::checkFields()
{
    m_km = strToInt(m_entry.km);
    // An amount that cannot be read counts as 0 and fails the check. The test is made in float, so
    // an amount of 1e-50 also counts as 0.
    double amount = 0;
    if (!tryStrToFloat(m_entry.amount, amount))
        amount = 0;
    if (float(amount) == 0 || m_entry.category.trimmed().isEmpty() ||
        m_entry.date.trimmed().isEmpty())
        return stepOf(Kind::Error,
                      QStringLiteral("Bitte Buchungsfelder korrekt und vollständig ausfüllen!"));
    // A date that cannot be read would later stop the evaluation of the year;
    // it is refused here, with the reader's message.
    strToDate(m_entry.date, m_state.currentYear);
    if (m_entry.category == kFuelCategory)
        if (const std::optional<QString> problem = fillUpProblem())
            return stepOf(Kind::Error, *problem);
    if (isLargeMileageJump(m_km, m_state.mileage))
        return ask(Stage::JumpAsked,
                   QStringLiteral("Mehr als 1000 Km Differenz zum alten Kmstand. "
                                  "Ist diese Angabe korrekt?"),
                   kQuestionTitle);
    return raiseMileage();
}

std::optional<QString> BookingSave::fillUpProblem() const
{
    // Only a booking shown from the file can carry an energy the vehicle's fuel
    // no longer has; the window offers none.
    if (m_entry.fillUp.energyIndex >= m_state.energyCount)
        return QStringLiteral("Diese Buchung gehört zu einer zweiten Energie, die das Fahrzeug "
                              "nach seiner Kraftstoffart nicht hat. Bitte die Kraftstoffart im "
                              "Fahrzeugfenster prüfen!");
    // The quantity has been read by now. A partial fill-up of nothing is a
    // quantity forgotten, and would count as a fill-up that took in nothing.
    if (m_entry.fillUp.partial && tryParseFixed(m_entry.litres, 1).value_or(0) == 0)
        return QStringLiteral("Bei einer Teilbetankung muss die Menge größer als 0 sein. Bitte "
                              "korrigieren!");
    return std::nullopt;
}

BookingSave::Step BookingSave::raiseMileage()
{
    // Only a higher reading raises the kept mileage. With a mileage of 50000, a km of 50200 sets
    // it to 50200. A km of 50000 or 49900 leaves it, and for a new fuel booking asks whether to
    // correct the reading.
    if (m_km > m_state.mileage)
        m_state.mileage = m_km;
    else if (m_entry.category == kFuelCategory && m_state.newEntry)
        // Without a newer reading no consumption can be worked out.
        return ask(Stage::FuelMileageAsked,
                   QStringLiteral("Wenn Sie den Kmstand nicht aktualisieren, sind keine "
                                  "Verbrauchsberechnungen möglich! Wollen Sie den KmStand "
                                  "jetzt korrigieren?"));
    return writeBooking();
}

BookingSave::Step BookingSave::writeBooking()
{
    // A vehicle number that usableVehicleNumber refuses discards the save before any record is
    // built.
    if (!usableVehicleNumber(m_entry.vehicleNumber))
        return stepOf(Kind::Discard, QStringLiteral("Es müssen alle Felder ausgefüllt werden!"));
    // The category is kept as storedCategory maps it. That stored form decides the fill-up fields,
    // whether the amount is remembered and whether tyres are offered afterwards.
    m_storedCategory = storedCategory(m_entry.category);
    m_stage = Stage::Written;
    Step step = stepOf(Kind::Write);
    // The last field is the previous mileage: the state's previousKm for a new entry, and the
    // value the booking was shown with for an edited one.
    step.booking =
        BookingRecord{m_entry.vehicleNumber,
                      m_entry.plate,
                      m_entry.date,
                      m_storedCategory,
                      m_entry.amount,
                      m_entry.comment,
                      m_entry.bookingNumber,
                      m_entry.litres,
                      m_entry.km,
                      m_state.newEntry ? QString::number(m_state.previousKm) : m_state.shownAltKm};
    if (m_storedCategory == kFuelCategory)
        setFillUp(step.booking, m_entry.fillUp);
    // A new entry starts with no further fields; an edited booking keeps those it was shown with.
    step.booking.Weitere = m_state.newEntry ? QString() : m_state.shownRest;
    step.remembersAmount = remembersLastAmount(m_storedCategory);
    return step;
}

BookingSave::Step BookingSave::afterWriting()
{
    // Tyres are offered only after a booking stored in the tyre category and when tyresAvailable
    // is set; otherwise saving ends here.
    if (m_storedCategory == kTyreCategory && m_state.tyresAvailable)
        return ask(Stage::TyresAsked, QStringLiteral("Reifendaten bearbeiten?"), kQuestionTitle);
    return stepOf(Kind::Done);
}

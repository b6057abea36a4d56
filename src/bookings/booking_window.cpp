#include "bookings/booking_window.h"

#include "bookings/booking_list_window.h"
#include "bookings/booking_save.h"
#include "bookings/booking_values.h"
#include "bookings/category_completion.h"
#include "bookings/year_chooser.h"
#include "common/conversions.h"
#include "common/guarded.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QShortcut>
#include <utility>

namespace {

constexpr int kHelpTopic = 80;

const QString kNewEntryStatus = QStringLiteral("Neueingabe");
const QString kEditStatus = QStringLiteral("Editieren");

} // namespace

BookingWindow::BookingWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_list(new BookingListWindow(context, this)),
      m_years(new YearChooser(context.prompts, this))
{
    setObjectName(QStringLiteral("TFormBuchen"));
    setWindowTitle(QStringLiteral("Buchen"));
    buildForm();
    resize(520, sizeHint().height());

    // Enter moves on (and is kept from choosing a category); leaving a number field checks it.
    for (QWidget* field : std::initializer_list<QWidget*>{
             m_date, m_km, m_category, m_category->lineEdit(), m_amount, m_litres, m_comment})
        field->installEventFilter(this);
    for (QLineEdit* edit : {m_date, m_km, m_amount, m_litres, m_comment})
        connect(edit, &QLineEdit::textEdited, this, [this] { m_changed = true; });
    connect(m_category->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_changed = true;
        categoryTyped(text);
    });
    connect(m_category->lineEdit(), &QLineEdit::textChanged, this, [this] { showCategoryHint(); });
    connect(m_category, &QComboBox::activated, this, [this](int index) { categoryChosen(index); });
    // Qt's box would also report a choice when its text is left matching an
    // entry; leaving is handled here (confirmCategory), without moving the focus.
    disconnect(m_category->lineEdit(), &QLineEdit::editingFinished, m_category, nullptr);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { m_context.prompts.showHelp(this, kHelpTopic); });
    setMode(m_mode);
}

void BookingWindow::guarded(const std::function<void()>& steps)
{
    runGuarded(m_context.prompts, this, steps);
}

void BookingWindow::setVehicle(const QString& vehicleNumber, const QString& plate,
                               const QString& currentKm)
{
    m_vehicleNumber->setText(vehicleNumber);
    m_plate->setText(plate);
    m_km->setText(kmDigits(currentKm));
}

int BookingWindow::bookFor(const QString& vehicleNumber, const QString& plate,
                           const QString& currentKm, const QString& dataDir)
{
    setVehicle(vehicleNumber, plate, currentKm);
    setDataDir(dataDir);
    m_context.prompts.execModal(*this);
    return m_mileage;
}

void BookingWindow::setTyreOpener(TyreOpener opener)
{
    m_tyreOpener = std::move(opener);
    m_tyresAction->setEnabled(bool(m_tyreOpener));
}

void BookingWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { openWindow(); });
}

void BookingWindow::openWindow()
{
    m_ledger.clear();
    m_mileage = 0;
    openYearFile(QString::number(m_context.clock.today().year()));
    m_date->setText(formatDate(m_context.clock.today()));
    if (!m_km->text().trimmed().isEmpty())
        m_mileage = strToInt(m_km->text());
    startNewEntry();
}

QString BookingWindow::vehicleNumber() const
{
    return m_vehicleNumber->text();
}

bool BookingWindow::vehicleNumberUsable() const
{
    return usableVehicleNumber(vehicleNumber());
}

void BookingWindow::setMode(Mode mode)
{
    m_mode = mode;
    m_status->setText(mode == Mode::NewEntry ? kNewEntryStatus : kEditStatus);
}

void BookingWindow::plainMessage(const QString& text)
{
    m_context.prompts.message(this, MessageKind::Plain, QString(), text, MessageButtons::Ok);
}

void BookingWindow::readLedger()
{
    QString error;
    if (!vehicleNumberUsable())
        m_ledger.clear();
    else if (!m_ledger.read(&error))
        m_context.prompts.error(this, error);
}

bool BookingWindow::writeLedger()
{
    QString error;
    if (m_ledger.write(&error))
        return true;
    m_context.prompts.error(this, error);
    return false;
}

void BookingWindow::showBooking(int index)
{
    m_shown = m_ledger.bookingAt(index);
    m_vehicleNumber->setText(m_shown.KfzNr);
    m_plate->setText(m_shown.Kennzeichen);
    m_date->setText(m_shown.Datum);
    setCategoryText(m_shown.Kostenart);
    m_amount->setText(m_shown.Betrag);
    m_comment->setText(m_shown.Kommentar);
    m_bookingNumber->setText(m_shown.BuchNr);
    m_litres->setText(m_shown.Liter);
    m_km->setText(m_shown.Km);
}

void BookingWindow::emptyBookingFields()
{
    m_amount->clear();
    m_comment->clear();
    m_litres->clear();
    m_litrePrice->clear();
    setCategoryText(QString());
}

void BookingWindow::newEntry()
{
    guarded([this] { startNewEntry(); });
}

void BookingWindow::startNewEntry()
{
    setMode(Mode::NewEntry);
    m_bookingNumber->setText(QString::number(m_ledger.nextBookingNumber()));
    {
        // The fields left are emptied next: nothing to check in them.
        const QScopedValueRollback quiet(m_startingEntry, true);
        moveFocusTo(m_date);
    }
    emptyBookingFields();
    m_km->setText(QString::number(m_mileage));
    m_previousKm = m_mileage;
}

bool BookingWindow::checkAmount()
{
    const auto amount = checkedAmount(m_amount->text());
    if (!amount) {
        m_context.prompts.error(this, QStringLiteral("Ungültige Betragsangabe. Bitte korrigieren, "
                                                     "sonst kann ihre Buchung nicht gespeichert "
                                                     "werden!"));
        return false;
    }
    m_amount->setText(*amount);
    return true;
}

bool BookingWindow::checkLitres()
{
    const auto litres = checkedLitres(m_category->currentText(), m_litres->text());
    if (!litres) {
        m_context.prompts.error(this, QStringLiteral("Ungültige Literangabe. Bitte korrigieren, "
                                                     "sonst kann ihre Buchung nicht gespeichert "
                                                     "werden!"));
        return false;
    }
    m_litres->setText(*litres);
    return true;
}

void BookingWindow::computeLitrePrice()
{
    if (!checkLitres())
        return;
    const auto price = litrePrice(m_amount->text(), m_litres->text());
    if (!price) {
        plainMessage(QStringLiteral("Fehler Literpreisberechnung. Überprüfen Sie ihre Preis - "
                                    "und Literangaben!"));
        return;
    }
    m_litrePrice->setText(*price);
}

void BookingWindow::checkOdometer()
{
    int value = 0;
    if (!tryStrToInt(m_km->text(), value))
        plainMessage(QStringLiteral("Ungültige KM Angabe, Bitte geben Sie nur Ziffern ein"));
}

void BookingWindow::categoryChosen(int index)
{
    applyCategory(m_category->itemText(index));
    moveFocusTo(m_km);
}

void BookingWindow::applyCategory(const QString& category)
{
    m_confirmedCategory = category;
    m_changed = true;
    m_amount->clear();
    if (remembersLastAmount(category) && vehicleNumberUsable())
        if (const auto amount = loadLastAmount(m_dataDir, category, vehicleNumber()))
            m_amount->setText(*amount);
    m_comment->setText(category);
}

void BookingWindow::confirmCategory()
{
    const QString text = m_category->currentText();
    if (text != m_confirmedCategory && costCategories().contains(text))
        applyCategory(text);
    m_confirmedCategory = text;
}

void BookingWindow::categoryTyped(const QString& text)
{
    if (!std::exchange(m_completeTyped, false))
        return;
    QLineEdit* edit = m_category->lineEdit();
    if (edit->cursorPosition() != text.size())
        return;
    if (const auto completed = completedCategory(text)) {
        // The letters still to come are selected: typing on replaces them.
        edit->setText(*completed);
        edit->setSelection(int(completed->size()), int(text.size() - completed->size()));
    }
}

bool BookingWindow::categoryKey(const QKeyEvent& key)
{
    const int steps[][2] = {{Qt::Key_Up, -1},
                            {Qt::Key_Down, 1},
                            {Qt::Key_PageUp, -int(costCategories().size())},
                            {Qt::Key_PageDown, int(costCategories().size())}};
    // Alt+Down opens the list; plain arrows only step through it.
    if (key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier)
        for (const auto& [code, step] : steps)
            if (key.key() == code) {
                const QString browsed = browsedCategory(m_category->currentText(), step);
                if (browsed != m_category->currentText())
                    m_changed = true;
                m_category->setEditText(browsed);
                m_category->lineEdit()->selectAll();
                return true;
            }
    m_completeTyped = !key.text().isEmpty() && key.text().at(0).isPrint();
    return false;
}

void BookingWindow::setCategoryText(const QString& text)
{
    m_category->setEditText(text);
    m_confirmedCategory = text;
}

void BookingWindow::showCategoryHint()
{
    const QString text = m_category->currentText();
    const bool unknown = !text.trimmed().isEmpty() && !costCategories().contains(text);
    m_hint->setText(unknown ? kUnknownCategoryHint : QString());
}

void BookingWindow::moveFocusTo(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = field == m_category ? m_category->lineEdit() : qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

void BookingWindow::saveBooking()
{
    trySave();
}

bool BookingWindow::trySave()
{
    bool done = false;
    guarded([this, &done] { done = saveSteps(); });
    return done;
}

bool BookingWindow::saveSteps()
{
    BookingSave save({vehicleNumber(), m_plate->text(), m_date->text(), m_category->currentText(),
                      m_amount->text(), m_comment->text(), m_bookingNumber->text(),
                      m_litres->text(), m_km->text()},
                     {m_mileage, m_mode == Mode::NewEntry, m_previousKm, m_shown.AltKm,
                      m_context.clock.today().year(), bool(m_tyreOpener)});
    using Kind = BookingSave::Step::Kind;
    bool answer = false;
    for (;;) {
        const BookingSave::Step step = save.next(answer);
        m_mileage = save.mileage();
        switch (step.kind) {
        case Kind::ShowAmount:
            m_amount->setText(step.text);
            break;
        case Kind::ShowLitres:
            m_litres->setText(step.text);
            break;
        case Kind::Error:
            m_context.prompts.error(this, step.text);
            return false;
        case Kind::Question:
            answer = m_context.prompts.confirm(this, step.text, step.title);
            break;
        case Kind::Keep:
            return false;
        case Kind::Drop:
            startNewEntry();
            return true;
        case Kind::Discard:
            plainMessage(step.text);
            m_changed = false;
            startNewEntry();
            return true;
        case Kind::Write:
            if (!writeBooking(step.booking, step.remembersAmount))
                return false;
            break;
        case Kind::OpenTyres:
            openTyres();
            break;
        case Kind::Done:
            m_changed = false;
            startNewEntry();
            return true;
        }
    }
}

bool BookingWindow::writeBooking(const BookingRecord& booking, bool remembersAmount)
{
    if (m_mode == Mode::NewEntry) {
        // From here on the booking is in the line list: should the write fail,
        // saving again replaces it instead of adding it a second time.
        m_currentLine = m_ledger.append(booking);
        m_shown = booking;
        setMode(Mode::Edit);
    } else {
        m_ledger.replace(m_currentLine, booking);
    }
    if (!writeLedger())
        return false;
    QString error;
    if (remembersAmount &&
        !saveLastAmount(m_dataDir, booking.Kostenart, booking.KfzNr, booking.Betrag, &error))
        m_context.prompts.error(this, error);
    return true;
}

void BookingWindow::chooseBooking()
{
    guarded([this] { chooseSteps(); });
}

void BookingWindow::chooseSteps()
{
    const Mode before = m_mode;
    setMode(Mode::Edit);
    m_list->setBookings(m_ledger.lines());
    m_context.prompts.execModal(*m_list);
    const int bookingNumber = m_list->chosenBookingNumber();
    int index = -1;
    try {
        if (bookingNumber != -1)
            index = m_ledger.find(bookingNumber);
    } catch (const ConversionError&) {
        // Nothing is opened, so the window stays with the booking it had.
        setMode(before);
        throw;
    }
    if (index < 0) {
        startNewEntry();
        return;
    }
    m_currentLine = index;
    // A change that could not be written is kept rather than replaced by the file.
    if (!m_ledger.unsaved())
        readLedger();
    showBooking(m_currentLine);
    computeLitrePrice();
}

void BookingWindow::deleteBooking()
{
    guarded([this] { deleteSteps(); });
}

void BookingWindow::deleteSteps()
{
    if (!m_context.prompts.confirm(this, QStringLiteral("Buchung wirklich löschen?"), QString(),
                                   MessageKind::Warning))
        return;
    m_amount->clear();
    m_comment->clear();
    setCategoryText(QString());
    if (m_mode != Mode::Edit)
        return;
    m_ledger.remove(m_currentLine);
    if (!writeLedger()) {
        // The edited booking is gone from the line list; go on with a new one.
        startNewEntry();
        return;
    }
    m_currentLine = 0;
    readLedger();
    if (const auto first = m_ledger.firstBookingIndex()) {
        m_currentLine = *first;
        showBooking(m_currentLine);
    } else {
        // The year has no booking left to edit.
        startNewEntry();
    }
}

void BookingWindow::finish()
{
    if (m_changed) {
        // Abbrechen (and Esc) goes back to the booking as it was typed.
        const Answer answer = m_context.prompts.message(this, MessageKind::Confirmation, QString(),
                                                        QStringLiteral("Buchung speichern?"),
                                                        MessageButtons::YesNoCancel);
        if (answer == Answer::Cancel || (answer == Answer::Yes && !trySave()))
            return;
    }
    accept();
}

void BookingWindow::reject()
{
    finish();
}

void BookingWindow::closeEvent(QCloseEvent* event)
{
    QDialog::reject();
    event->accept();
}

void BookingWindow::openTyres()
{
    if (m_tyreOpener)
        m_tyreOpener(vehicleNumber().trimmed(), m_dataDir, m_mileage);
}

bool BookingWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool inCategory = watched == m_category || watched == m_category->lineEdit();
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed(watched);
            return true;
        }
        if (inCategory && categoryKey(*keyEvent))
            return true;
    } else if (event->type() == QEvent::FocusOut && isVisible() && !m_startingEntry) {
        // A message box or menu taking the focus is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (inCategory)
                confirmCategory();
            else if (watched == m_amount)
                checkAmount();
            else if (watched == m_litres)
                computeLitrePrice();
            else if (watched == m_km)
                checkOdometer();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BookingWindow::enterPressed(QObject* field)
{
    if (field == m_date)
        moveFocusTo(m_category);
    else if (field == m_km)
        // Back to the category only while it is empty: it sent the focus here.
        moveFocusTo(m_category->currentText().trimmed().isEmpty()
                        ? static_cast<QWidget*>(m_category)
                        : m_amount);
    else if (field == m_category || field == m_category->lineEdit()) {
        confirmCategory();
        moveFocusTo(m_km);
    } else if (field == m_amount)
        moveFocusTo(m_category->currentText() == kFuelCategory ? m_litres : m_comment);
    else if (field == m_litres)
        moveFocusTo(m_comment);
    else if (field == m_comment)
        saveBooking();
}

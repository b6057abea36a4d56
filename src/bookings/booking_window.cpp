/*
 * Runs the booking window: the form's signals drive the field checks, a BookingLedger holds the
 * open year's booking lines, and saving is handed to BookingSave one step at a time while the
 * window shows, asks and writes what each step names. The window tracks the mode (new entry or
 * edit), the index of the edited line, the last booking shown and the mileage, and bookFor hands
 * that mileage back when the dialog ends. Commands that may hit a ConversionError run their steps
 * through guarded, so an unreadable value ends the command with an error box instead of escaping
 * the event loop.
 */
#include "bookings/booking_window.h"

#include "bookings/booking_form.h"
#include "bookings/booking_list_window.h"
#include "bookings/booking_save.h"
#include "bookings/booking_values.h"
#include "bookings/booking_years.h"
#include "bookings/category_completion.h"
#include "bookings/new_year_question.h"
#include "bookings/thg_quota.h"
#include "bookings/year_chooser.h"
#include "common/conversions.h"
#include "common/guarded.h"
#include "common/menu_key.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kHelpTopic = 80;

// setMode puts one of these two texts into the status bar's mode label.
const QString kNewEntryStatus = QStringLiteral("Neueingabe");
const QString kEditStatus = QStringLiteral("Editieren");

} // namespace

// The status bar is built before setMode runs at the end, because setMode writes into m_status,
// which buildStatusBar creates.
BookingWindow::BookingWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_form(new BookingForm(this)),
      m_list(new BookingListWindow(context, this)), m_years(new YearChooser(context.prompts, this))
{
    setObjectName(QStringLiteral("TFormBuchen"));
    setWindowTitle(QStringLiteral("Buchen"));
    auto* menuBar = new QMenuBar(this);
    buildMenus(menuBar);
    auto* toolBar = new QToolBar(this);
    buildToolbar(toolBar);
    auto* statusBar = new QStatusBar(this);
    buildStatusBar(statusBar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(toolBar);
    layout->addWidget(m_form, 1);
    layout->addWidget(statusBar);
    openFirstMenuOnF10(*this, *menuBar);
    // The width is fixed at 520; the height follows the layout's size hint.
    resize(520, sizeHint().height());

    // Any edit in the form marks the booking as changed, which is what makes finish offer saving
    // before closing.
    connect(m_form, &BookingForm::edited, this, [this] { m_changed = true; });
    connect(m_form, &BookingForm::categoryConfirmed, this, &BookingWindow::applyCategory);
    // Reacts to every keystroke in the category, unlike categoryConfirmed, so the hint and the
    // fill-up controls follow the text while it is typed.
    connect(m_form->category()->lineEdit(), &QLineEdit::textChanged, this, [this] {
        showCategoryHint();
        updateFillUpControls();
    });
    // The chosen energy outlives the entry: startNewEntry starts the next fill-up with it when the
    // vehicle has more than one energy.
    connect(m_form, &BookingForm::energyChosen, this, [this](int energyIndex) {
        m_chosenEnergy = energyIndex;
        updateFillUpControls();
    });
    // Leaving the amount field reformats a valid amount; an invalid one only shows the error and
    // stays as typed.
    connect(m_form, &BookingForm::amountLeft, this, [this] { checkAmount(); });
    connect(m_form, &BookingForm::litresLeft, this, &BookingWindow::computeLitrePrice);
    connect(m_form, &BookingForm::kmLeft, this, &BookingWindow::checkOdometer);
    connect(m_form, &BookingForm::entryComplete, this, &BookingWindow::saveBooking);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { m_context.prompts.showHelp(this, kHelpTopic); });
    // m_mode starts as Edit, so the status shows "Editieren" until the first opening starts a new
    // entry.
    setMode(m_mode);
}

// A null command gives an action that is not connected to anything.
QAction* BookingWindow::makeAction(const char* objectName, const char* text,
                                   void (BookingWindow::*command)())
{
    auto* act = new QAction(QString::fromUtf8(text), this);
    act->setObjectName(QString::fromLatin1(objectName));
    if (command)
        connect(act, &QAction::triggered, this, command);
    return act;
}

void BookingWindow::buildMenus(QMenuBar* bar)
{
    bar->setObjectName(QStringLiteral("MenuBar"));
    QMenu* buchung = bar->addMenu(QStringLiteral("&Buchung"));
    QAction* neu = makeAction("ActionNeu", "&Neu", &BookingWindow::newEntry);
    neu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    buchung->addAction(neu);
    // Stays disabled until setFuel finds energies that earn a THG quota.
    m_thgQuotaAction =
        makeAction("ActionTHGQuote", "&THG-Quote buchen", &BookingWindow::bookThgQuota);
    m_thgQuotaAction->setEnabled(false);
    buchung->addAction(m_thgQuotaAction);
    buchung->addAction(
        makeAction("ActionBuchungsliste", "Buchungs&liste", &BookingWindow::chooseBooking));
    // The list window prints; this entry opens it.
    QAction* print =
        makeAction("ActionListeDrucken", "Liste &drucken...", &BookingWindow::chooseBooking);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    buchung->addAction(print);
    buchung->addAction(makeAction("ActionBeenden", "&Beenden", &BookingWindow::finish));

    QMenu* jahr = bar->addMenu(QStringLiteral("&Jahr"));
    jahr->addAction(makeAction("ActionJahrAnlegen", "&Anlegen", &BookingWindow::createYear));
    jahr->addAction(makeAction("ActionJahrLaden", "&Laden", &BookingWindow::loadYear));
    jahr->addAction(
        makeAction("ActionAktuellesJahr", "Aktuelles &Jahr", &BookingWindow::currentYear));

    QMenu* extras = bar->addMenu(QStringLiteral("&Extras"));
    // Stays disabled until setTyreOpener receives a non-empty opener.
    m_tyresAction = makeAction("ActionReifendaten", "&Reifendaten", &BookingWindow::openTyres);
    m_tyresAction->setEnabled(false);
    extras->addAction(m_tyresAction);
    // The menu entry has no command of its own; F1 opens help through the shortcut set up in the
    // constructor.
    extras->addAction(makeAction("ActionHilfe", "&Hilfe", nullptr));
}

void BookingWindow::buildToolbar(QToolBar* bar)
{
    bar->setObjectName(QStringLiteral("ToolBar"));
    struct Button {
        const char* name;
        const char* tip;
        QStyle::StandardPixmap icon;
        void (BookingWindow::*command)();
    };
    const Button buttons[] = {
        {"ToolNew", "Neu", QStyle::SP_FileIcon, &BookingWindow::newEntry},
        {"ToolSave", "Buchung speichern", QStyle::SP_DialogSaveButton, &BookingWindow::saveBooking},
        {"ToolDelete", "Buchung löschen", QStyle::SP_TrashIcon, &BookingWindow::deleteBooking},
        {"ToolList", "Buchungsliste anzeigen/Buchung suchen", QStyle::SP_FileDialogDetailedView,
         &BookingWindow::chooseBooking},
    };
    // Each button's tooltip and accessible name come from its text; the save button is recognised
    // by its member pointer to give it Ctrl+S.
    for (const Button& b : buttons) {
        QAction* act = makeAction(b.name, b.tip, b.command);
        act->setToolTip(act->text());
        if (b.command == &BookingWindow::saveBooking)
            act->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        act->setIcon(style()->standardIcon(b.icon));
        bar->addAction(act);
        // widgetForAction can return null, so the accessible name is only set on a button that
        // exists.
        if (QWidget* button = bar->widgetForAction(act))
            button->setAccessibleName(act->toolTip());
    }
}

void BookingWindow::buildStatusBar(QStatusBar* bar)
{
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    m_status = new QLabel(bar);
    m_status->setObjectName(QStringLiteral("StatusMode"));
    m_status->setMinimumWidth(100);
    bar->addWidget(m_status);
    m_hint = new QLabel(bar);
    m_hint->setObjectName(QStringLiteral("StatusHint"));
    bar->addWidget(m_hint, 1);
}

void BookingWindow::guarded(const std::function<void()>& steps)
{
    runGuarded(m_context.prompts, this, steps);
}

void BookingWindow::setVehicle(const QString& vehicleNumber, const QString& plate,
                               const QString& currentKm)
{
    m_form->vehicleNumber()->setText(vehicleNumber);
    m_form->plate()->setText(plate);
    m_form->km()->setText(kmDigits(currentKm));
}

void BookingWindow::setFuel(const QString& fuelText)
{
    // The energies decide whether a THG quota can be booked and which fill-up controls are shown.
    m_energies = vehicleEnergies(fuelText);
    m_form->setEnergyNames(energyNames(fuelText));
    m_thgQuotaAction->setEnabled(earnsThgQuota(m_energies));
    updateFillUpControls();
}

FillUpControls BookingWindow::fillUpControls() const
{
    return ::fillUpControls(m_form->categoryText(), m_energies, m_form->fillUp().energyIndex);
}

void BookingWindow::updateFillUpControls()
{
    m_form->applyFillUpControls(fillUpControls());
}

// The mileage returned is m_mileage as the last save step or year change left it, which may be
// higher than currentKm.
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

// Spontaneous show events come from the window system, for example when the window is restored;
// only a show the program triggers reopens and resets the window.
void BookingWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { openWindow(); });
}

// The mileage is taken from the km field before startNewEntry, because that call hands m_mileage
// to the form and stores it as m_previousKm; a km text that cannot be read throws into guarded.
void BookingWindow::openWindow()
{
    m_ledger.clear();
    m_mileage = 0;
    openYearFile(QString::number(m_context.clock.today().year()));
    m_form->date()->setText(formatDate(m_context.clock.today()));
    if (!m_form->km()->text().trimmed().isEmpty())
        m_mileage = strToInt(m_form->km()->text());
    startNewEntry();
}

QString BookingWindow::vehicleNumber() const
{
    return m_form->vehicleNumber()->text();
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

// With an unusable vehicle number nothing is read and the line list is emptied; a read failure is
// shown but not thrown, so the steps after it go on.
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

// m_shown keeps the booking's field 10 and its fields after the thirteenth, which saveSteps hands
// to BookingSave when the booking is saved again.
void BookingWindow::showBooking(int index)
{
    m_shown = m_ledger.bookingAt(index);
    m_form->showBooking(m_shown);
    updateFillUpControls();
}

// Only in edit mode is a booking shown, which is the case on the first opening since m_mode starts
// as Edit.
void BookingWindow::openYearFile(const QString& year)
{
    m_ledger.open(m_dataDir, year, vehicleNumber());
    m_form->yearPanel()->setText(year);
    readLedger();
    if (m_mode == Mode::Edit)
        if (const auto last = m_ledger.lastBookingIndex())
            showBooking(*last);
}

void BookingWindow::createYear()
{
    guarded([this] { createYearSteps(); });
}

// Unlike openYearFile, the chosen year is opened without reading it into the line list.
void BookingWindow::createYearSteps()
{
    const std::optional<QString> year =
        askNewBookingYear(m_context.prompts, this, m_ledger.year(), m_context.clock.today().year(),
                          m_dataDir, vehicleNumber());
    if (!year)
        return;
    // Going to an earlier year drops the mileage and the entry-start reading to 0, so the next
    // entry starts without the later year's reading.
    if (isEarlierYear(*year, m_ledger.year())) {
        m_mileage = 0;
        m_previousKm = 0;
    }
    m_ledger.open(m_dataDir, *year, vehicleNumber());
    m_form->yearPanel()->setText(*year);
    startNewEntry();
}

// An empty choice means no year was chosen and nothing changes; the date is set before opening, so
// it is there even if the guarded steps stop.
void BookingWindow::loadYear()
{
    const QString chosen = m_years->chooseBookingYear(m_dataDir, vehicleNumber());
    if (chosen.isEmpty())
        return;
    m_form->date()->setText(startDateOfLoadedYear(chosen, m_ledger.year()));
    // Capturing chosen by reference is fine because guarded runs the steps before returning.
    guarded([this, &chosen] {
        openYearFile(chosen);
        startNewEntry();
    });
    // A reading must be typed before the next booking of that year is saved.
    m_form->km()->clear();
}

void BookingWindow::currentYear()
{
    const QDate today = m_context.clock.today();
    guarded([this, &today] {
        openYearFile(QString::number(today.year()));
        m_form->date()->setText(formatDate(today));
        startNewEntry();
    });
    // Cleared after the guarded steps, so the field is empty even when opening the year failed.
    m_form->km()->clear();
}

void BookingWindow::newEntry()
{
    guarded([this] { startNewEntry(); });
}

// The reading at entry start becomes m_previousKm, which a new booking keeps as its field 10; with
// m_mileage 52000 the new entry's field 10 is 52000 even if a higher reading is typed and saved.
void BookingWindow::startNewEntry()
{
    setMode(Mode::NewEntry);
    m_form->startEntry(QString::number(m_ledger.nextBookingNumber()), m_mileage);
    m_form->showFillUp(FillUp{m_energies.size() > 1 ? m_chosenEnergy : 0});
    updateFillUpControls();
    m_previousKm = m_mileage;
}

// m_changed is set although the user typed nothing yet, so closing offers saving the quota
// booking.
void BookingWindow::bookThgQuota()
{
    guarded([this] {
        startNewEntry();
        m_form->setCategoryText(kOtherCategory);
        m_form->comment()->setText(thgQuotaComment(m_ledger.year().toInt()));
        m_form->amount()->setText(QStringLiteral("-"));
        m_form->amount()->setFocus(Qt::OtherFocusReason);
        m_form->amount()->deselect();
        // The cursor goes behind the minus sign without selecting it, so the typed digits follow
        // it.
        m_form->amount()->end(false);
        m_changed = true;
    });
}

bool BookingWindow::checkAmount()
{
    const auto amount = checkedAmount(m_form->amount()->text());
    if (!amount) {
        m_context.prompts.error(this, QStringLiteral("Ungültige Betragsangabe. Bitte korrigieren, "
                                                     "sonst kann ihre Buchung nicht gespeichert "
                                                     "werden!"));
        return false;
    }
    m_form->amount()->setText(*amount);
    return true;
}

bool BookingWindow::checkLitres()
{
    const auto litres = checkedLitres(m_form->categoryText(), m_form->litres()->text());
    if (!litres) {
        m_context.prompts.error(this, QStringLiteral("Ungültige Literangabe. Bitte korrigieren, "
                                                     "sonst kann ihre Buchung nicht gespeichert "
                                                     "werden!"));
        return false;
    }
    m_form->litres()->setText(*litres);
    return true;
}

// checkLitres rewrites the litres field first, so litrePrice reads the formatted text; for a
// category without litres the field becomes empty and the price field is emptied when the amount
// is valid.
void BookingWindow::computeLitrePrice()
{
    if (!checkLitres())
        return;
    const auto price = litrePrice(m_form->amount()->text(), m_form->litres()->text());
    if (!price) {
        plainMessage(QStringLiteral("Fehler Literpreisberechnung. Überprüfen Sie ihre Preis - "
                                    "und Literangaben!"));
        return;
    }
    m_form->litrePrice()->setText(*price);
}

// Only warns: the field keeps its text and the read value is not used.
void BookingWindow::checkOdometer()
{
    int value = 0;
    if (!tryStrToInt(m_form->km()->text(), value))
        plainMessage(QStringLiteral("Ungültige KM Angabe, Bitte geben Sie nur Ziffern ein"));
}

// The amount is always cleared, and refilled only for a category that remembers its last amount
// when a usable vehicle number has one stored; the comment is overwritten with the category.
void BookingWindow::applyCategory(const QString& category)
{
    m_changed = true;
    m_form->amount()->clear();
    if (remembersLastAmount(category) && vehicleNumberUsable())
        if (const auto amount = loadLastAmount(m_dataDir, category, vehicleNumber()))
            m_form->amount()->setText(*amount);
    m_form->comment()->setText(category);
}

void BookingWindow::showCategoryHint()
{
    const QString text = m_form->categoryText();
    // The hint appears only for non-blank text that costCategories does not contain.
    const bool unknown = !text.trimmed().isEmpty() && !costCategories().contains(text);
    m_hint->setText(unknown ? kUnknownCategoryHint : QString());
}

void BookingWindow::saveBooking()
{
    trySave();
}

// done stays false when the guarded steps stop with a conversion error.
bool BookingWindow::trySave()
{
    bool done = false;
    guarded([this, &done] { done = saveSteps(); });
    return done;
}

// m_shown's field 10 and further fields are handed over in both modes; the State comments say
// which of them a booking keeps.
bool BookingWindow::saveSteps()
{
    BookingSave save({vehicleNumber(), m_form->plate()->text(), m_form->date()->text(),
                      m_form->categoryText(), m_form->amount()->text(), m_form->comment()->text(),
                      m_form->bookingNumber()->text(), m_form->litres()->text(),
                      m_form->km()->text(), shownFillUp(m_form->fillUp(), fillUpControls())},
                     {m_mileage, m_mode == Mode::NewEntry, m_previousKm, m_shown.AltKm,
                      m_context.clock.today().year(), bool(m_tyreOpener), int(m_energies.size()),
                      m_shown.Weitere});
    using Kind = BookingSave::Step::Kind;
    // Not looked at before the first question; afterwards each question's reply goes into the
    // following next call.
    bool answer = false;
    for (;;) {
        const BookingSave::Step step = save.next(answer);
        // Taken after every step, so a mileage raise from answered questions stays even when a
        // later step stops saving.
        m_mileage = save.mileage();
        switch (step.kind) {
        case Kind::ShowAmount:
            m_form->amount()->setText(step.text);
            break;
        case Kind::ShowLitres:
            m_form->litres()->setText(step.text);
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
        // A failed write leaves the booking in the fields and ends saving; otherwise the loop asks
        // for the step that follows the write.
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

// A failure to store the last amount is only reported; the booking still counts as written because
// the file was written.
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

// The mode switches to Edit before the list is shown, so the status shows "Editieren" while
// choosing.
void BookingWindow::chooseSteps()
{
    const Mode before = m_mode;
    setMode(Mode::Edit);
    m_list->setBookings(m_ledger.lines());
    m_context.prompts.execModal(*m_list);
    // -1 means no booking was chosen; it and a number that is not found both lead to a new entry.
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
    // Recomputes the shown litre price from the amount and litres of the booking just shown.
    computeLitrePrice();
}

void BookingWindow::deleteBooking()
{
    guarded([this] { deleteSteps(); });
}

// The fields are cleared in either mode, but only in edit mode is a line removed and the file
// written.
void BookingWindow::deleteSteps()
{
    if (!m_context.prompts.confirm(this, QStringLiteral("Buchung wirklich löschen?"), QString(),
                                   MessageKind::Warning))
        return;
    m_form->amount()->clear();
    m_form->comment()->clear();
    m_form->setCategoryText(QString());
    if (m_mode != Mode::Edit)
        return;
    m_ledger.remove(m_currentLine);
    if (!writeLedger()) {
        // The edited booking is gone from the line list; go on with a new one.
        startNewEntry();
        return;
    }
    // Reset before reading, so no index of the deleted line remains if the year turns out empty.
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

// "Nein" closes without saving; "Ja" closes only when trySave reports that nothing typed is left
// waiting.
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

// Esc reaches reject, which goes through finish and its question.
void BookingWindow::reject()
{
    finish();
}

// Calls the base reject directly, bypassing the overridden reject and so finish's question.
void BookingWindow::closeEvent(QCloseEvent* event)
{
    QDialog::reject();
    event->accept();
}

// The opener gets m_mileage as saving or opening left it.
void BookingWindow::openTyres()
{
    if (m_tyreOpener)
        m_tyreOpener(vehicleNumber().trimmed(), m_dataDir, m_mileage);
}

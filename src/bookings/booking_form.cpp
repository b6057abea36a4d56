/*
 * Builds the booking entry form and turns the user's input into signals for the window that owns
 * it. The fields the program fills are read-only and out of the tab chain. The editable ones, and
 * the fill-up row of energy, marks and charging place that applyFillUpControls shows or hides,
 * report the user's changes through edited. An event filter turns Enter into moving on
 * (enterPressed), focus loss into amountLeft, litresLeft, kmLeft or a category check (fieldLeft),
 * and arrow keys in the category into stepping through the categories. m_confirmedCategory holds
 * the last category text accepted, so categoryConfirmed is emitted only when a known category
 * replaces it.
 */
#include "bookings/booking_form.h"

#include "bookings/booking_file.h"
#include "bookings/category_completion.h"
#include "common/field_validators.h"
#include "common/pick_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

namespace {

// Letters whose Alt key the window uses already: the menus "Buchung", "Jahr"
// and "Extras", "Teilbetankung", "vorherige Betankung fehlt" and "Ladeort".
const QString kTakenMnemonics = QStringLiteral("bjetfo");

// The name with an Alt key at its first letter that is not taken.
QString withMnemonic(QString name)
{
    // Example: "Kraftstoff" becomes "&Kraftstoff", but "Elektro" becomes "E&lektro" because "e" is
    // taken. A name made only of taken letters gets no "&".
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].isLetter() && !kTakenMnemonics.contains(name[i].toLower())) {
            name.insert(i, u'&');
            break;
        }
    }
    return name;
}

QString energyTip(const QString& name)
{
    if (name == QStringLiteral("Strom"))
        return QStringLiteral("Geladener Strom");
    if (name == QStringLiteral("Kraftstoff"))
        return QStringLiteral("Getankter Kraftstoff");
    // Any other energy name is shown after "Getankt: ".
    return QStringLiteral("Getankt: ") + name;
}

QLineEdit* makeEdit(QWidget* parent, const char* objectName, const char* hint, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setToolTip(QString::fromUtf8(hint));
    // The base colour is copied from the window colour of the same palette, so it follows the
    // style in use.
    if (readOnly) {
        // Filled by the program: out of the tab chain, greyed like the vehicle number.
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Window));
        edit->setPalette(pal);
    } else {
        // Only editable fields get refuseSemicolon; the read-only ones are filled by the program.
        refuseSemicolon(edit);
    }
    return edit;
}

// A caption before a field; the caption is the field's accessible name.
QLabel* caption(QWidget* parent, const char* text, QWidget* field)
{
    // The buddy hands the label's Alt letter, when its text has one, to the field.
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setBuddy(field);
    field->setAccessibleName(label->text());
    return label;
}

} // namespace

// Both the category box and its line edit are watched, so key and focus events reaching either one
// are filtered.
BookingForm::BookingForm(QWidget* parent) : GradientWidget(Qt::white, QColor(189, 191, 202), parent)
{
    setObjectName(QStringLiteral("FormArea"));
    buildFields();

    // Enter moves on (and is kept from choosing a category); leaving a number field checks it.
    for (QWidget* field : std::initializer_list<QWidget*>{
             m_date, m_km, m_category, m_category->lineEdit(), m_amount, m_litres, m_comment})
        field->installEventFilter(this);
    // textEdited fires only for the user's typing, not for setText, so filling the form from a
    // booking emits no edited.
    for (QLineEdit* edit : {m_date, m_km, m_amount, m_litres, m_comment})
        connect(edit, &QLineEdit::textEdited, this, &BookingForm::edited);
    // edited comes first, then the completion; the completion's own setText does not come back
    // through textEdited.
    connect(m_category->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        Q_EMIT edited();
        categoryTyped(text);
    });
    // activated comes from choosing in the list and confirms the choice at once, before the focus
    // moves on to the km field.
    connect(m_category, &QComboBox::activated, this, [this](int index) {
        chooseCategory(m_category->itemText(index));
        moveFocusTo(m_km);
    });
    // Qt's box would also report a choice when its text is left matching an
    // entry; leaving is handled here (confirmCategory), without moving the focus.
    disconnect(m_category->lineEdit(), &QLineEdit::editingFinished, m_category, nullptr);
}

// buildFillUpFields has to run before the grid places the fill-up rows and before the tab order
// names their buttons. applyFillUpControls runs last with default FillUpControls, which set the
// fill-up rows and the unit captions from those defaults.
void BookingForm::buildFields()
{
    m_bookingNumber = makeEdit(this, "EditBuchNr", "Wird automatisch angelegt", true);
    m_yearPanel = new QLabel(this);
    m_yearPanel->setObjectName(QStringLiteral("Panel1"));
    m_yearPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_yearPanel->setAlignment(Qt::AlignCenter);
    m_yearPanel->setMinimumWidth(60);
    m_plate = makeEdit(this, "EditKennzeichen", "Wird automatisch übernommen", true);
    m_vehicleNumber = makeEdit(this, "EditKfzNr", "KfzNr wird automatisch übernommen", true);
    m_date = makeEdit(this, "EditDatum", "Geben Sie ein Datum in der Form TT.MM.JJJJ ein", false);
    m_km = makeEdit(this, "EditKm", "Geben Sie einen Kmstand ein", false);
    m_category = new PickList(this);
    m_category->setObjectName(QStringLiteral("ComboBox1"));
    m_category->setToolTip(QStringLiteral("Wählen Sie die Kostenart aus der Liste"));
    m_category->setEditable(true);
    // Typed text is never added to the list, which keeps exactly the twelve categories.
    m_category->setInsertPolicy(QComboBox::NoInsert);
    // The form completes typed letters itself (see categoryTyped): Qt's own
    // completer would keep the letter case as typed.
    m_category->setCompleter(nullptr);
    m_category->addItems(costCategories());
    // All categories fit in the open list without scrolling.
    m_category->setMaxVisibleItems(costCategories().size());
    refuseSemicolon(m_category);
    m_amount = makeEdit(this, "EditBetrag", "Bitte Betrag in der Form 10,59 € eingeben", false);
    m_litres = makeEdit(this, "EditLiter", "Geben Sie die Liter in der Form 0,00 an", false);
    m_litrePrice = makeEdit(this, "EditProLiter", "Wird automatisch ausgefüllt", true);
    m_comment = makeEdit(this, "EditComment", "Geben Sie einen beliebigen Kommentar ein", false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(caption(this, "BuchungsNr.", m_bookingNumber), 0, 0);
    grid->addWidget(m_bookingNumber, 0, 1);
    grid->addWidget(caption(this, "Jahr", m_yearPanel), 0, 3);
    grid->addWidget(m_yearPanel, 0, 4);
    grid->addWidget(caption(this, "Kennzeichen", m_plate), 1, 0);
    grid->addWidget(m_plate, 1, 1);
    grid->addWidget(caption(this, "KfzNr", m_vehicleNumber), 1, 3);
    grid->addWidget(m_vehicleNumber, 1, 4);
    grid->addWidget(caption(this, "Datum", m_date), 2, 0);
    grid->addWidget(m_date, 2, 1);
    grid->addWidget(caption(this, "Kmstand", m_km), 2, 3);
    grid->addWidget(m_km, 2, 4);
    grid->addWidget(caption(this, "Kostenart", m_category), 3, 0);
    grid->addWidget(m_category, 3, 1, 1, 4);
    grid->addWidget(caption(this, "Betrag", m_amount), 4, 0);
    grid->addWidget(m_amount, 4, 1);
    // The euro sign sits in column 2, which is kept at least 16 pixels wide below.
    grid->addWidget(new QLabel(QStringLiteral("€"), this), 4, 2);
    m_litresCaption = caption(this, "Liter", m_litres);
    m_litresCaption->setObjectName(QStringLiteral("LabelLiter"));
    grid->addWidget(m_litresCaption, 5, 0);
    grid->addWidget(m_litres, 5, 1);
    m_priceCaption = caption(this, "Literpreis", m_litrePrice);
    m_priceCaption->setObjectName(QStringLiteral("LabelProLiter"));
    grid->addWidget(m_priceCaption, 5, 3);
    grid->addWidget(m_litrePrice, 5, 4);
    buildFillUpFields();
    grid->addWidget(m_energyCaption, 6, 0);
    grid->addWidget(m_energyRow, 6, 1, 1, 4);
    grid->addWidget(m_marksRow, 7, 1, 1, 4);
    grid->addWidget(m_placeCaption, 8, 0);
    grid->addWidget(m_chargingPlace, 8, 1);
    grid->addWidget(caption(this, "Kommentar", m_comment), 9, 0);
    grid->addWidget(m_comment, 9, 1, 1, 4);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    // A taller window keeps the rows together at the top.
    grid->setRowStretch(grid->rowCount(), 1);

    // Tab visits the input fields as they stand on screen, row by row.
    setTabOrder(m_date, m_km);
    setTabOrder(m_km, m_category);
    setTabOrder(m_category, m_amount);
    setTabOrder(m_amount, m_litres);
    setTabOrder(m_litres, m_fuelEnergy);
    setTabOrder(m_fuelEnergy, m_electricEnergy);
    setTabOrder(m_electricEnergy, m_partial);
    setTabOrder(m_partial, m_previousMissing);
    setTabOrder(m_previousMissing, m_chargingPlace);
    setTabOrder(m_chargingPlace, m_comment);
    applyFillUpControls(FillUpControls{});
}

// Group ids 0 and 1 are the energy indexes that fillUp reads back, and setEnergyNames needs both
// radio buttons to exist first. idClicked and QCheckBox::clicked fire on the user's clicks, not on
// setChecked, so showFillUp emits nothing.
void BookingForm::buildFillUpFields()
{
    // A button's caption is its accessible name, without the Alt letter's "&".
    const auto named = [](QAbstractButton* button, const char* objectName) {
        button->setObjectName(QString::fromLatin1(objectName));
        button->setAccessibleName(button->text().remove(u'&'));
        return button;
    };
    m_energyRow = new QWidget(this);
    m_fuelEnergy = new QRadioButton(m_energyRow);
    m_electricEnergy = new QRadioButton(m_energyRow);
    m_fuelEnergy->setObjectName(QStringLiteral("RadioKraftstoff"));
    m_electricEnergy->setObjectName(QStringLiteral("RadioStrom"));
    setEnergyNames({QStringLiteral("Kraftstoff"), QStringLiteral("Strom")});
    auto* energies = new QButtonGroup(m_energyRow);
    energies->addButton(m_fuelEnergy, 0);
    energies->addButton(m_electricEnergy, 1);
    // A new form starts with the first energy chosen.
    m_fuelEnergy->setChecked(true);
    auto* energyLayout = new QHBoxLayout(m_energyRow);
    energyLayout->setContentsMargins(0, 0, 0, 0);
    energyLayout->addWidget(m_fuelEnergy);
    energyLayout->addWidget(m_electricEnergy);
    energyLayout->addStretch(1);
    m_energyCaption = new QLabel(QStringLiteral("Energie"), this);
    m_energyRow->setAccessibleName(m_energyCaption->text());
    connect(energies, &QButtonGroup::idClicked, this, [this](int id) {
        Q_EMIT edited();
        Q_EMIT energyChosen(id);
    });

    m_marksRow = new QWidget(this);
    m_partial = new QCheckBox(QStringLiteral("&Teilbetankung"), m_marksRow);
    m_previousMissing = new QCheckBox(QStringLiteral("vorherige Betankung &fehlt"), m_marksRow);
    named(m_partial, "CheckTeilbetankung");
    named(m_previousMissing, "CheckBetankungFehlt");
    m_partial->setToolTip(QStringLiteral("Der Tank wurde nicht ganz gefüllt"));
    m_previousMissing->setToolTip(QStringLiteral("Die Betankung vor dieser wurde nicht gebucht"));
    auto* marksLayout = new QHBoxLayout(m_marksRow);
    marksLayout->setContentsMargins(0, 0, 0, 0);
    marksLayout->addWidget(m_partial);
    marksLayout->addWidget(m_previousMissing);
    marksLayout->addStretch(1);
    for (QCheckBox* mark : {m_partial, m_previousMissing})
        connect(mark, &QCheckBox::clicked, this, &BookingForm::edited);

    m_chargingPlace = new QComboBox(this);
    m_chargingPlace->setObjectName(QStringLiteral("ComboLadeort"));
    m_chargingPlace->setToolTip(QStringLiteral("Wo wurde geladen?"));
    // The first entry is empty and stands for ChargingPlace::Unknown, so a booking without a place
    // shows a blank box. Each entry keeps its place as int data.
    m_chargingPlace->addItem(QString(), QVariant::fromValue(int(ChargingPlace::Unknown)));
    for (ChargingPlace place : chargingPlaces())
        m_chargingPlace->addItem(chargingPlaceText(place), QVariant::fromValue(int(place)));
    m_placeCaption = new QLabel(QStringLiteral("Lade&ort"), this);
    m_placeCaption->setBuddy(m_chargingPlace);
    m_chargingPlace->setAccessibleName(QStringLiteral("Ladeort"));
    // activated reports only the user's choice, not setCurrentIndex from showFillUp.
    connect(m_chargingPlace, &QComboBox::activated, this, &BookingForm::edited);
}

void BookingForm::setEnergyNames(const QStringList& names)
{
    // Any list other than exactly two names leaves the buttons as they are.
    if (names.size() != 2)
        return;
    const std::pair<QRadioButton*, QString> buttons[] = {{m_fuelEnergy, names[0]},
                                                         {m_electricEnergy, names[1]}};
    for (const auto& [button, name] : buttons) {
        // Only the button text carries the Alt letter; the accessible name and tooltip use the
        // plain name.
        button->setText(withMnemonic(name));
        button->setAccessibleName(name);
        button->setToolTip(energyTip(name));
    }
}

void BookingForm::applyFillUpControls(const FillUpControls& controls)
{
    // Each caption is hidden together with its row, so no lone label remains.
    m_energyCaption->setVisible(controls.energyChoice);
    m_energyRow->setVisible(controls.energyChoice);
    m_marksRow->setVisible(controls.marks);
    m_placeCaption->setVisible(controls.place);
    m_chargingPlace->setVisible(controls.place);
    // Captions and accessible names change together, so the unit announced matches the unit shown.
    m_litresCaption->setText(quantityCaption(controls.unit));
    m_litres->setAccessibleName(m_litresCaption->text());
    m_priceCaption->setText(unitPriceCaption(controls.unit));
    m_litrePrice->setAccessibleName(m_priceCaption->text());
}

FillUp BookingForm::fillUp() const
{
    FillUp fillUp;
    // Only the second button gives index 1; anything else counts as the first energy.
    fillUp.energyIndex = m_electricEnergy->isChecked() ? 1 : 0;
    fillUp.partial = m_partial->isChecked();
    fillUp.previousMissing = m_previousMissing->isChecked();
    // The empty first entry reads back as Unknown.
    fillUp.place = ChargingPlace(m_chargingPlace->currentData().toInt());
    return fillUp;
}

// Any energyIndex but 1 checks the fuel button, mirroring fillUp.
void BookingForm::showFillUp(const FillUp& fillUp)
{
    (fillUp.energyIndex == 1 ? m_electricEnergy : m_fuelEnergy)->setChecked(true);
    m_partial->setChecked(fillUp.partial);
    m_previousMissing->setChecked(fillUp.previousMissing);
    // A place missing from the list gives -1 from findData, which std::max turns into 0, the empty
    // entry.
    m_chargingPlace->setCurrentIndex(
        std::max(0, m_chargingPlace->findData(QVariant::fromValue(int(fillUp.place)))));
}

// Goes through setCategoryText, so the booking's category counts as confirmed and leaving the
// field afterwards emits no categoryConfirmed. The litre price and the year panel are left as they
// are.
void BookingForm::showBooking(const BookingRecord& booking)
{
    m_vehicleNumber->setText(booking.KfzNr);
    m_plate->setText(booking.Kennzeichen);
    m_date->setText(booking.Datum);
    setCategoryText(booking.Kostenart);
    m_amount->setText(booking.Betrag);
    m_comment->setText(booking.Kommentar);
    m_bookingNumber->setText(booking.BuchNr);
    m_litres->setText(booking.Liter);
    m_km->setText(booking.Km);
    showFillUp(fillUpOf(booking));
}

// Clears what belongs to one booking; date, km, booking number, plate and vehicle number stay.
void BookingForm::emptyBookingFields()
{
    m_amount->clear();
    m_comment->clear();
    m_litres->clear();
    m_litrePrice->clear();
    setCategoryText(QString());
    // The energy stays as it was chosen; the marks belong to one fill-up.
    showFillUp(FillUp{fillUp().energyIndex});
}

// Setting both makes the text count as already confirmed, so a later confirmCategory with the same
// text emits nothing.
void BookingForm::setCategoryText(const QString& text)
{
    m_category->setEditText(text);
    m_confirmedCategory = text;
}

QString BookingForm::categoryText() const
{
    return m_category->currentText();
}

// The focus moves to the date while m_startingEntry is set, so the field it leaves, such as an
// amount about to be cleared, emits no amountLeft. QScopedValueRollback restores the flag at the
// end of the block, and only then are the fields emptied and the km filled in.
void BookingForm::startEntry(const QString& bookingNumber, int km)
{
    m_bookingNumber->setText(bookingNumber);
    {
        // The fields left are emptied next: nothing to check in them.
        const QScopedValueRollback quiet(m_startingEntry, true);
        moveFocusTo(m_date);
    }
    emptyBookingFields();
    m_km->setText(QString::number(km));
}

void BookingForm::moveFocusTo(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    // For the category the focus goes to the box, but the selection is made in its line edit.
    // Widgets that are not line edits only get the focus.
    if (auto* edit = field == m_category ? m_category->lineEdit() : qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

void BookingForm::chooseCategory(const QString& category)
{
    m_confirmedCategory = category;
    Q_EMIT categoryConfirmed(category);
}

// Example: with "Steuer" confirmed, leaving with "Reifen" emits categoryConfirmed("Reifen"), while
// leaving with "Reif" emits nothing. The text is stored either way, so leaving twice with the same
// text emits at most once.
void BookingForm::confirmCategory()
{
    const QString text = m_category->currentText();
    if (text != m_confirmedCategory && costCategories().contains(text))
        chooseCategory(text);
    m_confirmedCategory = text;
}

void BookingForm::categoryTyped(const QString& text)
{
    // std::exchange reads and clears the flag that categoryKey sets for a printable key. So only
    // typing a character completes, and Backspace or Delete leave the shortened text alone.
    if (!std::exchange(m_completeTyped, false))
        return;
    QLineEdit* edit = m_category->lineEdit();
    // Completion happens only while typing at the end of the text.
    if (edit->cursorPosition() != text.size())
        return;
    if (const auto completed = completedCategory(text)) {
        // The letters still to come are selected: typing on replaces them.
        edit->setText(*completed);
        // Example: if "Ver" completes to "Versicherung", setSelection(12, -9) selects "sicherung",
        // the nine letters after "Ver". The typed letters take the completion's letter case.
        edit->setSelection(int(completed->size()), int(text.size() - completed->size()));
    }
}

bool BookingForm::categoryKey(const QKeyEvent& key)
{
    // PageUp and PageDown step by twelve, the number of categories.
    const int steps[][2] = {{Qt::Key_Up, -1},
                            {Qt::Key_Down, 1},
                            {Qt::Key_PageUp, -int(costCategories().size())},
                            {Qt::Key_PageDown, int(costCategories().size())}};
    // Alt+Down opens the list; plain arrows only step through it.
    if (key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier)
        for (const auto& [code, step] : steps)
            if (key.key() == code) {
                const QString browsed = browsedCategory(m_category->currentText(), step);
                // edited is emitted only when the browsed text differs from the text shown.
                if (browsed != m_category->currentText())
                    Q_EMIT edited();
                m_category->setEditText(browsed);
                m_category->lineEdit()->selectAll();
                return true;
            }
    // Any other key decides whether the next textEdited may complete: printable text sets the
    // flag, and keys without text clear it. The key is passed on, not consumed.
    m_completeTyped = !key.text().isEmpty() && key.text().at(0).isPrint();
    return false;
}

bool BookingForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool inCategory = watched == m_category || watched == m_category->lineEdit();
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        // Return and Enter are always consumed, so the category box never acts on them itself and
        // each field moves on through enterPressed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed(watched);
            return true;
        }
        if (inCategory && categoryKey(*keyEvent))
            return true;
    } else if (event->type() == QEvent::FocusOut && isVisible() && !m_startingEntry) {
        // A message box or menu taking the focus is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost while the form is hidden, or during startEntry, is not a leaving either.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldLeft(watched);
    }
    // Every other event goes on to the base class, whose result decides whether it is stopped.
    return GradientWidget::eventFilter(watched, event);
}

void BookingForm::fieldLeft(QObject* field)
{
    // The date and comment fields emit nothing when they are left.
    if (field == m_category || field == m_category->lineEdit())
        confirmCategory();
    else if (field == m_amount)
        Q_EMIT amountLeft();
    else if (field == m_litres)
        Q_EMIT litresLeft();
    else if (field == m_km)
        Q_EMIT kmLeft();
}

void BookingForm::enterPressed(QObject* field)
{
    // Enter walks through date, category, km and amount, then goes to litres only when the
    // category is exactly "Kraftstoff" and to the comment otherwise. Enter in the comment emits
    // entryComplete. Example: Enter in km while the category is still empty sends the focus back
    // to the category.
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
        Q_EMIT entryComplete();
}

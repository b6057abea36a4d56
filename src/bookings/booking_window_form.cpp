// The controls, menus, toolbar and status bar of the booking window.

#include "bookings/booking_file.h"
#include "bookings/booking_window.h"
#include "common/field_validators.h"
#include "common/gradient_widget.h"
#include "common/menu_key.h"
#include "common/pick_list.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Creates a field owned by parent. The object name is read as Latin-1 and the hint as UTF-8, which
// keeps the umlauts of the hints. Only editable fields go through refuseSemicolon.
QLineEdit* makeEdit(QWidget* parent, const char* objectName, const char* hint, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setToolTip(QString::fromUtf8(hint));
    if (readOnly) {
        // Filled by the program: out of the tab chain, greyed like the vehicle number.
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette pal = edit->palette();
        // The Base role paints the inside of the edit; giving it the palette's Window colour makes
        // the field look like its background instead of an input box.
        pal.setColor(QPalette::Base, pal.color(QPalette::Window));
        edit->setPalette(pal);
    } else {
        refuseSemicolon(edit);
    }
    return edit;
}

// A caption before a field; the caption is the field's accessible name.
QLabel* caption(QWidget* parent, const char* text, QWidget* field)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setBuddy(field);
    field->setAccessibleName(label->text());
    return label;
}

} // namespace

// Builds the window once. The fields go on the gradient form area and into its grid, then the menu
// bar, toolbar and status bar are stacked with the form in a vertical layout. The members set here
// are what the Jahr menu methods later write, for example m_yearPanel, m_date and m_km.
void BookingWindow::buildForm()
{
    auto* form = new GradientWidget(Qt::white, QColor(189, 191, 202), this);
    form->setObjectName(QStringLiteral("FormArea"));

    m_bookingNumber = makeEdit(form, "EditBuchNr", "Wird automatisch angelegt", true);
    // Shows the open year, set by openYearFile and createYearSteps. It is a sunken label, not an
    // edit, so it takes no input and no focus.
    m_yearPanel = new QLabel(form);
    m_yearPanel->setObjectName(QStringLiteral("Panel1"));
    m_yearPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_yearPanel->setAlignment(Qt::AlignCenter);
    m_yearPanel->setMinimumWidth(60);
    m_plate = makeEdit(form, "EditKennzeichen", "Wird automatisch übernommen", true);
    m_vehicleNumber = makeEdit(form, "EditKfzNr", "KfzNr wird automatisch übernommen", true);
    m_date = makeEdit(form, "EditDatum", "Geben Sie ein Datum in der Form TT.MM.JJJJ ein", false);
    m_km = makeEdit(form, "EditKm", "Geben Sie einen Kmstand ein", false);
    m_category = new PickList(form);
    m_category->setObjectName(QStringLiteral("ComboBox1"));
    m_category->setToolTip(QStringLiteral("Wählen Sie die Kostenart aus der Liste"));
    m_category->setEditable(true);
    // Editable so that letters can be typed. NoInsert keeps a text that is no category out of the
    // list; such a booking is saved as Sonstiges, as kUnknownCategoryHint says.
    m_category->setInsertPolicy(QComboBox::NoInsert);
    // The window completes typed letters itself (see categoryTyped): Qt's own
    // completer would keep the letter case as typed.
    m_category->setCompleter(nullptr);
    m_category->addItems(costCategories());
    // As many visible rows as categories, so the popup shows the whole list without scrolling.
    m_category->setMaxVisibleItems(costCategories().size());
    refuseSemicolon(m_category);
    m_amount = makeEdit(form, "EditBetrag", "Bitte Betrag in der Form 10,59 € eingeben", false);
    m_litres = makeEdit(form, "EditLiter", "Geben Sie die Liter in der Form 0,00 an", false);
    m_litrePrice = makeEdit(form, "EditProLiter", "Wird automatisch ausgefüllt", true);
    m_comment = makeEdit(form, "EditComment", "Geben Sie einen beliebigen Kommentar ein", false);

    // Columns: 0 left captions, 1 left fields, 2 only the € sign, 3 right captions, 4 right
    // fields. The category and the comment span columns 1 to 4.
    auto* grid = new QGridLayout(form);
    grid->addWidget(caption(form, "BuchungsNr.", m_bookingNumber), 0, 0);
    grid->addWidget(m_bookingNumber, 0, 1);
    grid->addWidget(caption(form, "Jahr", m_yearPanel), 0, 3);
    grid->addWidget(m_yearPanel, 0, 4);
    grid->addWidget(caption(form, "Kennzeichen", m_plate), 1, 0);
    grid->addWidget(m_plate, 1, 1);
    grid->addWidget(caption(form, "KfzNr", m_vehicleNumber), 1, 3);
    grid->addWidget(m_vehicleNumber, 1, 4);
    grid->addWidget(caption(form, "Datum", m_date), 2, 0);
    grid->addWidget(m_date, 2, 1);
    grid->addWidget(caption(form, "Kmstand", m_km), 2, 3);
    grid->addWidget(m_km, 2, 4);
    grid->addWidget(caption(form, "Kostenart", m_category), 3, 0);
    grid->addWidget(m_category, 3, 1, 1, 4);
    grid->addWidget(caption(form, "Betrag", m_amount), 4, 0);
    grid->addWidget(m_amount, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("€"), form), 4, 2);
    grid->addWidget(caption(form, "Liter", m_litres), 5, 0);
    grid->addWidget(m_litres, 5, 1);
    grid->addWidget(caption(form, "Literpreis", m_litrePrice), 5, 3);
    grid->addWidget(m_litrePrice, 5, 4);
    grid->addWidget(caption(form, "Kommentar", m_comment), 6, 0);
    grid->addWidget(m_comment, 6, 1, 1, 4);
    // Equal stretch on columns 1 and 4 lets the two field columns share extra width evenly.
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    // A taller window keeps the rows together at the top.
    grid->setRowStretch(grid->rowCount(), 1);

    // Tab visits the input fields as they stand on screen, row by row.
    setTabOrder(m_date, m_km);
    // The read-only fields have Qt::NoFocus and stay out of this chain, which is why it starts at
    // the date.
    setTabOrder(m_km, m_category);
    setTabOrder(m_category, m_amount);
    setTabOrder(m_amount, m_litres);
    setTabOrder(m_litres, m_comment);

    auto* menuBar = new QMenuBar(this);
    // buildMenus sets m_tyresAction and buildStatusBar sets m_status and m_hint, so those members
    // exist only after these calls.
    buildMenus(menuBar);
    auto* toolBar = new QToolBar(this);
    buildToolbar(toolBar);
    auto* statusBar = new QStatusBar(this);
    buildStatusBar(statusBar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // setMenuBar puts the menu bar at the window's top, above the toolbar. Zero margins and
    // spacing let the bars meet the window's edges and each other.
    layout->setMenuBar(menuBar);
    layout->addWidget(toolBar);
    // Stretch factor 1: extra height goes to the form, not to the bars.
    layout->addWidget(form, 1);
    layout->addWidget(statusBar);
    // Called last, once the menu bar holds its menus.
    openFirstMenuOnF10(*this, *menuBar);
}

// Every action is owned by the window. A non-null command is connected to triggered and runs with
// no arguments; a null command leaves the action unconnected, as for Hilfe.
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
    // Reifendaten is the only menu action kept in a member, and it starts disabled.
    m_tyresAction = makeAction("ActionReifendaten", "&Reifendaten", &BookingWindow::openTyres);
    m_tyresAction->setEnabled(false);
    extras->addAction(m_tyresAction);
    extras->addAction(makeAction("ActionHilfe", "&Hilfe", nullptr));
}

// Each table row becomes one action through makeAction, so the tip is the action's text and also
// its tooltip and its button's accessible name. These actions are separate from the menu's, so Neu
// here has no Ctrl+N. Only the save button, found by its command pointer, gets Ctrl+S.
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
    for (const Button& b : buttons) {
        QAction* act = makeAction(b.name, b.tip, b.command);
        act->setToolTip(act->text());
        if (b.command == &BookingWindow::saveBooking)
            act->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        act->setIcon(style()->standardIcon(b.icon));
        bar->addAction(act);
        // widgetForAction gives the tool button made for the action, or null, and then no
        // accessible name is set.
        if (QWidget* button = bar->widgetForAction(act))
            button->setAccessibleName(act->toolTip());
    }
}

// The mode label keeps at least 100 pixels at the left. The hint label has stretch 1 and takes the
// rest of the bar.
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

// The vehicle window's controls: toolbar, menus and the form of fields.
#include "vehicles/vehicle_window.h"

#include "common/field_validators.h"
#include "common/focus_watch.h"
#include "common/gradient_widget.h"
#include "common/menu_key.h"
#include "common/pick_list.h"
#include "store/power_conversion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Builds an unparented line edit; the layout that later takes it becomes its owner. A maxWidth of
// zero or less leaves the width free, so only the short number fields pass one.
QLineEdit* makeEdit(const QString& objectName, int maxWidth = 0)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    if (maxWidth > 0)
        edit->setMaximumWidth(maxWidth);
    return edit;
}

// Returns a PickList. The index is reset to -1 after addItems because adding items to an empty
// combo box selects the first one; this way the box starts blank. NoInsert keeps text typed and
// confirmed with Enter out of the list of entries.
QComboBox* makeChoice(const QString& objectName, const QStringList& items)
{
    auto* combo = new PickList;
    combo->setObjectName(objectName);
    combo->setEditable(true);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setInsertPolicy(QComboBox::NoInsert);
    refuseSemicolon(combo);
    return combo;
}

} // namespace

// The order of steps matters: the menus must exist before resize reads the menu bar's height, and
// resize must come before centring because the move uses rect(). For example, with a 22-pixel menu
// bar the window becomes 430 by 553 and is then moved so that its centre lies on the centre of the
// primary screen's free area.
VehicleWindow::VehicleWindow(AppContext& context, VehicleModel& model, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_model(model)
{
    setObjectName(QStringLiteral("TFormKfz"));
    setWindowTitle(QStringLiteral("Fahrzeugdaten"));
    // Only the minimise and close buttons are requested, so the title bar offers no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(226, 226, 220));
    setPalette(pal);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    // The date comes from the context's clock rather than the system clock, so the month used for
    // inspection colouring can be set from outside.
    const QDate today = context.clock.today();
    m_currentYear = today.year();
    m_currentMonth = today.month();
    buildToolbar();
    buildMenus();
    buildForm();
    followModel();
    resize(430, 531 + menuBar()->sizeHint().height());
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Parenting each action to the window makes the window own it and lets action() find it with
// findChild.
QAction* VehicleWindow::makeAction(const QString& objectName, const QString& text)
{
    auto* act = new QAction(text, this);
    act->setObjectName(objectName);
    return act;
}

QAction* VehicleWindow::action(const QString& objectName) const
{
    // Returns nullptr when no action carries that objectName.
    return findChild<QAction*>(objectName);
}

// The toolbar is built from a table: each row gives the VehicleWindowActions field to fill, the
// objectName, the tooltip, the icon and the handler. A row with a null name stands for a
// separator.
void VehicleWindow::buildToolbar()
{
    auto* bar = addToolBar(QStringLiteral("Werkzeuge"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    using Actions = VehicleWindowActions;
    // member is a pointer to a member of VehicleWindowActions, so the loop can store each new
    // action in its own field of m_actions without naming it.
    struct Button {
        QAction* Actions::*member;
        const char* name;
        const char* tip;
        QStyle::StandardPixmap icon;
        void (VehicleWindow::*handler)();
    };
    // Rows become buttons in this order, and the two separator rows put gaps after Back and after
    // Last. ToolList has no handler, so it stays unconnected here and is left to be wired through
    // actions().
    const Button buttons[] = {
        {&Actions::firstVehicle, "ToolFirst", "Erster Datensatz", QStyle::SP_MediaSkipBackward,
         &VehicleWindow::firstVehicle},
        {&Actions::previousVehicle, "ToolBack", "Zurück", QStyle::SP_MediaSeekBackward,
         &VehicleWindow::previousVehicle},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
        {&Actions::nextVehicle, "ToolForward", "Vor", QStyle::SP_MediaSeekForward,
         &VehicleWindow::nextVehicle},
        {&Actions::lastVehicle, "ToolLast", "Letzter Datensatz", QStyle::SP_MediaSkipForward,
         &VehicleWindow::lastVehicle},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
        {&Actions::newVehicleTool, "ToolNew", "Neues Kfz anlegen", QStyle::SP_FileIcon,
         &VehicleWindow::newVehicle},
        {&Actions::saveTool, "ToolSave", "Daten speichern", QStyle::SP_DialogSaveButton,
         &VehicleWindow::saveCommand},
        {&Actions::deleteVehicle, "ToolDelete", "Kfz löschen", QStyle::SP_TrashIcon,
         &VehicleWindow::deleteVehicle},
        {&Actions::vehicleListTool, "ToolList", "Kfzliste anzeigen",
         QStyle::SP_FileDialogDetailedView, nullptr},
    };
    for (const Button& b : buttons) {
        // Separator rows are skipped first because their member and handler are null too.
        if (!b.name) {
            bar->addSeparator();
            continue;
        }
        // Names are plain ASCII and read as Latin-1. Tips such as "Zurück" hold umlauts and are
        // read as UTF-8. The tip also serves as the action's text.
        QAction* act = makeAction(QString::fromLatin1(b.name), QString::fromUtf8(b.tip));
        m_actions.*b.member = act;
        act->setToolTip(QString::fromUtf8(b.tip));
        act->setIcon(style()->standardIcon(b.icon));
        if (b.handler)
            connect(act, &QAction::triggered, this, b.handler);
        bar->addAction(act);
        // widgetForAction returns the tool button that addAction made. Naming it with a "Button"
        // suffix, as in ToolFirstButton, and giving it the tooltip as its accessible name matters
        // because the button shows only an icon.
        if (QWidget* button = bar->widgetForAction(act)) {
            button->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("Button"));
            button->setAccessibleName(act->toolTip());
        }
    }
}

// Each menu entry is first created disabled. Only Neu, Speichern, Beenden and Hilfe > Inhalt are
// enabled and connected here; the others stay disabled until they are wired from outside.
void VehicleWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Entries whose windows are wired by the application stay disabled until then.
    const auto add = [this](QMenu* menu, QAction*& member, const char* objectName,
                            const char* text) {
        // member is a reference to the field in m_actions, so this assignment is what fills the
        // struct.
        member = makeAction(QString::fromLatin1(objectName), QString::fromUtf8(text));
        member->setEnabled(false);
        menu->addAction(member);
    };
    // The ampersand marks the mnemonic letter, so Alt+D opens this menu.
    QMenu* daten = bar->addMenu(QStringLiteral("&Daten"));
    add(daten, m_actions.newVehicle, "ActionDatenNeu", "&Neu");
    add(daten, m_actions.save, "ActionDatenSpeichern", "&Speichern");
    add(daten, m_actions.vehicleList, "ActionDatenListe", "&Liste");
    add(daten, m_actions.backup, "ActionDatensicherung", "Da&tensicherung");
    daten->addSeparator();
    add(daten, m_actions.releaseFiles, "ActionDateienFreigeben", "Dateien &freigeben");
    daten->addSeparator();
    add(daten, m_actions.printSheet, "ActionDatenDrucken", "&Drucken...");
    daten->addSeparator();
    add(daten, m_actions.exportVehicles, "ActionKfzExport", "Kfzdatei e&xportieren");
    daten->addSeparator();
    add(daten, m_actions.exit, "ActionBeenden", "&Beenden");

    QMenu* buchen = bar->addMenu(QStringLiteral("&Buchen"));
    add(buchen, m_actions.newBooking, "ActionBuchenNeu", "&Neu");
    buchen->addSeparator();
    add(buchen, m_actions.importBookings, "ActionBuchenImportieren", "&Importieren...");
    add(buchen, m_actions.exportBookings, "ActionBuchenExportieren", "&Exportieren...");

    QMenu* auswertung = bar->addMenu(QStringLiteral("&Auswertung"));
    add(auswertung, m_actions.evaluateCosts, "ActionAuswertungKosten", "&Kosten");
    add(auswertung, m_actions.charts, "ActionDiagramme", "&Diagramme");
    add(auswertung, m_actions.totalCosts, "ActionGesamtkosten", "&Gesamtkosten");
    auswertung->addSeparator();
    add(auswertung, m_actions.tyres, "ActionAuswertungReifen", "&Reifen");
    auswertung->addSeparator();
    add(auswertung, m_actions.taxCalculator, "ActionRechner", "&Steuer/CO2-Rechner");
    add(auswertung, m_actions.residualValue, "ActionRestwert", "Rest&wert");

    QMenu* extras = bar->addMenu(QStringLiteral("&Extras"));
    add(extras, m_actions.dueDates, "ActionFaelligkeiten", "&Fälligkeiten");
    add(extras, m_actions.exportDueDates, "ActionTermineExportieren", "&Termine exportieren...");
    extras->addSeparator();
    add(extras, m_actions.searchUpdates, "ActionUpdates", "Nach &Updates suchen");
    add(extras, m_actions.settings, "ActionEinstellungen", "&Einstellungen");

    QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    add(hilfe, m_actions.helpContents, "ActionHilfeInhalt", "&Inhalt");
    hilfe->addSeparator();
    add(hilfe, m_actions.about, "ActionUeber", "Ü&ber...");

    // The standard keys of the common commands, shown in the menus.
    m_actions.newVehicle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_actions.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // A shortcut only fires while its action is enabled. Ctrl+P therefore does nothing until the
    // print entry is enabled from outside.
    m_actions.printSheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_actions.helpContents->setShortcut(QKeySequence(Qt::Key_F1));
    openFirstMenuOnF10(*this, *bar);

    // Enabling has to happen here, because add left every entry disabled.
    const auto wire = [this](QAction* act, void (VehicleWindow::*handler)()) {
        act->setEnabled(true);
        connect(act, &QAction::triggered, this, handler);
    };
    wire(m_actions.newVehicle, &VehicleWindow::newVehicle);
    wire(m_actions.save, &VehicleWindow::saveCommand);
    wire(m_actions.exit, &VehicleWindow::exitCommand);
    // This is a lambda and not a member handler, because showHelp needs arguments that a handler
    // taking none cannot pass.
    m_actions.helpContents->setEnabled(true);
    connect(m_actions.helpContents, &QAction::triggered, this,
            [this] { m_context.prompts.showHelp(this, 70); });
}

// Creates each field and records it in m_fields under its VehicleField position. It then lays the
// fields out as captioned rows above the partner banner and sets the tab order. Every later lookup
// by position goes through m_fields.
void VehicleWindow::buildForm()
{
    auto* area = new GradientWidget(Qt::white, QColor(189, 191, 202));
    area->setObjectName(QStringLiteral("FieldArea"));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_vehicleNumber = makeEdit(QStringLiteral("EditKfzNr"), 60);
    // The number is read-only and greyed. It is left out of the navy text colour, the semicolon
    // refusal and the tab order below.
    m_vehicleNumber->setReadOnly(true);
    m_vehicleNumber->setAlignment(Qt::AlignCenter);
    m_vehicleNumber->setToolTip(QStringLiteral("Wird automatisch angelegt"));
    QPalette grey = m_vehicleNumber->palette();
    grey.setColor(QPalette::Base, QColor(212, 208, 200));
    m_vehicleNumber->setPalette(grey);

    auto* kennzeichen = makeEdit(QStringLiteral("EditKennzeichen"));
    auto* monat = makeEdit(QStringLiteral("EditMonat"), 40);
    auto* jahr = makeEdit(QStringLiteral("EditJahr"), 60);
    // A blank window shows 2000 as the first-registration year.
    jahr->setText(QStringLiteral("2000"));
    auto* schl21 = makeEdit(QStringLiteral("EditSchlNr21"));
    auto* schl22 = makeEdit(QStringLiteral("EditSchlNr22"));
    auto* hersteller = makeEdit(QStringLiteral("EditHersteller"));
    auto* typ = makeEdit(QStringLiteral("EditTyp"));
    auto* hubraum = makeEdit(QStringLiteral("MaskEditHubraum"), 60);
    // The validator accepts zero to four digits, so an empty box is allowed and "12345" or "1.6"
    // cannot be typed. Because only digits can pass, this box gets no semicolon refusal below.
    hubraum->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), hubraum));
    m_kw = makeEdit(QStringLiteral("EditKW"), 60);
    m_ps = makeEdit(QStringLiteral("EditPS"), 60);
    auto* abgas =
        makeChoice(QStringLiteral("ComboAbgasnorm"),
                   {QStringLiteral("Euro 1"), QStringLiteral("Euro 2"), QStringLiteral("Euro 3"),
                    QStringLiteral("Euro 4"), QStringLiteral("Euro 5"), QStringLiteral("Euro 6")});
    auto* co2 = makeEdit(QStringLiteral("EditCO2"));
    auto* fuel = makeChoice(QStringLiteral("ComboFuel"),
                            {QStringLiteral("Benzin"), QStringLiteral("Super E5"),
                             QStringLiteral("Super E10"), QStringLiteral("Diesel"),
                             QStringLiteral("Autogas"), QStringLiteral("Elektro")});
    auto* plakette =
        makeChoice(QStringLiteral("ComboPlakette"),
                   {QStringLiteral("Grün"), QStringLiteral("Gelb"), QStringLiteral("Rot")});
    m_nextInspection = makeEdit(QStringLiteral("EditHU"));
    auto* km = makeEdit(QStringLiteral("EditKmStand"));
    m_serviceKm = makeEdit(QStringLiteral("EditWartung"));
    auto* startKm = makeEdit(QStringLiteral("EditStartKm"));
    // No layout holds the start-km field. Parenting it to the area gives it an owner anyway, and
    // hiding it keeps it from ever showing. Through m_fields it can still be read and set like any
    // other field.
    startKm->setParent(area);
    startKm->hide();

    // The loops below and the textEdited wiring look fields up here, so a new field must be added
    // to this list as well as to the form.
    m_fields = {{KfzNr, m_vehicleNumber}, {Kennzeichen, kennzeichen},
                {ErstzulMonat, monat},    {ErstzulJahr, jahr},
                {SchlNr21, schl21},       {SchlNr22, schl22},
                {Hersteller, hersteller}, {Typ, typ},
                {Hubraum, hubraum},       {LeistungKW, m_kw},
                {LeistungPS, m_ps},       {Abgasnorm, abgas},
                {CO2Emission, co2},       {Kraftstoff, fuel},
                {Plakette, plakette},     {NaechsteHU, m_nextInspection},
                {AktuellerKm, km},        {WartungKm, m_serviceKm},
                {StartKm, startKm}};

    // Builds one row: first field, caption of the second, second field. The trailing stretch keeps
    // the pair packed to the left instead of spreading across the width.
    const auto pair = [](QWidget* first, const QString& caption, QWidget* second) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(first);
        auto* label = new QLabel(caption);
        label->setBuddy(second);
        row->addWidget(label);
        row->addWidget(second);
        row->addStretch();
        return row;
    };
    // The buddy links each caption to its field. The caption is also set as the field's accessible
    // name.
    const auto add = [form](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
        field->setAccessibleName(caption);
    };
    // The row's label names only the first field, and the second gets its caption inside the row.
    // Each of the two receives its own caption as its accessible name.
    const auto addPair = [form, &pair](const QString& caption, QWidget* first,
                                       const QString& caption2, QWidget* second) {
        auto* label = new QLabel(caption);
        label->setBuddy(first);
        first->setAccessibleName(caption);
        second->setAccessibleName(caption2);
        form->addRow(label, pair(first, caption2, second));
    };
    add(QStringLiteral("Fahrzeugnr."), m_vehicleNumber);
    add(QStringLiteral("Amtl. Kennzeichen"), kennzeichen);
    addPair(QStringLiteral("Erstzulassung Monat"), monat, QStringLiteral("Jahr"), jahr);
    add(QStringLiteral("Schlüsselnummer 2.1"), schl21);
    add(QStringLiteral("Schlüsselnummer 2.2"), schl22);
    add(QStringLiteral("Hersteller"), hersteller);
    add(QStringLiteral("Typ"), typ);
    add(QStringLiteral("Hubraum ccm"), hubraum);
    addPair(QStringLiteral("Leistung KW"), m_kw, QStringLiteral("PS"), m_ps);
    add(QStringLiteral("Abgasnorm"), abgas);
    add(QStringLiteral("CO2 Emission g/Km"), co2);
    add(QStringLiteral("Kraftstoffart"), fuel);
    add(QStringLiteral("Plakette"), plakette);
    add(QStringLiteral("Nächste HU"), m_nextInspection);
    add(QStringLiteral("Aktueller Kmstand"), km);
    add(QStringLiteral("Nächste Wartung bei Km"), m_serviceKm);
    // This field has no label, so its accessible name is given directly.
    startKm->setAccessibleName(QStringLiteral("Start-Kmstand"));

    // A default-constructed palette plus navy text. The vehicle number gets its own palette back,
    // which keeps the grey base set above.
    QPalette navy;
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    for (auto& [pos, field] : m_fields) {
        field->setPalette(pos == KfzNr ? field->palette() : navy);
        // Line edits refuse the semicolon, except the displacement (handled by its validator) and
        // the read-only number. The choices already got this in makeChoice.
        if (auto* edit = qobject_cast<QLineEdit*>(field); edit && pos != Hubraum && pos != KfzNr)
            refuseSemicolon(edit);
        // On an editable combo box, keys typed go to its inner line edit. That is why the filter
        // is installed there as well as on the combo.
        field->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(field))
            combo->lineEdit()->installEventFilter(this);
    }

    // Moving into one power box fills it from the other; the focus coming back
    // after a menu or another window leaves what the user typed alone.
    FocusWatch::onEnter(m_kw, [this] { convertPower(m_kw, m_ps, kKwPerPs); });
    FocusWatch::onEnter(m_ps, [this] { convertPower(m_ps, m_kw, kPsPerKw); });

    // Typing into these boxes marks the vehicle as changed; the choices and the
    // displacement do not.
    for (VehicleField pos :
         {Kennzeichen, ErstzulMonat, ErstzulJahr, SchlNr21, SchlNr22, Hersteller, Typ, LeistungKW,
          LeistungPS, CO2Emission, NaechsteHU, AktuellerKm, WartungKm, StartKm})
        connect(static_cast<QLineEdit*>(m_fields[pos]), &QLineEdit::textEdited, this,
                [this] { m_model.markEdited(); });

    // The stretch under the form gives any extra height to the space below the fields rather than
    // to the rows.
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->addLayout(form);
    areaLayout->addStretch();

    // The pointing-hand cursor marks the banner as something to click.
    m_banner = new QLabel;
    m_banner->setObjectName(QStringLiteral("Banner"));
    m_banner->setCursor(Qt::PointingHandCursor);
    m_banner->setAlignment(Qt::AlignCenter);
    m_banner->setMinimumHeight(40);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch factor 1 gives the field area all the spare height, so the banner keeps its own
    // height, at least 40 pixels.
    layout->addWidget(area, 1);
    layout->addWidget(m_banner);
    setCentralWidget(central);

    // The read-only number and the hidden start-km field are left out, so Tab never lands on them.
    const QList<QWidget*> tabOrder = {
        kennzeichen, monat, jahr, schl21, schl22,   hersteller,       typ, hubraum,    m_kw,
        m_ps,        abgas, co2,  fuel,   plakette, m_nextInspection, km,  m_serviceKm};
    // setTabOrder links neighbours pairwise. For these 17 widgets that means 16 calls, from i = 1
    // to 16, each linking tabOrder[i-1] to tabOrder[i].
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

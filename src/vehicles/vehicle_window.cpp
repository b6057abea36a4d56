/*
 * The main vehicle window, with its menus, a navigation toolbar and the form, bound to a
 * VehicleModel that holds the shown vehicle. Field texts flow from the form into the model through
 * takeShownField and markEdited, and the model's shownChanged puts its record back into the form
 * and recolours the due fields. Saving, creating, deleting and moving between vehicles run inside
 * guarded, which hands failures to the prompts, and report turns each VehicleWrite outcome into a
 * message. Before a move or an exit an edited vehicle may be saved, and Cancel stops the move.
 */
#include "vehicles/vehicle_window.h"

#include "common/conversions.h"
#include "common/guarded.h"
#include "common/menu_key.h"
#include "store/inspection_colour.h"
#include "store/shared_lock.h"
#include "vehicles/vehicle_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

VehicleWindow::VehicleWindow(AppContext& context, VehicleModel& model, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_model(model)
{
    setObjectName(QStringLiteral("TFormKfz"));
    setWindowTitle(QStringLiteral("Fahrzeugdaten"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(226, 226, 220));
    setPalette(pal);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    // The date is read once; colourInspection compares against this year and month for the
    // window's whole life.
    const QDate today = context.clock.today();
    m_currentYear = today.year();
    m_currentMonth = today.month();
    buildToolbar();
    buildMenus();
    buildCentre();
    followModel();
    // 531 pixels go to the toolbar and the centre, and the menu bar's height is added so that it
    // takes nothing from them.
    resize(430, 531 + menuBar()->sizeHint().height());
    // Centres on the primary screen's free area; without a screen the window stays where it was
    // placed.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QAction* VehicleWindow::makeAction(const QString& objectName, const QString& text)
{
    auto* act = new QAction(text, this);
    act->setObjectName(objectName);
    return act;
}

// The lookup is by object name among the window's children, so the names given through makeAction
// must differ.
QAction* VehicleWindow::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void VehicleWindow::buildToolbar()
{
    auto* bar = addToolBar(QStringLiteral("Werkzeuge"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    using Actions = VehicleWindowActions;
    // One toolbar entry: the VehicleWindowActions member that receives the action, its names, icon
    // and slot; an entry with a null name is a separator.
    struct Button {
        QAction* Actions::*member;
        const char* name;
        const char* tip;
        QStyle::StandardPixmap icon;
        void (VehicleWindow::*handler)();
    };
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
        if (!b.name) {
            bar->addSeparator();
            continue;
        }
        QAction* act = makeAction(QString::fromLatin1(b.name), QString::fromUtf8(b.tip));
        // The action is stored through the member pointer, so other code reaches each tool action
        // by its field.
        m_actions.*b.member = act;
        act->setToolTip(QString::fromUtf8(b.tip));
        act->setIcon(style()->standardIcon(b.icon));
        // An entry without a handler, here the list button, gets no connection in this method.
        if (b.handler)
            connect(act, &QAction::triggered, this, b.handler);
        bar->addAction(act);
        // The toolbar's own button for the action is named after it with "Button" appended and
        // takes the tip as its accessible name.
        if (QWidget* button = bar->widgetForAction(act)) {
            button->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("Button"));
            button->setAccessibleName(act->toolTip());
        }
    }
}

void VehicleWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Entries whose windows are wired by the application stay disabled until then.
    const auto add = [this](QMenu* menu, QAction*& member, const char* objectName,
                            const char* text) {
        member = makeAction(QString::fromLatin1(objectName), QString::fromUtf8(text));
        member->setEnabled(false);
        menu->addAction(member);
    };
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
    add(auswertung, m_actions.logbook, "ActionFahrtenbuch", "&Fahrtenbuch");
    auswertung->addSeparator();
    add(auswertung, m_actions.taxCalculator, "ActionRechner", "&Steuer/CO2-Rechner");
    add(auswertung, m_actions.residualValue, "ActionRestwert", "Rest&wert");
    auswertung->addSeparator();
    add(auswertung, m_actions.companyCar, "ActionCompanyCar", "&1 %-Regel oder Fahrtenbuch?");

    QMenu* extras = bar->addMenu(QStringLiteral("&Extras"));
    add(extras, m_actions.dueDates, "ActionFaelligkeiten", "&Fälligkeiten");
    add(extras, m_actions.exportDueDates, "ActionTermineExportieren", "&Termine exportieren...");
    extras->addSeparator();
    add(extras, m_actions.links, "ActionVerknuepfungen", "&Verknüpfungen...");
    add(extras, m_actions.searchUpdates, "ActionUpdates", "Nach &Updates suchen");
    add(extras, m_actions.settings, "ActionEinstellungen", "&Einstellungen");

    QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    add(hilfe, m_actions.helpContents, "ActionHilfeInhalt", "&Inhalt");
    hilfe->addSeparator();
    add(hilfe, m_actions.about, "ActionUeber", "Ü&ber...");

    // The standard keys of the common commands, shown in the menus.
    m_actions.newVehicle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_actions.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_actions.printSheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_actions.helpContents->setShortcut(QKeySequence(Qt::Key_F1));
    openFirstMenuOnF10(*this, *bar);

    // Enables an entry and connects it to a slot; entries not passed here stay disabled.
    const auto wire = [this](QAction* act, void (VehicleWindow::*handler)()) {
        act->setEnabled(true);
        connect(act, &QAction::triggered, this, handler);
    };
    // Only new, save and exit are enabled here, plus help; every other menu entry stays disabled.
    wire(m_actions.newVehicle, &VehicleWindow::newVehicle);
    wire(m_actions.save, &VehicleWindow::saveCommand);
    wire(m_actions.exit, &VehicleWindow::exitCommand);
    m_actions.helpContents->setEnabled(true);
    // F1 reaches this through the shortcut set above.
    connect(m_actions.helpContents, &QAction::triggered, this,
            [this] { m_context.prompts.showHelp(this, 70); });
}

void VehicleWindow::showStatus(const QString& text)
{
    // Made with its first text: a window without linked sources keeps its size.
    // A label of its own, so that the menus' hints passing over it do not wipe it.
    if (!m_status) {
        m_status = new QLabel;
        m_status->setObjectName(QStringLiteral("StatusText"));
        m_status->setAccessibleName(QStringLiteral("Statuszeile"));
        // Stretch 1 gives the label the full width of the bar.
        statusBar()->addWidget(m_status, 1);
    }
    m_status->setText(text);
    // The window is narrow: a long message is cut off at its edge, its tip shows it whole.
    m_status->setToolTip(text);
}

void VehicleWindow::buildCentre()
{
    // The form shares the context's prompts for its power conversion messages.
    m_form = new VehicleForm(m_context.prompts);

    m_banner = new QLabel;
    m_banner->setObjectName(QStringLiteral("Banner"));
    m_banner->setCursor(Qt::PointingHandCursor);
    m_banner->setAlignment(Qt::AlignCenter);
    // The form above takes all spare height through its stretch of 1, and the banner keeps at
    // least 40 pixels.
    m_banner->setMinimumHeight(40);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_form, 1);
    layout->addWidget(m_banner);
    setCentralWidget(central);
}

QString VehicleWindow::fieldText(VehicleField pos) const
{
    return m_form->fieldText(pos);
}

void VehicleWindow::setFieldText(VehicleField pos, const QString& text)
{
    m_form->setFieldText(pos, text);
}

void VehicleWindow::showRecord(const VehicleRecord& record)
{
    m_form->showRecord(record);
}

void VehicleWindow::followModel()
{
    // The model hears of every change in the fields; the window shows every
    // change the model makes. The window is made before the model loads, so the
    // form's first texts (the year 2000) are the model's until then.
    for (int pos = 1; pos <= kVehicleFieldCount; ++pos)
        m_model.takeShownField(VehicleField(pos), m_form->fieldText(VehicleField(pos)));
    // Connected only after the first push, so every later text change reaches the model as it
    // happens.
    connect(m_form, &VehicleForm::fieldChanged, this,
            [this](VehicleField pos, const QString& text) { m_model.takeShownField(pos, text); });
    connect(m_form, &VehicleForm::edited, this, [this] { m_model.markEdited(); });
    // The record is shown before recolouring because colourService and colourInspection read the
    // form's fields, not the record.
    connect(&m_model, &VehicleModel::shownChanged, this, [this] {
        showRecord(m_model.shown());
        colourService();
        colourInspection();
    });
    connect(&m_model, &VehicleModel::readOnlyChanged, this, &VehicleWindow::showReadOnlyMode);
    // Entries the application wires later stay disabled until then.
    if (m_model.readOnly())
        showReadOnlyMode(true);
}

// Only the tools for new, save and delete and the booking entry follow read-only mode; the menu's
// Neu and Speichern stay enabled and rely on the warnings in saveCommand and report.
void VehicleWindow::showReadOnlyMode(bool on)
{
    for (QAction* act : {m_actions.newVehicleTool, m_actions.saveTool, m_actions.deleteVehicle,
                         m_actions.newBooking})
        act->setEnabled(!on);
}

// Runs an operation with this window as parent for any prompt that runGuarded shows.
template <typename Operation> void VehicleWindow::guarded(Operation&& operation)
{
    runGuarded(m_context.prompts, this, std::forward<Operation>(operation));
}

// A status other than ReadOnly or Full shows something only when it carries an error text.
void VehicleWindow::report(const VehicleWrite& outcome)
{
    if (outcome.status == VehicleWrite::Status::ReadOnly)
        m_context.prompts.warning(this, kReadOnlyModeWarning);
    else if (outcome.status == VehicleWrite::Status::Full)
        m_context.prompts.message(this, MessageKind::Plain, QString(),
                                  QStringLiteral("Limit von 10 Fahrzeugen erreicht. "),
                                  MessageButtons::Ok);
    else if (!outcome.error.isEmpty())
        m_context.prompts.error(this, outcome.error);
}

void VehicleWindow::reportLoad(const QString& error)
{
    if (!error.isEmpty())
        m_context.prompts.error(this, error);
    // The inspection colour is recomputed after every load, whether or not it failed.
    colourInspection();
}

void VehicleWindow::loadVehicles()
{
    reportLoad(m_model.load());
}

bool VehicleWindow::saveVehicle()
{
    // saved stays false when storeVehicle does not return normally.
    bool saved = false;
    guarded([this, &saved] { saved = storeVehicle(); });
    return saved;
}

bool VehicleWindow::storeVehicle()
{
    // Read-only mode is told by the commands, not by a save on the way.
    if (m_model.readOnly())
        return false;
    // The result is true only when the model reports the write as done.
    const VehicleWrite outcome = m_model.save();
    report(outcome);
    return outcome.written();
}

void VehicleWindow::saveCommand()
{
    if (m_model.readOnly()) {
        m_context.prompts.warning(this, kReadOnlyModeWarning);
        return;
    }
    guarded([this] {
        report(m_model.save());
        // Only the inspection colour is recomputed here, not the service colour.
        colourInspection();
    });
}

void VehicleWindow::newVehicle()
{
    guarded([this] { report(m_model.create()); });
}

void VehicleWindow::deleteVehicle()
{
    // The write check comes before the question, so a refusal such as read-only mode is reported
    // without asking first.
    if (const VehicleWrite check = m_model.writeCheck(); !check.written()) {
        report(check);
        return;
    }
    if (!m_context.prompts.confirm(
            this,
            QStringLiteral(
                "Fahrzeug wirklich löschen? Auf Buchungsdaten kann nicht mehr zugegriffen werden!"),
            QString(), MessageKind::Warning))
        return;
    guarded([this] { report(m_model.removeShown()); });
}

bool VehicleWindow::askSaveBeforeStep()
{
    switch (askSaveOrKeep(QStringLiteral("Geänderte Daten speichern?"))) {
    case Answer::Cancel:
        // The step is not taken: the vehicle and its typing stay as they were.
        return false;
    case Answer::Yes:
        // A km text that is no number ends the step here: the typing stays.
        storeVehicle();
        break;
    default:
        break;
    }
    // Reached on No, for an unedited vehicle, and after Yes even when storeVehicle returned false,
    // as in read-only mode, so the step goes on.
    return true;
}

Answer VehicleWindow::askSaveOrKeep(const QString& question)
{
    // An unedited vehicle answers No without a question, so moves and the exit go ahead silently.
    if (!m_model.edited())
        return Answer::No;
    return m_context.prompts.message(this, MessageKind::Confirmation, QString(), question,
                                     MessageButtons::YesNoCancel);
}

template <typename Move> void VehicleWindow::step(Move&& move)
{
    // The question and the move run inside one guarded call; move gives the load's error text,
    // which reportLoad shows when it is not empty.
    guarded([this, &move] {
        if (askSaveBeforeStep())
            reportLoad(move());
    });
}

void VehicleWindow::firstVehicle()
{
    step([this] { return m_model.first(); });
}

void VehicleWindow::showVehicle(int index)
{
    step([this, index] { return m_model.show(index); });
}

void VehicleWindow::previousVehicle()
{
    step([this] {
        // The notice does not stop the step; previous() is still called.
        if (m_model.atFirst())
            m_context.prompts.information(this, QStringLiteral("Erster Datensatz"),
                                          QStringLiteral("Tarvolo"));
        return m_model.previous();
    });
}

void VehicleWindow::nextVehicle()
{
    step([this] {
        // As with the first vehicle, the notice is followed by next() all the same.
        if (m_model.atLast())
            m_context.prompts.information(this, QStringLiteral("Letzter Datensatz!"),
                                          QStringLiteral("Tarvolo"));
        return m_model.next();
    });
}

void VehicleWindow::lastVehicle()
{
    step([this] { return m_model.last(); });
}

void VehicleWindow::colourInspection()
{
    m_form->showInspectionDue(inspectionDue(fieldText(NaechsteHU), m_currentYear, m_currentMonth));
}

void VehicleWindow::colourService()
{
    // A km text that is no number leaves the colour as it was; the model says so.
    int service = 0;
    int current = 0;
    // Both texts must parse: a service mark of 120000 with 125300 current turns the warning on,
    // equal values leave it off, and a text such as "12a" leaves the colour as it was.
    if (!tryKmValue(fieldText(WartungKm), service) || !tryKmValue(fieldText(AktuellerKm), current))
        return;
    m_form->showServiceDue(service < current);
}

void VehicleWindow::exitCommand()
{
    // The same choice as in askSaveBeforeStep, but outside guarded; after Yes the window closes
    // even when storeVehicle returned false.
    switch (askSaveOrKeep(QStringLiteral("Daten vor dem Beenden speichern?"))) {
    case Answer::Cancel:
        return;
    case Answer::Yes:
        // A km text that is no number ends the step here: the typing stays.
        storeVehicle();
        break;
    default:
        break;
    }
    close();
}

void VehicleWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // firstShown is emitted once, on the first show, after the base handler has run.
    if (!m_shownOnce) {
        m_shownOnce = true;
        Q_EMIT firstShown();
    }
}

void VehicleWindow::closeEvent(QCloseEvent* event)
{
    // closing is emitted on every close, the title bar's included, before the base handles the
    // event; only exitCommand asks about saving.
    Q_EMIT closing();
    QMainWindow::closeEvent(event);
}

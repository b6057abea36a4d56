#include "vehicles/vehicle_window.h"

#include "common/conversions.h"
#include "common/guarded.h"
#include "store/power_conversion.h"
#include "store/shared_lock.h"
#include "store/inspection_colour.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

QString textOf(const QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    return {};
}

void setTextOf(QWidget* field, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(field))
        combo->setEditText(text);
}

} // namespace

QString VehicleWindow::fieldText(VehicleField pos) const
{
    return textOf(m_fields.at(pos));
}

void VehicleWindow::setFieldText(VehicleField pos, const QString& text)
{
    setTextOf(m_fields.at(pos), text);
}

void VehicleWindow::showRecord(const VehicleRecord& record)
{
    for (auto& [pos, field] : m_fields)
        if (textOf(field) != record[pos])
            setTextOf(field, record[pos]);
}

void VehicleWindow::followModel()
{
    // The model hears of every change in the fields; the window shows every
    // change the model makes. The window is made before the model loads, so the
    // form's first texts (the year 2000) are the model's until then.
    for (auto& [pos, field] : m_fields) {
        const VehicleField at = pos;
        const auto take = [this, at, field] { m_model.takeShownField(at, textOf(field)); };
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            connect(edit, &QLineEdit::textChanged, this, take);
        else if (auto* combo = qobject_cast<QComboBox*>(field))
            connect(combo, &QComboBox::editTextChanged, this, take);
        take();
    }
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

void VehicleWindow::showReadOnlyMode(bool on)
{
    for (QAction* act : {m_actions.newVehicleTool, m_actions.saveTool, m_actions.deleteVehicle,
                         m_actions.newBooking})
        act->setEnabled(!on);
}

template <typename Operation> void VehicleWindow::guarded(Operation&& operation)
{
    runGuarded(m_context.prompts, this, std::forward<Operation>(operation));
}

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
    colourInspection();
}

void VehicleWindow::loadVehicles()
{
    reportLoad(m_model.load());
}

bool VehicleWindow::saveVehicle()
{
    bool saved = false;
    guarded([this, &saved] { saved = storeVehicle(); });
    return saved;
}

bool VehicleWindow::storeVehicle()
{
    // Read-only mode is told by the commands, not by a save on the way.
    if (m_model.readOnly())
        return false;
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
        colourInspection();
    });
}

void VehicleWindow::newVehicle()
{
    guarded([this] { report(m_model.create()); });
}

void VehicleWindow::deleteVehicle()
{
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
    return true;
}

Answer VehicleWindow::askSaveOrKeep(const QString& question)
{
    if (!m_model.edited())
        return Answer::No;
    return m_context.prompts.message(this, MessageKind::Confirmation, QString(), question,
                                     MessageButtons::YesNoCancel);
}

void VehicleWindow::step(QString (VehicleModel::*move)())
{
    guarded([this, move] {
        if (askSaveBeforeStep())
            reportLoad((m_model.*move)());
    });
}

void VehicleWindow::firstVehicle()
{
    step(&VehicleModel::first);
}

void VehicleWindow::showVehicle(int index)
{
    guarded([this, index] {
        if (askSaveBeforeStep())
            reportLoad(m_model.show(index));
    });
}

void VehicleWindow::previousVehicle()
{
    guarded([this] {
        if (!askSaveBeforeStep())
            return;
        if (m_model.atFirst())
            m_context.prompts.information(this, QStringLiteral("Erster Datensatz"),
                                          QStringLiteral("Tarvolo"));
        reportLoad(m_model.previous());
    });
}

void VehicleWindow::nextVehicle()
{
    guarded([this] {
        if (!askSaveBeforeStep())
            return;
        if (m_model.atLast())
            m_context.prompts.information(this, QStringLiteral("Letzter Datensatz!"),
                                          QStringLiteral("Tarvolo"));
        reportLoad(m_model.next());
    });
}

void VehicleWindow::lastVehicle()
{
    step(&VehicleModel::last);
}

void VehicleWindow::colourInspection()
{
    const bool red = inspectionDue(m_nextInspection->text(), m_currentYear, m_currentMonth);
    QPalette pal = m_nextInspection->palette();
    pal.setColor(QPalette::Text, red ? kWarningColour : Qt::black);
    m_nextInspection->setPalette(pal);
}

void VehicleWindow::colourService()
{
    // A km text that is no number leaves the colour as it was; the model says so.
    int service = 0;
    int current = 0;
    if (!tryKmValue(fieldText(WartungKm), service) || !tryKmValue(fieldText(AktuellerKm), current))
        return;
    QPalette pal = m_serviceKm->palette();
    pal.setColor(QPalette::Text, service < current ? QColor(kWarningColour)
                                                   : QApplication::palette().color(QPalette::Text));
    m_serviceKm->setPalette(pal);
}

void VehicleWindow::exitCommand()
{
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

void VehicleWindow::convertPower(QLineEdit* target, QLineEdit* source, float factor)
{
    if (source->text().trimmed().isEmpty())
        return;
    guarded([&] { target->setText(convertedPower(source->text(), factor)); });
}

void VehicleWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        Q_EMIT firstShown();
    }
}

void VehicleWindow::closeEvent(QCloseEvent* event)
{
    Q_EMIT closing();
    QMainWindow::closeEvent(event);
}

bool VehicleWindow::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* field = qobject_cast<QWidget*>(watched);
    if (auto* combo = field ? qobject_cast<QComboBox*>(field->parentWidget()) : nullptr)
        field = combo;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            static const std::map<VehicleField, VehicleField> next = {
                {Kennzeichen, ErstzulMonat}, {ErstzulMonat, ErstzulJahr}, {ErstzulJahr, SchlNr21},
                {SchlNr21, SchlNr22},        {SchlNr22, Hersteller},      {Hersteller, Typ},
                {Typ, LeistungKW},           {LeistungKW, LeistungPS},    {LeistungPS, Abgasnorm},
                {Abgasnorm, CO2Emission},    {CO2Emission, NaechsteHU},   {NaechsteHU, Plakette},
                {Plakette, AktuellerKm},     {Kraftstoff, AktuellerKm},   {AktuellerKm, WartungKm},
                {WartungKm, Kennzeichen}};
            for (const auto& [pos, widget] : m_fields) {
                if (widget != field)
                    continue;
                if (auto it = next.find(pos); it != next.end())
                    m_fields[it->second]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

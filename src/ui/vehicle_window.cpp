/*
 * Implements the vehicle form's behaviour: it moves field texts between the form and
 * VehicleRecord, steps through the vehicles of VehicleFile, and creates, saves and deletes
 * vehicles. Fields live in m_fields, keyed by VehicleField, and may be line edits or combo boxes,
 * so every read and write goes through textOf and setTextOf. Work that can throw ConversionError
 * runs inside guarded, which passes it to runGuarded with the application's prompts. Before a step
 * to another vehicle, askSaveBeforeStep offers to save typed changes and can call the step off.
 * Loading recolours the service field, and the commands recolour the inspection field against the
 * year and month taken at startRun.
 */
#include "ui/vehicle_window.h"

#include "common/conversions.h"
#include "common/guarded.h"
#include "store/power_conversion.h"
#include "store/shared_lock.h"
#include "ui/inspection_colour.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A line edit gives its text and a combo box its current text; any other widget yields an empty
// string.
QString textOf(const QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    return {};
}

// Counterpart of textOf: combo boxes receive the value as edit text, and other widget types are
// ignored.
void setTextOf(QWidget* field, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(field))
        combo->setEditText(text);
}

} // namespace

VehicleRecord VehicleWindow::shownRecord() const
{
    VehicleRecord record;
    // Only positions that have a field in m_fields are filled; the rest keep the record's
    // defaults.
    for (const auto& [pos, field] : m_fields)
        record[pos] = textOf(field);
    return record;
}

QString VehicleWindow::fieldText(VehicleField pos) const
{
    // at() throws std::out_of_range for a position that has no field.
    return textOf(m_fields.at(pos));
}

void VehicleWindow::setFieldText(VehicleField pos, const QString& text)
{
    setTextOf(m_fields.at(pos), text);
}

void VehicleWindow::showRecord(const VehicleRecord& record)
{
    for (auto& [pos, field] : m_fields)
        setTextOf(field, record[pos]);
}

// Starts each run unchanged, writable, single-user, on the first vehicle, with no new vehicle
// pending. Year and month come from the context clock, and colourInspection compares against them.
void VehicleWindow::startRun()
{
    m_dataChanged = false;
    m_readOnly = false;
    m_multiUser = false;
    m_vehicles.setCurrentIndex(0);
    m_vehicles.setNewPending(false);
    const QDate today = m_context.clock.today();
    m_currentYear = today.year();
    m_currentMonth = today.month();
}

void VehicleWindow::setReadOnlyMode(bool on)
{
    m_readOnly = on;
    // Only these four actions are toggled; the command paths also check m_readOnly themselves.
    for (QAction* act : {m_actions.newVehicleTool, m_actions.saveTool, m_actions.deleteVehicle,
                         m_actions.newBooking})
        act->setEnabled(!on);
}

template <typename Operation> void VehicleWindow::guarded(Operation&& operation)
{
    runGuarded(m_context.prompts, this, std::forward<Operation>(operation));
}

void VehicleWindow::loadVehicles()
{
    // Without a vehicle file, the form starts as vehicle 1, marked as a pending new vehicle.
    if (!m_vehicles.exists()) {
        m_vehicleNumber->setText(QStringLiteral("1"));
        m_vehicles.setNewPending(true);
        return;
    }
    QString error;
    if (!m_vehicles.read(&error)) {
        m_context.prompts.error(this, error);
        return;
    }
    const QString line = m_vehicles.currentLine();
    const VehicleRecord record = m_vehicles.parse(line);
    // An empty current line leaves the form as it was.
    if (!line.isEmpty())
        showRecord(record);
    if (m_vehicleNumber->text().isEmpty())
        m_vehicleNumber->setText(QStringLiteral("1"));
    // Blank km fields become 0 for colourService, but a km text that is no number still makes it
    // throw ConversionError.
    for (VehicleField pos : {WartungKm, AktuellerKm})
        if (fieldText(pos).trimmed().isEmpty())
            setFieldText(pos, QStringLiteral("0"));
    colourService();
}

bool VehicleWindow::saveVehicle()
{
    bool saved = false;
    // storeVehicle runs inside guarded, so a ConversionError is shown and saved stays false.
    guarded([this, &saved] { saved = storeVehicle(); });
    return saved;
}

bool VehicleWindow::mayWriteVehicleFile()
{
    QString refusal;
    if (m_vehicles.writable(&refusal))
        return true;
    m_context.prompts.error(this, refusal);
    return false;
}

bool VehicleWindow::storeVehicle()
{
    // Read-only mode refuses without a message here; saveCommand and newVehicle warn before they
    // get this far.
    if (m_readOnly || !mayWriteVehicleFile())
        return false;
    VehicleRecord record = shownRecord();
    // applyStartKmRule may adjust both km values, so they are put back into the form, which then
    // shows what is stored.
    applyStartKmRule(record);
    setFieldText(StartKm, record[StartKm]);
    setFieldText(AktuellerKm, record[AktuellerKm]);
    m_vehicles.store(formatVehicleLine(record));
    QString error;
    if (!m_vehicles.write(&error)) {
        m_context.prompts.error(this, error);
        return false;
    }
    // Only a successful write clears the change flag; after a failure the typed data still counts
    // as unsaved.
    m_dataChanged = false;
    if (fieldText(WartungKm).trimmed().isEmpty())
        setFieldText(WartungKm, QStringLiteral("0"));
    colourService();
    return true;
}

void VehicleWindow::saveCommand()
{
    if (m_readOnly) {
        m_context.prompts.warning(this, kReadOnlyModeWarning);
        return;
    }
    guarded([this] {
        storeVehicle();
        colourInspection();
    });
}

void VehicleWindow::newVehicle()
{
    guarded([this] {
        // The limit is checked before read-only mode, so a full file gets the limit message in
        // either mode.
        if (m_vehicles.count() >= kMaxVehicles) {
            m_context.prompts.message(this, MessageKind::Plain, QString(),
                                      QStringLiteral("Limit von 10 Fahrzeugen erreicht. "),
                                      MessageButtons::Ok);
            return;
        }
        if (m_readOnly) {
            m_context.prompts.warning(this, kReadOnlyModeWarning);
            return;
        }
        if (!mayWriteVehicleFile())
            return;
        m_vehicles.setNewPending(true);
        // Only lastNumber of the scan is used: if it is 4, the new vehicle gets number 5.
        const int lastNumber = m_vehicles.scan(QStringLiteral("***")).lastNumber;
        VehicleRecord fresh;
        fresh[KfzNr] = QString::number(lastNumber + 1);
        fresh[Kennzeichen] = QStringLiteral("N-EU 111");
        showRecord(fresh);
        // The new record is stored at once, so it is in the file before the user types anything.
        storeVehicle();
        colourInspection();
    });
}

void VehicleWindow::deleteVehicle()
{
    if (m_readOnly) {
        m_context.prompts.warning(this, kReadOnlyModeWarning);
        return;
    }
    if (!mayWriteVehicleFile())
        return;
    if (!m_context.prompts.confirm(
            this,
            QStringLiteral(
                "Fahrzeug wirklich löschen? Auf Buchungsdaten kann nicht mehr zugegriffen werden!"),
            QString(), MessageKind::Warning))
        return;
    // Booking files are retired after the confirmation and before the line is removed, outside
    // guarded.
    retireBookingFiles(m_context.paths.dataDir, m_vehicleNumber->text());
    guarded([this] {
        if (m_vehicles.count() > 0)
            m_vehicles.removeCurrent();
        // Removing the only vehicle deletes the file and starts over through newVehicle, which
        // finds a count of 0 and stores a fresh vehicle.
        if (m_vehicles.count() == 0) {
            m_vehicles.remove();
            m_vehicles.setCurrentIndex(0);
            newVehicle();
            return;
        }
        QString error;
        if (!m_vehicles.write(&error))
            m_context.prompts.error(this, error);
        // After a delete the form shows the first vehicle, not a neighbour.
        m_vehicles.setCurrentIndex(0);
        loadVehicles();
    });
}

bool VehicleWindow::askSaveBeforeStep()
{
    // The pending-new flag is cleared before asking, so both Yes and No drop it; only Cancel
    // restores it.
    const bool newPending = m_vehicles.newPending();
    m_vehicles.setNewPending(false);
    switch (askSaveOrKeep(QStringLiteral("Geänderte Daten speichern?"))) {
    case Answer::Cancel:
        // The step is not taken: the vehicle and its typing stay as they were.
        m_vehicles.setNewPending(newPending);
        return false;
    case Answer::Yes:
        storeVehicle();
        break;
    default:
        break;
    }
    return true;
}

Answer VehicleWindow::askSaveOrKeep(const QString& question)
{
    // Without typed changes no box appears, and No lets callers go on without saving.
    if (!m_dataChanged)
        return Answer::No;
    return m_context.prompts.message(this, MessageKind::Confirmation, QString(), question,
                                     MessageButtons::YesNoCancel);
}

void VehicleWindow::firstVehicle()
{
    showVehicle(0);
}

void VehicleWindow::showVehicle(int index)
{
    guarded([this, index] {
        if (!askSaveBeforeStep())
            return;
        m_vehicles.setCurrentIndex(index);
        loadVehicles();
        colourInspection();
    });
}

void VehicleWindow::previousVehicle()
{
    guarded([this] {
        if (!askSaveBeforeStep())
            return;
        // At the first vehicle the index stays and an information box says so; the vehicle is
        // still reloaded, which drops changes the user chose not to save.
        if (m_vehicles.currentIndex() < 1)
            m_context.prompts.information(this, QStringLiteral("Erster Datensatz"),
                                          QStringLiteral("Tarvolo"));
        else
            m_vehicles.setCurrentIndex(m_vehicles.currentIndex() - 1);
        loadVehicles();
        colourInspection();
    });
}

void VehicleWindow::nextVehicle()
{
    guarded([this] {
        if (!askSaveBeforeStep())
            return;
        // With 3 vehicles, index 2 is the last one: 2 < 2 fails and the box appears. For an empty
        // list 0 < -1 fails as well.
        if (m_vehicles.currentIndex() < m_vehicles.count() - 1)
            m_vehicles.setCurrentIndex(m_vehicles.currentIndex() + 1);
        else
            m_context.prompts.information(this, QStringLiteral("Letzter Datensatz!"),
                                          QStringLiteral("Tarvolo"));
        loadVehicles();
        colourInspection();
    });
}

// std::max keeps the index at 0 when the file has no vehicles.
void VehicleWindow::lastVehicle()
{
    // The save question keeps the line count: the vehicle shown replaces its line.
    showVehicle(std::max(0, m_vehicles.count() - 1));
}

QList<QStringList> VehicleWindow::scanVehicles(const QString& search)
{
    QList<QStringList> rows;
    // Each row is an empty column, then the Kennzeichen, Hersteller and Typ fields. A match moves
    // the current index and shows that vehicle without the save question the stepping commands
    // ask.
    guarded([this, &search, &rows] {
        const VehicleFile::ScanResult result = m_vehicles.scan(search);
        for (const VehicleRecord& r : result.rows)
            rows.append({QString(), r[Kennzeichen], r[Hersteller], r[Typ]});
        // A negative matchIndex means no match, and the form is left as it is.
        if (result.matchIndex >= 0) {
            m_vehicles.setCurrentIndex(result.matchIndex);
            showRecord(m_vehicles.parse(m_vehicles.currentLine()));
        }
    });
    return rows;
}

void VehicleWindow::colourInspection()
{
    // The text turns red when inspectionDue reports the next-inspection date as due for the year
    // and month taken at startRun.
    const bool red = inspectionDue(m_nextInspection->text(), m_currentYear, m_currentMonth);
    QPalette pal = m_nextInspection->palette();
    pal.setColor(QPalette::Text, red ? kWarningColour : Qt::black);
    m_nextInspection->setPalette(pal);
}

void VehicleWindow::colourService()
{
    // For example, service km 30000 against current km 31250 turns the field the warning colour,
    // while 30000 against 30000 gets the application palette's normal text colour.
    const int service = kmValue(fieldText(WartungKm));
    const int current = kmValue(fieldText(AktuellerKm));
    QPalette pal = m_serviceKm->palette();
    pal.setColor(QPalette::Text, service < current ? QColor(kWarningColour)
                                                   : QApplication::palette().color(QPalette::Text));
    m_serviceKm->setPalette(pal);
}

void VehicleWindow::compactVehicleFile()
{
    // Nothing is written in read-only mode or for an empty vehicle list.
    if (m_readOnly || m_vehicles.count() == 0)
        return;
    m_vehicles.dropBlankLines();
    m_vehicles.write();
}

void VehicleWindow::exitCommand()
{
    // Cancel keeps the window open; after Yes the window closes even when the save reported a
    // failure.
    switch (askSaveOrKeep(QStringLiteral("Daten vor dem Beenden speichern?"))) {
    case Answer::Cancel:
        return;
    case Answer::Yes:
        saveVehicle();
        break;
    default:
        break;
    }
    close();
}

void VehicleWindow::convertPower(QLineEdit* target, QLineEdit* source, float factor)
{
    // A blank source leaves the target untouched; otherwise convertedPower's result replaces it,
    // and conversion errors go through guarded.
    if (source->text().trimmed().isEmpty())
        return;
    guarded([&] { target->setText(convertedPower(source->text(), factor)); });
}

void VehicleWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // firstShown fires only on the first show, so later shows do not rerun the start-up sequence.
    if (!m_shownOnce) {
        m_shownOnce = true;
        Q_EMIT firstShown();
    }
}

void VehicleWindow::closeEvent(QCloseEvent* event)
{
    // closing is emitted before the base class handles the event.
    Q_EMIT closing();
    QMainWindow::closeEvent(event);
}

bool VehicleWindow::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* field = qobject_cast<QWidget*>(watched);
    // An editable combo box's inner line edit receives the key press; using the parent combo lets
    // it match the entry in m_fields.
    if (auto* combo = field ? qobject_cast<QComboBox*>(field->parentWidget()) : nullptr)
        field = combo;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Return or Enter moves focus along this chain, which wraps from WartungKm back to
            // Kennzeichen; Plakette and Kraftstoff both lead to AktuellerKm.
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
                // For a form field, Return is consumed even when that field has no successor in
                // the chain.
                return true;
            }
        }
    }
    // Other widgets and other keys go to the base filter.
    return QMainWindow::eventFilter(watched, event);
}

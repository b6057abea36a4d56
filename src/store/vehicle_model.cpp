/*
 * Holds the vehicle file and the vehicle shown, and sends every write through writeCheck, so
 * read-only mode and a failed read are refused the same way. Navigation sets the current index and
 * calls load, which reads the file again and replaces the record shown. save and create store the
 * record shown into the held lines and write all of them back. shownChanged asks the window to
 * refresh its fields, and vehiclesChanged reports changed lines. raiseMileage changes the vehicle
 * shown through save, or another vehicle through raiseStoredMileage followed by a fresh read.
 */
#include "store/vehicle_model.h"

#include "common/conversions.h"
#include "store/vehicle_mileage.h"

VehicleModel::VehicleModel(const QString& dataDir, QObject* parent)
    : QObject(parent), m_dataDir(dataDir)
{
    // The path is built by concatenation, so dataDir must end with a separator.
    m_file.setPath(dataDir + QStringLiteral("Kfz.csv"));
}

void VehicleModel::startRun()
{
    m_edited = false;
    setReadOnly(false);
    m_sharedUse = false;
    m_file.setCurrentIndex(0);
    m_file.setNewPending(false);
}

void VehicleModel::setShownField(VehicleField pos, const QString& text)
{
    m_shown[pos] = text;
    Q_EMIT shownChanged();
}

void VehicleModel::setReadOnly(bool on)
{
    // The signal fires only on a real change, so setting the same mode twice stays silent.
    if (m_readOnly == on)
        return;
    m_readOnly = on;
    Q_EMIT readOnlyChanged(on);
}

VehicleWrite VehicleModel::writeCheck() const
{
    // ReadOnly is checked first, so a read-only run reports ReadOnly even when the read also
    // failed.
    if (m_readOnly)
        return {VehicleWrite::Status::ReadOnly, {}};
    QString refusal;
    if (!m_file.writable(&refusal))
        return {VehicleWrite::Status::Refused, refusal};
    return {};
}

void VehicleModel::showAndCheckKm()
{
    // The signal comes before the km checks, so the window shows the record even when kmValue then
    // throws.
    Q_EMIT shownChanged();
    // The results are discarded; these calls are made only for their exception on a km text that
    // is no number.
    kmValue(m_shown[WartungKm]);
    kmValue(m_shown[AktuellerKm]);
}

QString VehicleModel::load()
{
    // Without a file, vehicle number 1 is pending and the other fields stay as they were; nothing
    // is written until a save.
    if (!m_file.exists()) {
        m_shown[KfzNr] = QStringLiteral("1");
        m_file.setNewPending(true);
        Q_EMIT shownChanged();
        return {};
    }
    QString error;
    // On a failed read the record shown is left untouched and the message is returned.
    if (!m_file.read(&error))
        return error;
    const QString line = m_file.currentLine();
    const VehicleRecord record = m_file.parse(line);
    // A line beyond the end (a blank last line) leaves the fields as they were.
    if (!line.isEmpty())
        m_shown = record;
    // The line was empty, so old fields were kept; an empty number or a blank km gets the defaults
    // 1 and 0.
    if (m_shown[KfzNr].isEmpty())
        m_shown[KfzNr] = QStringLiteral("1");
    for (VehicleField pos : {WartungKm, AktuellerKm})
        if (m_shown[pos].trimmed().isEmpty())
            m_shown[pos] = QStringLiteral("0");
    showAndCheckKm();
    return {};
}

QString VehicleModel::show(int index)
{
    // Moving to a vehicle of the file leaves a new one that was not saved behind.
    m_file.setNewPending(false);
    m_file.setCurrentIndex(index);
    return load();
}

QString VehicleModel::previous()
{
    // At the first line the index stays the same, so the same vehicle is read again from the file.
    return show(atFirst() ? currentIndex() : currentIndex() - 1);
}

QString VehicleModel::next()
{
    return show(atLast() ? currentIndex() : currentIndex() + 1);
}

QList<VehicleRecord> VehicleModel::listVehicles()
{
    // scan stops early only if a vehicle has the plate "***"; it also moves the record parsed
    // last.
    return m_file.scan(QStringLiteral("***")).rows;
}

void VehicleModel::showPlate(const QString& plate)
{
    const VehicleFile::ScanResult result = m_file.scan(plate);
    // An unknown plate changes nothing. Unlike load, this path does not check the km fields.
    if (result.matchIndex < 0)
        return;
    m_file.setCurrentIndex(result.matchIndex);
    m_shown = m_file.parse(m_file.currentLine());
    Q_EMIT shownChanged();
}

VehicleWrite VehicleModel::save()
{
    if (VehicleWrite check = writeCheck(); !check.written())
        return check;
    // The rule runs on a copy, and only the start and current km are copied back. With start "0"
    // and current "12500", both shown and stored start km become 12500.
    VehicleRecord record = m_shown;
    applyStartKmRule(record);
    m_shown[StartKm] = record[StartKm];
    m_shown[AktuellerKm] = record[AktuellerKm];
    m_file.store(formatVehicleLine(record));
    QString error;
    // When the write fails, the held lines already contain the stored line, but the disk does not;
    // the km fields shown are refreshed anyway.
    if (!m_file.write(&error)) {
        Q_EMIT shownChanged();
        return {VehicleWrite::Status::Failed, error};
    }
    m_edited = false;
    // The file keeps a blank service km, while the field shown gets 0 so that the check below
    // passes.
    if (m_shown[WartungKm].trimmed().isEmpty())
        m_shown[WartungKm] = QStringLiteral("0");
    Q_EMIT vehiclesChanged();
    showAndCheckKm();
    return {};
}

VehicleWrite VehicleModel::create()
{
    // count counts lines, so 10 lines, including blank ones, mean the file is full.
    if (count() >= kMaxVehicles)
        return {VehicleWrite::Status::Full, {}};
    if (VehicleWrite check = writeCheck(); !check.written())
        return check;
    // With numbers 1, 2 and 7 in the file, the new vehicle gets number 8.
    const int lastNumber = m_file.scan(QStringLiteral("***")).lastNumber;
    VehicleRecord fresh;
    fresh[KfzNr] = QString::number(lastNumber + 1);
    fresh[Kennzeichen] = QStringLiteral("N-EU 111");
    m_shown = fresh;
    // Pending makes store append the line and then clear the flag.
    m_file.setNewPending(true);
    return save();
}

VehicleWrite VehicleModel::removeShown()
{
    if (VehicleWrite check = writeCheck(); !check.written())
        return check;
    // The booking files are renamed before the line is removed, and they stay renamed even if the
    // write below fails.
    retireBookingFiles(m_dataDir, m_shown[KfzNr]);
    if (count() > 0)
        m_file.removeCurrent();
    // No lines remain, so create takes its number from the record parsed last: scan's loop does
    // not run and highest stays 0.
    if (count() == 0) {
        m_file.remove();
        m_file.setCurrentIndex(0);
        return create();
    }
    QString error;
    const bool written = m_file.write(&error);
    // The index is reset in both outcomes, so load then shows the first vehicle.
    m_file.setCurrentIndex(0);
    Q_EMIT vehiclesChanged();
    if (!written) {
        // Reading the file again brings back what is on disk; the failed write
        // is what the user is told.
        try {
            load();
        } catch (const ConversionError&) {
        }
        return {VehicleWrite::Status::Failed, error};
    }
    // A read failure in load comes back as the message of a Written result.
    return {VehicleWrite::Status::Written, load()};
}

VehicleWrite VehicleModel::raiseMileage(const QString& vehicleNumber, int km)
{
    if (vehicleNumber == m_shown[KfzNr]) {
        // The comparison uses the typed text, so a km that is no number throws here.
        if (kmValue(m_shown[AktuellerKm]) >= km)
            return {};
        m_shown[AktuellerKm] = QString::number(km);
        Q_EMIT shownChanged();
        return save();
    }
    if (VehicleWrite check = writeCheck(); !check.written())
        return check;
    QString error;
    if (!raiseStoredMileage(m_file.path(), vehicleNumber, km, &error))
        return {VehicleWrite::Status::Failed, error};
    // The lines held must carry the change, or the next save would undo it.
    m_file.read();
    Q_EMIT vehiclesChanged();
    return {};
}

void VehicleModel::compact()
{
    // write goes through writable, so a run whose read failed still never writes.
    if (m_readOnly || count() == 0)
        return;
    m_file.dropBlankLines();
    m_file.write();
}

/*
 * Holds the import window's state and keeps a reading and a plan derived from it in step. loadFile
 * stores the file error, decoded text and header, guesses a mapping and calls read. read drops
 * targets and accepted rows, reads the text with the current request and calls replan, which
 * builds the plan from the reading, targets, stored bookings, vehicle and accepted rows. Format
 * and mapping changes go through read; target, acceptance and vehicle changes go only through
 * replan. An error in the file, reading or bookings leaves an empty plan, and problem reports the
 * first one in that order.
 */
#include "imports/import_session.h"

#include "imports/import_file.h"

ImportSession::ImportSession(int referenceYear)
{
    m_request.referenceYear = referenceYear;
}

void ImportSession::clear()
{
    // The reference year comes from the constructor and survives clear, so a fresh session still
    // plans with the same year.
    const int referenceYear = m_request.referenceYear;
    m_request = ReadRequest{};
    m_request.referenceYear = referenceYear;
    m_hasFile = false;
    m_fileError.clear();
    m_text = ImportText{};
    m_header.clear();
    m_reading = ImportReading{};
    m_targets.clear();
    m_accepted.clear();
    m_plan = ImportPlan{};
}

void ImportSession::loadFile(const QString& path)
{
    // Set before loading, so read, summary and canImport treat a file as chosen even when it could
    // not be loaded; its error is then the problem shown.
    m_hasFile = true;
    const ImportBytes bytes = loadImportFile(path);
    m_fileError = bytes.error;
    // A file that failed to load gets no decoded text, and a binary one gets no header, so the
    // mapping is then guessed from an empty header.
    m_text = bytes.error.isEmpty() ? decodeImportText(bytes.bytes) : ImportText{};
    m_header = m_text.binary ? QStringList() : spreadsheetHeader(m_text.text);
    m_request.mapping = guessColumnMapping(m_header);
    read();
}

void ImportSession::setFormat(ImportFormat format)
{
    if (format == m_request.format)
        return;
    m_request.format = format;
    read();
}

void ImportSession::setColumnMapping(const ColumnMapping& mapping)
{
    if (mapping == m_request.mapping)
        return;
    m_request.mapping = mapping;
    // Only a spreadsheet is read through the mapping, so other formats keep their reading and the
    // user's choices when the mapping changes.
    if (m_request.format == ImportFormat::Spreadsheet)
        read();
}

void ImportSession::setTarget(const QString& key, const QString& category)
{
    m_targets.insert(key, category);
    replan();
}

void ImportSession::setAccepted(qsizetype row, bool accepted)
{
    if (accepted)
        m_accepted.insert(row);
    else
        m_accepted.remove(row);
    replan();
}

void ImportSession::setVehicle(const QString& dataDir, const ImportVehicle& vehicle)
{
    m_vehicle = vehicle;
    m_bookings = loadStoredBookings(dataDir, vehicle.vehicleNumber);
    replan();
}

QString ImportSession::targetOf(const SourceCategory& category) const
{
    // A key the user has made no choice for goes to the category's default target.
    return m_targets.value(category.key, category.defaultTarget);
}

void ImportSession::read()
{
    // Targets and accepted rows belong to one reading: the category keys and row numbers of a new
    // reading need not match them.
    m_targets.clear();
    m_accepted.clear();
    m_reading =
        m_hasFile && m_fileError.isEmpty() ? readImport(m_text, m_request) : ImportReading{};
    replan();
}

void ImportSession::replan()
{
    m_plan = m_reading.error.isEmpty() && m_bookings.error.isEmpty()
                 ? planImport(m_reading, m_targets, m_bookings, m_vehicle.plate, m_vehicle.fuel,
                              m_request.referenceYear, m_accepted)
                 : ImportPlan{};
}

QString ImportSession::problem() const
{
    if (!m_fileError.isEmpty())
        return m_fileError;
    if (!m_reading.error.isEmpty())
        return m_reading.error;
    return m_bookings.error;
}

QString ImportSession::summary() const
{
    if (!m_hasFile)
        return QString();
    const QString wrong = problem();
    return wrong.isEmpty() ? importSummary(m_plan) : wrong;
}

QString ImportSession::vehicleWarning() const
{
    return m_hasFile && problem().isEmpty() ? otherVehicleWarning(m_reading, m_plan, m_vehicle)
                                            : QString();
}

bool ImportSession::canImport() const
{
    return m_hasFile && problem().isEmpty() && m_plan.newCount > 0;
}

ImportWriteResult ImportSession::write()
{
    if (!canImport())
        return ImportWriteResult{};
    const ImportWriteResult result = writeImport(m_plan, m_bookings);
    // Written once, the plan is spent: its numbers are taken now.
    if (result.ok)
        clear();
    return result;
}

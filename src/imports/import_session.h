#pragma once
// The state of the import window without the window: the file, the format
// chosen, the column mapping, the user's category choices and the vehicle,
// and from these the reading of the file and the plan of what an import
// writes. Every change reads or plans again, so the preview always shows what
// "Importieren" would do.

#include "imports/import_plan.h"
#include "imports/import_reader.h"
#include "imports/import_vehicle.h"
#include "imports/import_writer.h"

class ImportSession {
public:
    explicit ImportSession(int referenceYear);

    // Forgets file, format, mapping and choices.
    void clear();
    // Reads a file and guesses the column mapping from its first line.
    void loadFile(const QString& path);
    void setFormat(ImportFormat format);
    void setColumnMapping(const ColumnMapping& mapping);
    // The category of the program a category of the file goes to, or kSkipTarget.
    void setTarget(const QString& key, const QString& category);
    // Takes a row that looks implausible ("prüfen") in, or leaves it out again.
    void setAccepted(qsizetype row, bool accepted);
    bool isAccepted(qsizetype row) const { return m_accepted.contains(row); }
    // The vehicle the bookings go to; its booking files are read.
    void setVehicle(const QString& dataDir, const ImportVehicle& vehicle);
    void setVehicle(const QString& dataDir, const QString& vehicleNumber, const QString& plate)
    {
        setVehicle(dataDir, ImportVehicle(vehicleNumber, plate));
    }

    bool hasFile() const { return m_hasFile; }
    ImportFormat format() const { return m_request.format; }
    // The format read: the one chosen, or the one recognised.
    ImportFormat formatRead() const { return m_reading.format; }
    const QStringList& header() const { return m_header; }
    const ColumnMapping& columnMapping() const { return m_request.mapping; }
    const QList<SourceCategory>& categories() const { return m_reading.categories; }
    QString targetOf(const SourceCategory& category) const;
    const ImportPlan& plan() const { return m_plan; }
    // Why nothing can be imported from the file chosen (it cannot be read, is
    // no known format, the vehicle's files cannot be read); empty when all is well.
    QString problem() const;
    // The line under the preview: the problem, or what an import would do.
    QString summary() const;
    // Signs that the file is another vehicle's; empty when there are none.
    QString vehicleWarning() const;
    // That the file is cut off; empty when it is whole.
    QString cutOff() const { return m_reading.cutOff; }
    bool canImport() const;

    // Writes the new bookings. After a write the session starts afresh, so the
    // same plan is never written twice; after a failed one it stands as before.
    ImportWriteResult write();

private:
    void read();
    void replan();

    ReadRequest m_request;
    bool m_hasFile = false;
    QString m_fileError;
    ImportText m_text;
    QStringList m_header;
    ImportReading m_reading;
    CategoryTargets m_targets;
    AcceptedRows m_accepted;
    ImportVehicle m_vehicle;
    StoredBookings m_bookings;
    ImportPlan m_plan;
};

#pragma once
// The vehicles of a data folder as the program works on them: the vehicle file
// "Kfz.csv", the vehicle shown (with what the user has typed and not yet
// saved), and whether this run may write the file. The vehicle window shows it
// and hands it every edit; commands, other windows and work in the background
// read the vehicle shown from it and change vehicles through its operations,
// so that no change is lost to another.

#include "store/vehicle_file.h"
#include "store/vehicle_record.h"

#include <QList>
#include <QObject>
#include <algorithm>

// What an operation that writes the vehicle file came to.
struct VehicleWrite {
    enum class Status {
        Written,  // done (or nothing needed writing)
        ReadOnly, // refused: another instance holds the data
        Refused,  // refused: the file failed to be read in this run
        Full,     // refused: the file holds the most vehicles it may
        Failed,   // the file could not be written
    };
    Status status = Status::Written;
    // The message for the user when refused for a failed read or failed, or
    // when reading the file afresh afterwards failed; empty otherwise.
    QString error;

    bool written() const { return status == Status::Written; }
};

class VehicleModel : public QObject {
    Q_OBJECT
public:
    // `dataDir` ends with "/"; the vehicle file is "Kfz.csv" in it.
    explicit VehicleModel(const QString& dataDir, QObject* parent = nullptr);

    const QString& dataDir() const { return m_dataDir; }
    // The lines held, the path, the current index; changed only through the model.
    const VehicleFile& file() const { return m_file; }
    int currentIndex() const { return m_file.currentIndex(); }
    int count() const { return m_file.count(); }
    // The vehicle shown is not in the file yet (there was no file).
    bool newPending() const { return m_file.newPending(); }

    // The start of a run: the first vehicle, nothing typed, editable, not shared.
    void startRun();

    // The vehicle shown, including what was typed and not saved.
    const VehicleRecord& shown() const { return m_shown; }
    // A field as the window shows it, taken with every change there; no signal.
    void takeShownField(VehicleField pos, const QString& text) { m_shown[pos] = text; }
    // The user typed into the vehicle shown since it was loaded or saved.
    bool edited() const { return m_edited; }
    void markEdited() { m_edited = true; }
    // A field filled by a command (a calculated CO2 emission): shown at once,
    // stored with the next save.
    void setShownField(VehicleField pos, const QString& text);

    // Another instance holds the data: nothing is written.
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on);
    // The data folder is shared by instances on several desktops.
    bool sharedUse() const { return m_sharedUse; }
    void setSharedUse(bool on) { m_sharedUse = on; }
    // Written when the file may be written now; ReadOnly, or Refused with its message.
    VehicleWrite writeCheck() const;

    // Reads the file and shows the vehicle at the current index; without a file,
    // vehicle number 1 as a new vehicle. Returns the message when the file cannot
    // be read (nothing shown changes). Throws ConversionError for a km text that
    // is no number, once the vehicle is shown.
    QString load();
    // The vehicle on that line, read afresh from the file, as load().
    QString show(int index);
    QString first() { return show(0); }
    QString last() { return show(std::max(0, count() - 1)); }
    // One line back or on; at either end the vehicle there is read afresh.
    QString previous();
    QString next();
    bool atFirst() const { return currentIndex() < 1; }
    bool atLast() const { return currentIndex() >= count() - 1; }
    // Every vehicle in file order (up to one whose plate is "***"). Throws
    // ConversionError for a vehicle number that is no number.
    QList<VehicleRecord> listVehicles();
    // Shows the first vehicle with that plate, as typed text is not asked about;
    // nothing when none has it. Throws like listVehicles().
    void showPlate(const QString& plate);

    // Writes the vehicle shown (the start km rule applied) into its line, or as
    // a new line. Throws ConversionError for a km text that is no number.
    VehicleWrite save();
    // A new vehicle, numbered after the highest, with the plate "N-EU 111",
    // shown and saved.
    VehicleWrite create();
    // Deletes the vehicle shown, retires its booking files and shows the first
    // vehicle; after the last one a new vehicle takes its place.
    VehicleWrite removeShown();
    // Raises the current km of a vehicle to `km` when it is lower and saves it:
    // the vehicle shown with what was typed (as a save would), another in the file.
    VehicleWrite raiseMileage(const QString& vehicleNumber, int km);
    // At close: drops blank lines and writes the file back (never in read-only mode).
    void compact();

Q_SIGNALS:
    // The record shown changed other than by the window's own typing.
    void shownChanged();
    // The lines of the vehicle file changed.
    void vehiclesChanged();
    void readOnlyChanged(bool on);

private:
    // Shows the record; then a km text that is no number throws ConversionError.
    void showAndCheckKm();

    QString m_dataDir;
    VehicleFile m_file;
    VehicleRecord m_shown;
    bool m_edited = false;
    bool m_readOnly = false;
    bool m_sharedUse = false;
};

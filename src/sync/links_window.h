#pragma once
// The window "Verknüpfungen": which vehicle follows which source, the buttons
// that link a vehicle to a Fuelio sync file or a Spritmonitor vehicle, undo a
// link or compare at once, and the entries that changed or vanished at a
// source, each to take over or ignore.

#include "common/app_context.h"

#include <QDialog>

class FuelioFollower;
class QComboBox;
class QListWidget;
class QPushButton;
class QTableWidget;
class VehicleModel;
struct SyncChange;

class LinksWindow : public QDialog {
    Q_OBJECT
public:
    LinksWindow(AppContext& context, VehicleModel& vehicles, FuelioFollower& follower,
                QWidget* parent = nullptr);

    // Fills the window for the vehicles of the file, the one shown proposed,
    // and shows it modally.
    void open();

Q_SIGNALS:
    // "Spritmonitor verknüpfen...": the dialog that asks for the vehicle and token.
    void spritmonitorLinkRequested(const QString& vehicleNumber);

private:
    void build();
    void fill();
    void fillChanges();
    QString chosenVehicle() const;
    void linkFuelio();
    void unlink();
    void syncNow();
    void ignoreChosen();
    void takeOverChosen();
    // False, with the message shown, in read-only mode.
    bool mayWrite();
    bool writeLinks(const QList<struct SyncLink>& links);

    AppContext& m_context;
    VehicleModel& m_vehicles;
    FuelioFollower& m_follower;
    QComboBox* m_vehicle = nullptr;
    QTableWidget* m_links = nullptr;
    QListWidget* m_changes = nullptr;
    QPushButton* m_takeOver = nullptr;
    QPushButton* m_ignore = nullptr;
};

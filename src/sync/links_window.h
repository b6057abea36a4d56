#pragma once
// The window "Verknüpfungen": which vehicle follows which source, the buttons
// that link a vehicle to a Fuelio sync file or a Spritmonitor vehicle, undo a
// link or compare at once, and the entries that changed or vanished at a
// source, each to take over or ignore.

#include "common/app_context.h"

#include <QDialog>

class SyncFollower;
class QComboBox;
class QListWidget;
class QPushButton;
class QTableWidget;
class VehicleModel;
struct SyncChange;

class LinksWindow : public QDialog {
    Q_OBJECT
public:
    LinksWindow(AppContext& context, VehicleModel& vehicles, SyncFollower& follower,
                QWidget* parent = nullptr);

    // Fills the window for the vehicles of the file, the one shown proposed,
    // and shows it modally.
    void open();

private:
    void build();
    void fill();
    void fillLinks();
    void fillChanges();
    QString chosenVehicle() const;
    void linkFuelio();
    // Asks for the token, application id and vehicle in "Spritmonitor verknüpfen".
    void linkSpritmonitor();
    void unlink();
    void syncNow();
    // Ignores or takes over the change picked in the list, with a message when it cannot.
    using SettleChange = bool (SyncFollower::*)(const QString&, const SyncChange&, QString*);
    void settleChosen(SettleChange settle);
    // False, with the message shown, in read-only mode.
    bool mayWrite();
    bool writeLinks(const QList<struct SyncLink>& links);

    AppContext& m_context;
    VehicleModel& m_vehicles;
    SyncFollower& m_follower;
    QComboBox* m_vehicle = nullptr;
    QTableWidget* m_links = nullptr;
    QListWidget* m_changes = nullptr;
    QPushButton* m_takeOver = nullptr;
    QPushButton* m_ignore = nullptr;
};

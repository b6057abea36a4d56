#pragma once
// "Spritmonitor verknüpfen": the user enters the access token and application
// id, fetches the account's vehicles and picks the one to follow. The dialog
// returns plain values; the caller keeps them.

#include "sync/spritmonitor_client.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct SpritmonitorLink {
    QString token;
    QString applicationId;
    QString vehicleId;
    QString vehicleName;
};

class SpritmonitorLinkDialog : public QDialog {
    Q_OBJECT
public:
    // Asks nothing of the network until "Fahrzeuge abrufen" is pressed.
    explicit SpritmonitorLinkDialog(const SpritmonitorSettings& settings = {},
                                    QWidget* parent = nullptr);

    // The values of a link to change; its vehicle stays chosen until the list is fetched.
    void setLink(const SpritmonitorLink& link);
    SpritmonitorLink link() const;

private:
    void fetchVehicles();
    SpritmonitorAccount access() const;
    // An answer to access data since changed belongs to another account.
    bool answersTheAccessShown() const;
    void showVehicles(const QList<SpritmonitorVehicle>& vehicles);
    void showFault(const QString& message);
    // Vehicles fetched with other access data belong to another account.
    void forgetVehicles();
    void updateButtons();

    SpritmonitorClient m_client;
    SpritmonitorAccount m_askedWith;
    QLineEdit* m_token;
    QLineEdit* m_applicationId;
    QPushButton* m_fetch;
    QComboBox* m_vehicles;
    QLabel* m_status;
    QPushButton* m_ok;
};

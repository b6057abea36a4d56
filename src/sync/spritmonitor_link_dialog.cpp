/*
 * Builds the link dialog's form and keeps its vehicle list tied to the access data typed in.
 * Fetching clears the list, remembers the trimmed token and application id in m_askedWith and asks
 * the client. An answer or fault is shown only while the fields still hold those values, so a
 * reply meant for data since edited is dropped. Editing either field empties the list. link()
 * reads the chosen item's data as the vehicle id and its text as the name.
 */
#include "sync/spritmonitor_link_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives a control the object name that tests find it by and the name a screen reader speaks, then
// returns it so the call can sit inside the member initialisers.
template <typename Control>
Control* named(Control* control, const char* objectName, const QString& spokenName)
{
    control->setObjectName(QLatin1StringView(objectName));
    control->setAccessibleName(spokenName);
    return control;
}

} // namespace

SpritmonitorLinkDialog::SpritmonitorLinkDialog(const SpritmonitorSettings& settings,
                                               QWidget* parent)
    : QDialog(parent), m_client(settings),
      m_token(named(new QLineEdit, "EditToken", QStringLiteral("Zugangsschlüssel"))),
      m_applicationId(named(new QLineEdit, "EditApplicationId", QStringLiteral("Anwendungs-ID"))),
      m_fetch(named(new QPushButton(QStringLiteral("Fahrzeuge abrufen")), "ButtonFetchVehicles",
                    QStringLiteral("Fahrzeuge abrufen"))),
      m_vehicles(named(new QComboBox, "ComboVehicle", QStringLiteral("Fahrzeug"))),
      m_status(named(new QLabel, "LabelStatus", QStringLiteral("Hinweis")))
{
    setObjectName(QStringLiteral("SpritmonitorLinkDialog"));
    setWindowTitle(QStringLiteral("Spritmonitor verknüpfen"));
    m_token->setEchoMode(QLineEdit::Password);
    m_status->setWordWrap(true);
    // Room for a long token and a vehicle's make, model and plate.
    setMinimumWidth(440);
    m_vehicles->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Zugangsschlüssel:"), m_token);
    form->addRow(QStringLiteral("&Anwendungs-ID:"), m_applicationId);
    form->addRow(QString(), m_fetch);
    form->addRow(QStringLiteral("&Fahrzeug:"), m_vehicles);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = named(buttons->button(QDialogButtonBox::Ok), "OkButton", QStringLiteral("OK"));
    named(buttons->button(QDialogButtonBox::Cancel), "CancelButton", QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    connect(m_fetch, &QPushButton::clicked, this, &SpritmonitorLinkDialog::fetchVehicles);
    // Only textEdited clears the list, not textChanged: setLink's setText is no edit, so a stored
    // vehicle stays chosen.
    connect(m_token, &QLineEdit::textEdited, this, &SpritmonitorLinkDialog::forgetVehicles);
    connect(m_applicationId, &QLineEdit::textEdited, this, &SpritmonitorLinkDialog::forgetVehicles);
    connect(m_vehicles, &QComboBox::currentIndexChanged, this,
            &SpritmonitorLinkDialog::updateButtons);
    connect(&m_client, &SpritmonitorClient::vehiclesListed, this,
            &SpritmonitorLinkDialog::showVehicles);
    connect(&m_client, &SpritmonitorClient::failed, this,
            [this](SpritmonitorFault, const QString& message) { showFault(message); });
    // Runs once here so both buttons start disabled while the fields are empty.
    updateButtons();
}

void SpritmonitorLinkDialog::setLink(const SpritmonitorLink& link)
{
    m_token->setText(link.token);
    m_applicationId->setText(link.applicationId);
    m_vehicles->clear();
    // A link without a vehicle id leaves the combo empty, so currentIndex is -1 and OK stays
    // disabled until vehicles are fetched.
    if (!link.vehicleId.isEmpty())
        m_vehicles->addItem(link.vehicleName, link.vehicleId);
    m_status->clear();
    updateButtons();
}

SpritmonitorLink SpritmonitorLinkDialog::link() const
{
    const SpritmonitorAccount shown = access();
    // currentData is the vehicle id stored by addItem; with nothing chosen, both id and name come
    // back empty.
    return {shown.token, shown.applicationId, m_vehicles->currentData().toString(),
            m_vehicles->currentText()};
}

void SpritmonitorLinkDialog::fetchVehicles()
{
    forgetVehicles();
    // This comes after forgetVehicles, whose updateButtons would enable the button again; it stays
    // off until an answer, a fault or an edit calls updateButtons.
    m_fetch->setEnabled(false);
    m_status->setText(QStringLiteral("Fahrzeuge werden abgerufen …"));
    m_askedWith = access();
    m_client.listVehicles(m_askedWith);
}

SpritmonitorAccount SpritmonitorLinkDialog::access() const
{
    return {m_token->text().trimmed(), m_applicationId->text().trimmed()};
}

bool SpritmonitorLinkDialog::answersTheAccessShown() const
{
    const SpritmonitorAccount shown = access();
    return shown.token == m_askedWith.token && shown.applicationId == m_askedWith.applicationId;
}

void SpritmonitorLinkDialog::showVehicles(const QList<SpritmonitorVehicle>& vehicles)
{
    if (!answersTheAccessShown())
        return;
    // The list was cleared when the fetch began, so the first vehicle added becomes current, which
    // lets updateButtons enable OK.
    for (const SpritmonitorVehicle& vehicle : vehicles)
        m_vehicles->addItem(vehicle.name, vehicle.id);
    m_status->setText(vehicles.isEmpty()
                          ? QStringLiteral("Das Konto hat keine Fahrzeuge bei Spritmonitor.")
                          : QStringLiteral("Bitte das Fahrzeug wählen, dem Tarvolo folgen soll."));
    updateButtons();
}

void SpritmonitorLinkDialog::showFault(const QString& message)
{
    if (!answersTheAccessShown())
        return;
    m_status->setText(message);
    updateButtons();
}

void SpritmonitorLinkDialog::forgetVehicles()
{
    m_vehicles->clear();
    m_status->clear();
    updateButtons();
}

void SpritmonitorLinkDialog::updateButtons()
{
    // Trimmed like access(), so fields holding only spaces count as empty.
    const bool hasAccess =
        !m_token->text().trimmed().isEmpty() && !m_applicationId->text().trimmed().isEmpty();
    m_fetch->setEnabled(hasAccess);
    m_ok->setEnabled(hasAccess && m_vehicles->currentIndex() >= 0);
}

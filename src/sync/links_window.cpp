/*
 * Shows the follower's sync links in a table and, for the vehicle picked in the combo box, the
 * entries that changed or vanished at their source. The combo's item data holds each vehicle
 * number, and every action reads it through chosenVehicle, so open fills the combo before fill
 * looks vehicles up in it. Linking, unlinking and the Spritmonitor dialog build a new link list,
 * and writeLinks stores it in the data folder, restarts the follower and refills both views.
 * Taking over or ignoring a change goes back to the follower through a member pointer to one of
 * its two settling methods.
 */
#include "sync/links_window.h"

#include "store/vehicle_model.h"
#include "sync/spritmonitor_link_dialog.h"
#include "sync/sync_follower.h"
#include "sync/sync_links.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

namespace {

constexpr int kHelpTopic = 160;

// Makes a named push button whose accessible name drops the mnemonic marker, so "Ü&bernehmen" is
// read out as "Übernehmen".
QPushButton* button(const QString& objectName, const QString& text)
{
    auto* made = new QPushButton(text);
    made->setObjectName(objectName);
    made->setAccessibleName(QString(text).remove(u'&'));
    return made;
}

// The third table column holds the file path in the platform's separators for Fuelio, and
// otherwise the Spritmonitor vehicle: name "Kombi" with id "12" gives "Kombi (Fahrzeug 12)", and
// without a name just "Fahrzeug 12".
QString targetText(const SyncLink& link)
{
    if (link.source == SyncSource::Fuelio)
        return QDir::toNativeSeparators(link.fuelioPath);
    if (link.spritmonitorName.isEmpty())
        return QStringLiteral("Fahrzeug %1").arg(link.spritmonitorVehicle);
    return QStringLiteral("%1 (Fahrzeug %2)").arg(link.spritmonitorName, link.spritmonitorVehicle);
}

// How the link's last round went: a fault stays until a round goes through.
QString stateText(const SyncFollower& follower, const QString& vehicleNumber)
{
    // A running query outranks a fault, and a fault outranks waiting entries, so only one of them
    // shows at a time.
    if (follower.asking(vehicleNumber))
        return QStringLiteral("wird abgefragt …");
    const QString fault = follower.faultOf(vehicleNumber);
    if (!fault.isEmpty())
        return fault;
    const int waiting = follower.waitingOf(vehicleNumber);
    if (waiting == 1)
        return QStringLiteral("1 neuer Eintrag wartet: nur zum Lesen geöffnet");
    if (waiting > 1)
        return QStringLiteral("%1 neue Einträge warten: nur zum Lesen geöffnet").arg(waiting);
    return QStringLiteral("in Ordnung");
}

} // namespace

LinksWindow::LinksWindow(AppContext& context, VehicleModel& vehicles, SyncFollower& follower,
                         QWidget* parent)
    : QDialog(parent), m_context(context), m_vehicles(vehicles), m_follower(follower)
{
    setObjectName(QStringLiteral("LinksWindow"));
    setWindowTitle(QStringLiteral("Verknüpfungen"));
    build();
    // Room for a sync file's path and a fault's cause, on the smallest screen too.
    resize(880, 560);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { m_context.prompts.showHelp(this, kHelpTopic); });
    // New changes refill the change list whether or not the window is visible, and fillChanges
    // picks the first entry again.
    connect(&m_follower, &SyncFollower::changesFound, this, [this] { fillChanges(); });
    // An answer arriving while the user picks a change leaves the pick alone.
    connect(&m_follower, &SyncFollower::linkStateChanged, this, [this] {
        // While the window is hidden the table is left as it is; open refills it anyway.
        if (isVisible())
            fillLinks();
    });
}

void LinksWindow::build()
{
    auto* layout = new QGridLayout(this);
    auto* vehicleLabel = new QLabel(QStringLiteral("&Fahrzeug:"));
    m_vehicle = new QComboBox;
    m_vehicle->setObjectName(QStringLiteral("VehicleChoice"));
    vehicleLabel->setBuddy(m_vehicle);
    m_vehicle->setAccessibleName(QStringLiteral("Fahrzeug"));
    // Picking another vehicle shows that vehicle's changes. Clearing the combo in open may fire
    // this too, with no vehicle chosen.
    connect(m_vehicle, &QComboBox::currentIndexChanged, this, [this] { fillChanges(); });
    layout->addWidget(vehicleLabel, 0, 0);
    layout->addWidget(m_vehicle, 0, 1, 1, 3);

    m_links = new QTableWidget(0, 4);
    m_links->setObjectName(QStringLiteral("LinkTable"));
    m_links->setAccessibleName(QStringLiteral("Verknüpfungen"));
    m_links->setHorizontalHeaderLabels({QStringLiteral("Fahrzeug"), QStringLiteral("Quelle"),
                                        QStringLiteral("Datei oder Konto"),
                                        QStringLiteral("Stand")});
    // The path or account and the state share what the vehicle and the source leave.
    QHeaderView* header = m_links->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::Stretch);
    m_links->setWordWrap(true);
    m_links->verticalHeader()->hide();
    m_links->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_links->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_links, 1, 0, 1, 4);

    QPushButton* fuelio =
        button(QStringLiteral("LinkFuelioButton"), QStringLiteral("Fuelio-Datei &verknüpfen..."));
    QPushButton* sprit = button(QStringLiteral("LinkSpritmonitorButton"),
                                QStringLiteral("&Spritmonitor verknüpfen..."));
    QPushButton* unlink =
        button(QStringLiteral("UnlinkButton"), QStringLiteral("Verknüpfung &lösen"));
    QPushButton* now = button(QStringLiteral("SyncNowButton"), QStringLiteral("&Jetzt abgleichen"));
    connect(fuelio, &QPushButton::clicked, this, &LinksWindow::linkFuelio);
    connect(sprit, &QPushButton::clicked, this, &LinksWindow::linkSpritmonitor);
    connect(unlink, &QPushButton::clicked, this, &LinksWindow::unlink);
    connect(now, &QPushButton::clicked, this, &LinksWindow::syncNow);
    layout->addWidget(fuelio, 2, 0);
    layout->addWidget(sprit, 2, 1);
    layout->addWidget(unlink, 2, 2);
    layout->addWidget(now, 2, 3);

    auto* changesLabel = new QLabel(QStringLiteral("&Geänderte und gelöschte Einträge:"));
    m_changes = new QListWidget;
    m_changes->setObjectName(QStringLiteral("ChangeList"));
    m_changes->setAccessibleName(QStringLiteral("Geänderte und gelöschte Einträge"));
    changesLabel->setBuddy(m_changes);
    layout->addWidget(changesLabel, 3, 0, 1, 4);
    layout->addWidget(m_changes, 4, 0, 1, 4);
    m_takeOver = button(QStringLiteral("TakeOverButton"), QStringLiteral("Ü&bernehmen"));
    m_ignore = button(QStringLiteral("IgnoreButton"), QStringLiteral("&Ignorieren"));
    connect(m_takeOver, &QPushButton::clicked, this,
            [this] { settleChosen(&SyncFollower::takeOver); });
    connect(m_ignore, &QPushButton::clicked, this, [this] { settleChosen(&SyncFollower::ignore); });
    layout->addWidget(m_takeOver, 5, 0);
    layout->addWidget(m_ignore, 5, 1);

    auto* close = button(QStringLiteral("CloseButton"), QStringLiteral("S&chließen"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 5, 3);
}

void LinksWindow::open()
{
    m_vehicle->clear();
    // The vehicle shown in the main window, proposed as the choice below.
    const QString shown = m_vehicles.shown()[KfzNr];
    for (const QString& line : m_vehicles.file().lines()) {
        // Blank lines of the vehicle file are no vehicles and get no item.
        if (line.trimmed().isEmpty())
            continue;
        const VehicleRecord record = parseVehicleLine(line);
        // The text reads "plate (number)" for the user, and the vehicle number is stored as item
        // data for lookups.
        m_vehicle->addItem(QStringLiteral("%1 (%2)").arg(record[Kennzeichen], record[KfzNr]),
                           record[KfzNr]);
    }
    // findData gives -1 when the shown vehicle is not in the list; std::max then picks the first
    // vehicle instead.
    m_vehicle->setCurrentIndex(std::max(0, m_vehicle->findData(shown)));
    fill();
    m_context.prompts.execModal(*this);
}

void LinksWindow::fill()
{
    fillLinks();
    fillChanges();
}

void LinksWindow::fillLinks()
{
    const QList<SyncLink>& links = m_follower.links();
    // The table is resized to the follower's list each time, so rows of removed links vanish and
    // every row's items are replaced.
    m_links->setRowCount(int(links.size()));
    for (int row = 0; row < links.size(); ++row) {
        const SyncLink& link = links[row];
        const int index = m_vehicle->findData(link.vehicleNumber);
        // A link whose vehicle is not in the combo, for example one not in the vehicle file, shows
        // its bare number.
        const QString vehicle = index >= 0 ? m_vehicle->itemText(index) : link.vehicleNumber;
        const QStringList cells{vehicle, syncSourceName(link.source), targetText(link),
                                stateText(m_follower, link.vehicleNumber)};
        for (int column = 0; column < cells.size(); ++column)
            m_links->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_links->resizeRowsToContents();
}

void LinksWindow::fillChanges()
{
    m_changes->clear();
    // Items are added in the follower's order, so a row of the list is also the index into
    // changesOf; settleChosen relies on this.
    for (const SyncChange& change : m_follower.changesOf(chosenVehicle()))
        m_changes->addItem(change.text);
    const bool any = m_changes->count() > 0;
    // The first change is picked at once, so take over and ignore work without a click in the
    // list; with no changes, both buttons are disabled.
    m_changes->setCurrentRow(any ? 0 : -1);
    m_takeOver->setEnabled(any);
    m_ignore->setEnabled(any);
}

QString LinksWindow::chosenVehicle() const
{
    // This is empty when the combo has no items, and then the link actions do nothing.
    return m_vehicle->currentData().toString();
}

bool LinksWindow::mayWrite()
{
    // In read-only mode the user is told why, and the caller stops before asking for anything.
    if (!m_vehicles.readOnly())
        return true;
    m_context.prompts.information(this, kSyncReadOnlyText);
    return false;
}

bool LinksWindow::writeLinks(const QList<SyncLink>& links)
{
    QString error;
    // When the write fails, the follower keeps its old links and the window is not refilled.
    if (!writeSyncLinks(m_vehicles.dataDir(), links, &error)) {
        m_context.prompts.error(this, QStringLiteral("Die Verknüpfungen können nicht gespeichert "
                                                     "werden: %1")
                                          .arg(error));
        return false;
    }
    // The follower is restarted only once the list is stored, and then both views are refilled.
    m_follower.start();
    fill();
    return true;
}

void LinksWindow::linkFuelio()
{
    if (chosenVehicle().isEmpty() || !mayWrite())
        return;
    const QString path = m_context.prompts.openFileName(
        this, QStringLiteral("Fuelio-Datei verknüpfen"), QString(),
        QStringLiteral("Fuelio-Sync-Dateien (*.csv *.zip);;Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    // The path is stored as an absolute path, so a relative name from the dialog does not depend
    // on the working folder.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    writeLinks(withLink(m_follower.links(), fuelioLink(chosenVehicle(), absolute)));
}

void LinksWindow::linkSpritmonitor()
{
    if (chosenVehicle().isEmpty() || !mayWrite())
        return;
    SpritmonitorLinkDialog dialog(m_follower.spritmonitorSettings(), this);
    // Fills the dialog in from an existing Spritmonitor link of this vehicle; if there are
    // several, the last in the list wins.
    for (const SyncLink& old : m_follower.links()) {
        if (old.vehicleNumber == chosenVehicle() && old.source == SyncSource::Spritmonitor)
            dialog.setLink(
                {old.token, old.applicationId, old.spritmonitorVehicle, old.spritmonitorName});
    }
    if (m_context.prompts.execModal(dialog) != QDialog::Accepted)
        return;
    const SpritmonitorLink chosen = dialog.link();
    SyncLink link;
    link.vehicleNumber = chosenVehicle();
    link.source = SyncSource::Spritmonitor;
    link.spritmonitorVehicle = chosen.vehicleId;
    link.spritmonitorName = chosen.vehicleName;
    link.applicationId = chosen.applicationId;
    link.token = chosen.token;
    writeLinks(withLink(m_follower.links(), link));
}

void LinksWindow::unlink()
{
    if (chosenVehicle().isEmpty() || !mayWrite())
        return;
    writeLinks(withoutLink(m_follower.links(), chosenVehicle()));
}

void LinksWindow::syncNow()
{
    // fillChanges shows the changes known right after this call; changesFound refills the list if
    // more come later.
    m_follower.roundNow();
    fillChanges();
}

void LinksWindow::settleChosen(SettleChange settle)
{
    // The list is fetched again and matched against the picked row; a row past its end, or no
    // pick, does nothing.
    const QList<SyncChange> changes = m_follower.changesOf(chosenVehicle());
    const int row = m_changes->currentRow();
    if (row < 0 || row >= changes.size())
        return;
    QString error;
    // Calls takeOver or ignore on the follower through the member pointer, and shows its message
    // when it returns false.
    if (!(m_follower.*settle)(chosenVehicle(), changes[row], &error))
        m_context.prompts.error(this, error);
}

/*
 * Runs the tyre dialog for one vehicle, with a summer and a winter tyre set, each in its own panel
 * that shows one tyre position at a time. The in-memory record holds every position of both sets.
 * A panel only shows and edits one of them, so its values are written back into the record through
 * storeShown when its selector is entered, before saving and before a copy to the whole set. Each
 * show that the application requests resets the record and reloads the tyre file named from the
 * vehicle number. The file's text encoding is kept, so saving writes the file back the same way.
 */
#include "tyres/tyre_window.h"

#include "common/guarded.h"
#include "common/menu_key.h"
#include "printing/print_job.h"
#include "tyres/tyre_set_panel.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// F1 opens this topic; the menu's contents entry uses kHelpContentsTopic instead.
constexpr int kHelpTopic = 140;
constexpr int kHelpContentsTopic = 120;
// File-dialog filter shared by openFile and saveAs.
const QString kCsvFilter = QStringLiteral("CSV (*.csv)");

} // namespace

// m_dataPath starts from the application's data folder and is replaced when setVehicle is called
// before the window is shown.
TyreWindow::TyreWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_dataPath(context.paths.dataDir)
{
    setObjectName(QStringLiteral("TFormReifen"));
    setWindowTitle(QStringLiteral("Reifen"));
    auto* layout = new QVBoxLayout(this);
    buildMenu(*layout);
    auto* sets = new QHBoxLayout;
    // Panel 0 is summer and panel 1 is winter; recordSheet relies on this order for its two value
    // columns.
    m_sets[0] = new TyreSetPanel(QStringLiteral("Sommerreifen"), kSummerNames, this);
    m_sets[1] = new TyreSetPanel(QStringLiteral("Winterrreifen"), kWinterNames, this);
    // Each connection captures its set index, so the handlers know which set of the record to
    // touch.
    for (int set = 0; set < kTyreSetCount; ++set) {
        sets->addWidget(m_sets[size_t(set)]);
        wireSet(set);
    }
    layout->addLayout(sets);
    buildButtons(*layout);
    // F1 anywhere in the window opens this window's own help topic.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { m_context.prompts.showHelp(this, kHelpTopic); });
}

void TyreWindow::buildMenu(QVBoxLayout& layout)
{
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    // Creates a named action with an optional shortcut, where an empty key sequence means none,
    // and connects its triggered signal to the handler.
    auto add = [this](QMenu* menu, const char* objectName, const QString& text, auto handler,
                      const QKeySequence& key = {}) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(objectName));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
    };
    add(
        file, "Oeffnen1", QStringLiteral("Ö&ffnen"), [this] { openFile(); },
        QKeySequence(Qt::CTRL | Qt::Key_O));
    add(
        file, "Speichern1", QStringLiteral("&Speichern"), [this] { save(); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    add(file, "SpeichernUnter1", QStringLiteral("Speichern &unter..."), [this] { saveAs(); });
    file->addSeparator();
    add(
        file, "Drucken1", QStringLiteral("&Drucken..."), [this] { printSheet(); },
        QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    // Beenden closes through reject, so nothing typed is saved.
    add(file, "Beenden1", QStringLiteral("&Beenden"), [this] { reject(); });
    // F1 is the window's own topic; "Inhalt" opens the contents.
    QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
    add(help, "Inhalt1", QStringLiteral("&Inhalt"),
        [this] { m_context.prompts.showHelp(this, kHelpContentsTopic); });
    layout.setMenuBar(bar);
    openFirstMenuOnF10(*this, *bar);
}

void TyreWindow::buildButtons(QVBoxLayout& layout)
{
    auto* row = new QHBoxLayout;
    auto* saveButton = new QPushButton(QStringLiteral("Speichern"), this);
    saveButton->setObjectName(QStringLiteral("ButtonSave"));
    saveButton->setToolTip(QStringLiteral("Speichern und schliessen"));
    auto* closeButton = new QPushButton(QStringLiteral("Schliessen"), this);
    closeButton->setObjectName(QStringLiteral("ButtonClose"));
    // Auto-default is off on both buttons, so Return in a field presses neither button.
    for (QPushButton* button : {saveButton, closeButton})
        button->setAutoDefault(false);
    row->addStretch();
    row->addWidget(saveButton);
    row->addWidget(closeButton);
    layout.addLayout(row);
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TyreWindow::wireSet(int set)
{
    TyreSetPanel* panel = m_sets[size_t(set)];
    // Entering a panel's selector first copies the tyre shown into the record, so edits survive
    // switching to another position.
    connect(panel, &TyreSetPanel::selectorEntered, this, [this, set] { storeShown(set); });
    connect(panel, &TyreSetPanel::positionChosen, this,
            [this, set](int position) { display(set, position); });
    connect(panel, &TyreSetPanel::copyRequested, this, [this, set] { copyToWholeSet(set); });
    // A non-numeric km text is handled by runGuarded with the window's prompts instead of escaping
    // the slot.
    connect(panel, &TyreSetPanel::mileageEntered, this, [this, set] {
        runGuarded(m_context.prompts, this, [this, set] { showMileage(set); });
    });
}

// Only stores the values; they take effect when openWindow runs on the next show.
void TyreWindow::setVehicle(const QString& vehicleNumber, const QString& dataPath)
{
    m_vehicleNumber = vehicleNumber;
    m_dataPath = dataPath;
}

// Both panels get the same current km, which each set's mileage is computed from.
void TyreWindow::setCurrentKm(const QString& km)
{
    for (TyreSetPanel* panel : m_sets)
        panel->setCurrentKm(km);
}

void TyreWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised;
    // skipping them keeps typed edits from being reloaded away.
    if (!event->spontaneous())
        openWindow();
}

void TyreWindow::openWindow()
{
    // Reset before loading, so a missing or unreadable file leaves empty tyres rather than the
    // previous vehicle's.
    m_record = TyreRecord{};
    m_encoding = TextEncoding::Windows1252;
    for (int set = 0; set < kTyreSetCount; ++set) {
        m_sets[size_t(set)]->setMileage(QString());
        display(set, 0);
    }
    const QString name = tyreFileName(m_vehicleNumber);
    // An empty file name leaves m_tyreFile empty: load then skips it, and writeLines later refuses
    // it with a warning.
    m_tyreFile = name.isEmpty() ? QString() : m_dataPath + name;
    load(m_tyreFile);
}

void TyreWindow::load(const QString& path)
{
    // A file that does not exist yet is not an error; the empty record stays shown.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    TextFile file;
    QString reason;
    if (!readTextFile(path, file, &reason)) {
        m_context.prompts.error(
            this, QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(path, reason));
        return;
    }
    // writeLines reuses the encoding read here.
    m_encoding = file.encoding;
    m_record = parseTyreLines(file.lines);
    for (int set = 0; set < kTyreSetCount; ++set)
        display(set, 0);
}

// Shows record entry [set][position] without storing the tyre the panel showed before; callers
// that want to keep edits call storeShown first, as the selector signal does.
void TyreWindow::display(int set, int position)
{
    TyreSetPanel* panel = m_sets[size_t(set)];
    panel->setPosition(position);
    panel->showTyre(m_record.sets[size_t(set)][size_t(position)]);
    runGuarded(m_context.prompts, this, [this, set] { showMileage(set); });
}

void TyreWindow::showMileage(int set)
{
    TyreSetPanel* panel = m_sets[size_t(set)];
    // Without both readings there is no mileage; an old value would belong to another tyre.
    const std::optional<qint64> mileage = tyreMileage(panel->purchaseKm(), panel->currentKm());
    panel->setMileage(mileage ? QString::number(*mileage) : QString());
}

void TyreWindow::storeShown(int set)
{
    TyreSetPanel* panel = m_sets[size_t(set)];
    // Writes into the record at the panel's current position, which display sets before showing a
    // tyre, so the tyre lands where it came from.
    m_record.sets[size_t(set)][size_t(panel->position())] = panel->shownTyre();
}

void TyreWindow::copyToWholeSet(int set)
{
    // Copies the shown tyre over every position of the set, including the one shown; nothing
    // reaches the disk until save.
    const Tyre shown = m_sets[size_t(set)]->shownTyre();
    for (Tyre& tyre : m_record.sets[size_t(set)])
        tyre = shown;
}

bool TyreWindow::writeLines(const QString& path, const QStringList& lines)
{
    // An empty path counts as a failure and gets the same warning as a failed write.
    if (!path.isEmpty() && writeTextLines(path, lines, m_encoding))
        return true;
    m_context.prompts.warning(this, QStringLiteral("Fehler beim Speichern der Datei:") + path);
    return false;
}

void TyreWindow::save()
{
    // Panel edits are folded into the record first, or changes to the tyres shown would be missing
    // from the file.
    for (int set = 0; set < kTyreSetCount; ++set)
        storeShown(set);
    // Writes to m_tyreFile, so when no file name was derived or opened the save only warns.
    if (!writeLines(m_tyreFile, formatTyreLines(m_record)))
        return;
    // A km that is not a number ends the update quietly; the message came when it was shown.
    try {
        for (int set = 0; set < kTyreSetCount; ++set)
            showMileage(set);
    } catch (const ConversionError&) {
    }
}

void TyreWindow::saveAs()
{
    for (int set = 0; set < kTyreSetCount; ++set)
        storeShown(set);
    const QStringList lines = formatTyreLines(m_record);
    QString path =
        m_context.prompts.saveFileName(this, QStringLiteral("Speichern unter"),
                                       m_dataPath + QFileInfo(m_tyreFile).fileName(), kCsvFilter);
    if (path.isEmpty())
        return;
    // For example "golf" becomes "golf.csv", while "golf.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    writeLines(path, lines);
}

void TyreWindow::openFile()
{
    const QString path =
        m_context.prompts.openFileName(this, QStringLiteral("Öffnen"), m_dataPath, kCsvFilter);
    if (path.isEmpty())
        return;
    // The chosen path becomes the save target before it is read.
    m_tyreFile = path;
    load(path);
}

RecordSheet TyreWindow::recordSheet() const
{
    // One label per sheet row, in the order of the panels' sheet columns.
    static const char* const labels[] = {"Hersteller",   "Typ",         "Reifengrösse",
                                         "Felge",        "Kaufdatum",   "Kmstand bei Kauf",
                                         "Akt. Kmstand", "Laufleistung"};
    const QStringList summer = m_sets[0]->sheetColumn();
    const QStringList winter = m_sets[1]->sheetColumn();
    QList<QStringList> rows;
    // The row count follows the summer column; each row is the label, the summer value and the
    // winter value.
    for (int r = 0; r < summer.size(); ++r)
        rows.append({QString::fromUtf8(labels[r]), summer.at(r), winter.at(r)});
    return tyreSheet(rows);
}

void TyreWindow::printSheet()
{
    printRecordSheet(m_context, this, recordSheet());
}

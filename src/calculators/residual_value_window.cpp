/*
 * Runs the residual value dialog. buildForm lays out the fields and connects the buttons and menu,
 * and wireReactions links the fuel list and the two power boxes. takeVehicle fills the vehicle's
 * fields before the dialog is shown. Each show by the program then clears what the user enters
 * (new price, ratings, result) and the remembered file. calculate hands the field texts to
 * calculateResidualValue. saveInputs and openInputs move all fields through a calculator file and
 * share m_fileName, which either may set. printSheet prints the same fields as a two-column sheet.
 */
#include "calculators/residual_value_window.h"

#include "calculators/calculator_files.h"
#include "calculators/calculator_form.h"
#include "calculators/calculator_fuel.h"
#include "calculators/residual_value.h"
#include "common/focus_watch.h"
#include "common/guarded.h"
#include "common/number_format.h"
#include "common/safe_names.h"
#include "common/text_file.h"
#include "printing/print_job.h"
#include "store/power_conversion.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The spellings must match the list entries, since fuelChosen compares the combos' current texts
// with them.
const QString kEmissionFree = QStringLiteral("Emmissionsfrei");
const QString kElectric = QStringLiteral("Elektro");

} // namespace

// m_dataDir starts as the context's data directory and is replaced by each call to takeVehicle.
ResidualValueWindow::ResidualValueWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_dataDir(context.paths.dataDir)
{
    setObjectName(QStringLiteral("TFormrestwert"));
    setWindowTitle(QStringLiteral("Restwert kalkulieren"));
    buildForm();
    wireReactions();
}

void ResidualValueWindow::buildForm()
{
    auto* layout = new QVBoxLayout(this);
    // Passing false leaves out the separator under Inhalt.
    const CalculatorMenu menu = addCalculatorMenu(*this, *layout, false);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const auto used = CaptionStyle::Used;
    // Makes a new label on each call, since a widget can sit in only one place of a layout.
    const auto euro = [this] { return makeCaption(this, QStringLiteral("€")); };

    // Rows 0 to 11 hold a caption in column 0 and its field in column 1; only the result row uses
    // column 2, for the calculate button.
    m_plate =
        addLineEdit(*grid, 0, 0, QStringLiteral("EditKennzeichen"), QStringLiteral("Kennzeichen"));
    const RegistrationFields registration = addRegistrationDate(*grid, 1);
    m_month = registration.month;
    m_year = registration.year;
    m_maker =
        addLineEdit(*grid, 2, 0, QStringLiteral("EditHersteller"), QStringLiteral("Hersteller"));
    m_model = addLineEdit(*grid, 3, 0, QStringLiteral("EditTyp"), QStringLiteral("Typ"));
    m_odometer = addLineEdit(*grid, 4, 0, QStringLiteral("EditKmStand"), QStringLiteral("Kmstand"));
    m_emissionClass = addComboBox(
        *grid, 5, 0, QStringLiteral("ComboBox2"), QStringLiteral("Abgasnorm"),
        {QStringLiteral("Euro1"), QStringLiteral("Euro2"), QStringLiteral("Euro3"),
         QStringLiteral("Euro4"), QStringLiteral("Euro5"), QStringLiteral("Euro6"), kEmissionFree},
        true);
    auto* power = new QGridLayout;
    grid->addWidget(makeCaption(this, QStringLiteral("Leistung")), 6, 0);
    // The power grid joins the outer grid before its edits are made, so they get this dialog as
    // parent.
    grid->addLayout(power, 6, 1);
    m_kw = addLineEdit(*power, 0, 0, QStringLiteral("EditKW"), QStringLiteral("KW"));
    m_ps = addLineEdit(*power, 0, 2, QStringLiteral("EditPS"), QStringLiteral("PS"));
    m_fuel = addComboBox(*grid, 7, 0, QStringLiteral("ComboBox1"), QStringLiteral("Kraftstoffart"),
                         {QStringLiteral("Benzin"), QStringLiteral("Super E5"),
                          QStringLiteral("Super E10"), QStringLiteral("Diesel"),
                          QStringLiteral("Autogas"), kElectric},
                         true);
    m_newPrice = addLineEdit(*grid, 8, 0, QStringLiteral("EditNeupreis"),
                             QStringLiteral("Neupreis inkl. Extras"), used, euro());
    m_technical = addComboBox(
        *grid, 9, 0, QStringLiteral("ComboBoxTechnik"), QStringLiteral("Zustand Technik"),
        {QStringLiteral("Topzustand"), QStringLiteral("Leichte Mängel"),
         QStringLiteral("Erhebliche Mängel"), QStringLiteral("Zum Ausschlachten")},
        true, used);
    m_visual = addComboBox(
        *grid, 10, 0, QStringLiteral("ComboBoxOptik"), QStringLiteral("Zustand Optik"),
        {QStringLiteral("Topzustand"), QStringLiteral("Leichte Mängel"),
         QStringLiteral("Erhebliche Mängel"), QStringLiteral("Schwere Rost-/Unfallschäden")},
        true, used);
    // The result is an ordinary line edit. calculate writes it, and openInputs and a show by the
    // program clear it.
    m_result = addLineEdit(*grid, 11, 0, QStringLiteral("EditErgebnis"), QStringLiteral("Restwert"),
                           CaptionStyle::Plain, euro());
    m_result->setAlignment(Qt::AlignRight);
    auto* calculateButton =
        makeCalculateButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Restwert berechnen"));
    grid->addWidget(calculateButton, 11, 2);

    auto* buttons = new QHBoxLayout;
    auto* saveButton = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("Speichern"));
    auto* closeButton = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("Schliessen"));
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    connect(calculateButton, &QToolButton::clicked, this, [this] { calculate(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveInputs(); });
    // Closing by button or by Beenden rejects the dialog, which ends its modal run.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(menu.quit, &QAction::triggered, this, &QDialog::reject);
    connect(menu.open, &QAction::triggered, this, [this] { openInputs(); });
    connect(menu.save, &QAction::triggered, this, [this] { saveInputs(); });
    connect(menu.print, &QAction::triggered, this, [this] { printSheet(); });
    connect(menu.help, &QAction::triggered, this,
            [this] { m_context.prompts.showHelp(this, kCalculatorHelpTopic); });
}

void ResidualValueWindow::wireReactions()
{
    // activated comes only from the user's choice, so texts set by takeVehicle or openInputs leave
    // the emission class as it is.
    connect(m_fuel, &QComboBox::activated, this, [this] { fuelChosen(); });
    // Moving into one power box fills it from the other.
    FocusWatch::onEnter(m_ps, [this] { convertPower(m_kw, m_ps, kPsPerKw); });
    FocusWatch::onEnter(m_kw, [this] { convertPower(m_ps, m_kw, kKwPerPs); });
}

// Choosing Elektro forces Emmissionsfrei. Leaving Elektro clears only a leftover Emmissionsfrei
// and keeps any other class.
void ResidualValueWindow::fuelChosen()
{
    if (m_fuel->currentText() == kElectric)
        m_emissionClass->setCurrentText(kEmissionFree);
    else if (m_emissionClass->currentText() == kEmissionFree)
        m_emissionClass->setCurrentText(QString());
}

void ResidualValueWindow::convertPower(QLineEdit* source, QLineEdit* target, float factor)
{
    // A blank source leaves the target untouched, so entering a box while the other one is empty
    // keeps its own text.
    if (source->text().trimmed().isEmpty())
        return;
    runGuarded(m_context.prompts, this,
               [&] { target->setText(convertedPower(source->text(), factor)); });
}

// Fills only the vehicle's own fields; the new price, ratings and result are cleared when the
// dialog is shown. The fuel is reduced to the combustion fuel, and the trimmed vehicle number
// names the proposed file.
void ResidualValueWindow::takeVehicle(const VehicleRecord& vehicle, const QString& dataDir)
{
    m_plate->setText(vehicle[VehicleField::Kennzeichen]);
    m_month->setText(vehicle[VehicleField::ErstzulMonat]);
    m_year->setText(vehicle[VehicleField::ErstzulJahr]);
    m_maker->setText(vehicle[VehicleField::Hersteller]);
    m_model->setText(vehicle[VehicleField::Typ]);
    m_odometer->setText(vehicle[VehicleField::AktuellerKm]);
    m_fuel->setCurrentText(combustionFuel(vehicle[VehicleField::Kraftstoff]));
    m_kw->setText(vehicle[VehicleField::LeistungKW]);
    m_ps->setText(vehicle[VehicleField::LeistungPS]);
    QString emissionClass = vehicle[VehicleField::Abgasnorm];
    // The field is copied first because remove changes its string. Dropping the blanks makes a
    // text such as Euro 6 match the entry Euro6.
    m_emissionClass->setCurrentText(emissionClass.remove(u' '));
    m_vehicleNumber = vehicle[VehicleField::KfzNr].trimmed();
    m_dataDir = dataDir;
}

// Spontaneous shows come from the window system, such as a restore after minimising. Only a show
// by the program starts a vehicle afresh, so the next save asks for a file name again.
void ResidualValueWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        m_fileName.clear();
        m_newPrice->clear();
        m_technical->setCurrentText(QString());
        m_visual->setCurrentText(QString());
        m_result->clear();
    }
    QDialog::showEvent(event);
}

void ResidualValueWindow::calculate()
{
    const ResidualOutcome outcome = calculateResidualValue(
        {m_newPrice->text(), m_year->text(), m_month->text(), m_odometer->text(),
         m_emissionClass->currentText(), m_technical->currentText(), m_visual->currentText()},
        m_context.clock.today());
    // A refusal is shown as a message and leaves the previous result in place; a value is written
    // with format2.
    if (outcome.refusal)
        showCalculationMessage(m_context.prompts, this, *outcome.refusal);
    else
        m_result->setText(format2(outcome.value));
}

QString ResidualValueWindow::proposedFileName() const
{
    const QString name = residualValueFileName(m_vehicleNumber);
    // The directory is joined without a separator. A name that fails isSafeFileNamePart leaves
    // only the directory as the proposal.
    return m_dataDir + (isSafeFileNamePart(name) ? name : QString());
}

void ResidualValueWindow::saveInputs()
{
    // Only a blank plate stops saving; every other field may be empty.
    if (m_plate->text().trimmed().isEmpty()) {
        m_context.prompts.error(this, QStringLiteral("Keine Daten angegeben!"));
        return;
    }
    // Once a file is open or saved, "Speichern" writes to it again without asking.
    if (m_fileName.isEmpty()) {
        const QString path = m_context.prompts.saveFileName(this, QStringLiteral("Speichern unter"),
                                                            proposedFileName(), QString());
        // An empty path means the dialog was cancelled, and m_fileName stays empty.
        if (path.isEmpty())
            return;
        m_fileName = path;
    }
    writeInputs(m_fileName);
}

void ResidualValueWindow::writeInputs(const QString& path)
{
    const ResidualCalculatorData data{m_plate->text(),
                                      m_month->text(),
                                      m_year->text(),
                                      m_maker->text(),
                                      m_model->text(),
                                      m_odometer->text(),
                                      m_kw->text(),
                                      m_newPrice->text(),
                                      m_fuel->currentText(),
                                      m_emissionClass->currentText(),
                                      m_technical->currentText(),
                                      m_visual->currentText(),
                                      m_ps->text()};
    if (writeTextLines(path, residualCalculatorLines(data)))
        m_context.prompts.information(this, QStringLiteral("Datei %1 gespeichert.").arg(path));
    else
        m_context.prompts.error(this,
                                QStringLiteral("Fehler beim Speichern der Datei:%1!").arg(path));
}

void ResidualValueWindow::openInputs()
{
    const QString path = m_context.prompts.openFileName(
        this, QStringLiteral("Öffnen"), proposedFileName(), QStringLiteral("text (*.txt)"));
    if (path.isEmpty())
        return;
    // The path is kept before reading, so after a failed or short read, Speichern still writes to
    // it without asking.
    m_fileName = path;
    TextFile file;
    QString reason;
    if (!readTextFile(path, file, &reason)) {
        m_context.prompts.error(
            this, QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(path, reason));
        return;
    }
    // Returns before any field changes, but the remembered path stays.
    if (file.lines.size() < kMinCalculatorFileLines)
        return;
    const ResidualCalculatorData data = parseResidualCalculatorLines(file.lines);
    m_plate->setText(data.plate);
    m_month->setText(data.month);
    m_year->setText(data.year);
    m_maker->setText(data.maker);
    m_model->setText(data.model);
    m_odometer->setText(data.odometer);
    m_newPrice->setText(data.newPrice);
    // An editable combo takes any text here, even one that is not in its list.
    m_fuel->setCurrentText(data.fuel);
    m_emissionClass->setCurrentText(data.emissionClass);
    m_technical->setCurrentText(data.technical);
    m_visual->setCurrentText(data.visual);
    m_kw->setText(data.kw);
    // The file holds no PS, so a blank stands in at first. It is replaced at the end by the PS
    // computed from the kW, and stays when the kW are blank.
    m_ps->setText(QStringLiteral(" "));
    m_result->clear();
    // The result is computed only when the price and both ratings hold text; otherwise it stays
    // cleared.
    if (!data.newPrice.trimmed().isEmpty() && !data.technical.trimmed().isEmpty() &&
        !data.visual.trimmed().isEmpty())
        calculate();
    convertPower(m_kw, m_ps, kPsPerKw);
}

RecordSheet ResidualValueWindow::recordSheet() const
{
    auto row = [](const char* caption, const QString& value) {
        // Each caption gets a colon, and the first registration is printed as month/year. The € is
        // appended even to an empty price or result.
        return QStringList{QString::fromUtf8(caption) + u':', value};
    };
    return twoColumnSheet(QStringLiteral("Restwertkalkulation"),
                          {row("Kennzeichen", m_plate->text()),
                           row("Erstzulassung", m_month->text() + u'/' + m_year->text()),
                           row("Hersteller", m_maker->text()), row("Typ", m_model->text()),
                           row("Kmstand", m_odometer->text()),
                           row("Abgasnorm", m_emissionClass->currentText()),
                           row("KW", m_kw->text()), row("PS", m_ps->text()),
                           row("Kraftstoffart", m_fuel->currentText()),
                           row("Neupreis inkl. Extras", m_newPrice->text() + QStringLiteral(" €")),
                           row("Zustand Technik", m_technical->currentText()),
                           row("Zustand Optik", m_visual->currentText()),
                           row("Restwert", m_result->text() + QStringLiteral(" €"))});
}

void ResidualValueWindow::printSheet()
{
    // The sheet is built from the fields as they stand at the moment of printing.
    printRecordSheet(m_context, this, recordSheet());
}

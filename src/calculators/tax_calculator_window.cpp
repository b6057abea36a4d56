/*
 * Collects a car's registration, engine, weight, fuel and emission data in a dialog and computes
 * its annual tax and CO2 emission by passing the field texts to the free functions ::calculateTax
 * and ::calculateCo2. The constructor builds every field once and wires buttons, menu actions and
 * a focus hook to the member methods. takeVehicle fills the form from a vehicle record, and
 * showEvent clears mileage, consumption and CO2 total when the program shows the window. Inputs
 * are written to a small text file through taxCalculatorLines and read back through
 * parseTaxCalculatorLines, and recordSheet lays the shown values out for printSheet.
 */
#include "calculators/tax_calculator_window.h"

#include "calculators/calculator_files.h"
#include "calculators/calculator_form.h"
#include "calculators/calculator_fuel.h"
#include "calculators/co2_emission.h"
#include "calculators/vehicle_tax.h"
#include "common/focus_watch.h"
#include "common/guarded.h"
#include "common/number_format.h"
#include "common/safe_names.h"
#include "common/text_file.h"
#include "printing/print_job.h"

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

// selectFuel maps a name to its position in this list, and that position, read back as
// m_fuel->currentIndex(), is what calculateTax hands on as the fuel, so the order carries meaning.
const QStringList kFuels{QStringLiteral("Diesel"), QStringLiteral("Benzin"),
                         QStringLiteral("Autogas"), QStringLiteral("Elektro")};
// The names carry a blank, while records and saved files are matched without blanks, so "Euro4"
// selects index 3; as with the fuels, the position is what goes to calculateTax.
const QStringList kEmissionClasses{QStringLiteral("Euro 1"), QStringLiteral("Euro 2"),
                                   QStringLiteral("Euro 3"), QStringLiteral("Euro 4"),
                                   QStringLiteral("Euro 5"), QStringLiteral("Euro 6")};

// Removes only the space character, not tabs or other whitespace; QString::remove works in place,
// hence the copy.
QString withoutBlanks(const QString& text)
{
    QString compact = text;
    return compact.remove(u' ');
}

} // namespace

// m_dataDir starts at the program's data directory and is replaced by takeVehicle; the open and
// save dialogs start from it.
TaxCalculatorWindow::TaxCalculatorWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_dataDir(context.paths.dataDir)
{
    setObjectName(QStringLiteral("TFormRechner"));
    setWindowTitle(QStringLiteral("Steuer/CO2 Rechner"));
    buildForm();
}

void TaxCalculatorWindow::buildForm()
{
    auto* layout = new QVBoxLayout(this);
    const CalculatorMenu menu = addCalculatorMenu(*this, *layout, true);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const auto used = CaptionStyle::Used;

    m_plate =
        addLineEdit(*grid, 0, 0, QStringLiteral("EditKennzeichen"), QStringLiteral("Kennzeichen"));
    const RegistrationFields registration = addRegistrationDate(*grid, 1);
    m_month = registration.month;
    m_year = registration.year;
    m_maker =
        addLineEdit(*grid, 2, 0, QStringLiteral("EditHersteller"), QStringLiteral("Hersteller"));
    m_model = addLineEdit(*grid, 3, 0, QStringLiteral("EditTyp"), QStringLiteral("Typ"));
    m_emissionClass = addComboBox(*grid, 4, 0, QStringLiteral("ComboBox2"),
                                  QStringLiteral("Abgasnorm"), kEmissionClasses, false, used);
    m_fuel = addComboBox(*grid, 5, 0, QStringLiteral("ComboBox1"), QStringLiteral("Kraftstoffart"),
                         kFuels, false, used);
    m_displacement =
        addLineEdit(*grid, 6, 0, QStringLiteral("EditCcm"), QStringLiteral("Hubraum ccm"), used);
    m_mileage =
        addLineEdit(*grid, 7, 0, QStringLiteral("EditLauf"), QStringLiteral("Laufleistung/Jahr"),
                    used, makeCaption(this, QStringLiteral("Km")));
    m_weight = addLineEdit(*grid, 8, 0, QStringLiteral("EditGewicht"),
                           QStringLiteral("Zul. Gesamtgewicht Kg"), used);
    m_consumption =
        addLineEdit(*grid, 9, 0, QStringLiteral("EditVerbrauch"), QStringLiteral("(Norm)Verbrauch"),
                    used, makeCaption(this, QStringLiteral("L/100 Km")));
    // Kept as a member because calculateCo2 replaces its text with the unit of the total it
    // returns, and recordSheet prints it after the total.
    m_co2Unit = makeCaption(this, QStringLiteral("g"));
    m_co2Unit->setObjectName(QStringLiteral("LabelGramm"));
    m_co2Total = addLineEdit(*grid, 10, 0, QStringLiteral("EditCOtotal"),
                             QStringLiteral("CO2 gesamt"), CaptionStyle::Plain, m_co2Unit);
    m_co2 = addLineEdit(*grid, 11, 0, QStringLiteral("EditCO2"), QStringLiteral("CO2-Emissionen"),
                        used, makeCaption(this, QStringLiteral("g/Km"), used));
    auto* co2Button =
        makeCalculateButton(this, QStringLiteral("BitBtn4"), QStringLiteral("CO2 berechnen"));
    grid->addWidget(co2Button, 11, 2);
    m_tax = addLineEdit(*grid, 12, 0, QStringLiteral("Edit1"), QStringLiteral("Steuer/Jahr"),
                        CaptionStyle::Plain, makeCaption(this, QStringLiteral("€")));
    auto* taxButton =
        makeCalculateButton(this, QStringLiteral("BitBtn1"), QStringLiteral("CO2 berechnen"));
    grid->addWidget(taxButton, 12, 2);

    // Consumption, CO2 total and tax get no digit restriction here.
    acceptDigitsOnly(m_month, 2);
    acceptDigitsOnly(m_year, 4);
    acceptDigitsOnly(m_displacement, 4);
    acceptDigitsOnly(m_mileage);
    acceptDigitsOnly(m_weight, 5);
    acceptDigitsOnly(m_co2);
    // Displacement and weight start at "0" rather than empty; takeVehicle later replaces the
    // displacement but never the weight.
    m_displacement->setText(QStringLiteral("0"));
    m_weight->setText(QStringLiteral("0"));

    auto* buttons = new QHBoxLayout;
    auto* newButton = makeButton(this, QStringLiteral("ButtonNeu"), QStringLiteral("Neu"));
    auto* closeButton = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("Schliessen"));
    buttons->addStretch();
    buttons->addWidget(newButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    connect(taxButton, &QToolButton::clicked, this, [this] { calculateTax(); });
    connect(co2Button, &QToolButton::clicked, this, [this] { calculateCo2(); });
    connect(newButton, &QPushButton::clicked, this, [this] { clearResults(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(menu.quit, &QAction::triggered, this, &QDialog::reject);
    connect(menu.open, &QAction::triggered, this, [this] { openInputs(); });
    connect(menu.save, &QAction::triggered, this, [this] { saveInputs(); });
    connect(menu.print, &QAction::triggered, this, [this] { printSheet(); });
    connect(menu.help, &QAction::triggered, this,
            [this] { m_context.prompts.showHelp(this, kCalculatorHelpTopic); });
    // Entering an empty CO2 total field calculates the CO2 at once; once the field holds text,
    // entering it does nothing.
    FocusWatch::onEnter(m_co2Total, [this] {
        if (m_co2Total->text().isEmpty())
            calculateCo2();
    });
}

// An unknown or empty text leaves the current selection as it is; the match is exact and
// case-sensitive.
void TaxCalculatorWindow::selectFuel(const QString& text)
{
    const int index = kFuels.indexOf(text);
    if (index >= 0)
        m_fuel->setCurrentIndex(index);
}

// The entries differ once compacted, so at most one index is set; without a match the selection
// stays.
void TaxCalculatorWindow::selectEmissionClass(const QString& compactText)
{
    for (int i = 0; i < kEmissionClasses.size(); ++i) {
        if (withoutBlanks(kEmissionClasses.at(i)) == compactText)
            m_emissionClass->setCurrentIndex(i);
    }
}

// Weight, mileage and consumption are not taken from the record and keep their values. The fuel
// passes through taxCalculatorFuel first, so only a result equal to one of kFuels changes the box.
void TaxCalculatorWindow::takeVehicle(const VehicleRecord& vehicle, const QString& dataDir)
{
    const QString emissionClass = withoutBlanks(vehicle[VehicleField::Abgasnorm]);
    m_plate->setText(vehicle[VehicleField::Kennzeichen]);
    m_month->setText(vehicle[VehicleField::ErstzulMonat]);
    m_year->setText(vehicle[VehicleField::ErstzulJahr]);
    m_maker->setText(vehicle[VehicleField::Hersteller]);
    m_model->setText(vehicle[VehicleField::Typ]);
    m_dataDir = dataDir;
    m_displacement->setText(vehicle[VehicleField::Hubraum].trimmed());
    m_co2->setText(vehicle[VehicleField::CO2Emission].trimmed());
    selectFuel(taxCalculatorFuel(vehicle[VehicleField::Kraftstoff]));
    selectEmissionClass(emissionClass);
}

// A CO2 of blanks only counts as none; any other text is returned untrimmed.
QString TaxCalculatorWindow::co2Result() const
{
    return m_co2->text().trimmed().isEmpty() ? QString() : m_co2->text();
}

// Spontaneous show events come from the window system, e.g. when a minimised window is restored,
// so only a show by the program clears these three fields; all other fields and the results stay
// in either case.
void TaxCalculatorWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        m_mileage->clear();
        m_consumption->clear();
        m_co2Total->clear();
    }
    QDialog::showEvent(event);
}

void TaxCalculatorWindow::calculateTax()
{
    runGuarded(m_context.prompts, this, [this] {
        // The leading :: reaches the free function of the same name. The field texts go over
        // unparsed, with fuel and emission class as combo indices; on a refusal its message is
        // shown and the last tax stays, otherwise the euros are written through format2 and an
        // optional note follows.
        const TaxOutcome outcome = ::calculateTax(
            {m_month->text(), m_year->text(), m_displacement->text(), m_co2->text(),
             m_weight->text(), m_fuel->currentIndex(), m_emissionClass->currentIndex()});
        if (outcome.refusal) {
            showCalculationMessage(m_context.prompts, this, *outcome.refusal);
            return;
        }
        m_tax->setText(format2(double(outcome.euros)));
        if (outcome.note)
            showCalculationMessage(m_context.prompts, this, *outcome.note);
    });
}

void TaxCalculatorWindow::calculateCo2()
{
    // Unlike the tax, the fuel goes by its shown name, and the call is not wrapped in runGuarded.
    // Each part of the outcome is applied on its own: a per-km value and a total may be written
    // and a refusal still be shown afterwards.
    const Co2Outcome outcome =
        ::calculateCo2(m_consumption->text(), m_fuel->currentText(), m_mileage->text());
    if (outcome.perKm)
        m_co2->setText(*outcome.perKm);
    if (outcome.total) {
        m_co2Total->setText(outcome.total->value);
        m_co2Unit->setText(outcome.total->unit);
    }
    if (outcome.refusal)
        showCalculationMessage(m_context.prompts, this, *outcome.refusal);
}

// Only the three results are cleared; the inputs, and the unit label beside the total, keep their
// texts.
void TaxCalculatorWindow::clearResults()
{
    m_co2Total->clear();
    m_co2->clear();
    m_tax->clear();
}

void TaxCalculatorWindow::saveInputs()
{
    // The plate without blanks names the file, e.g. "AB CD 12" gives "ABCD12.txt"; an empty or
    // blank-only plate refuses to save.
    const QString stem = withoutBlanks(m_plate->text());
    if (stem.isEmpty()) {
        m_context.prompts.error(this, QStringLiteral("Keine Daten angegeben!"));
        return;
    }
    const QString name = stem + QStringLiteral(".txt");
    // m_dataDir is joined without a separator, so it must end with one; a name that fails
    // isSafeFileNamePart is dropped and the dialog proposes only the directory.
    const QString proposal = m_dataDir + (isSafeFileNamePart(name) ? name : QString());
    const QString path = m_context.prompts.saveFileName(this, QStringLiteral("Speichern unter"),
                                                        proposal, QString());
    // A cancelled dialog returns an empty path and nothing is written.
    if (path.isEmpty())
        return;
    // Only inputs are saved, not the CO2, its total or the tax; taxCalculatorLines decides the
    // order of the lines.
    const TaxCalculatorData data{m_plate->text(),
                                 m_month->text(),
                                 m_year->text(),
                                 m_maker->text(),
                                 m_model->text(),
                                 m_fuel->currentText(),
                                 m_emissionClass->currentText(),
                                 m_consumption->text(),
                                 m_weight->text(),
                                 m_mileage->text(),
                                 m_displacement->text()};
    QString reason;
    // A failed write shows the path with the system's reason; the window's values are left as they
    // were.
    if (!writeTextLines(path, taxCalculatorLines(data), TextEncoding::Windows1252, &reason))
        m_context.prompts.error(this, createFileErrorMessage(path, reason));
}

void TaxCalculatorWindow::openInputs()
{
    const QString path = m_context.prompts.openFileName(this, QStringLiteral("Öffnen"), m_dataDir,
                                                        QStringLiteral("text (*.txt)"));
    // Parsing no lines gives the values used when the dialog is cancelled.
    TaxCalculatorData data = parseTaxCalculatorLines({});
    if (!path.isEmpty()) {
        TextFile file;
        QString reason;
        if (!readTextFile(path, file, &reason)) {
            m_context.prompts.error(
                this, QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(path, reason));
            return;
        }
        // A file shorter than kMinCalculatorFileLines is ignored without a message: no field
        // changes, and the combos and CO2 are not touched either.
        if (file.lines.size() < kMinCalculatorFileLines)
            return;
        data = parseTaxCalculatorLines(file.lines);
        m_plate->setText(data.plate);
        m_month->setText(data.month);
        m_year->setText(data.year);
        m_maker->setText(data.maker);
        m_model->setText(data.model);
        m_weight->setText(data.weight);
        m_mileage->setText(data.mileage);
        m_displacement->setText(data.displacement);
        m_consumption->setText(data.consumption);
    }
    // Also after a cancelled dialog: the blank lines select nothing, and the
    // CO2 is recalculated for the mileage shown.
    selectFuel(data.fuel);
    // Compacting first lets a saved "Euro 5" and "Euro5" select the same entry.
    selectEmissionClass(withoutBlanks(data.emissionClass));
    // Only a non-blank mileage leads to a CO2 calculation; with a blank one the shown CO2 and
    // total stay.
    if (!m_mileage->text().trimmed().isEmpty())
        calculateCo2();
}

RecordSheet TaxCalculatorWindow::recordSheet() const
{
    // Each row is a caption with a colon and its value, e.g. "Erstzulassung:" with "03" + "/" +
    // "2015" giving "03/2015".
    auto row = [](const char* caption, const QString& value) {
        return QStringList{QString::fromUtf8(caption) + u':', value};
    };
    // The CO2 value is followed by "g/Km" without a blank, the tax by " €" with one, and the total
    // by a blank and the unit label's text.
    return twoColumnSheet(QStringLiteral("CO2 Emissionen"),
                          {row("Kennzeichen", m_plate->text()),
                           row("Erstzulassung", m_month->text() + u'/' + m_year->text()),
                           row("Hersteller", m_maker->text()), row("Typ", m_model->text()),
                           row("Abgasnorm", m_emissionClass->currentText()),
                           row("Kraftstoffart", m_fuel->currentText()),
                           row("Hubraum ccm", m_displacement->text()),
                           row("Laufleistung/Jahr", m_mileage->text()),
                           row("Zul. Gesamtgewicht Kg", m_weight->text()),
                           row("(Norm)Verbrauch", m_consumption->text()),
                           row("CO2 gesamt", m_co2Total->text() + u' ' + m_co2Unit->text()),
                           row("CO2-Emissionen", m_co2->text() + QStringLiteral("g/Km")),
                           row("Steuer/Jahr", m_tax->text() + QStringLiteral(" €"))},
                          0.01);
}

void TaxCalculatorWindow::printSheet()
{
    // The sheet is built from the field texts as they stand at the moment of printing.
    printRecordSheet(m_context, this, recordSheet());
}

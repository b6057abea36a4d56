/*
 * Shows one vehicle's company-car comparison for one year in a dialog. setSubject stores the
 * vehicle, year, km and read-only mode, reads the logbook settings, refills the year box and calls
 * recompute, which reads the year's booked costs, builds m_comparison and hands it to showTable
 * for the table and verdict. Selecting a figure cell shows that figure's explanation below the
 * table. Choosing another year only emits yearChosen; the window changes when the caller answers
 * with setSubject. editSettings and print both work from the stored m_settings and m_comparison.
 */
#include "logbook/company_car_window.h"

#include "bookings/booking_file.h"
#include "bookings/booking_years.h"
#include "common/guarded.h"
#include "common/text_file.h"
#include "logbook/company_car_costs.h"
#include "logbook/company_car_print.h"
#include "logbook/company_car_settings_dialog.h"
#include "logbook/company_car_table.h"
#include "logbook/company_car_text.h"
#include "printing/print_job.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Shown whenever no figure cell is selected: after each refill of the table and when the label
// column is clicked.
const QString kClickHint =
    QStringLiteral("Eine Zahl der Tabelle anklicken: hier steht dann, wie sie entsteht.");

QPushButton* makeButton(const QString& text, const char* objectName)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

} // namespace

// The settings dialog is created once, parented to this window, and reused by every editSettings
// call.
CompanyCarWindow::CompanyCarWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context),
      m_settingsDialog(new CompanyCarSettingsDialog(context, this))
{
    setObjectName(QStringLiteral("CompanyCarWindow"));
    setWindowTitle(QStringLiteral("1 %-Regel oder Fahrtenbuch?"));
    buildWindow();
    resize(760, 700);
}

void CompanyCarWindow::buildWindow()
{
    m_vehicleLabel = new QLabel;
    m_vehicleLabel->setObjectName(QStringLiteral("VehicleLabel"));
    m_year = new QComboBox;
    m_year->setObjectName(QStringLiteral("YearChoice"));
    m_year->setAccessibleName(QStringLiteral("Jahr"));
    auto* yearLabel = new QLabel(QStringLiteral("&Jahr:"));
    yearLabel->setBuddy(m_year);
    // fillYears clears and refills the box, which fires this signal; m_filling keeps those changes
    // from being taken as a choice, and reselecting the shown year emits nothing.
    connect(m_year, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!m_filling && text.toInt() != m_usage.year)
            Q_EMIT yearChosen(text.toInt());
    });

    // Column 0 holds the row labels; columns 1 to kCompanyCarFigureColumns hold the figures.
    m_table = new QTableWidget(kCompanyCarRows, int(companyCarColumns().size()));
    m_table->setObjectName(QStringLiteral("ComparisonTable"));
    m_table->setAccessibleName(QStringLiteral("Vergleich je Monat"));
    m_table->setHorizontalHeaderLabels(companyCarColumns());
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The fixed height below is computed from this row height, so the two must stay in step.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // All thirteen rows at once, without a scroll bar or empty space below.
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() +
                            kCompanyCarRows * m_table->verticalHeader()->defaultSectionSize() +
                            2 * m_table->frameWidth());
    // Row and column are -1 when the selection is cleared, which explainCell answers with the
    // hint.
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { explainCell(row, column); });

    m_verdict = new QLabel;
    m_verdict->setObjectName(QStringLiteral("VerdictLabel"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_explanation = new QPlainTextEdit;
    m_explanation->setObjectName(QStringLiteral("ExplanationText"));
    m_explanation->setAccessibleName(QStringLiteral("So entsteht die Zahl"));
    m_explanation->setReadOnly(true);
    auto* disclaimer = new QLabel(kNoTaxAdvice);
    disclaimer->setObjectName(QStringLiteral("DisclaimerLabel"));

    QPushButton* settings = makeButton(QStringLiteral("&Einstellungen..."), "SettingsButton");
    QPushButton* print = makeButton(QStringLiteral("&Drucken..."), "PrintButton");
    QPushButton* close = makeButton(QStringLiteral("&Schließen"), "CloseButton");
    connect(settings, &QPushButton::clicked, this, &CompanyCarWindow::editSettings);
    connect(print, &QPushButton::clicked, this, &CompanyCarWindow::print);
    connect(close, &QPushButton::clicked, this, &CompanyCarWindow::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(m_vehicleLabel, 1);
    top->addWidget(yearLabel);
    top->addWidget(m_year);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(disclaimer, 1);
    buttons->addWidget(settings);
    buttons->addWidget(print);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table);
    layout->addWidget(m_verdict);
    layout->addWidget(m_explanation, 1);
    layout->addLayout(buttons);
}

QString CompanyCarWindow::settingsPath() const
{
    // The path depends on the vehicle number; an empty result makes editSettings open the dialog
    // read-only.
    return logbookSettingsPath(m_context.paths.dataDir, m_vehicle[VehicleField::KfzNr]);
}

void CompanyCarWindow::setSubject(const VehicleRecord& vehicle, int year, const YearUsage& usage,
                                  bool readOnly)
{
    m_vehicle = vehicle;
    m_usage = usage;
    // The year argument overrides whatever year the usage carries, so fillYears and recompute both
    // use it.
    m_usage.year = year;
    m_readOnly = readOnly;
    // Settings are read before recompute because the comparison is built from them.
    m_settings = readLogbookSettings(settingsPath());
    m_vehicleLabel->setText(
        QStringLiteral("Fahrzeug: %1 (%2)")
            .arg(vehicle[VehicleField::Kennzeichen], vehicle[VehicleField::Kraftstoff]));
    fillYears();
    recompute();
}

void CompanyCarWindow::fillYears()
{
    const QString vehicleNumber = m_vehicle[VehicleField::KfzNr];
    // Today's year and the shown year are always offered, even without a booking file; booking
    // years are added only for a usable vehicle number.
    QList<int> years{m_context.clock.today().year(), m_usage.year};
    if (usableVehicleNumber(vehicleNumber))
        for (const QString& year :
             findBookingYears(m_context.paths.dataDir, bookingYearMask(vehicleNumber)))
            years << year.toInt();
    // Sorting then unique drops duplicates: {2024, 2023, 2023} becomes {2023, 2024}.
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    m_filling = true;
    m_year->clear();
    for (int year : years)
        if (year > 0)
            m_year->addItem(QString::number(year));
    m_year->setCurrentText(QString::number(m_usage.year));
    m_filling = false;
}

void CompanyCarWindow::recompute()
{
    // Booked costs start empty, so a failed read leaves the comparison computed without them.
    CompanyCarInput input{m_vehicle[VehicleField::Kraftstoff], m_settings, m_usage, {}};
    // A false result means the read did not complete; the verdict then says the bookings are
    // missing.
    const bool read = runGuarded(m_context.prompts, this, [this, &input] {
        input.booked = readBookedCosts(m_context.paths.dataDir, m_vehicle[VehicleField::KfzNr],
                                       m_usage.year, m_context.clock);
    });
    m_comparison = compareCompanyCar(input);
    // The figures stand without the bookings; the window says so above them.
    if (!read)
        m_comparison.verdict.prepend(
            QStringLiteral("Die Buchungen des Jahres %1 sind nicht lesbar: die gebuchten Kosten "
                           "fehlen.")
                .arg(m_usage.year));
    showTable();
}

void CompanyCarWindow::showTable()
{
    // Comparison rows are counted from 1, table rows from 0, hence row - 1.
    for (int row = 1; row <= kCompanyCarRows; ++row) {
        auto* label = new QTableWidgetItem(companyCarRowLabel(row));
        m_table->setItem(row - 1, 0, label);
        for (int column = 1; column <= kCompanyCarFigureColumns; ++column) {
            auto* item =
                new QTableWidgetItem(euroText(companyCarFigure(m_comparison, row, column).cents));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The year row is bold in every figure cell and in its label.
            if (row == kCompanyCarYearRow) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                label->setFont(bold);
            }
            m_table->setItem(row - 1, column, item);
        }
    }
    // Summary lines come first, then the verdict lines, one per line.
    m_verdict->setText((companyCarSummary(m_comparison) + m_comparison.verdict).join(u'\n'));
    // Clearing the selection keeps no explanation of a figure from before the recompute; the hint
    // is set directly too, since the signal fires only if the current cell changed.
    m_table->setCurrentCell(-1, -1);
    m_explanation->setPlainText(kClickHint);
}

void CompanyCarWindow::explainCell(int row, int column)
{
    // Column 0 is the label column and has no explanation.
    if (row < 0 || column < 1) {
        m_explanation->setPlainText(kClickHint);
        return;
    }
    // row + 1 converts the table row back to the comparison's 1-based rows.
    const QStringList lines = companyCarFigure(m_comparison, row + 1, column).explanation;
    m_explanation->setPlainText(companyCarFigureHeading(m_comparison, row + 1, column) + u'\n' +
                                lines.join(u'\n'));
}

void CompanyCarWindow::editSettings()
{
    // In read-only mode or without a settings path the dialog still opens, only for viewing.
    const bool editable = !m_readOnly && !settingsPath().isEmpty();
    m_settingsDialog->setSettings(m_settings, editable);
    // Nothing is stored on cancel or when the dialog was not editable.
    if (m_context.prompts.execModal(*m_settingsDialog) != QDialog::Accepted || !editable)
        return;
    const LogbookSettings chosen = m_settingsDialog->settings();
    // Unchanged settings are not written again.
    if (chosen == m_settings)
        return;
    QString error;
    // On a failed write the old settings stay in use and the comparison is not recomputed.
    if (!writeLogbookSettings(settingsPath(), chosen, &error)) {
        m_context.prompts.error(this, createFileErrorMessage(settingsPath(), error));
        return;
    }
    // Stored only after a successful write, so window and file agree.
    m_settings = chosen;
    recompute();
}

void CompanyCarWindow::print()
{
    // The title takes the year from the comparison shown, not from the year box.
    const QString title = QStringLiteral("1 %-Regel oder Fahrtenbuch? %1, %2")
                              .arg(m_vehicle[VehicleField::Kennzeichen])
                              .arg(m_comparison.year);
    const QDate today = m_context.clock.today();
    // The layout callback gets the page and font metrics and lays out the stored comparison with
    // title and today's date.
    runPrintJob(m_context, this, kCompanyCarJobName,
                [this, &title, &today](const PageMetrics& page, const PrintFontMetrics& metrics) {
                    return layoutCompanyCarPrint(m_comparison, title, page, metrics, today);
                });
}

/*
 * Runs the logbook dialog for one vehicle: setVehicle picks the journal file and the read-only
 * state, and each show started by the program loads that file, shows the notices and fills the
 * year list. The year combo drives showYear, which checks all trips against the chosen year's
 * fill-ups and puts that year's trips into the table. m_yearTrips and the table rows share one
 * order, so a row index picks a trip. Saving, correcting, cancelling and closing a month each
 * append one record through write, which rereads the trips and rebuilds the view, and m_correcting
 * carries the trip number from correctTrip to saveTrip.
 */
#include "logbook/logbook_window.h"

#include "common/conversions.h"
#include "common/csv_export.h"
#include "common/export_dialog.h"
#include "common/guarded.h"
#include "common/pick_list.h"
#include "logbook/logbook_checks.h"
#include "logbook/logbook_export.h"
#include "logbook/logbook_fill_ups.h"
#include "logbook/logbook_form.h"
#include "logbook/logbook_history.h"
#include "logbook/logbook_print.h"
#include "logbook/logbook_report.h"
#include "logbook/logbook_table.h"
#include "logbook/logbook_usage.h"
#include "printing/print_job.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 150;
const QString kNoSelectionMessage =
    QStringLiteral("Bitte wählen Sie zuerst eine Fahrt in der Liste aus.");

// Builds the phrase for the cancel question from the trip's current wording, with the km readings
// formatted by the default locale, e.g. 12345 becomes "12.345" under a German locale.
QString tripTitle(const LoggedTrip& trip)
{
    const TripContent& t = trip.current();
    const QLocale locale;
    return QStringLiteral("die Fahrt vom %1 (%2 bis %3 km)")
        .arg(formatDate(t.date), locale.toString(t.kmStart), locale.toString(t.kmEnd));
}

} // namespace

// Only the widgets are built here; the journal stays empty until setVehicle names a file and
// showEvent loads it.
LogbookWindow::LogbookWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_form(new LogbookForm(this)),
      m_year(new PickList(this)), m_table(new LogbookTable(this)), m_mode(new QLabel(this)),
      m_notice(new QLabel(this)), m_history(new QLabel(this)), m_summary(new QLabel(this))
{
    setObjectName(QStringLiteral("TFormFahrtenbuch"));
    setWindowTitle(QStringLiteral("Fahrtenbuch"));
    resize(1000, 700);

    m_year->setObjectName(QStringLiteral("ComboJahr"));
    m_year->setAccessibleName(QStringLiteral("Jahr"));
    m_mode->setObjectName(QStringLiteral("LabelModus"));
    m_notice->setObjectName(QStringLiteral("LabelHinweis"));
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    m_history->setObjectName(QStringLiteral("LabelVerlauf"));
    m_history->setWordWrap(true);
    m_history->setTextFormat(Qt::RichText);
    m_history->setAccessibleName(QStringLiteral("Verlauf der Fahrt"));
    m_summary->setObjectName(QStringLiteral("LabelZusammenfassung"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setAccessibleName(QStringLiteral("Zusammenfassung"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    auto* top = new QHBoxLayout;
    top->addWidget(m_mode, 1);
    auto* yearLabel = new QLabel(QStringLiteral("&Jahr"), this);
    yearLabel->setBuddy(m_year);
    top->addWidget(yearLabel);
    top->addWidget(m_year);
    layout->addLayout(top);
    layout->addWidget(m_form);
    // buildButtons adds its row to this dialog's layout, so it must run after that layout exists,
    // and calling it here puts the buttons between the form and the table.
    buildButtons();
    layout->addWidget(m_table, 1);
    layout->addWidget(m_history);
    layout->addWidget(m_summary);

    // Finishing the form saves just like the save button, a double click on a row starts a
    // correction, and moving the current row refreshes the history label.
    connect(m_form, &LogbookForm::entryComplete, this, &LogbookWindow::saveTrip);
    connect(m_year, &QComboBox::currentIndexChanged, this, &LogbookWindow::showYear);
    connect(m_table, &QTreeWidget::itemDoubleClicked, this, &LogbookWindow::correctTrip);
    connect(m_table, &QTreeWidget::currentItemChanged, this, &LogbookWindow::showHistory);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { m_context.prompts.showHelp(this, kHelpTopic); });
}

void LogbookWindow::buildButtons()
{
    auto* row = new QGridLayout;
    int column = 0;
    const auto add = [this, row, &column](const char* objectName, const char* text,
                                          const std::function<void()>& handler, bool writes) {
        auto* button = new QPushButton(QString::fromUtf8(text), this);
        button->setObjectName(QString::fromLatin1(objectName));
        // The accessible name drops the '&' mnemonic marks, so "Fahrt &speichern" is announced as
        // "Fahrt speichern".
        button->setAccessibleName(button->text().remove(u'&'));
        // No button becomes the dialog's default, so Return typed in the form is not taken as a
        // button click.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        row->addWidget(button, 0, column++);
        // Buttons marked as writing are collected so that setVehicle can disable them for a
        // read-only logbook.
        if (writes)
            m_writingButtons << button;
    };
    add(
        "ButtonFahrtSpeichern", "Fahrt &speichern", [this] { saveTrip(); }, true);
    add(
        "ButtonNeueFahrt", "&Neue Fahrt", [this] { startNewTrip(); }, false);
    add(
        "ButtonKorrigieren", "&Korrigieren", [this] { correctTrip(); }, true);
    add(
        "ButtonStornieren", "S&tornieren", [this] { cancelTrip(); }, true);
    add(
        "ButtonMonatAbschliessen", "&Monat abschließen", [this] { closeMonth(); }, true);
    add(
        "ButtonDrucken", "D&rucken...", [this] { printLogbook(); }, false);
    add(
        "ButtonExportieren", "E&xportieren...", [this] { exportLogbook(); }, false);
    add(
        "ButtonEinstellungen", "E&instellungen...", [this] { Q_EMIT settingsRequested(); }, false);
    add(
        "ButtonSchliessen", "Sch&ließen", [this] { accept(); }, false);
    // The cast holds because the constructor sets a QVBoxLayout on the dialog before calling this.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void LogbookWindow::setVehicle(const QString& vehicleNumber, const QString& plate,
                               const QString& dataDir, bool readOnly)
{
    m_vehicleNumber = vehicleNumber;
    m_plate = plate;
    m_dataDir = dataDir;
    // A fresh journal for the vehicle's file; nothing is read here, the file is loaded on the next
    // show.
    m_journal = LogbookJournal(logbookFilePath(dataDir, vehicleNumber));
    m_journal.setReadOnly(readOnly);
    for (QPushButton* button : m_writingButtons)
        button->setEnabled(!readOnly);
    m_form->setEditable(!readOnly);
    setWindowTitle(QStringLiteral("Fahrtenbuch – %1").arg(plate));
}

void LogbookWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, e.g. restoring a minimised window, and must
    // not reload the file or reset a form being edited.
    if (event->spontaneous())
        return;
    QString error;
    // A load failure is reported, but the window still goes on to show the notices and the trips.
    if (!m_journal.load(&error))
        m_context.prompts.error(this, logbookUnreadableMessage(error));
    showNotices();
    if (!m_journal.changedWarning().isEmpty())
        m_context.prompts.warning(this, m_journal.changedWarning());
    if (m_journal.cutOff())
        m_context.prompts.warning(this, kLogbookCutOffMessage);
    // showTrips must run before startNewTrip, which takes the start km from m_trips.
    showTrips();
    startNewTrip();
}

void LogbookWindow::showNotices()
{
    QStringList notices;
    if (m_journal.readOnly())
        notices << kLogbookReadOnlyMessage;
    if (!m_journal.changedWarning().isEmpty())
        notices << m_journal.changedWarning() +
                       QStringLiteral(". Die Fahrten ab diesem Eintrag sind markiert.");
    if (m_journal.cutOff())
        notices << kLogbookCutOffMessage;
    m_notice->setText(notices.join(u'\n'));
    // The label takes no space when there is nothing to say.
    m_notice->setVisible(!notices.isEmpty());
}

void LogbookWindow::showTrips()
{
    // Rebuilds the trips of all years from the records, then the completions and the year list;
    // fillYears ends in showYear, so the table and the summary follow too.
    m_trips = loggedTrips(m_journal.records(), m_journal.firstUnfitting());
    updateCompletions();
    fillYears();
}

void LogbookWindow::fillYears()
{
    // Today's year is always offered, so a logbook without trips still has one entry; each trip
    // year is added once, and the list is then sorted ascending.
    QList<int> years{m_context.clock.today().year()};
    for (const LoggedTrip& trip : m_trips)
        if (!years.contains(trip.current().date.year()))
            years << trip.current().date.year();
    std::sort(years.begin(), years.end());
    // On a reload the year the user had chosen is kept; on the first fill today's year is chosen.
    const int keep = m_year->count() > 0 ? chosenYear() : m_context.clock.today().year();
    // Blocked so that clearing and refilling do not call showYear for every passing index; it is
    // called once below.
    const QSignalBlocker blocker(m_year);
    m_year->clear();
    for (int year : years)
        m_year->addItem(QString::number(year));
    // A kept year no longer in the list (findText gives -1) falls back to index 0, the oldest
    // year; e.g. with 2022, 2024 and 2025 listed and 2023 kept, 2022 is shown.
    m_year->setCurrentIndex(std::max(0, m_year->findText(QString::number(keep))));
    showYear();
}

int LogbookWindow::chosenYear() const
{
    // Gives 0 while the combo is empty, since toInt of an empty text fails.
    return m_year->currentText().toInt();
}

void LogbookWindow::showYear()
{
    const int year = chosenYear();
    // checkTrips changes the list it is given, so a copy is checked against this year's fill-ups
    // and m_trips stays as showTrips built it.
    QList<LoggedTrip> checked = m_trips;
    checkTrips(checked, fillUpReadings(m_dataDir, m_vehicleNumber, year));
    m_yearTrips = tripsOfYear(checked, year);

    m_table->showTrips(m_yearTrips);
    const YearUsage usage = yearUsageOf(m_yearTrips, year);
    // The summary line counts the flags the check set; its tooltip lists the report lines of the
    // year's usage.
    m_summary->setText(logbookSummaryLine(usage, countFlags(m_yearTrips)));
    m_summary->setToolTip(reportLines(usage).join(u'\n'));
}

void LogbookWindow::updateCompletions()
{
    QStringList destinations, purposes, partners;
    for (const LoggedTrip& trip : m_trips)
        for (const TripVersion& version : trip.versions) {
            destinations << version.content.destination;
            purposes << version.content.purpose;
            partners << version.content.partner;
        }
    for (QStringList* words : {&destinations, &purposes, &partners}) {
        // Completions come from every version of every trip, so wordings replaced by a correction
        // are still offered; empty values are dropped and repeats kept once, first occurrence
        // first.
        words->removeAll(QString());
        words->removeDuplicates();
    }
    m_form->setCompletions(destinations, purposes, partners, readLogbookCustomers(m_dataDir));
}

void LogbookWindow::startNewTrip()
{
    m_correcting = 0;
    m_mode->setText(QStringLiteral("Neue Fahrt"));
    // The trip before is the last one driven: it ended where this one starts.
    int lastEnd = 0;
    // Keeps the end km of the last trip in list order whose counts() is true, across all years;
    // trips that do not count are skipped, and with none the form starts at 0 km.
    for (const LoggedTrip& trip : m_trips)
        if (trip.counts())
            lastEnd = trip.current().kmEnd;
    m_form->startNew(m_context.clock.today(), lastEnd);
}

// Appends one record stamped with the clock's current time and rebuilds the notices and trips
// whether or not it worked; returns true only when append gave no error text.
bool LogbookWindow::write(const LogbookRecord& record)
{
    const QString failed = m_journal.append(record, m_context.clock.now());
    // After a write the journal holds the file as it now is. A failed write
    // may have left part of a line behind, so the file is read again then.
    if (!failed.isEmpty()) {
        m_context.prompts.error(this, failed);
        // Rereading makes the shown trips match the file after a partial write.
        m_journal.load();
    }
    showNotices();
    showTrips();
    return failed.isEmpty();
}

void LogbookWindow::saveTrip()
{
    // Checked here as well as by the disabled button, because finishing the form also calls
    // saveTrip.
    if (m_journal.readOnly()) {
        m_context.prompts.error(this, kLogbookReadOnlyMessage);
        return;
    }
    runGuarded(m_context.prompts, this, [this] {
        LogbookRecord record;
        record.trip = m_form->content(m_context.clock.today().year());
        const bool correction = m_correcting > 0;
        // Whether a trip is refused depends on the closed months and on whether it is a
        // correction, since trips of a closed month are then only possible as corrections.
        const QString refusal =
            tripRefusal(record.trip, closedMonths(m_journal.records()), correction);
        if (!refusal.isEmpty()) {
            m_context.prompts.error(this, refusal);
            return;
        }
        // Comparing with the trip's current wording keeps a correction that changes nothing from
        // adding a record.
        if (correction && isCurrentWording(m_correcting, record.trip)) {
            m_context.prompts.information(
                this, QStringLiteral("Die Fahrt ist unverändert; es wurde nichts geschrieben."));
            return;
        }
        record.kind = correction ? LogbookEntryKind::Correction : LogbookEntryKind::Trip;
        // 0 for a new trip, otherwise the trip being corrected; after a successful write
        // startNewTrip resets m_correcting, after a failed one the correction stays open with the
        // form as typed.
        record.refersTo = m_correcting;
        if (write(record))
            startNewTrip();
    });
}

const LoggedTrip* LogbookWindow::selectedTrip()
{
    const int row = m_table->currentRow();
    // Table rows follow m_yearTrips one to one, so the row indexes that list; the returned pointer
    // stays valid until the next showYear replaces the list.
    if (row < 0 || row >= m_yearTrips.size()) {
        m_context.prompts.information(this, kNoSelectionMessage);
        return nullptr;
    }
    return &m_yearTrips[row];
}

void LogbookWindow::correctTrip()
{
    // Returns without a message, so a double click in a read-only logbook just does nothing.
    if (m_journal.readOnly())
        return;
    const LoggedTrip* trip = selectedTrip();
    if (!trip)
        return;
    if (trip->cancelled) {
        m_context.prompts.information(
            this, QStringLiteral("Eine stornierte Fahrt kann nicht korrigiert werden."));
        return;
    }
    m_correcting = trip->number;
    m_mode->setText(QStringLiteral("Korrektur der Fahrt Nr. %1 – „Fahrt speichern“ schreibt "
                                   "die Korrektur ins Fahrtenbuch")
                        .arg(trip->number));
    // The form shows the current wording; the save button then writes it as a correction referring
    // to this number.
    m_form->show(trip->current());
}

void LogbookWindow::cancelTrip()
{
    const LoggedTrip* trip = selectedTrip();
    if (!trip)
        return;
    if (trip->cancelled) {
        m_context.prompts.information(this, QStringLiteral("Die Fahrt ist bereits storniert."));
        return;
    }
    const QString question =
        QStringLiteral("Soll %1 storniert werden? Sie bleibt im Fahrtenbuch sichtbar.")
            .arg(tripTitle(*trip));
    if (!m_context.prompts.confirm(this, question, QStringLiteral("Stornieren")))
        return;
    // A cancellation record refers to the trip by number and carries no trip content.
    LogbookRecord record;
    record.kind = LogbookEntryKind::Cancellation;
    record.refersTo = trip->number;
    if (write(record))
        startNewTrip();
}

void LogbookWindow::closeMonth()
{
    const QDate today = m_context.clock.today();
    // The suggested answer is the previous month as MM.yyyy.
    QString text = today.addMonths(-1).toString(QStringLiteral("MM.yyyy"));
    if (!m_context.prompts.input(this, QStringLiteral("Monat abschließen"),
                                 QStringLiteral("Welcher Monat soll abgeschlossen werden? "
                                                "(MM.JJJJ)"),
                                 text))
        return;
    // Prefixing "1." makes the text the first day of the month, so the checks below compare first
    // days; for a today in mid-June, June passes because its first day is not after today, and
    // July is refused.
    const QDate month =
        QDate::fromString(QStringLiteral("1.") + text.trimmed(), QStringLiteral("d.M.yyyy"));
    if (!month.isValid()) {
        m_context.prompts.error(this, QStringLiteral("„%1“ ist kein Monat (MM.JJJJ).").arg(text));
        return;
    }
    const QString name = month.toString(QStringLiteral("MM.yyyy"));
    if (month > today) {
        m_context.prompts.error(this,
                                QStringLiteral("Der Monat %1 hat noch nicht begonnen.").arg(name));
        return;
    }
    // closedMonths is derived from the records, so months closed in earlier sessions are found too
    // and no month is closed twice from here.
    if (closedMonths(m_journal.records()).contains(month)) {
        m_context.prompts.information(
            this, QStringLiteral("Der Monat %1 ist bereits abgeschlossen.").arg(name));
        return;
    }
    if (!m_context.prompts.confirm(
            this,
            QStringLiteral("Soll der Monat %1 abgeschlossen werden? Danach sind Fahrten dieses "
                           "Monats nur noch als Korrektur möglich.")
                .arg(name),
            QStringLiteral("Monat abschließen")))
        return;
    LogbookRecord record;
    record.kind = LogbookEntryKind::MonthClosed;
    record.month = month;
    // No new trip is started afterwards, so the form keeps whatever was being typed.
    write(record);
}

void LogbookWindow::printLogbook()
{
    LogbookPrintout printout;
    printout.vehicle = QStringLiteral("%1 (Fahrzeug %2)").arg(m_plate, m_vehicleNumber);
    printout.year = chosenYear();
    // The printout covers only the year shown, with the summary exactly as displayed plus the
    // journal's last hash and changed warning.
    printout.trips = m_yearTrips;
    printout.summary = m_summary->text();
    printout.months = reportLines(yearUsageOf(m_yearTrips, printout.year));
    printout.changedWarning = m_journal.changedWarning();
    printout.lastHash = m_journal.lastHash();
    runPrintJob(m_context, this, QStringLiteral("Fahrtenbuch"),
                [&printout](const PageMetrics& page, const PrintFontMetrics& metrics) {
                    return layoutLogbookPrint(printout, page, metrics);
                });
}

void LogbookWindow::exportLogbook()
{
    // Only the trips of the chosen year are exported, under a file name built from plate and year.
    saveExportFile(m_context.prompts, this, QStringLiteral("Fahrtenbuch exportieren"),
                   logbookExportFileName(m_plate, chosenYear()),
                   exportFileBytes(logbookExportRows(m_yearTrips)),
                   QStringLiteral("Das Fahrtenbuch wurde exportiert."));
}

void LogbookWindow::showHistory()
{
    const int row = m_table->currentRow();
    // Rows out of range, e.g. -1 with no current item after the table is refilled, clear the text,
    // and the empty label is hidden.
    m_history->setText(row >= 0 && row < m_yearTrips.size() ? tripHistoryHtml(m_yearTrips[row])
                                                            : QString());
    m_history->setVisible(!m_history->text().isEmpty());
}

bool LogbookWindow::isCurrentWording(int tripNumber, const TripContent& content) const
{
    // Searches all years in m_trips by trip number and compares with that trip's current wording.
    return std::any_of(m_trips.cbegin(), m_trips.cend(), [&](const LoggedTrip& trip) {
        return trip.number == tripNumber && trip.current() == content;
    });
}

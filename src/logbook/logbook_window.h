#pragma once
// The window "Fahrtenbuch": enter trips, correct and cancel them, close
// months, see the year's trips with their flags and the summary, print and
// export. Everything written goes to the vehicle's logbook file as a new record.

#include "common/app_context.h"
#include "logbook/logbook_journal.h"
#include "logbook/logbook_trips.h"

#include <QDialog>

class LogbookForm;
class LogbookTable;
class QComboBox;
class QLabel;
class QPushButton;

class LogbookWindow : public QDialog {
    Q_OBJECT
public:
    explicit LogbookWindow(AppContext& context, QWidget* parent = nullptr);

    // Set by the opener before showing.
    void setVehicle(const QString& vehicleNumber, const QString& plate, const QString& dataDir,
                    bool readOnly);

    void saveTrip();      // "Fahrt speichern"
    void correctTrip();   // "Korrigieren"
    void cancelTrip();    // "Stornieren"
    void closeMonth();    // "Monat abschließen"
    void printLogbook();  // "Drucken..."
    void exportLogbook(); // "Exportieren..."

Q_SIGNALS:
    // "Einstellungen...": the vehicle's logbook settings are asked for.
    void settingsRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildButtons();
    // The notices above the form: read-only, changed outside, cut off.
    void showNotices();
    // The journal's trips in the list, the completions and the years.
    void showTrips();
    void showYear();
    // Every wording of the selected trip with the time it was written, the
    // values a correction changed struck through.
    void showHistory();
    void fillYears();
    void startNewTrip();
    void updateCompletions();
    // The trip of the selected row; none without a selection (the user is told).
    const LoggedTrip* selectedTrip();
    int chosenYear() const;
    bool write(const LogbookRecord& record);
    // A correction that would change nothing is not written.
    bool isCurrentWording(int tripNumber, const TripContent& content) const;

    AppContext& m_context;
    QString m_vehicleNumber;
    QString m_plate;
    QString m_dataDir;
    LogbookJournal m_journal{QString()};
    QList<LoggedTrip> m_trips;     // all years, checked
    QList<LoggedTrip> m_yearTrips; // the year shown, as in the table
    int m_correcting = 0;          // the trip number being corrected, 0 for a new trip

    LogbookForm* m_form;
    QComboBox* m_year;
    LogbookTable* m_table;
    QLabel* m_mode;
    QLabel* m_notice;
    QLabel* m_history;
    QLabel* m_summary;
    QList<QPushButton*> m_writingButtons;
};

#pragma once
// The window "1 %-Regel oder Fahrtenbuch?": for one vehicle and year, the 1 %
// value, the commute surcharge and the logbook value month by month and for
// the year, which method is lower and by how much, and, for the figure
// clicked, the lines that say how it was made. "Einstellungen..." opens the
// vehicle's logbook settings, "Drucken..." prints every figure with its
// explanation.
//
// The km of the year come from outside: setSubject hands them in, and a year
// chosen in the window is asked for with yearChosen, answered by setSubject.

#include "common/app_context.h"
#include "logbook/company_car_comparison.h"
#include "logbook/logbook_settings.h"
#include "logbook/year_usage.h"
#include "store/vehicle_record.h"

#include <QDialog>

class CompanyCarSettingsDialog;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

class CompanyCarWindow : public QDialog {
    Q_OBJECT
public:
    explicit CompanyCarWindow(AppContext& context, QWidget* parent = nullptr);

    // The vehicle, the year and its km; reads the vehicle's settings and the
    // year's bookings and shows the comparison. Nothing is written in read-only mode.
    void setSubject(const VehicleRecord& vehicle, int year, const YearUsage& usage, bool readOnly);

    const CompanyCarComparison& comparison() const { return m_comparison; }
    CompanyCarSettingsDialog& settingsDialog() { return *m_settingsDialog; }

    void editSettings(); // "Einstellungen..."
    void print();        // "Drucken..."

Q_SIGNALS:
    // The user chose another year; the answer is setSubject with its km.
    void yearChosen(int year);

private:
    void buildWindow();
    void fillYears();
    void recompute();
    void showTable();
    void explainCell(int row, int column);
    QString settingsPath() const;

    AppContext& m_context;
    VehicleRecord m_vehicle;
    YearUsage m_usage;
    bool m_readOnly = true;
    LogbookSettings m_settings;
    CompanyCarComparison m_comparison;
    bool m_filling = false; // the year box is being filled, not chosen from

    QLabel* m_vehicleLabel;
    QComboBox* m_year;
    QTableWidget* m_table;
    QLabel* m_verdict;
    QPlainTextEdit* m_explanation;
    CompanyCarSettingsDialog* m_settingsDialog;
};

#pragma once
// The window "Fälligkeiten": what falls due across all vehicles, soonest
// first, coloured by urgency, with the warning times and the choice of showing
// it at start. A double click on a row picks that vehicle for the vehicle window.

#include "reminders/due_item.h"
#include "reminders/reminder_settings.h"

#include <QDate>
#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QSpinBox;
class QTableWidget;

class ReminderWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReminderWindow(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    void setItems(const QList<DueItem>& items, const QDate& today);
    // Read-only use shows the settings without letting them change.
    void setSettings(const ReminderSettings& settings, bool editable);

    // Read back by the opener after the window has closed.
    ReminderSettings settings() const;
    // The vehicle line of the row double-clicked; -1 when closed otherwise.
    int chosenVehicleLine() const { return m_chosenLine; }

private:
    void buildTable();
    QLayout* buildSettingsRow();
    void fillTable();
    void rowDoubleClicked(int row);

    QTableWidget* m_table = nullptr;
    QLabel* m_empty = nullptr;
    QSpinBox* m_warningDays = nullptr;
    QSpinBox* m_warningKm = nullptr;
    QCheckBox* m_showAtStart = nullptr;
    QLabel* m_readOnlyNote = nullptr;
    QList<DueItem> m_items;
    QDate m_today;
    int m_chosenLine = -1;
};

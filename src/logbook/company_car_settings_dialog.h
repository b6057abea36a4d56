#pragma once
// The dialog "Fahrtenbuch-Einstellungen": a vehicle's logbook settings
// (logbook_settings.h) to be typed. "OK" converts every field and names the
// first that is no valid value in an error box, the dialog staying open; the
// caller takes settings() after an accepted dialog and saves them. Without
// write access (read-only mode) the fields are shown but not editable.

#include "common/app_context.h"
#include "logbook/logbook_settings.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CompanyCarSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CompanyCarSettingsDialog(AppContext& context, QWidget* parent = nullptr);

    void setSettings(const LogbookSettings& settings, bool editable);
    // What the dialog was last accepted with.
    const LogbookSettings& settings() const { return m_settings; }

    void accept() override;

private:
    QWidget* buildVehicleForm();
    QWidget* buildCostForm();
    QWidget* buildCategories();
    void showFinancing();
    // The fields as settings; throws ConversionError with the message for the user.
    LogbookSettings typedSettings() const;

    AppContext& m_context;
    LogbookSettings m_settings;
    QCheckBox* m_keep;
    QLineEdit* m_listPrice;
    QLineEdit* m_acquired;
    QLineEdit* m_co2;
    QLineEdit* m_range;
    QComboBox* m_user;
    QLineEdit* m_commuteKm;
    QComboBox* m_commuteMethod;
    QComboBox* m_financing;
    QLineEdit* m_purchasePrice;
    QLineEdit* m_usefulLife;
    QLineEdit* m_leaseRate;
    QLineEdit* m_downPayment;
    QLineEdit* m_leaseMonths;
    QList<QCheckBox*> m_categories;
    QLabel* m_readOnlyNote;
};

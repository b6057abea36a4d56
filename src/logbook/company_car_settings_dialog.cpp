/*
 * Builds the logbook settings form and converts it both ways. setSettings fills every field from a
 * LogbookSettings and keeps a copy; typedSettings reads the fields back onto that copy; accept
 * stores the result only when every conversion succeeded. Editability is held only in the widgets'
 * enabled state, which showFinancing and accept read back. Fields without a widget, and the costs
 * of the financing not chosen, keep the values setSettings was given.
 */
#include "logbook/company_car_settings_dialog.h"

#include "bookings/booking_file.h"
#include "common/conversions.h"
#include "common/fixed_point.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* addField(QFormLayout* form, const char* objectName, const QString& caption)
{
    // The caption goes into the accessible name as well as the label, because captionOf names the
    // field in error messages by it.
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(objectName));
    edit->setAccessibleName(caption);
    auto* label = new QLabel(caption + u':');
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
}

QComboBox* addChoice(QFormLayout* form, const char* objectName, const QString& caption,
                     const QStringList& items)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(objectName));
    combo->setAccessibleName(caption);
    combo->addItems(items);
    auto* label = new QLabel(caption + u':');
    label->setBuddy(combo);
    form->addRow(label, combo);
    return combo;
}

// The caption a message names a field by.
QString captionOf(const QLineEdit* edit)
{
    return edit->accessibleName();
}

[[noreturn]] void outOfRange(const QLineEdit* edit, int min, int max)
{
    // Reached from numberOf for any value outside min..max, including an empty field whose min is
    // above 0.
    throw ConversionError(QStringLiteral("„%1“ muss zwischen %2 und %3 liegen.")
                              .arg(captionOf(edit))
                              .arg(min)
                              .arg(max));
}

qint64 amountOf(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0;
    const qint64 cents = parseFixed(text, kCentDigits);
    if (cents < 0)
        throw ConversionError(QStringLiteral("„%1“ darf nicht negativ sein.").arg(captionOf(edit)));
    return cents;
}

int numberOf(const QLineEdit* edit, int min, int max)
{
    const QString text = edit->text().trimmed();
    // Empty text counts as 0 and is range-checked like any number, so an empty useful life or
    // lease term (min 1) is reported as out of range.
    const int value = text.isEmpty() ? 0 : strToInt(text);
    if (value < min || value > max)
        outOfRange(edit, min, max);
    return value;
}

std::optional<int> optionalNumberOf(const QLineEdit* edit, int max)
{
    // Here empty means not entered and gives nullopt; only typed text is range-checked against
    // 0..max.
    if (edit->text().trimmed().isEmpty())
        return std::nullopt;
    return numberOf(edit, 0, max);
}

QString amountText(qint64 cents)
{
    // Zero cents are shown as an empty field, and amountOf turns an empty field back into 0, so
    // the round trip keeps 0.
    return cents == 0 ? QString() : formatCents(cents);
}

} // namespace

CompanyCarSettingsDialog::CompanyCarSettingsDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("LogbookSettingsDialog"));
    setWindowTitle(QStringLiteral("Fahrtenbuch-Einstellungen"));
    m_keep = new QCheckBox(QStringLiteral("Fahrtenbuch führen"));
    m_keep->setObjectName(QStringLiteral("KeepLogbook"));
    m_readOnlyNote = new QLabel(QStringLiteral(
        "Die Daten sind schreibgeschützt geöffnet: Änderungen werden nicht gespeichert."));
    m_readOnlyNote->setObjectName(QStringLiteral("ReadOnlyNote"));
    m_readOnlyNote->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CompanyCarSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CompanyCarSettingsDialog::reject);

    // Two columns: the checkbox, the categories, the read-only note and the buttons span both,
    // with the vehicle form on the left and the cost form on the right.
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_keep, 0, 0, 1, 2);
    layout->addWidget(buildVehicleForm(), 1, 0);
    layout->addWidget(buildCostForm(), 1, 1);
    layout->addWidget(buildCategories(), 2, 0, 1, 2);
    layout->addWidget(m_readOnlyNote, 3, 0, 1, 2);
    layout->addWidget(buttons, 4, 0, 1, 2);
    // Connected after the forms exist, so switching between purchase and lease swaps which cost
    // fields are enabled.
    connect(m_financing, &QComboBox::currentIndexChanged, this,
            &CompanyCarSettingsDialog::showFinancing);
}

QWidget* CompanyCarSettingsDialog::buildVehicleForm()
{
    auto* box = new QGroupBox(QStringLiteral("Fahrzeug und Nutzung"));
    auto* form = new QFormLayout(box);
    m_listPrice = addField(form, "ListPrice", QStringLiteral("Bruttolistenpreis (€)"));
    m_listPrice->setToolTip(QStringLiteral(
        "Inländischer Listenpreis bei Erstzulassung mit Sonderausstattung und Umsatzsteuer"));
    m_acquired = addField(form, "AcquisitionDate", QStringLiteral("Anschaffungsdatum"));
    m_co2 = addField(form, "Co2Emission", QStringLiteral("CO2-Ausstoß (g/km)"));
    m_range = addField(form, "ElectricRange", QStringLiteral("Elektrische Reichweite (km)"));
    m_user = addChoice(form, "CarUser", QStringLiteral("Nutzer"),
                       {QStringLiteral("Unternehmer"), QStringLiteral("Arbeitnehmer")});
    m_commuteKm = addField(form, "CommuteKm", QStringLiteral("Entfernung zur Arbeit (km)"));
    m_commuteKm->setToolTip(
        QStringLiteral("Einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte"));
    m_commuteMethod =
        addChoice(form, "CommuteMethod", QStringLiteral("Zuschlag Arbeitsweg"),
                  {QStringLiteral("0,03 % je Monat"), QStringLiteral("0,002 % je Fahrtag")});
    return box;
}

QWidget* CompanyCarSettingsDialog::buildCostForm()
{
    auto* box = new QGroupBox(QStringLiteral("Anschaffung"));
    auto* form = new QFormLayout(box);
    m_financing = addChoice(form, "Financing", QStringLiteral("Art"),
                            {QStringLiteral("Kauf"), QStringLiteral("Leasing")});
    m_purchasePrice = addField(form, "PurchasePrice", QStringLiteral("Kaufpreis (€)"));
    m_usefulLife = addField(form, "UsefulLife", QStringLiteral("Nutzungsdauer (Jahre)"));
    m_leaseRate = addField(form, "LeaseRate", QStringLiteral("Leasingrate je Monat (€)"));
    m_downPayment = addField(form, "LeaseDownPayment", QStringLiteral("Sonderzahlung (€)"));
    m_leaseMonths = addField(form, "LeaseMonths", QStringLiteral("Laufzeit (Monate)"));
    return box;
}

QWidget* CompanyCarSettingsDialog::buildCategories()
{
    auto* box = new QGroupBox(QStringLiteral("Kostenarten im Fahrtenbuch"));
    auto* grid = new QGridLayout(box);
    const QStringList& categories = costCategories();
    for (int i = 0; i < categories.size(); ++i) {
        auto* check = new QCheckBox(categories.at(i));
        check->setObjectName(QStringLiteral("CostCategory%1").arg(i + 1));
        // Four checkboxes per row: the sixth category (i = 5) goes to row 1, column 1. Object
        // names count from 1.
        grid->addWidget(check, i / 4, i % 4);
        // The checkbox texts are the category names; setSettings and typedSettings match the
        // settings' categories by that text.
        m_categories << check;
    }
    return box;
}

void CompanyCarSettingsDialog::showFinancing()
{
    // Index 1 is "Leasing", in the order the combo was filled in buildCostForm.
    const bool lease = m_financing->currentIndex() == 1;
    // The combo's enabled state stands for editability, so in read-only mode every cost field
    // stays disabled whatever the financing.
    const bool editable = m_financing->isEnabled();
    m_purchasePrice->setEnabled(editable && !lease);
    m_usefulLife->setEnabled(editable && !lease);
    for (QLineEdit* edit : {m_leaseRate, m_downPayment, m_leaseMonths})
        edit->setEnabled(editable && lease);
}

void CompanyCarSettingsDialog::setSettings(const LogbookSettings& s, bool editable)
{
    // The copy is the base typedSettings works on, so fields without a widget survive an accepted
    // dialog.
    m_settings = s;
    m_keep->setChecked(s.keepLogbook);
    m_listPrice->setText(amountText(s.listPriceCents));
    m_acquired->setText(s.acquired.isValid() ? formatDate(s.acquired) : QString());
    m_co2->setText(optionalText(s.co2GramsPerKm));
    m_range->setText(optionalText(s.electricRangeKm));
    // Index 0 of each combo is the first item added in the build methods; any other enum value
    // maps to index 1.
    m_user->setCurrentIndex(s.user == CarUser::BusinessOwner ? 0 : 1);
    m_commuteKm->setText(QString::number(s.commuteKm));
    m_commuteMethod->setCurrentIndex(s.commuteMethod == CommuteMethod::PerMonth ? 0 : 1);
    m_financing->setCurrentIndex(s.financing == Financing::Purchase ? 0 : 1);
    m_purchasePrice->setText(amountText(s.purchasePriceCents));
    m_usefulLife->setText(QString::number(s.usefulLifeYears));
    m_leaseRate->setText(amountText(s.leaseRateCents));
    m_downPayment->setText(amountText(s.leaseDownPaymentCents));
    m_leaseMonths->setText(QString::number(s.leaseMonths));
    for (QCheckBox* check : m_categories)
        check->setChecked(s.costCategories.contains(check->text()));

    // Every line edit, combo and checkbox, m_keep included, follows editable; accept reads
    // m_keep's enabled state to detect read-only mode.
    for (QWidget* field : findChildren<QLineEdit*>())
        field->setEnabled(editable);
    for (QWidget* field : findChildren<QComboBox*>())
        field->setEnabled(editable);
    for (QWidget* field : findChildren<QCheckBox*>())
        field->setEnabled(editable);
    m_readOnlyNote->setVisible(!editable);
    // Must follow the loops above: setCurrentIndex may already have called showFinancing while the
    // widgets still had their old enabled state.
    showFinancing();
}

LogbookSettings CompanyCarSettingsDialog::typedSettings() const
{
    LogbookSettings s = m_settings;
    s.keepLogbook = m_keep->isChecked();
    // Fields are converted in this order, so the error message names the first invalid field down
    // the list.
    s.listPriceCents = amountOf(m_listPrice);
    const QString acquired = m_acquired->text().trimmed();
    // An empty date field clears the acquisition date, which priceReduction then treats as no
    // reduction for electric and hybrid cars.
    s.acquired = acquired.isEmpty() ? QDate() : strToDate(acquired, m_context.clock.today().year());
    // CO2 and range are limited to 10,000; an empty field leaves the value unset.
    s.co2GramsPerKm = optionalNumberOf(m_co2, 10000);
    s.electricRangeKm = optionalNumberOf(m_range, 10000);
    s.user = m_user->currentIndex() == 0 ? CarUser::BusinessOwner : CarUser::Employee;
    s.commuteKm = numberOf(m_commuteKm, 0, kMaxCommuteKm);
    s.commuteMethod =
        m_commuteMethod->currentIndex() == 0 ? CommuteMethod::PerMonth : CommuteMethod::PerTripDay;
    s.financing = m_financing->currentIndex() == 0 ? Financing::Purchase : Financing::Lease;
    // Only the chosen financing is read and checked. The other kind's fields are neither validated
    // nor changed, so switching to lease keeps a purchase price saved earlier.
    if (s.financing == Financing::Purchase) {
        s.purchasePriceCents = amountOf(m_purchasePrice);
        s.usefulLifeYears = numberOf(m_usefulLife, 1, kMaxUsefulLifeYears);
    } else {
        s.leaseRateCents = amountOf(m_leaseRate);
        s.leaseDownPaymentCents = amountOf(m_downPayment);
        s.leaseMonths = numberOf(m_leaseMonths, 1, kMaxLeaseMonths);
    }
    // Rebuilt from the checkboxes, so a stored category that matches no checkbox text is dropped
    // once the dialog is accepted.
    s.costCategories.clear();
    for (const QCheckBox* check : m_categories)
        if (check->isChecked())
            s.costCategories << check->text();
    return s;
}

void CompanyCarSettingsDialog::accept()
{
    // In read-only mode, OK closes like Cancel and leaves the settings as they were.
    if (!m_keep->isEnabled()) {
        QDialog::reject();
        return;
    }
    try {
        m_settings = typedSettings();
    } catch (const ConversionError& e) {
        m_context.prompts.error(this, e.message());
        return;
    }
    QDialog::accept();
}

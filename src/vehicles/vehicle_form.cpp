/*
 * Builds the nineteen fields of one vehicle, keeps them in a map keyed by VehicleField, and turns
 * each field's text changes into the form's signals. buildFields makes the boxes and lays out the
 * captions, then calls connectFields, which needs m_fields filled. connectFields sets the colours,
 * the semicolon rule and the event filter, hooks power conversion on focus entry and wires the
 * signals. Reading and writing go through textOf and setTextOf, which treat line edits and
 * editable pick lists alike. The event filter sees the keys of every field, including the line
 * edit inside each pick list, and moves the focus on Enter by its own table.
 */
#include "vehicles/vehicle_form.h"

#include "common/field_validators.h"
#include "common/focus_watch.h"
#include "common/guarded.h"
#include "common/pick_list.h"
#include "store/inspection_colour.h"
#include "store/power_conversion.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// A maxWidth of 0 or less leaves the width to the layout.
QLineEdit* makeEdit(const QString& objectName, int maxWidth = 0)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    if (maxWidth > 0)
        edit->setMaximumWidth(maxWidth);
    return edit;
}

// Starts with no item chosen (index -1, so its text is empty), and NoInsert keeps typed text out
// of the items while typing stays allowed, so any text can stand in the field.
QComboBox* makeChoice(const QString& objectName, const QStringList& items)
{
    auto* combo = new PickList;
    combo->setObjectName(objectName);
    combo->setEditable(true);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setInsertPolicy(QComboBox::NoInsert);
    refuseSemicolon(combo);
    return combo;
}

// Widgets that are neither a line edit nor a combo box give an empty text; for an editable combo,
// currentText is the text in its edit line.
QString textOf(const QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    return {};
}

// setEditText is used for combos so that text not among the items still shows; other widget kinds
// are left untouched.
void setTextOf(QWidget* field, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(field))
        combo->setEditText(text);
}

// Only the Text role changes, so a field's background, such as the vehicle number's grey, stays.
void setTextColour(QWidget* field, const QColor& colour)
{
    QPalette pal = field->palette();
    pal.setColor(QPalette::Text, colour);
    field->setPalette(pal);
}

} // namespace

// The prompts are kept so that a failed power conversion can be reported from convertPower.
VehicleForm::VehicleForm(Prompts& prompts, QWidget* parent)
    : GradientWidget(Qt::white, QColor(189, 191, 202), parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("FieldArea"));
    buildFields();
}

// m_fields.at throws std::out_of_range for a position that is not among the nineteen fields.
QString VehicleForm::fieldText(VehicleField pos) const
{
    return textOf(m_fields.at(pos));
}

void VehicleForm::setFieldText(VehicleField pos, const QString& text)
{
    setTextOf(m_fields.at(pos), text);
}

// Only fields whose text differs are set, so textChanged and with it fieldChanged fire just for
// those; programmatic changes do not emit textEdited, so showing a record never emits edited.
void VehicleForm::showRecord(const VehicleRecord& record)
{
    for (auto& [pos, field] : m_fields)
        if (textOf(field) != record[pos])
            setTextOf(field, record[pos]);
}

void VehicleForm::showInspectionDue(bool due)
{
    setTextColour(m_nextInspection, due ? kWarningColour : Qt::black);
}

// When not due, the service km falls back to the application palette's text colour, not to the
// navy set in connectFields.
void VehicleForm::showServiceDue(bool due)
{
    setTextColour(m_serviceKm,
                  due ? QColor(kWarningColour) : QApplication::palette().color(QPalette::Text));
}

void VehicleForm::buildFields()
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // Read-only with a grey base; connectFields keeps this palette and adds no semicolon rule to
    // this box.
    auto* vehicleNumber = makeEdit(QStringLiteral("EditKfzNr"), 60);
    vehicleNumber->setReadOnly(true);
    vehicleNumber->setAlignment(Qt::AlignCenter);
    vehicleNumber->setToolTip(QStringLiteral("Wird automatisch angelegt"));
    QPalette grey = vehicleNumber->palette();
    grey.setColor(QPalette::Base, QColor(212, 208, 200));
    vehicleNumber->setPalette(grey);

    auto* kennzeichen = makeEdit(QStringLiteral("EditKennzeichen"));
    auto* monat = makeEdit(QStringLiteral("EditMonat"), 40);
    auto* jahr = makeEdit(QStringLiteral("EditJahr"), 60);
    // The default year; VehicleWindow::followModel hands it to the model as a first value.
    jahr->setText(QStringLiteral("2000"));
    auto* schl21 = makeEdit(QStringLiteral("EditSchlNr21"));
    auto* schl22 = makeEdit(QStringLiteral("EditSchlNr22"));
    auto* hersteller = makeEdit(QStringLiteral("EditHersteller"));
    auto* typ = makeEdit(QStringLiteral("EditTyp"));
    // The validator allows up to four digits, so "1598" passes but "15980" or "1.6" do not;
    // because of it the semicolon rule is not added here.
    auto* hubraum = makeEdit(QStringLiteral("MaskEditHubraum"), 60);
    hubraum->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), hubraum));
    // Kept as members because connectFields hooks focus entry on both boxes for the conversion.
    m_kw = makeEdit(QStringLiteral("EditKW"), 60);
    m_ps = makeEdit(QStringLiteral("EditPS"), 60);
    auto* abgas =
        makeChoice(QStringLiteral("ComboAbgasnorm"),
                   {QStringLiteral("Euro 1"), QStringLiteral("Euro 2"), QStringLiteral("Euro 3"),
                    QStringLiteral("Euro 4"), QStringLiteral("Euro 5"), QStringLiteral("Euro 6")});
    auto* co2 = makeEdit(QStringLiteral("EditCO2"));
    auto* fuel = makeChoice(
        QStringLiteral("ComboFuel"),
        {QStringLiteral("Benzin"), QStringLiteral("Super E5"), QStringLiteral("Super E10"),
         QStringLiteral("Diesel"), QStringLiteral("Autogas"), QStringLiteral("Elektro"),
         QStringLiteral("Erdgas (CNG)"), QStringLiteral("Wasserstoff"),
         QStringLiteral("Plug-in-Hybrid Benzin"), QStringLiteral("Plug-in-Hybrid Diesel"),
         QStringLiteral("Benzin/Autogas"), QStringLiteral("Benzin/Erdgas (CNG)")});
    auto* plakette =
        makeChoice(QStringLiteral("ComboPlakette"),
                   {QStringLiteral("Grün"), QStringLiteral("Gelb"), QStringLiteral("Rot")});
    m_nextInspection = makeEdit(QStringLiteral("EditHU"));
    auto* km = makeEdit(QStringLiteral("EditKmStand"));
    m_serviceKm = makeEdit(QStringLiteral("EditWartung"));
    // The start km is kept with the vehicle but not shown.
    auto* startKm = makeEdit(QStringLiteral("EditStartKm"));
    // Parented to the form and hidden instead of laid out, so it has no row and no tab stop, yet
    // it sits in m_fields and takes part in showRecord and the signals.
    startKm->setParent(this);
    startKm->hide();

    // Every later step, fieldText and setFieldText go through this map, so a field missing here is
    // never wired or shown.
    m_fields = {{KfzNr, vehicleNumber},   {Kennzeichen, kennzeichen},
                {ErstzulMonat, monat},    {ErstzulJahr, jahr},
                {SchlNr21, schl21},       {SchlNr22, schl22},
                {Hersteller, hersteller}, {Typ, typ},
                {Hubraum, hubraum},       {LeistungKW, m_kw},
                {LeistungPS, m_ps},       {Abgasnorm, abgas},
                {CO2Emission, co2},       {Kraftstoff, fuel},
                {Plakette, plakette},     {NaechsteHU, m_nextInspection},
                {AktuellerKm, km},        {WartungKm, m_serviceKm},
                {StartKm, startKm}};

    // One row of two fields with the second caption between them; the final stretch keeps the pair
    // at its widths instead of filling the row.
    const auto pair = [](QWidget* first, const QString& caption, QWidget* second) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(first);
        auto* label = new QLabel(caption);
        label->setBuddy(second);
        row->addWidget(label);
        row->addWidget(second);
        row->addStretch();
        return row;
    };
    // The buddy lets the caption's shortcut move to the field, and the caption doubles as the
    // field's accessible name.
    const auto add = [form](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
        field->setAccessibleName(caption);
    };
    const auto addPair = [form, &pair](const QString& caption, QWidget* first,
                                       const QString& caption2, QWidget* second) {
        auto* label = new QLabel(caption);
        label->setBuddy(first);
        first->setAccessibleName(caption);
        second->setAccessibleName(caption2);
        form->addRow(label, pair(first, caption2, second));
    };
    add(QStringLiteral("Fahrzeugnr."), vehicleNumber);
    add(QStringLiteral("Amtl. Kennzeichen"), kennzeichen);
    addPair(QStringLiteral("Erstzulassung Monat"), monat, QStringLiteral("Jahr"), jahr);
    add(QStringLiteral("Schlüsselnummer 2.1"), schl21);
    add(QStringLiteral("Schlüsselnummer 2.2"), schl22);
    add(QStringLiteral("Hersteller"), hersteller);
    add(QStringLiteral("Typ"), typ);
    add(QStringLiteral("Hubraum ccm"), hubraum);
    addPair(QStringLiteral("Leistung KW"), m_kw, QStringLiteral("PS"), m_ps);
    add(QStringLiteral("Abgasnorm"), abgas);
    add(QStringLiteral("CO2 Emission g/Km"), co2);
    add(QStringLiteral("Kraftstoffart"), fuel);
    add(QStringLiteral("Plakette"), plakette);
    add(QStringLiteral("Nächste HU"), m_nextInspection);
    add(QStringLiteral("Aktueller Kmstand"), km);
    add(QStringLiteral("Nächste Wartung bei Km"), m_serviceKm);
    // Set here because the hidden start km has no row through add.
    startKm->setAccessibleName(QStringLiteral("Start-Kmstand"));

    connectFields();

    auto* areaLayout = new QVBoxLayout(this);
    areaLayout->addLayout(form);
    areaLayout->addStretch();

    // Tab skips the read-only vehicle number and the hidden start km and goes row by row, e.g.
    // Typ, Hubraum, KW, while Enter goes from Typ straight to KW.
    const QList<QWidget*> tabOrder = {
        kennzeichen, monat, jahr, schl21, schl22,   hersteller,       typ, hubraum,    m_kw,
        m_ps,        abgas, co2,  fuel,   plakette, m_nextInspection, km,  m_serviceKm};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void VehicleForm::connectFields()
{
    // A fresh palette with only its text set to navy replaces every field's palette except the
    // vehicle number's.
    QPalette navy;
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    for (auto& [pos, field] : m_fields) {
        field->setPalette(pos == KfzNr ? field->palette() : navy);
        // Hubraum already allows only digits and the vehicle number is read-only; the pick lists
        // got the rule in makeChoice.
        if (auto* edit = qobject_cast<QLineEdit*>(field); edit && pos != Hubraum && pos != KfzNr)
            refuseSemicolon(edit);
        // A pick list receives keys in its inner line edit, so the filter goes there as well;
        // eventFilter maps that edit back to its pick list.
        field->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(field))
            combo->lineEdit()->installEventFilter(this);
    }

    // Moving into one power box fills it from the other; the focus coming back
    // after a menu or another window leaves what the user typed alone.
    FocusWatch::onEnter(m_kw, [this] { convertPower(m_kw, m_ps, kKwPerPs); });
    // The PS box is filled from kW with the reverse factor.
    FocusWatch::onEnter(m_ps, [this] { convertPower(m_ps, m_kw, kPsPerKw); });

    // at is copied per field so that each lambda keeps its own position.
    for (auto& [pos, field] : m_fields) {
        const VehicleField at = pos;
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            connect(edit, &QLineEdit::textChanged, this,
                    [this, at](const QString& text) { Q_EMIT fieldChanged(at, text); });
        else if (auto* combo = qobject_cast<QComboBox*>(field))
            connect(combo, &QComboBox::editTextChanged, this,
                    [this, at](const QString& text) { Q_EMIT fieldChanged(at, text); });
    }
    // Typing into these boxes marks the vehicle as changed; the choices and the
    // displacement do not.
    for (VehicleField pos :
         {Kennzeichen, ErstzulMonat, ErstzulJahr, SchlNr21, SchlNr22, Hersteller, Typ, LeistungKW,
          LeistungPS, CO2Emission, NaechsteHU, AktuellerKm, WartungKm, StartKm})
        connect(static_cast<QLineEdit*>(m_fields[pos]), &QLineEdit::textEdited, this,
                &VehicleForm::edited);
}

// With an empty source the target keeps its text; otherwise the conversion runs under runGuarded
// with the top window, so a failure goes to the prompts instead of out of the focus handler.
void VehicleForm::convertPower(QLineEdit* target, QLineEdit* source, float factor)
{
    if (source->text().trimmed().isEmpty())
        return;
    runGuarded(m_prompts, window(),
               [&] { target->setText(convertedPower(source->text(), factor)); });
}

bool VehicleForm::eventFilter(QObject* watched, QEvent* event)
{
    // A key in a pick list's inner edit is treated as a key in the pick list itself, so that it
    // matches an entry in m_fields.
    QWidget* field = qobject_cast<QWidget*>(watched);
    if (auto* combo = field ? qobject_cast<QComboBox*>(field->parentWidget()) : nullptr)
        field = combo;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter moves on in an order of its own, which differs from Tab's
            // around the pick lists; from the last field it starts again at the top.
            static const std::map<VehicleField, VehicleField> next = {
                {Kennzeichen, ErstzulMonat}, {ErstzulMonat, ErstzulJahr}, {ErstzulJahr, SchlNr21},
                {SchlNr21, SchlNr22},        {SchlNr22, Hersteller},      {Hersteller, Typ},
                {Typ, LeistungKW},           {LeistungKW, LeistungPS},    {LeistungPS, Abgasnorm},
                {Abgasnorm, CO2Emission},    {CO2Emission, NaechsteHU},   {NaechsteHU, Plakette},
                {Plakette, AktuellerKm},     {Kraftstoff, AktuellerKm},   {AktuellerKm, WartungKm},
                {WartungKm, Kennzeichen}};
            // A field with no entry in the table, such as Hubraum or the vehicle number, still
            // swallows Enter, so nothing moves. For example, Enter in NaechsteHU goes to Plakette
            // and then to AktuellerKm, skipping Kraftstoff, and Enter in WartungKm goes back to
            // Kennzeichen.
            for (const auto& [pos, widget] : m_fields) {
                if (widget != field)
                    continue;
                if (auto it = next.find(pos); it != next.end())
                    m_fields[it->second]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    // Other events, and Enter in a widget that is not in m_fields, go on to the base filter.
    return GradientWidget::eventFilter(watched, event);
}

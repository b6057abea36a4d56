/*
 * Edits one trip in a two-column form. show and startNew fill the fields, content reads them back
 * into a TripContent, and an event filter on every field moves focus through fieldOrder on Return
 * and emits entryComplete after the last field. setCompletions supplies the suggestions and the
 * customer list that takeCustomer and content use to expand a short partner name.
 */
#include "logbook/logbook_form.h"

#include "common/conversions.h"
#include "common/pick_list.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit* makeEdit(QWidget* parent, const char* objectName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    return edit;
}

void setCompletion(QLineEdit* edit, const QStringList& words)
{
    // The completer is parented to the edit; the previous one is deleted so repeated calls do not
    // pile them up.
    auto* completer = new QCompleter(words, edit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Matching anywhere in a word: typing "berg" offers "Heidelberg".
    completer->setFilterMode(Qt::MatchContains);
    delete edit->completer();
    edit->setCompleter(completer);
}

} // namespace

LogbookForm::LogbookForm(QWidget* parent)
    : QWidget(parent), m_date(makeEdit(this, "EditDatum")),
      m_kmStart(makeEdit(this, "EditKmBeginn")), m_kmEnd(makeEdit(this, "EditKmEnde")),
      m_kind(new PickList(this)), m_destination(makeEdit(this, "EditZiel")),
      m_purpose(makeEdit(this, "EditZweck")), m_partner(makeEdit(this, "EditGeschaeftspartner")),
      m_note(makeEdit(this, "EditBemerkung"))
{
    setObjectName(QStringLiteral("FormFahrt"));
    m_kind->setObjectName(QStringLiteral("ComboArt"));
    // The combo index is cast straight to TripKind in content and back in show, so this order must
    // match the enum's values.
    for (TripKind kind : {TripKind::Business, TripKind::Private, TripKind::Commute})
        m_kind->addItem(tripKindText(kind));
    m_partner->setToolTip(
        QStringLiteral("Kurzname aus der Kundenliste oder vollständiger Name und Anschrift"));

    // Two columns: the trip on the left, for business trips its details on the right.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 2);
    int index = 0;
    // Row index % 4, column pair index / 4: the first four fields go to columns 0 and 1, the rest
    // to 2 and 3; "&Ziel", index 4, lands in row 0, column 2.
    const std::pair<const char*, QWidget*> rows[] = {{"&Datum", m_date},
                                                     {"Km &Beginn", m_kmStart},
                                                     {"Km &Ende", m_kmEnd},
                                                     {"&Art", m_kind},
                                                     {"&Ziel", m_destination},
                                                     {"Zwe&ck", m_purpose},
                                                     {"&Geschäftspartner", m_partner},
                                                     {"Bemerk&ung", m_note}};
    for (const auto& [caption, field] : rows) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(field);
        // The accessible name is the caption without its "&" mnemonic.
        field->setAccessibleName(label->text().remove(u'&'));
        layout->addWidget(label, index % 4, index / 4 * 2);
        layout->addWidget(field, index % 4, index / 4 * 2 + 1);
        // Every field goes through eventFilter, which handles Return.
        field->installEventFilter(this);
        ++index;
    }
    connect(m_kind, &QComboBox::currentIndexChanged, this, &LogbookForm::kindChanged);
    connect(m_partner, &QLineEdit::editingFinished, this, &LogbookForm::takeCustomer);
}

TripContent LogbookForm::content(int currentYear) const
{
    TripContent trip;
    // currentYear is handed to strToDate together with the typed date text.
    trip.date = strToDate(m_date->text(), currentYear);
    trip.kmStart = kmValue(m_kmStart->text());
    trip.kmEnd = kmValue(m_kmEnd->text());
    trip.kind = TripKind(m_kind->currentIndex());
    // Destination, purpose and partner are kept only for business trips, even if the fields still
    // hold text.
    if (trip.kind == TripKind::Business) {
        trip.destination = m_destination->text().trimmed();
        trip.purpose = m_purpose->text().trimmed();
        // Expanded here as well, in case the field was never left so takeCustomer did not run.
        trip.partner = expandPartner(m_partner->text().trimmed(), m_customers);
    }
    trip.note = m_note->text().trimmed();
    return trip;
}

void LogbookForm::show(const TripContent& trip)
{
    m_date->setText(formatDate(trip.date));
    m_kmStart->setText(QString::number(trip.kmStart));
    m_kmEnd->setText(QString::number(trip.kmEnd));
    m_kind->setCurrentIndex(int(trip.kind));
    m_destination->setText(trip.destination);
    m_purpose->setText(trip.purpose);
    m_partner->setText(trip.partner);
    m_note->setText(trip.note);
}

void LogbookForm::startNew(const QDate& date, int kmStart)
{
    TripContent trip;
    trip.date = date;
    trip.kmStart = kmStart;
    show(trip);
    // show would write "0", so the end reading is left empty for typing.
    m_kmEnd->clear();
    m_date->setFocus();
    m_date->selectAll();
}

void LogbookForm::setCompletions(const QStringList& destinations, const QStringList& purposes,
                                 const QStringList& partners,
                                 const QList<LogbookCustomer>& customers)
{
    m_customers = customers;
    QStringList partnerWords = partners;
    // Customer short names are offered beside the partners already used, without duplicates.
    for (const LogbookCustomer& customer : customers)
        partnerWords << customer.shortName;
    partnerWords.removeDuplicates();
    setCompletion(m_destination, destinations);
    setCompletion(m_purpose, purposes);
    setCompletion(m_partner, partnerWords);
}

void LogbookForm::setEditable(bool on)
{
    for (QLineEdit* edit :
         {m_date, m_kmStart, m_kmEnd, m_destination, m_purpose, m_partner, m_note})
        edit->setReadOnly(!on);
    // The combo box has no read-only mode, so it is disabled instead.
    m_kind->setEnabled(on);
}

void LogbookForm::kindChanged()
{
    const bool business = m_kind->currentIndex() == int(TripKind::Business);
    for (QLineEdit* edit : {m_destination, m_purpose, m_partner})
        edit->setEnabled(business);
}

void LogbookForm::takeCustomer()
{
    const QString expanded = expandPartner(m_partner->text(), m_customers);
    // The field is left untouched when the text is no short name.
    if (expanded != m_partner->text())
        m_partner->setText(expanded);
}

QList<QWidget*> LogbookForm::fieldOrder() const
{
    QList<QWidget*> order{m_date, m_kmStart, m_kmEnd, m_kind};
    // The business detail fields are skipped unless the kind is business, matching their disabled
    // state.
    if (m_kind->currentIndex() == int(TripKind::Business))
        order << m_destination << m_purpose << m_partner;
    order << m_note;
    return order;
}

bool LogbookForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QList<QWidget*> order = fieldOrder();
            const qsizetype at = order.indexOf(static_cast<QWidget*>(watched));
            // Return is swallowed below, so the partner is expanded here before focus moves on.
            if (watched == m_partner)
                takeCustomer();
            // A field not in the order (index -1) or the last one ends the entry instead of moving
            // focus.
            if (at + 1 < order.size() && at >= 0) {
                order[at + 1]->setFocus(Qt::TabFocusReason);
                if (auto* edit = qobject_cast<QLineEdit*>(order[at + 1]))
                    edit->selectAll();
            } else {
                Q_EMIT entryComplete();
            }
            // Returning true keeps the Return key from reaching the field or the dialog.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

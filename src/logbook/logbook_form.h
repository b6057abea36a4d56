#pragma once
// The input fields of the logbook window: "Datum", "Km Beginn", "Km Ende",
// "Art" and, for business trips, "Ziel", "Zweck" and "Geschäftspartner", then
// "Bemerkung". Enter moves from field to field as in the booking window and
// in the last one asks for the trip to be saved.

#include "logbook/logbook_customers.h"
#include "logbook/logbook_record.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

class LogbookForm : public QWidget {
    Q_OBJECT
public:
    explicit LogbookForm(QWidget* parent = nullptr);

    // The trip as typed; throws ConversionError for a date or km that is no
    // date or number. Texts of fields that do not apply are left empty.
    TripContent content(int currentYear) const;
    void show(const TripContent& trip);
    // An empty form for the next trip on `date`, starting where the last ended.
    void startNew(const QDate& date, int kmStart);
    // Earlier entries offered while typing; the customers' short names stand
    // for their full entries in "Geschäftspartner".
    void setCompletions(const QStringList& destinations, const QStringList& purposes,
                        const QStringList& partners, const QList<LogbookCustomer>& customers);
    void setEditable(bool on);

Q_SIGNALS:
    void entryComplete();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kindChanged();
    void takeCustomer();
    QList<QWidget*> fieldOrder() const;

    QLineEdit* m_date;
    QLineEdit* m_kmStart;
    QLineEdit* m_kmEnd;
    QComboBox* m_kind;
    QLineEdit* m_destination;
    QLineEdit* m_purpose;
    QLineEdit* m_partner;
    QLineEdit* m_note;
    QList<LogbookCustomer> m_customers;
};

#pragma once
// The customer list the user keeps beside the logbook, "FahrtenbuchKunden.txt"
// in the data folder: one customer a line, a short name, ";" and the full
// name and address. A short name typed as business partner stands for the
// full entry, which makes the partner identifiable in the logbook.

#include <QList>
#include <QString>

struct LogbookCustomer {
    QString shortName;
    QString fullEntry;
};

QString logbookCustomersPath(const QString& dataDir);
// Lines without ";" or with an empty part are skipped; no file, no customers.
QList<LogbookCustomer> readLogbookCustomers(const QString& dataDir);
// The full entry of the customer whose short name the text is (case ignored,
// blanks around it too); otherwise the text as it is.
QString expandPartner(const QString& text, const QList<LogbookCustomer>& customers);

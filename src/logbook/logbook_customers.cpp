/*
 * Reads the short-name customer list from the data folder and expands a typed business partner to
 * the full entry it stands for.
 */
#include "logbook/logbook_customers.h"

#include "common/text_file.h"

QString logbookCustomersPath(const QString& dataDir)
{
    // The data folder path is joined as it stands, so it has to end with a separator.
    return dataDir + QStringLiteral("FahrtenbuchKunden.txt");
}

QList<LogbookCustomer> readLogbookCustomers(const QString& dataDir)
{
    QList<LogbookCustomer> customers;
    TextFile file;
    if (!readTextFile(logbookCustomersPath(dataDir), file))
        return customers;
    for (const QString& line : file.lines) {
        // Split at the first ";", so the full entry may contain further semicolons.
        const qsizetype split = line.indexOf(u';');
        if (split < 0)
            continue;
        const QString shortName = line.left(split).trimmed();
        const QString fullEntry = line.mid(split + 1).trimmed();
        if (!shortName.isEmpty() && !fullEntry.isEmpty())
            customers.append({shortName, fullEntry});
    }
    return customers;
}

QString expandPartner(const QString& text, const QList<LogbookCustomer>& customers)
{
    // With a short name listed twice, the first entry wins.
    for (const LogbookCustomer& customer : customers)
        if (customer.shortName.compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return customer.fullEntry;
    return text;
}

/*
 * Looks up German month names in two fixed lists of twelve.
 */
#include "common/month_names.h"

#include <QStringList>

QString shortMonthName(int month)
{
    static const QStringList names{"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                   "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    // value() gives an empty string for a month outside 1 … 12 rather than reading past the list,
    // so 0 and 13 give "".
    return names.value(month - 1);
}

QString monthName(int month)
{
    static const QStringList names{"Januar",    "Februar", "März",     "April",
                                   "Mai",       "Juni",    "Juli",     "August",
                                   "September", "Oktober", "November", "Dezember"};
    return names.value(month - 1);
}

#pragma once
// Dates as other apps write them: "28.03.2025", "5/12/2025", "2025-01-04 08:15".
// Whether "5/6/2025" is the 5th of June or May 6th is decided once per file,
// from all its dates.

#include <QDate>
#include <QStringList>
#include <QStringView>

enum class DateOrder { DayMonthYear, MonthDayYear };

// A date with ".", "/" or "-" between its parts, optionally followed by a time;
// a four-digit first part is the year (ISO). Two-digit years fall into the
// window of 50 years before and 49 after `referenceYear`. An invalid QDate
// when the text is no date or its year lies outside 1900 to 9999.
QDate readImportDate(QStringView text, DateOrder order, int referenceYear);

// A day above 12 in first or second place decides; the majority of the dates
// wins. Without any, dates with "/" are taken month-first (as US servers write
// them) and all others day-first.
DateOrder detectDateOrder(const QStringList& cells);

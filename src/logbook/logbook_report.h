#pragma once
// The logbook's figures for a year and each of its months: business, private
// and commute km and their shares of all km driven.

#include "logbook/logbook_checks.h"
#include "logbook/year_usage.h"

#include <QList>
#include <QStringList>

// The part's share of the whole in percent, one decimal, German: "45,3 %";
// "0,0 %" when nothing was driven.
QString shareText(qint64 part, qint64 whole);
// A km figure with thousands separators: "12.345 km".
QString kmFigure(qint64 km);

// A row per month, January to December, then the year ("Jahr"); its cells:
// the month's name, business km and share, private km and share, commute km
// and share, all km.
QList<QStringList> reportRows(const YearUsage& usage);
// The same rows as sentences for the printout and the window:
// "Januar: dienstlich 300 km (75,0 %), privat 40 km (10,0 %), Arbeitsweg 60 km (15,0 %), gesamt 400
// km".
QStringList reportLines(const YearUsage& usage);

// The window's and printout's summary line: km by kind with shares, then the
// number of flags by kind ("Hinweise: 3 (nachgetragen 1, Lücken 2)"; "keine
// Hinweise" when none).
QString logbookSummaryLine(const YearUsage& usage, const LogbookFlagCounts& flags);

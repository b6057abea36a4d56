#pragma once
// The logbook of a year on paper: every trip in date order with every field,
// the earlier wording of a corrected trip under it, changed values struck
// through with the time of the change, flags in words, vehicle, year and page
// numbers on every page, and at the end the summary and the chain's last
// checksum for the user to keep.

#include "logbook/logbook_trips.h"
#include "printing/page_metrics.h"
#include "printing/print_document.h"
#include "printing/print_font_metrics.h"

struct LogbookPrintout {
    QString vehicle; // plate and vehicle number as the heading names them
    int year = 0;
    QList<LoggedTrip> trips;
    QString summary;
    QStringList months;     // the km by month and kind, a line each (reportLines)
    QString changedWarning; // empty when the chain holds
    QString lastHash;
};

// "Seite 2 von 5"
QString logbookPageText(int page, int pages);
// The closing lines: a caption, the checksum on a line of its own and why to keep it.
QStringList logbookChecksumLines(const QString& lastHash);

PrintDocument layoutLogbookPrint(const LogbookPrintout& printout, const PageMetrics& page,
                                 const PrintFontMetrics& metrics);

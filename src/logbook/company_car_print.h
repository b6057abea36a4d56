#pragma once
// The printout of the window "1 %-Regel oder Fahrtenbuch?": the table of the
// months and the year, the two methods' values and the verdict, then every
// figure with the lines that explain it, over as many pages as it takes.
// Lines too long for the page are wrapped at blanks.

#include "logbook/company_car_comparison.h"
#include "printing/page_metrics.h"
#include "printing/print_document.h"
#include "printing/print_font_metrics.h"

#include <QDate>
#include <QString>

inline const QString kCompanyCarJobName = QStringLiteral("1 %-Regel oder Fahrtenbuch");

PrintDocument layoutCompanyCarPrint(const CompanyCarComparison& comparison, const QString& title,
                                    const PageMetrics& page, const PrintFontMetrics& metrics,
                                    const QDate& today);

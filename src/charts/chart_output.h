#pragma once
// A chart out of the window: saved as a picture or printed on a landscape page
// under the title and page line of the other printouts.

#include "charts/chart_image.h"
#include "charts/chart_print.h"
#include "common/app_context.h"

#include <functional>

class QChartView;
class QWidget;

// Writes what the view shows as PNG (pixels as on screen) or SVG (lines and
// text), replacing the file atomically. False with the system's reason.
bool saveChartImage(QChartView& view, const ImageTarget& target, QString* error);

using ChartPageLayout =
    std::function<ChartPrintPage(const PageMetrics& page, const PrintFontMetrics& metrics)>;

// The print dialog through the prompts seam, then one landscape job: the
// pages' text, and the chart laid out anew to fill its area on its page.
// Cancelling prints nothing; a printer that fails gives the printer error box.
bool printChartPage(AppContext& context, QWidget* parent, const QString& jobName, QChartView& view,
                    const ChartPageLayout& layout);

#include "charts/chart_output.h"

#include "printing/print_job.h"
#include "printing/printer_painter.h"

#include <QChartView>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

bool writeSvg(QChartView& view, QIODevice& device)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(view.viewport()->size());
    svg.setViewBox(view.viewport()->rect());
    svg.setTitle(view.chart() ? view.chart()->title() : QString());
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    view.render(&painter);
    return painter.end();
}

} // namespace

bool saveChartImage(QChartView& view, const ImageTarget& target, QString* error)
{
    QSaveFile file(target.path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written)
        written = target.format == ImageFormat::Svg ? writeSvg(view, file)
                                                    : view.viewport()->grab().save(&file, "PNG");
    if (written && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool printChartPage(AppContext& context, QWidget* parent, const QString& jobName, QChartView& view,
                    const ChartPageLayout& layout)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!context.prompts.choosePrinter(parent, printer))
        return false;
    // The page is measured after the orientation is set.
    printer.setDocName(jobName);
    printer.setPageOrientation(QPageLayout::Landscape);
    const PrinterFontMetrics metrics(printer);
    QPainter painter;
    if (printer.isValid() && painter.begin(&printer)) {
        const ChartPrintPage page = layout(pageMetricsOf(printer), metrics);
        view.render(&painter, page.chartArea, view.viewport()->rect(), Qt::KeepAspectRatio);
        const bool printed =
            paintDocument(page.document, painter, [&printer] { return printer.newPage(); });
        if (painter.end() && printed)
            return true;
    }
    context.prompts.error(parent, kPrinterFailedMessage);
    return false;
}

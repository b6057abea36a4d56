#include "charts/chart_output.h"

#include "common/text_file.h"
#include "printing/print_job.h"
#include "printing/printer_painter.h"

#include <QBuffer>
#include <QChartView>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

QByteArray svgBytes(QChartView& view)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(view.viewport()->size());
    svg.setViewBox(view.viewport()->rect());
    svg.setTitle(view.chart()->title());
    QPainter painter(&svg);
    view.render(&painter);
    painter.end();
    return buffer.data();
}

QByteArray pngBytes(QChartView& view)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    view.viewport()->grab().save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

bool saveChartImage(QChartView& view, const ImageTarget& target, QString* error)
{
    return writeBytesAtomically(
        target.path, target.format == ImageFormat::Svg ? svgBytes(view) : pngBytes(view), error);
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

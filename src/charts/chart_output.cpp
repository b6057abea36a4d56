#include "charts/chart_output.h"

#include "common/text_file.h"
#include "printing/print_job.h"
#include "printing/printer_painter.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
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

// Lays the chart out anew for the area, as it would stand on a screen of 96
// dots per inch, so that it fills the paper with its fonts at their size;
// then it returns to the window's size.
void drawChart(QChart& chart, QPainter& painter, const QRect& area, int resolution)
{
    const QSizeF inWindow = chart.size();
    const qreal scale = 96.0 / resolution;
    chart.resize(area.width() * scale, area.height() * scale);
    chart.layout()->activate();
    chart.scene()->render(&painter, area, chart.mapRectToScene(chart.rect()));
    chart.resize(inWindow);
    chart.layout()->activate();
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
    // The dialog offers landscape, and the job prints so whatever it said; the
    // page is measured after the orientation is set.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!context.prompts.choosePrinter(parent, printer))
        return false;
    printer.setDocName(jobName);
    printer.setPageOrientation(QPageLayout::Landscape);
    const PrinterFontMetrics metrics(printer);
    QPainter painter;
    if (printer.isValid() && painter.begin(&printer)) {
        const ChartPrintPage page = layout(pageMetricsOf(printer), metrics);
        int pageNumber = 1;
        const auto drawChartOnItsPage = [&] {
            if (pageNumber == page.chartPage && view.chart())
                drawChart(*view.chart(), painter, page.chartArea, printer.resolution());
        };
        drawChartOnItsPage();
        const bool printed = paintDocument(page.document, painter, [&] {
            if (!printer.newPage())
                return false;
            ++pageNumber;
            drawChartOnItsPage();
            return true;
        });
        if (painter.end() && printed)
            return true;
    }
    context.prompts.error(parent, kPrinterFailedMessage);
    return false;
}

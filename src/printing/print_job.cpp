/*
 * Connects the page layouts to a real printer. runPrintJob asks for a printer through the prompts,
 * forces one portrait copy, measures the resulting page and only then calls the layout with those
 * metrics. The document it returns is replayed on the printer. printRecordSheet and printListview
 * wrap this path with their own job names, and listTableOf turns a tree widget into the table
 * printListview expects.
 */
#include "printing/print_job.h"

#include "printing/printer_painter.h"

#include <QPrinter>
#include <QTreeWidget>

bool runPrintJob(AppContext& context, QWidget* parent, const QString& jobName,
                 const PageLayoutFunction& layout)
{
    QPrinter printer(QPrinter::HighResolution);
    // Cancelling the dialog returns false with no message.
    if (!context.prompts.choosePrinter(parent, printer))
        return false;
    // One copy in portrait, whatever the dialog said; the page is measured after
    // the orientation is set.
    printer.setDocName(jobName);
    printer.setCopyCount(1);
    printer.setPageOrientation(QPageLayout::Portrait);
    const PrinterFontMetrics metrics(printer);
    // The layout runs only for a valid printer, after the orientation is fixed, so it measures a
    // portrait page. Both an invalid printer and a failed replay end in the error box.
    if (printer.isValid() && replayOnPrinter(layout(pageMetricsOf(printer), metrics), printer))
        return true;
    context.prompts.error(parent, kPrinterFailedMessage);
    return false;
}

bool printRecordSheet(AppContext& context, QWidget* parent, const RecordSheet& sheet)
{
    // The date is read once, so every page of the job shows the same date.
    const QDate today = context.clock.today();
    return runPrintJob(context, parent, sheet.jobName,
                       [&](const PageMetrics& page, const PrintFontMetrics& metrics) {
                           return layoutRecordSheet(sheet, page, metrics, today);
                       });
}

bool printListview(AppContext& context, QWidget* parent, const ListTable& table, ListKind kind)
{
    const QDate today = context.clock.today();
    return runPrintJob(context, parent, QStringLiteral("Listview Print"),
                       [&](const PageMetrics& page, const PrintFontMetrics& metrics) {
                           return layoutListview(table, kind, page, metrics, today);
                       });
}

ListTable listTableOf(const QTreeWidget& view)
{
    QStringList captions;
    QList<int> widths;
    // Captions come from the header item, and widths are the columns' current widths.
    for (int c = 0; c < view.columnCount(); ++c) {
        captions.append(view.headerItem()->text(c));
        widths.append(view.columnWidth(c));
    }
    QList<QStringList> rows;
    // Only top-level items are read; child items do not print.
    for (int r = 0; r < view.topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < view.columnCount(); ++c)
            cells.append(view.topLevelItem(r)->text(c));
        rows.append(cells);
    }
    return makeListTable(captions, widths, rows);
}

/*
 * Gives the charts a common look: fixed colour tables for the cost rows and the vehicles, an
 * accent colour, round point images, and new charts and axes set up with the program's locale and
 * fonts. The charts and axes are created with new and returned for the caller to attach to a
 * chart, which then owns them.
 */
#include "charts/chart_look.h"

#include "charts/chart_texts.h"
#include "evaluation/cost_rows.h"

#include <QCategoryAxis>
#include <QChart>
#include <QHash>
#include <QLegend>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>
#include <cmath>

QColor categoryColour(int row)
{
    // Fuel, the largest part, in a strong blue; neighbours in clearly different hues.
    static const QColor colours[kCostKinds] = {
        QColor(0x1f, 0x77, 0xb4), QColor(0x9e, 0xda, 0xe5), QColor(0x17, 0xbe, 0xcf),
        QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28), QColor(0x94, 0x67, 0xbd),
        QColor(0x8c, 0x56, 0x4b), QColor(0xe3, 0x77, 0xc2), QColor(0xff, 0x98, 0x96),
        QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22), QColor(0xff, 0x7f, 0x0e)};
    // Row r takes colours[r - 1]; adding kCostKinds before the modulo keeps row 0 from going
    // negative, so row 0 gives the last colour and row 13 wraps back to the first.
    return colours[(row - 1 + kCostKinds) % kCostKinds];
}

QColor vehicleColour(const QString& vehicleNumber)
{
    static const QColor colours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c),
                                     QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                     QColor(0x17, 0xbe, 0xcf), QColor(0xe3, 0x77, 0xc2),
                                     QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
                                     QColor(0xff, 0x7f, 0x0e), QColor(0x00, 0x33, 0x66)};
    bool isNumber = false;
    const uint number = vehicleNumber.trimmed().toUInt(&isNumber);
    // A number that is none still keeps one colour.
    const size_t index = isNumber && number > 0 ? number - 1 : qHash(vehicleNumber.trimmed());
    return colours[index % std::size(colours)];
}

QColor accentColour()
{
    return QColor(0xc0, 0x30, 0x20);
}

QImage pointMarker(const QColor& colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(130), 1));
    painter.setBrush(colour);
    // The half-pixel inset keeps the antialiased rim inside the image.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    return image;
}

QChart* newChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(6, 6, 6, 6));
    return chart;
}

QCategoryAxis* monthAxis()
{
    auto* axis = new QCategoryAxis;
    // A little room beyond the year, so that the points of fill-ups on its
    // first and last days are drawn whole rather than cut by the frame.
    constexpr double margin = 0.15;
    axis->setStartValue(0);
    // Each append ends a category at its month, so with the start value 0 "Jan" spans 0 to 1 and
    // "Dez" spans 11 to 12.
    axis->setRange(-margin, kMonths + margin);
    for (int month = 1; month <= kMonths; ++month)
        axis->append(shortMonthName(month), month);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    axis->setGridLineVisible(true);
    return axis;
}

QValueAxis* valueAxis(const QString& pattern, double minimum, double maximum)
{
    auto* axis = new QValueAxis;
    axis->setLabelFormat(pattern);
    // An axis needs a span; one without values shows 0 to 1.
    axis->setRange(minimum, maximum > minimum ? maximum : minimum + 1);
    // Rounding may widen the range further; with minimum and maximum both 5, the axis first
    // becomes 5 to 6.
    axis->applyNiceNumbers();
    return axis;
}

/*
 * Builds a PNG file name from chart, plate and year, and picks the image format and final path
 * from a chosen file name.
 */
#include "charts/chart_image.h"

QString chartImageName(const QString& chart, const QString& plate, const QString& year)
{
    QString name = chart + u'_' + plate + u'_' + year;
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    return name + QStringLiteral(".png");
}

ImageTarget imageTarget(const QString& chosenPath)
{
    if (chosenPath.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return {chosenPath, ImageFormat::Svg};
    if (chosenPath.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return {chosenPath, ImageFormat::Png};
    // Any other ending, e.g. "chart.jpg", becomes "chart.jpg.png".
    return {chosenPath + QStringLiteral(".png"), ImageFormat::Png};
}

#pragma once
// The file a chart is saved to: PNG or SVG, chosen by the name's ending.

#include <QString>

enum class ImageFormat { Png, Svg };

struct ImageTarget {
    QString path;
    ImageFormat format = ImageFormat::Png;

    bool operator==(const ImageTarget&) const = default;
};

// "<chart>_<plate>_<year>.png"; a character that cannot stand in a file name
// (a path separator, a drive colon, a wildcard, a control character) becomes "_".
QString chartImageName(const QString& chart, const QString& plate, const QString& year);

// A name ending in ".svg" (in any case) gives SVG; every other name gives PNG,
// with ".png" appended when it does not end so already, so that the file's
// name never claims another format than it holds.
ImageTarget imageTarget(const QString& chosenPath);

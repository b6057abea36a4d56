#pragma once
// How the category box helps the keyboard: a few typed letters complete to a
// cost category, and the arrow keys step through the categories in their order.

#include <QString>
#include <optional>

// The first cost category that starts with `typed`, letter case ignored
// ("kr" gives "Kraftstoff", "ver" "Versicherung"); nothing for an empty text
// or one that starts no category.
std::optional<QString> completedCategory(const QString& typed);

// The category one step (`step` -1 or +1) from the one shown, kept within the
// list; from a text that is no category the first one.
QString browsedCategory(const QString& shown, int step);

// Text shown while the category text is none of the categories: saving stores
// such a booking as "Sonstiges".
inline const QString kUnknownCategoryHint =
    QStringLiteral("Unbekannte Kostenart – wird als Sonstiges gebucht");

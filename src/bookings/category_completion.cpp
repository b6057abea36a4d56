/*
 * Completes a few typed letters to the first cost category that starts with them, in the order
 * costCategories() gives, and steps through that list for the arrow keys, stopping at both ends.
 */
#include "bookings/category_completion.h"

#include "bookings/booking_file.h"

#include <algorithm>

std::optional<QString> completedCategory(const QString& typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    for (const QString& category : costCategories())
        if (category.startsWith(typed, Qt::CaseInsensitive))
            return category;
    return std::nullopt;
}

QString browsedCategory(const QString& shown, int step)
{
    const QStringList& categories = costCategories();
    const qsizetype index = categories.indexOf(shown);
    if (index < 0)
        return categories.first();
    // The step is clamped to the list's bounds: in a list of five, index 4 with step +1 stays at
    // 4, and index 0 with step -1 stays at 0.
    return categories.at(std::clamp<qsizetype>(index + step, 0, categories.size() - 1));
}

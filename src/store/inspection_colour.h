#pragma once
// When the next general inspection ("Nächste HU", e.g. "05/2025" or "5.25") is
// due: in the past, in the current month, or in the next month of the current year.

#include <QString>
#include <Qt>

// The colour of the vehicle window's inspection and service warnings; other
// windows that warn of the same dates use it too.
inline constexpr Qt::GlobalColor kWarningColour = Qt::red;

bool inspectionDue(const QString& text, int currentYear, int currentMonth);

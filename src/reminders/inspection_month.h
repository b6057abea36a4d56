#pragma once
// The month of the next general inspection ("Nächste HU") as people type it:
// MM/JJJJ, M/JJJJ, MM.JJJJ or M.JJJJ. The inspection is due by the end of
// that month.

#include <QDate>
#include <QString>
#include <optional>

// The last day of the month the text names; nothing for a text that names no
// month ("k.A.", "13/2027", and "05/27", whose century is left open).
std::optional<QDate> inspectionDueDate(const QString& text);

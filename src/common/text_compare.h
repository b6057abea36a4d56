#pragma once
// The text order of the program's lists (vehicles, bookings).

#include <QString>

// Compares without regard to case for the ASCII letters A to Z only; every
// other character compares by its code, so umlauts sort after Z.
// Negative when `a` comes first, 0 when equal, positive otherwise.
int compareTextAsciiFold(const QString& a, const QString& b);

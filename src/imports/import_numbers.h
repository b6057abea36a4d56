#pragma once
// Numbers as other apps write them: in the culture of whoever wrote the file
// (decimal comma or point, group separators), with a sign before or after or
// in brackets, and with a currency sign or code beside them. The C library
// never sees these texts: they are taken apart here and read locale-free.

#include <QStringList>
#include <QStringView>
#include <optional>

enum class DecimalMark { Comma, Point };

struct ImportNumber {
    bool ok = false;
    double value = 0;
    // The currency sign or code found beside the number when it is no euro
    // ("$", "CHF"); empty for none, "€", "EUR" or "Euro".
    QString foreignCurrency;
};

// True for no currency at all, "€", "EUR" and "Euro".
bool isEuroCurrency(const QString& currency);

// Group separators are the other mark and must stand in their places
// ("1.234,50" with a comma; "1.5" is no number then).
ImportNumber readImportNumber(QStringView text, DecimalMark mark);

// The decimal mark the number cells of a file use, decided from all of them:
// "1.234,50", "41,25" and "6,8" tell a comma, "1,204.50" and "42.10" a point;
// "1.234" alone tells nothing. `fallback` when no cell tells.
DecimalMark detectDecimalMark(const QStringList& cells, DecimalMark fallback);

// A whole number of km: an empty text is none; decimals ("28023,00") are rounded.
struct ImportKm {
    bool ok = true;
    std::optional<int> value;
};
ImportKm readImportKm(QStringView text, DecimalMark mark);

#include "imports/import_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isMark(QChar c)
{
    return c == u'.' || c == u',';
}

bool isMinus(QChar c)
{
    return c == u'-' || c == QChar(0x2212);
}

// Blanks of every kind and apostrophes group digits in some cultures; none is part of a number.
bool isFiller(QChar c)
{
    return c.isSpace() || c == u'\'' || c == QChar(0x2019);
}

// Takes the sign, brackets and currency around the number; true for a minus or brackets.
bool takeAffix(QChar c, QString& currency)
{
    if (isMinus(c) || c == u'(' || c == u')')
        return true;
    if (c != u'+')
        currency += c;
    return false;
}

// The digits between sign and currency into a plain "1234.50" for from_chars,
// with group separators only between groups of three ("1.234.567").
bool plainDigits(QStringView number, QChar decimal, QChar group, std::string& plain)
{
    int sinceGroup = 0;
    bool grouped = false;
    bool inFraction = false;
    bool anyDigit = false;
    for (const QChar c : number) {
        if (isDigit(c)) {
            plain += char(c.unicode());
            ++sinceGroup;
            anyDigit = true;
        } else if (c == group && !inFraction) {
            if (grouped ? sinceGroup != 3 : (sinceGroup == 0 || sinceGroup > 3))
                return false;
            grouped = true;
            sinceGroup = 0;
        } else if (c == decimal && !inFraction) {
            if (grouped && sinceGroup != 3)
                return false;
            inFraction = true;
            plain += '.';
        } else if (!isFiller(c)) {
            return false;
        }
    }
    return anyDigit && !(grouped && !inFraction && sinceGroup != 3);
}

} // namespace

bool isEuroCurrency(const QString& currency)
{
    return currency.isEmpty() || currency == QStringLiteral("€") ||
           currency.compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0 ||
           currency.compare(QLatin1String("Euro"), Qt::CaseInsensitive) == 0;
}

ImportNumber readImportNumber(QStringView text, DecimalMark mark)
{
    ImportNumber result;
    // What stands before the first and after the last digit or mark is sign,
    // brackets and currency; blanks anywhere are skipped.
    qsizetype begin = 0;
    qsizetype end = text.size();
    bool negative = false;
    QString currency;
    for (; begin < end && !isDigit(text[begin]) && !isMark(text[begin]); ++begin)
        if (!isFiller(text[begin]))
            negative = takeAffix(text[begin], currency) || negative;
    QString suffix;
    for (; end > begin && !isDigit(text[end - 1]) && !isMark(text[end - 1]); --end)
        if (!isFiller(text[end - 1]))
            negative = takeAffix(text[end - 1], suffix) || negative;
    std::reverse(suffix.begin(), suffix.end());
    currency += suffix;
    const QChar decimal = mark == DecimalMark::Comma ? u',' : u'.';
    const QChar group = mark == DecimalMark::Comma ? u'.' : u',';
    std::string plain;
    plain.reserve(size_t(end - begin));
    if (!plainDigits(text.sliced(begin, end - begin), decimal, group, plain))
        return result;
    double value = 0;
    const auto [ptr, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(value))
        return result;
    result.ok = true;
    result.value = negative ? -value : value;
    if (!isEuroCurrency(currency))
        result.foreignCurrency = currency;
    return result;
}

DecimalMark detectDecimalMark(const QStringList& cells, DecimalMark fallback)
{
    int commaVotes = 0;
    int pointVotes = 0;
    for (const QString& cell : cells) {
        const qsizetype lastComma = cell.lastIndexOf(u',');
        const qsizetype lastPoint = cell.lastIndexOf(u'.');
        if (lastComma < 0 && lastPoint < 0)
            continue;
        if (lastComma >= 0 && lastPoint >= 0) {
            (lastComma > lastPoint ? commaVotes : pointVotes) += 1;
            continue;
        }
        const QChar mark = lastComma >= 0 ? u',' : u'.';
        const qsizetype at = std::max(lastComma, lastPoint);
        qsizetype digitsAfter = 0;
        while (at + 1 + digitsAfter < cell.size() && isDigit(cell[at + 1 + digitsAfter]))
            ++digitsAfter;
        // Two marks of one kind can only be group separators; three digits after
        // a single mark can be either.
        if (cell.count(mark) > 1)
            (mark == u',' ? pointVotes : commaVotes) += 1;
        else if (digitsAfter != 3)
            (mark == u',' ? commaVotes : pointVotes) += 1;
    }
    if (commaVotes == pointVotes)
        return fallback;
    return commaVotes > pointVotes ? DecimalMark::Comma : DecimalMark::Point;
}

ImportKm readImportKm(QStringView text, DecimalMark mark)
{
    if (text.trimmed().isEmpty())
        return ImportKm{};
    const ImportNumber number = readImportNumber(text, mark);
    // A unit behind the reading is read like a currency sign; only "km" may stand there.
    const bool unitOk =
        number.foreignCurrency.isEmpty() ||
        number.foreignCurrency.compare(QLatin1String("km"), Qt::CaseInsensitive) == 0;
    if (!number.ok || !unitOk || number.value < 0 ||
        number.value >= double(std::numeric_limits<int>::max()))
        return ImportKm{false, std::nullopt};
    return ImportKm{true, int(std::lround(number.value))};
}

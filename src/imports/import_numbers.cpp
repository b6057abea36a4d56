#include "imports/import_numbers.h"

#include <QLocale>
#include <cmath>
#include <limits>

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
QString withoutBlanks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace() && c != u'\'' && c != QChar(0x2019))
            out += c;
    return out;
}

// Digits with group separators only between groups of three: "1.234.567".
bool validGrouping(QStringView integer, QChar group)
{
    const auto parts = integer.split(group);
    if (parts.size() == 1)
        return true;
    if (parts.front().isEmpty() || parts.front().size() > 3)
        return false;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].size() != 3)
            return false;
    return true;
}

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (!isDigit(c))
            return false;
    return true;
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
    const QString s = withoutBlanks(text);
    qsizetype begin = 0;
    qsizetype end = s.size();
    bool negative = false;
    QString currency;
    for (; begin < end && !isDigit(s[begin]) && !isMark(s[begin]); ++begin) {
        if (isMinus(s[begin]) || s[begin] == u'(')
            negative = true;
        else if (s[begin] != u'+')
            currency += s[begin];
    }
    QString suffix;
    for (; end > begin && !isDigit(s[end - 1]) && !isMark(s[end - 1]); --end) {
        if (isMinus(s[end - 1]) || s[end - 1] == u')')
            negative = true;
        else
            suffix.prepend(s[end - 1]);
    }
    currency += suffix;
    const QStringView number = QStringView(s).sliced(begin, end - begin);
    const QChar decimal = mark == DecimalMark::Comma ? u',' : u'.';
    const QChar group = mark == DecimalMark::Comma ? u'.' : u',';
    const qsizetype decimalAt = number.indexOf(decimal);
    const QStringView integer = decimalAt < 0 ? number : number.first(decimalAt);
    const QStringView fraction = decimalAt < 0 ? QStringView() : number.sliced(decimalAt + 1);
    QString plain = integer.toString();
    if (!validGrouping(integer, group))
        return result;
    plain.remove(group);
    if ((plain.isEmpty() && fraction.isEmpty()) || !allDigits(plain) || !allDigits(fraction))
        return result;
    plain += u'.';
    plain += fraction;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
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

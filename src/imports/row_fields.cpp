/*
 * Parses one cell each into a field of an ImportRow and, on failure, marks the row faulty with a
 * German reason and returns false. Readers call these one after another on the same row and carry
 * on after a failure. Because markFaulty keeps the first reason, the message shown belongs to the
 * earliest failing field. A field is only set when its cell was read.
 */
#include "imports/row_fields.h"

namespace {

QString quoted(const QString& text)
{
    // Wraps the text in German quotation marks for the reasons.
    return QStringLiteral("„%1“").arg(text);
}

} // namespace

void markFaulty(ImportRow& row, const QString& reason)
{
    // An earlier reason wins; a later failure leaves it in place.
    if (row.issue == RowIssue::Faulty)
        return;
    row.issue = RowIssue::Faulty;
    row.reason = reason;
}

bool takeDate(ImportRow& row, const QString& text, DateOrder order, int referenceYear)
{
    // An empty date gets its own reason rather than the unreadable one.
    if (text.isEmpty()) {
        markFaulty(row, QStringLiteral("Datum fehlt"));
        return false;
    }
    row.date = readImportDate(text, order, referenceYear);
    if (row.date.isValid())
        return true;
    markFaulty(row, QStringLiteral("Datum %1 nicht lesbar").arg(quoted(text)));
    return false;
}

bool takeKm(ImportRow& row, const QString& text, DecimalMark mark)
{
    // Whether an empty text counts as no reading is decided by readImportKm.
    const ImportKm km = readImportKm(text, mark);
    if (!km.ok) {
        markFaulty(row, QStringLiteral("Kmstand %1 nicht lesbar").arg(quoted(text)));
        return false;
    }
    row.km = km.value;
    return true;
}

bool takeAmount(ImportRow& row, const QString& text, DecimalMark mark, bool culturalSign)
{
    if (text.isEmpty()) {
        markFaulty(row, QStringLiteral("Betrag fehlt"));
        return false;
    }
    const ImportNumber number = readImportNumber(text, mark);
    if (!number.ok) {
        markFaulty(row, QStringLiteral("Betrag %1 nicht lesbar").arg(quoted(text)));
        return false;
    }
    // A currency named inside the amount cell is refused unless the caller lets cultural signs
    // pass.
    if (!culturalSign && !number.foreignCurrency.isEmpty()) {
        markFaulty(row,
                   QStringLiteral("Währung %1, nicht Euro").arg(quoted(number.foreignCurrency)));
        return false;
    }
    row.amount = number.value;
    return true;
}

bool takeCurrency(ImportRow& row, const QString& text)
{
    // The text is trimmed before the euro check.
    if (isEuroCurrency(text.trimmed()))
        return true;
    markFaulty(row, QStringLiteral("Währung %1, nicht Euro").arg(quoted(text)));
    return false;
}

bool takeQuantity(ImportRow& row, const QString& text, DecimalMark mark,
                  std::optional<double>& quantity)
{
    // An empty cell leaves quantity as it was and is no failure.
    if (text.isEmpty())
        return true;
    const ImportNumber number = readImportNumber(text, mark);
    if (!number.ok) {
        markFaulty(row, QStringLiteral("Menge %1 nicht lesbar").arg(quoted(text)));
        return false;
    }
    quantity = number.value;
    return true;
}

QString commentOf(const QStringList& texts, const QString& fallback)
{
    QStringList parts;
    // Example: {"Brake pads", "", "Dealer", "Invoice"} gives "Brake pads (Dealer, Invoice)". Blank
    // texts are dropped and the others trimmed.
    for (const QString& text : texts)
        if (!text.trimmed().isEmpty())
            parts << text.trimmed();
    if (parts.isEmpty())
        return fallback;
    const QString first = parts.takeFirst();
    return parts.isEmpty() ? first
                           : QStringLiteral("%1 (%2)").arg(first, parts.join(QStringLiteral(", ")));
}

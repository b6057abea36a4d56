/*
 * Compares the cells of the booking list by the kind of their column: integer, date, decimal or
 * text. sortOrder sorts positions rather than the cells, so the caller can rearrange whole rows by
 * them. BookingListSort keeps which column and direction the clicks chose.
 */
#include "bookings/booking_list_sort.h"

#include "common/conversions.h"
#include "common/text_compare.h"

#include <algorithm>
#include <numeric>

namespace {

int sign(qint64 difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

int integerOrZero(const QString& text)
{
    int value = 0;
    return tryStrToInt(text, value) ? value : 0;
}

} // namespace

CellKind kindOfColumn(int column)
{
    switch (column) {
    case BookingColumn::BuchNr:
        return CellKind::Integer;
    case BookingColumn::Datum:
        return CellKind::Date;
    case BookingColumn::Betrag:
        return CellKind::Decimal;
    default:
        return CellKind::Text;
    }
}

int compareCells(CellKind kind, const QString& a, const QString& b, int currentYear)
{
    switch (kind) {
    case CellKind::Integer:
        // Both values are widened to 64 bits before subtracting, so 2147483647 against -1 gives a
        // positive sign instead of an int overflow.
        return sign(qint64(integerOrZero(a)) - qint64(integerOrZero(b)));
    case CellKind::Decimal: {
        const double x = strToFloat(a);
        const double y = strToFloat(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case CellKind::Date: {
        const QDateTime x = strToDateTime(a, currentYear);
        const QDateTime y = strToDateTime(b, currentYear);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case CellKind::Text:
        break;
    }
    // Text, and any kind not returned from above, ends in the case-folding text comparison.
    return compareTextAsciiFold(a, b);
}

void BookingListSort::click(int column)
{
    // From the start (column Blank, descending set), two clicks on column 3 sort ascending and
    // then descending, and a following click on column 4 sorts ascending again.
    m_descending = column == m_column ? !m_descending : false;
    m_column = column;
}

QList<int> sortOrder(const QStringList& cells, CellKind kind, bool descending, int currentYear)
{
    QList<int> order(cells.size());
    // Starts from the identity order 0, 1, 2 and so on, so the stable sort leaves equal cells in
    // their list order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Descending compares the two cells the other way round.
        return descending ? compareCells(kind, cells[b], cells[a], currentYear) < 0
                          : compareCells(kind, cells[a], cells[b], currentYear) < 0;
    });
    return order;
}

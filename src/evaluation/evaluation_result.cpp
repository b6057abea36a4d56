/*
 * Maps a 1-based grid cell to cents: kTotalIndex picks totals, otherwise costs[row-1][column-1].
 */
#include "evaluation/evaluation_result.h"

qint64 EvaluationResult::cellCents(int column, int row) const
{
    if (column == kTotalIndex)
        return row == kTotalIndex ? total : rowTotals[row - 1];
    return row == kTotalIndex ? monthTotals[column - 1] : costs[row - 1][column - 1];
}

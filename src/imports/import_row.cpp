/*
 * Collects a file's categories in the order they are first seen and builds rows that cannot be
 * taken.
 */
#include "imports/import_row.h"

QString CategoryCollector::add(const QString& key, const QString& label,
                               const CategoryDefault& proposal)
{
    const auto found = m_index.constFind(key);
    // A repeated key only counts its row; the label and proposal of its first row stay.
    if (found != m_index.constEnd()) {
        ++m_categories[*found].rows;
        return key;
    }
    // The index is the position the category is about to take.
    m_index.insert(key, m_categories.size());
    m_categories.append(SourceCategory{key, label, proposal.target, 1, proposal.skipReason,
                                       proposal.moneyReceived});
    return key;
}

ImportRow faultyRow(int line, const QString& reason)
{
    ImportRow row;
    row.line = line;
    row.issue = RowIssue::Faulty;
    row.reason = reason;
    return row;
}

#pragma once
// What a reader makes of a file: one row per booking it describes, and the
// file's own cost categories, which the user maps onto the program's twelve.

#include "imports/import_format.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

enum class RowIssue {
    None,
    Faulty,  // a cell cannot be read, the row is cut short or too long
    NotACost // income, a reminder: the file's own kind of row that costs nothing
};

struct ImportRow {
    int line = 0; // line of the file where the row begins
    QDate date;
    std::optional<int> km;
    QString categoryKey; // the SourceCategory it belongs to
    double amount = 0;   // euro
    std::optional<double> litres;
    QString comment;
    // The booking year the file names for the row (the program's own export);
    // otherwise the date's year.
    std::optional<int> year;
    RowIssue issue = RowIssue::None;
    QString reason; // why the row cannot be taken
};

struct SourceCategory {
    QString key;
    QString label;         // as the file names it
    QString defaultTarget; // one of the twelve cost categories
    int rows = 0;
};

struct ImportReading {
    ImportFormat format = ImportFormat::Automatic; // the format read
    // "Dateiformat nicht erkannt." with its reason, or why the file cannot be
    // read at all; the rest is empty then.
    QString error;
    QList<ImportRow> rows;
    QList<SourceCategory> categories;
};

// Collects the categories of a file in the order of their first row.
class CategoryCollector {
public:
    // Counts a row of the category, adding it on first sight; returns its key.
    QString add(const QString& key, const QString& label, const QString& defaultTarget);
    QList<SourceCategory> take() { return std::move(m_categories); }

private:
    QList<SourceCategory> m_categories;
    QHash<QString, qsizetype> m_index;
};

// A row that cannot be taken, with its reason.
ImportRow faultyRow(int line, const QString& reason);

#pragma once
// The import window's "Kostenarten": every category of the file with its
// number of rows and a pick list of where it goes, one of the program's
// twelve categories or "nicht importieren".

#include <QTableWidget>

class ImportSession;

class CategoryTargetTable : public QTableWidget {
    Q_OBJECT
public:
    explicit CategoryTargetTable(QWidget* parent);

    // One row per category of the file read, each with the target the session holds for it.
    void showCategories(const ImportSession& session);

Q_SIGNALS:
    // The user chose where the file's category `key` goes.
    void targetChosen(const QString& key, const QString& target);
};

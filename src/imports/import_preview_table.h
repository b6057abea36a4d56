#pragma once
// The import window's "Vorschau": every row of the file as it would be
// booked, with its status; rows to be checked can be ticked in.

#include <QTableView>

class ImportPreviewModel;

class ImportPreviewTable : public QTableView {
    Q_OBJECT
public:
    explicit ImportPreviewTable(QWidget* parent);

    ImportPreviewModel& preview() { return *m_model; }

private:
    ImportPreviewModel* m_model;
};

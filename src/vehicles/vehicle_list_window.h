#pragma once
// The vehicle list "Liste": plate, maker and model of every vehicle. The user
// sorts it by a header click, prints it, or picks a vehicle for the vehicle
// window.

#include "common/app_context.h"
#include "vehicles/vehicle_list_sort.h"

#include <QDialog>

class QTreeWidget;
class VehicleModel;

class VehicleListWindow : public QDialog {
    Q_OBJECT
public:
    VehicleListWindow(AppContext& context, VehicleModel& vehicles, QWidget* parent = nullptr);

    // Empties the table, fills it with the model's vehicles in file order and
    // shows the window modally.
    void openList();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildToolbar(QWidget* area);
    void buildTable();
    void headerClick(int column);
    void showInMainClick();
    void printClick();

    AppContext& m_context;
    VehicleModel& m_vehicles;
    QTreeWidget* m_table = nullptr;
    VehicleListSort m_sort;
};

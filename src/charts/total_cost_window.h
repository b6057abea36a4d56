#pragma once
// The window "Gesamtkosten": what the vehicle shown has cost in each of its
// years and over all of them, the true cost with the loss of value, and a
// chart of the years; printed or exported as a table.

#include "charts/chart_window_parts.h"
#include "charts/ownership_cost.h"
#include "charts/total_costs.h"
#include "common/app_context.h"

#include <QDialog>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The vehicle whose costs are shown, in its data folder.
struct TotalCostSubject {
    QString dataDir;
    QString vehicleNumber;
    QString plate;
    QString fuel{}; // "Kraftstoffart", which tells the vehicle's energies
};

class TotalCostWindow : public QDialog {
    Q_OBJECT
public:
    explicit TotalCostWindow(AppContext& context, QWidget* parent = nullptr);

    // Set by the opener before each showing.
    void setSubject(const TotalCostSubject& subject) { m_subject = subject; }

    void printCosts();
    void exportCosts();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* buildTable();
    QWidget* buildOwnershipBox();
    void evaluate();
    void showTable();
    void showOwnership();
    void showChart();
    QStringList ownershipLines() const;
    // The true cost's captions and figures one below the other, or side by side.
    void placeOwnershipFigures(bool inOneRow);

    AppContext& m_context;
    TotalCostSubject m_subject;
    TotalCosts m_costs;
    OwnershipCost m_ownership;
    bool m_evaluated = false;
    QLabel* m_vehicleLabel = nullptr;
    QBoxLayout* m_figures = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_ownershipNote = nullptr;
    QWidget* m_ownershipFigures = nullptr;
    QGridLayout* m_ownershipGrid = nullptr;
    QList<std::pair<QLabel*, QLineEdit*>> m_ownershipFields;
    QLineEdit* m_depreciation = nullptr;
    QLineEdit* m_totalWithDepreciation = nullptr;
    QLineEdit* m_perKmWithDepreciation = nullptr;
    ChartPages m_chartPages;
    QPushButton* m_print = nullptr;
    QPushButton* m_export = nullptr;
};

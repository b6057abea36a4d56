#pragma once
// The evaluation window "Auswertung": the annual evaluation of the vehicle shown
// in the main window as a cost grid and six figures, with another year, the
// whole fleet, the tyre window, an export and a printout from its menu.

#include "common/app_context.h"
#include "evaluation/annual_evaluation.h"
#include "evaluation/energy_view.h"
#include "evaluation/evaluation_export.h"

#include <QDialog>
#include <functional>

class CaptionBracket;
class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class YearChooser;

// The entries of the "Datei" menu, one member each; the comments give their objectNames.
struct EvaluationWindowActions {
    QAction* loadYear = nullptr;   // ActionJahrLaden
    QAction* fleet = nullptr;      // ActionFuhrpark
    QAction* tyres = nullptr;      // ActionReifen
    QAction* exportData = nullptr; // ActionExportieren
    QAction* print = nullptr;      // ActionDrucken
    QAction* charts = nullptr;     // ActionDiagramme
    QAction* exit = nullptr;       // ActionBeenden
};

// The vehicle an evaluation is for.
struct EvaluationSubject {
    QString plate;
    QString vehicleNumber;
    QString dataDir; // data folder, ending with "/"
    QString co2;     // CO2 emission in g/km as the main window shows it; may be empty
    QString fuel{};  // the fuel text ("Kraftstoffart"), which tells the vehicle's energies
};

class EvaluationWindow : public QDialog {
    Q_OBJECT
public:
    explicit EvaluationWindow(AppContext& context, QWidget* parent = nullptr);

    // Set by the opener before each showing.
    void setSubject(const EvaluationSubject& subject) { m_subject = subject; }
    const EvaluationSubject& subject() const { return m_subject; }

    // Opens the tyre window for a vehicle number, its highest odometer reading of
    // the shown year and the data folder. Until one is set, "Reifen" stays disabled.
    using TyreOpener =
        std::function<void(const QString& vehicleNumber, int highestKm, const QString& dataPath)>;
    void setTyreOpener(TyreOpener opener);

    // Opens the charts for what the window shows: its vehicle (an empty number
    // after a fleet run) and year. Until one is set, "Diagramme" stays disabled.
    using ChartOpener = std::function<void(const QString& vehicleNumber, const QString& plate,
                                           const QString& year)>;
    void setChartOpener(ChartOpener opener);

    // The "Datei" menu entries.
    const EvaluationWindowActions& actions() const { return m_actions; }
    // One entry by its objectName, as tests and screen readers know it.
    QAction* action(const QString& objectName) const;
    const AnnualEvaluation& evaluation() const { return m_evaluation; }
    QString shownYear() const { return m_year; }

    // The menu commands.
    void loadYear();
    void evaluateFleet();
    void openTyres();
    void exportData();
    void printGrid();
    void openCharts();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildForm();
    void buildMenu();
    QLineEdit* addFigureBox(const QString& objectName);
    void buildEnergyRows(QGridLayout* figures, QWidget* background);
    QTableWidget* buildGrid();
    void startOpening();
    void showVehicleLabels();
    void runVehicle();
    void showResults();
    void showEnergyView();
    EvaluationBoxes shownBoxes() const;

    AppContext& m_context;
    EvaluationSubject m_subject;
    EvaluationWindowActions m_actions;
    AnnualEvaluation m_evaluation;
    YearChooser* m_yearChooser;
    TyreOpener m_tyreOpener;
    ChartOpener m_chartOpener;
    bool m_fleetShown = false;
    QString m_year;
    QLabel* m_vehicleLabel = nullptr;
    QLabel* m_co2Unit = nullptr;
    QLineEdit* m_plate = nullptr;
    QLineEdit* m_yearBox = nullptr;
    QLineEdit* m_kmDriven = nullptr;
    QLineEdit* m_costPerKm = nullptr;
    QLineEdit* m_consumption = nullptr;
    QLineEdit* m_litrePrice = nullptr;
    QLineEdit* m_litres = nullptr;
    QLineEdit* m_co2 = nullptr;
    // The captions of the three energy figures, which name the unit.
    QLabel* m_consumptionLabel = nullptr;
    QLabel* m_litrePriceLabel = nullptr;
    QLabel* m_litresLabel = nullptr;
    // A plug-in hybrid's electricity below its fuel, captioned in kWh.
    QList<QLabel*> m_secondLabels;
    QList<QLineEdit*> m_secondBoxes;
    QLabel* m_fullToFullLabel = nullptr;
    QLineEdit* m_fullToFull = nullptr;
    QLabel* m_note = nullptr;
    // "Kraftstoff" over the first energy's figures, or that energy's name.
    CaptionBracket* m_energyCaption = nullptr;
    // An electric car's or plug-in hybrid's price of electricity per charging place.
    QLabel* m_placePrices = nullptr;
    EnergyView m_energyView;
    QTableWidget* m_grid = nullptr;
};

#pragma once
// The evaluation as a semicolon-separated text file: the 14 grid rows, an empty
// line, a header line and the line of the figure boxes.

#include "evaluation/annual_evaluation.h"
#include "evaluation/energy_view.h"
#include "store/vehicle_energy.h"

#include <QStringList>

// What the window's boxes show: plate (or file count), year and the six figures.
struct EvaluationBoxes {
    QString plate;
    QString year;
    EvaluationFigures figures;
    // The unit of the consumption, price and quantity figures.
    EnergyUnit unit = EnergyUnit::Litre;
    // The figures of a vehicle's further energies (a plug-in hybrid's
    // electricity), as the boxes below the first ones show them.
    QList<EnergyFigureRow> otherEnergies{};
    // The price of electricity per charging place; empty without charges.
    QString placePrices{};
};

// "Auswertung" + year + "Kfz" + vehicle number + ".csv" in the data folder.
QString evaluationExportPath(const QString& dataDir, const QString& year,
                             const QString& vehicleNumber);

// The 17 lines. Every grid cell is followed by ";"; the header and box lines are
// joined by ";" without one at the end. The CO2 unit is not written. Figures in
// kWh or kg are headed so ("Verbrauch kWh/100Km", "Preis/kWh", "kWh gesamt").
// A vehicle with further energies gets, after an empty line, a header line
// and a line of figures for each ("Energie;Verbrauch kWh/100Km;Preis/kWh;
// kWh gesamt", "Strom;4,5;0,36;28,0"), so that the first 17 lines stay as
// readers of these files know them.
QStringList evaluationExportLines(const AnnualEvaluation& evaluation, const EvaluationBoxes& boxes);

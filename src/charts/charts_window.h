#pragma once
// The window "Diagramme": the year of one vehicle or of the whole fleet as a
// chart, chosen from three pick lists, saved as a picture or printed. Where
// the vehicles run on energies of more than one unit (a plug-in hybrid's
// petrol and electricity, a fleet with an electric car), a fourth pick list
// chooses the energy the consumption and price charts show, so that each
// chart keeps one axis and one average in one unit.

#include "charts/chart_sources.h"
#include "charts/chart_texts.h"
#include "charts/chart_window_parts.h"
#include "common/app_context.h"

#include <QDialog>

class QChart;
class QComboBox;
class QLabel;
class QPushButton;

// What the chart window shows first: the data folder, and the vehicle (its
// number and plate; an empty number for the fleet) and year (an empty year:
// the current one, else the latest with bookings).
struct ChartsSubject {
    QString dataDir;
    ChartSelection start;
};

class ChartsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChartsWindow(AppContext& context, QWidget* parent = nullptr);

    // Set by the opener before each showing.
    void setSubject(const ChartsSubject& subject) { m_subject = subject; }

    // The chart shown; nullptr while the text stands in its place.
    QChart* shownChart() const;
    ChartKind chosenChart() const;
    // The unit of the energy the consumption and price charts show.
    EnergyUnit chosenUnit() const;

    void saveImage();
    void printChart();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillVehicles();
    // The years of the vehicle chosen, `wanted` chosen when it is one of them;
    // with `offerWanted` also when it is not.
    void fillYears(const QString& wanted, bool offerWanted);
    void vehicleChosen();
    void offerChartsOfSelection();
    void offerEnergies(const QList<EnergyUnit>& units);
    void yearChosen();
    void redraw();
    ChartSelection selection() const;
    // Whether every energy of the selection is bought in litres.
    bool litresOnly() const;

    AppContext& m_context;
    ChartsSubject m_subject;
    QList<VehicleChoice> m_vehicles;
    // The booking files of the selection, found again whenever it changes;
    // every chart of it is drawn from them.
    QList<ChartSource> m_sources;
    QComboBox* m_vehicle = nullptr;
    QComboBox* m_year = nullptr;
    QComboBox* m_chart = nullptr;
    QComboBox* m_energy = nullptr;
    QLabel* m_energyLabel = nullptr;
    // The units of the selection's energies, each once.
    QList<EnergyUnit> m_units;
    ChartPages m_chartPages;
    QPushButton* m_save = nullptr;
    QPushButton* m_print = nullptr;
};

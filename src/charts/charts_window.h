#pragma once
// The window "Diagramme": the year of one vehicle or of the whole fleet as a
// chart, chosen from three pick lists, saved as a picture or printed.

#include "charts/chart_sources.h"
#include "charts/chart_texts.h"
#include "charts/chart_window_parts.h"
#include "common/app_context.h"

#include <QDialog>

class QChart;
class QComboBox;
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
    void redraw();
    ChartSelection selection() const;

    AppContext& m_context;
    ChartsSubject m_subject;
    QList<VehicleChoice> m_vehicles;
    QComboBox* m_vehicle = nullptr;
    QComboBox* m_year = nullptr;
    QComboBox* m_chart = nullptr;
    ChartPages m_chartPages;
    QPushButton* m_save = nullptr;
    QPushButton* m_print = nullptr;
};

// How soon the charts appear with a heavy user's data (10 vehicles, 10 years
// of about 1000 bookings each): every chart of "Diagramme", for the first
// vehicle and for the fleet, from choosing it until it is drawn. The data lie
// below the folder named by TARVO_BENCH_ROOT.

#include "app/program_setup.h"
#include "bench_prompts.h"
#include "charts/charts_window.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

struct ChartChoice {
    const char* name;
    ChartKind kind;
};

const ChartChoice kCharts[] = {{"monthlyCosts", ChartKind::MonthlyCosts},
                               {"costShares", ChartKind::CostShares},
                               {"consumption", ChartKind::Consumption},
                               {"litrePrice", ChartKind::UnitPrice},
                               {"fleetChart", ChartKind::Fleet}};

// Picks an entry as the user does.
void pick(QComboBox& list, int index)
{
    list.setCurrentIndex(index);
    Q_EMIT list.activated(index);
}

void timeChart(benchmark::State& state, ChartsWindow& window, ChartKind kind, bool fleet)
{
    auto& vehicles = *window.findChild<QComboBox*>(QStringLiteral("ComboFahrzeug"));
    auto& charts = *window.findChild<QComboBox*>(QStringLiteral("ComboDiagramm"));
    auto& view = *window.findChild<QChartView*>(QStringLiteral("ChartView"));
    pick(vehicles, fleet ? vehicles.count() - 1 : 0);
    const int index = charts.findData(int(kind));
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        pick(charts, index);
        view.viewport()->repaint();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!window.shownChart()) {
            state.SkipWithError("no chart was shown");
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString root = qEnvironmentVariable("TARVO_BENCH_ROOT");
    if (root.isEmpty()) {
        std::fprintf(stderr, "TARVO_BENCH_ROOT must name the folder the data lie below\n");
        return 2;
    }
    setUpProgram(app);
    BenchPrompts prompts;
    SystemClock clock;
    AppContext context{prompts, clock, Paths::below(root)};
    ChartsWindow window(context);
    window.setSubject({context.paths.dataDir, {QStringLiteral("1"), QString(), QString()}});
    for (const ChartChoice& chart : kCharts)
        for (const bool fleet : {false, true}) {
            // The fleet chart compares vehicles and is offered for the fleet only.
            if (chart.kind == ChartKind::Fleet && !fleet)
                continue;
            const std::string name = std::string(chart.name) + (fleet ? "_fleet" : "_vehicle");
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&window, &chart, fleet](benchmark::State& state) {
                                             timeChart(state, window, chart.kind, fleet);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
        }
    benchmark::Initialize(&argc, argv);
    window.show();
    QTimer::singleShot(0, &app, [] {
        benchmark::RunSpecifiedBenchmarks();
        QCoreApplication::quit();
    });
    const int status = app.exec();
    benchmark::Shutdown();
    return status;
}

// Importing a long history: a Spritmonitor export of 100 000 fill-ups, read
// and shown in the import window's preview, and imported into an empty
// vehicle (read, planned and written into its booking files).

#include "app/program_setup.h"
#include "bench_prompts.h"
#include "imports/import_session.h"
#include "imports/import_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100'000;

// The window's open dialog answers with the generated file.
class ChosenFilePrompts : public BenchPrompts {
public:
    QString path;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return path;
    }
};

// Newest first, as Spritmonitor writes it: four fill-ups a day, 150 km apart.
QByteArray spritmonitorExport()
{
    QByteArray text = "Datum;Km-Stand;Teil-Km;Spritmenge;Kosten;W\xC3\xA4hrung;Tankart;Reifen;"
                      "Strecken;Fahrweise;Kraftstoff;Bemerkung;Verbrauch;BC-Verbrauch;"
                      "BC-Spritmenge;BC-Geschwindigkeit;Tankstelle;Land;Gro\xC3\x9Fraum;Ort\r\n";
    text.reserve(kRows * 120);
    for (int i = kRows - 1; i >= 0; --i) {
        const QDate date = QDate(1990, 1, 1).addDays(i / 4);
        text += date.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + ';' +
                QByteArray::number(10000 + qint64(i) * 150) + ",00;150,00;" +
                QByteArray::number(30 + i % 20) + ',' + QByteArray::number(10 + i % 90) + ';' +
                QByteArray::number(50 + i % 40) + ',' + QByteArray::number(10 + i % 90) +
                ";\"EUR\";1;1;14;2;7;\"Tankung " + QByteArray::number(i) +
                "\";6,73;;;;\"Aral\";D;;\"Kassel\"\r\n";
    }
    return text;
}

struct Setup {
    QTemporaryDir root;
    ChosenFilePrompts prompts;
    SystemClock clock;
    AppContext context{prompts, clock, Paths::below(root.path())};

    Setup()
    {
        prompts.path = root.filePath(QStringLiteral("spritmonitor.csv"));
        QFile file(prompts.path);
        file.open(QIODevice::WriteOnly);
        file.write(spritmonitorExport());
        QDir().mkpath(context.paths.dataDir);
    }
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

// From "Datei wählen..." until the preview of every row is on screen.
void readAndPreview(benchmark::State& state)
{
    Setup& s = setup();
    ImportWindow window(s.context);
    s.prompts.whenShown = [&state, &window](QDialog&) {
        auto* choose = window.findChild<QPushButton*>(QStringLiteral("ButtonChooseFile"));
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            choose->click();
            QCoreApplication::processEvents();
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        }
        state.counters["rows"] = double(window.session().plan().rows.size());
    };
    window.importFor({ImportVehicle{QStringLiteral("1"), QStringLiteral("B-EN 1")}},
                     QStringLiteral("1"), false);
    s.prompts.whenShown = nullptr;
}
BENCHMARK(readAndPreview)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Read, planned and written into the booking files of an empty vehicle.
void importIntoEmptyVehicle(benchmark::State& state)
{
    Setup& s = setup();
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dataDir;
        state.ResumeTiming();
        ImportSession session(2025);
        session.setVehicle(dataDir.path() + u'/', QStringLiteral("1"), QStringLiteral("B-EN 1"));
        session.loadFile(s.prompts.path);
        written = session.write().written;
        state.PauseTiming();
        dataDir.remove();
        state.ResumeTiming();
    }
    state.counters["bookings"] = written;
}
BENCHMARK(importIntoEmptyVehicle)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpProgram(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The journal window as the user meets it: opened over a generated journal of 100,000 entries, shown with the
// newest rows and their columns fitted, painted once. A slow open runs once per repetition, as the first open
// of a session does.
#include "app/JournalWindow.h"
#include "bench/GeneratedJournal.h"
#include "settings/Journal.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>

namespace {

void JournalWindowOpen(benchmark::State& state) {
    const GeneratedJournal generated(static_cast<int>(state.range(0)));
    CJournal journal(generated.folder);
    for (auto _ : state) {
        TJournalWindow window(nullptr, journal);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.RowCount());
    }
}
BENCHMARK(JournalWindowOpen)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The main window is up before the journal's is opened: fonts and style are loaded already.
    QLabel mainWindow(QStringLiteral("TRV2004"));
    mainWindow.show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The workshop journal as its window meets it: a generated journal of a busy workshop's years (100,000
// entries), read and indexed as the window opens, then searched and filtered as the user types.
#include "bench/GeneratedJournal.h"
#include "settings/Journal.h"
#include "settings/JournalView.h"

#include <benchmark/benchmark.h>

namespace {

void JournalOpen(benchmark::State& state) {
    const GeneratedJournal journal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CJournalView view;
        view.Load(CJournal(journal.folder));
        benchmark::DoNotOptimize(view.Select({}));
    }
}
// The index is made on several threads: the figures are wall time and the whole process's CPU time.
BENCHMARK(JournalOpen)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The part of the open that reads the files, on one thread.
void JournalReadFiles(benchmark::State& state) {
    const GeneratedJournal journal(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CJournal(journal.folder).ReadFiles());
}
BENCHMARK(JournalReadFiles)->Arg(100000)->Unit(benchmark::kMillisecond);

void JournalSearch(benchmark::State& state) {
    const GeneratedJournal journal(static_cast<int>(state.range(0)));
    CJournalView view;
    view.Load(CJournal(journal.folder));
    JournalFilter filter;
    filter.search = "AUTO 976";
    filter.operations = {"download", "upload"};
    for (auto _ : state)
        benchmark::DoNotOptimize(view.Select(filter));
}
BENCHMARK(JournalSearch)->Arg(100000)->Unit(benchmark::kMillisecond);

void JournalSearchByHash(benchmark::State& state) {
    const GeneratedJournal journal(static_cast<int>(state.range(0)));
    CJournalView view;
    view.Load(CJournal(journal.folder));
    JournalFilter filter;
    filter.sha256 = std::string(60, 'a') + "4321";
    for (auto _ : state)
        benchmark::DoNotOptimize(view.Select(filter));
}
BENCHMARK(JournalSearchByHash)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

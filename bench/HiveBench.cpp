// Start-up reading of a machine hive that holds many values (a port map written by a script, say): the
// settings passes of the application object on the first start (no default stored yet) and on later starts,
// and the parse alone, of many values in one key and of many keys.
#include "settings/RegistryHive.h"
#include "settings/WindowSettings.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kProductKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004";

std::string HiveOfValues(int values) {
    std::string text = "REGEDIT4\n\n" + std::string(kProductKey) + "\\Ports]\n";
    for (int i = 0; i < values; ++i)
        text += "\"X" + std::to_string(i) + "\"=\"/dev/null\"\n";
    return text;
}

std::string HiveOfKeys(int keys) {
    std::string text = "REGEDIT4\n\n";
    for (int i = 0; i < keys; ++i)
        text += std::string(kProductKey) + "\\Scripted\\K" + std::to_string(i) + "]\n\"X\"=\"/dev/null\"\n\n";
    return text;
}

// What the window does with the machine hive before it appears.
void StartUp() {
    CLastData last;
    COptData opt;
    CPlatformData platform;
    int journalKeepMonths = 0;
    LoadWindowSettings(last, opt, platform, journalKeepMonths);
}

// Every start of the program is a process of its own, which keeps nothing that an earlier one read.
void StartUpInItsOwnProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            StartUp();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the start failed");
}

void HiveParse(benchmark::State& state) {
    const std::string text = HiveOfValues(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CHiveContent::Parse(text, "HKEY_LOCAL_MACHINE", "bench.reg"));
}
BENCHMARK(HiveParse)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void HiveParseKeys(benchmark::State& state) {
    const std::string text = HiveOfKeys(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CHiveContent::Parse(text, "HKEY_LOCAL_MACHINE", "bench.reg"));
}
BENCHMARK(HiveParseKeys)->Arg(20000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A script wrote the values; the program starts for the first time.
void FirstStart(benchmark::State& state) {
    CTempFolder temp{CTempFolder::Settings};
    const std::string text = HiveOfValues(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CTempFolder::WriteFile(temp.Hive(), text);
        state.ResumeTiming();
        StartUpInItsOwnProcess();
    }
}
BENCHMARK(FirstStart)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every default stored already, as at every start after the first.
void LaterStart(benchmark::State& state) {
    CTempFolder temp{CTempFolder::Settings};
    CTempFolder::WriteFile(temp.Hive(), HiveOfValues(static_cast<int>(state.range(0))));
    StartUpInItsOwnProcess();
    for (auto _ : state)
        StartUpInItsOwnProcess();
}
BENCHMARK(LaterStart)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

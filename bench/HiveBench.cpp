// Start-up reading of a machine hive that holds many values (a port map written by a script, say): the
// settings passes of the application object, and the parse alone.
#include "settings/LastData.h"
#include "settings/PlatformData.h"
#include "settings/RegistryHive.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

std::string HiveOf(int values) {
    std::string text = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports]\n";
    for (int i = 0; i < values; ++i)
        text += "\"X" + std::to_string(i) + "\"=\"/dev/null\"\n";
    return text;
}

void HiveParse(benchmark::State& state) {
    const std::string text = HiveOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CHiveContent::Parse(text, "HKEY_LOCAL_MACHINE", "bench.reg"));
}
BENCHMARK(HiveParse)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void SettingsStartUp(benchmark::State& state) {
    CTempFolder temp{CTempFolder::Settings};
    CTempFolder::WriteFile(temp.Hive(), HiveOf(static_cast<int>(state.range(0))));
    // Every value present, as at every start after the first.
    CLastData().EnsureDefaults();
    CPlatformData().EnsureDefaults();
    for (auto _ : state) {
        CLastData last;
        last.EnsureDefaults();
        last.Load();
        CPlatformData platform;
        platform.EnsureDefaults();
        platform.Load();
    }
}
BENCHMARK(SettingsStartUp)->Arg(2000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

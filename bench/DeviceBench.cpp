// Device link figures: ping round trips against an instant peer on a pseudo-terminal, and what waiting a
// whole timeout for a reply that never comes costs in CPU.
#include "device/PalCommand.h"
#include "tests/support/PtyPeer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <pty.h>
#include <unistd.h>

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void PingRoundTrip(benchmark::State& state) {
    CPtyPeer peer;
    peer.Otherwise(CPtyPeer::Reply({0x01, 0x00, 0x01}));
    CPalCmd cmd;
    cmd.SetPortMap({{1, peer.Path()}});
    if (cmd.OpenComPort(1) != 0) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    for (auto _ : state) {
        if (cmd.Ping() != 0) {
            state.SkipWithError("ping failed");
            break;
        }
    }
    state.counters["pings_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PingRoundTrip)->UseRealTime()->MinTime(2.0);

void WaitForMissingReply(benchmark::State& state) {
    // A terminal whose other side stays silent, with no thread of its own, so the process's CPU time is the
    // program's alone.
    int master = -1;
    int slave = -1;
    char path[256];
    if (openpty(&master, &slave, path, nullptr, nullptr) != 0) {
        state.SkipWithError("openpty failed");
        return;
    }
    CPalCmd cmd;
    cmd.SetPortMap({{1, path}});
    if (cmd.OpenComPort(1) != 0) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        if (cmd.Ping() != CPalCmd::LinkTimeout) {
            state.SkipWithError("a reply came");
            break;
        }
        cpu += ProcessCpuSeconds() - cpuBefore;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    }
    state.counters["process_cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
    cmd.CloseComPort();
    close(slave);
    close(master);
}
BENCHMARK(WaitForMissingReply)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

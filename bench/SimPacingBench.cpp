// How close a paced trvsim comes to the real line: a whole-slot download at 57600 baud, timed against the
// time its bytes need on the wire (10 bits a byte, both directions, one after the other).
#include "tests/sim/SimClient.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <random>

namespace {

constexpr int Baud = 57600;
constexpr int ImageSize = 131072;

void download(benchmark::State& state, bool everyBlockData, bool paced) {
    CTempFolder dir;
    if (everyBlockData) {
        // Noise has no run of a whole block, so every block comes as a data reply: 1024 exchanges.
        trvtest::SimProcess::writeStateText(dir.Root(), {"imagesize=131072", "blocksize=128", "slots=1"});
        std::mt19937 noise(2004);
        std::string image(ImageSize, '\0');
        for (auto& byte : image)
            byte = static_cast<char>(noise());
        std::ofstream(dir.Root() / "slot1.bin", std::ios::binary) << image;
    }
    std::vector<std::string> args;
    if (paced)
        args = {"--baud", std::to_string(Baud)};
    trvtest::SimProcess sim(dir.Root() / (everyBlockData ? "" : "default"), args);
    trvtest::SimClient client(sim.ptyPath());
    double wire = 0;
    double taken = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto result = client.download(1);
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (result.image.size() != ImageSize) {
            state.SkipWithError("the download failed");
            return;
        }
        state.SetIterationTime(elapsed.count());
        wire = static_cast<double>(result.wireBytes) * 10 / Baud;
        taken = elapsed.count();
        state.counters["exchanges"] = result.exchanges;
    }
    state.counters["wire_s"] = wire;
    state.counters["taken_s"] = taken;
    state.counters["over_wire_%"] = (taken / wire - 1) * 100;
}

BENCHMARK_CAPTURE(download, every_block_data, true, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(download, default_image, false, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
// The same exchanges without pacing: what the pseudo-terminal and the two processes cost by themselves, the
// part of the paced figure that is not line time.
BENCHMARK_CAPTURE(download, every_block_data_unpaced, true, false)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();

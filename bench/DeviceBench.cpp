// Device link figures: ping round trips against an instant peer on a pseudo-terminal, what waiting a
// whole timeout for a reply that never comes costs in CPU, and a clean 128 KiB download from a paced
// trvsim against the time its bytes need on the wire.
#include "device/PalCommand.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimProcess.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <fstream>
#include <pty.h>
#include <random>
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
        // Opened afresh, so that every round waits for one ping alone rather than for the requests that
        // would bring the link back in step after the previous one.
        if (cmd.OpenComPort(1) != 0) {
            state.SkipWithError("cannot open the pseudo-terminal");
            break;
        }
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

// A whole-slot download through CPalCmd from trvsim at 57600 baud, every block a data reply (1024
// exchanges), timed against the wire time of its bytes (10 bits a byte, both ways).
void CleanDownload(benchmark::State& state) {
    constexpr int Baud = 57600;
    constexpr int ImageSize = 131072;
    const std::string pattern = (std::filesystem::temp_directory_path() / "trvbench-XXXXXX").string();
    std::string folder = pattern;
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a state folder");
        return;
    }
    const std::filesystem::path stateDir = folder;
    trvtest::SimProcess::writeStateText(stateDir, {"imagesize=131072", "blocksize=128", "slots=1"});
    std::mt19937 noise(2004);
    std::string noisy(ImageSize, '\0');
    for (auto& byte : noisy) {
        byte = static_cast<char>(noise());
    }
    std::ofstream(stateDir / "slot1.bin", std::ios::binary) << noisy;
    {
        trvtest::SimProcess sim(stateDir, {"--baud", std::to_string(Baud)});
        CPalCmd cmd;
        cmd.SetPortMap({{1, sim.ptyPath()}});
        if (cmd.OpenComPort(1) != 0) {
            state.SkipWithError("cannot open the simulator's terminal");
            return;
        }
        double wire = 0;
        double taken = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            int imageSize = 0;
            long bytes = 5 + 8;
            bool ok = cmd.OpenSlotRead(1234, imageSize) == 0 && imageSize == ImageSize;
            std::vector<std::uint8_t> image(static_cast<size_t>(imageSize));
            for (int offset = 0, count = 0; ok && offset < imageSize; offset += count) {
                ok = cmd.ReadBlock(1, image, offset, count) == 0;
                bytes += 7 + cmd.GetBlockSize() + 4;
            }
            taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!ok || std::string(image.begin(), image.end()) != noisy) {
                state.SkipWithError("the download failed");
                break;
            }
            state.SetIterationTime(taken);
            wire = static_cast<double>(bytes) * 10 / Baud;
        }
        state.counters["wire_s"] = wire;
        state.counters["taken_s"] = taken;
        state.counters["ratio_to_wire"] = wire > 0 ? taken / wire : 0;
    }
    std::filesystem::remove_all(stateDir);
}
BENCHMARK(CleanDownload)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();

// Device link figures: ping round trips against an instant peer on a pseudo-terminal, what waiting a whole
// timeout for a reply that never comes costs in CPU, how long the device search takes behind silent ports,
// and what a whole-slot download from trvsim costs the program in CPU (bench/download_syscalls.sh counts its
// system calls).
#include "device/DeviceSearch.h"
#include "device/PalCommand.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimProcess.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <fstream>
#include <pty.h>
#include <random>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// A pseudo-terminal whose other side never answers and has no thread of its own.
struct SilentTerminal {
    SilentTerminal() {
        char name[256];
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            path = name;
        }
    }
    ~SilentTerminal() {
        close(slave);
        close(master);
    }
    SilentTerminal(const SilentTerminal&) = delete;
    SilentTerminal& operator=(const SilentTerminal&) = delete;
    int master = -1;
    int slave = -1;
    std::string path;
};

struct StateDir {
    StateDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trvbench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~StateDir() { std::filesystem::remove_all(path); }
    StateDir(const StateDir&) = delete;
    StateDir& operator=(const StateDir&) = delete;
    std::filesystem::path path;
};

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
    SilentTerminal silent;
    CPalCmd cmd;
    cmd.SetPortMap({{1, silent.path}});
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
        const auto wallBefore = Clock::now();
        if (cmd.Ping() != CPalCmd::LinkTimeout) {
            state.SkipWithError("a reply came");
            break;
        }
        cpu += ProcessCpuSeconds() - cpuBefore;
        wall += Seconds(Clock::now() - wallBefore);
    }
    state.counters["process_cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
    cmd.CloseComPort();
}
BENCHMARK(WaitForMissingReply)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The search as it was: one port at a time, a whole ping timeout for each silent one.
int SequentialSearch(CPalCmd& cmd) {
    for (int port = 1; port <= 255; ++port) {
        if (cmd.OpenComPort(port) != 0) {
            continue;
        }
        if (cmd.Ping() == 0) {
            return 0;
        }
        cmd.CloseComPort();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

// Silent ports COM1..COMn, the simulated device behind them; time until the device is found.
void Discovery(benchmark::State& state, bool sequential) {
    const int silentCount = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<SilentTerminal>> silent;
    std::map<int, std::string> portMap;
    for (int port = 1; port <= silentCount; ++port) {
        silent.push_back(std::make_unique<SilentTerminal>());
        portMap[port] = silent.back()->path;
    }
    trvtest::SimProcess sim;
    portMap[silentCount + 1] = sim.ptyPath();
    CPalCmd cmd;
    cmd.SetPortMap(portMap);
    for (auto _ : state) {
        const auto start = Clock::now();
        const int result = sequential ? SequentialSearch(cmd) : FindDevice(cmd);
        state.SetIterationTime(Seconds(Clock::now() - start));
        if (result != 0 || cmd.GetPortName() != "COM" + std::to_string(silentCount + 1)) {
            state.SkipWithError("the device was not found");
            break;
        }
    }
}
BENCHMARK_CAPTURE(Discovery, parallel, false)
    ->Arg(0)
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Discovery, sequential, true)
    ->Arg(0)
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A 128 KiB slot of noise, so that every one of its 1024 blocks comes as a data reply; the program's CPU time
// for the whole download. With `--baud` trvsim sends at the line's speed, without it at once; the time
// taken is then also set against the time its bytes need on the wire (10 bits a byte, both ways).
void Download128KiB(benchmark::State& state, bool paced) {
    StateDir dir;
    trvtest::SimProcess::writeStateText(dir.path, {"imagesize=131072", "blocksize=128", "slots=1"});
    std::mt19937 noise(2004);
    std::string content(131072, '\0');
    for (auto& byte : content) {
        byte = static_cast<char>(noise());
    }
    std::ofstream(dir.path / "slot1.bin", std::ios::binary) << content;
    std::vector<std::string> args;
    if (paced) {
        args = {"--baud", "57600"};
    }
    trvtest::SimProcess sim(dir.path, args);
    CPalCmd cmd;
    cmd.SetPortMap({{1, sim.ptyPath()}});
    if (cmd.OpenComPort(1) != 0) {
        state.SkipWithError("cannot open the simulator's terminal");
        return;
    }
    double cpu = 0;
    double taken = 0;
    int exchanges = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        const auto wallBefore = Clock::now();
        int imageSize = 0;
        if (cmd.OpenSlotRead(1234, imageSize) != 0) {
            state.SkipWithError("OpenSlotRead failed");
            break;
        }
        std::vector<std::uint8_t> image(static_cast<size_t>(imageSize));
        for (int offset = 0, count = 0; offset < imageSize; offset += count, ++exchanges) {
            if (cmd.ReadBlock(1, image, offset, count) != 0) {
                state.SkipWithError("ReadBlock failed");
                return;
            }
        }
        cpu += ProcessCpuSeconds() - cpuBefore;
        taken += std::chrono::duration<double>(Clock::now() - wallBefore).count();
        if (std::string(image.begin(), image.end()) != content) {
            state.SkipWithError("the image differs");
            return;
        }
    }
    state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
    state.counters["cpu_us_per_exchange"] = 1e6 * cpu / exchanges;
    if (paced && exchanges > 0) {
        const auto iterations = static_cast<double>(state.iterations());
        // OpenSlotRead 5 + 8 bytes; each block 7 + 132.
        const double wire = (13 + (7 + 132) * exchanges / iterations) * 10 / 57600;
        state.counters["ratio_to_wire"] = taken / iterations / wire;
    }
}
BENCHMARK_CAPTURE(Download128KiB, unpaced, false)
    ->UseRealTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Download128KiB, paced, true)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The Win32 port monitor under Wine, run by port-monitor.sh: COM44 appears when the script links it to a
// simulator's terminal, and goes when the link is removed. COM45 never appears.
#include "device/PortMonitor.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The changes reported within a few seconds, up to the first one.
std::vector<PortChange> NextChanges(CPortMonitor& monitor) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<PortChange> changes;
    while (changes.empty() && std::chrono::steady_clock::now() < end) {
        monitor.Wait(CPortMonitor::RescanMilliseconds);
        changes = monitor.TakeChanges();
    }
    return changes;
}

TEST(Win32PortMonitor, ComPortThatComesAndGoes) {
    const char* ready = std::getenv("TRV_MONITOR_READY");
    const char* added = std::getenv("TRV_MONITOR_ADDED");
    if (ready == nullptr || added == nullptr) {
        GTEST_SKIP() << "run through tests/wine/port-monitor.sh";
    }
    const auto monitor = CPortMonitor::Create({{44, "\\\\.\\COM44"}, {45, "\\\\.\\COM45"}});
    EXPECT_TRUE(monitor->TakeChanges().empty());
    std::ofstream(ready) << "watching\n";
    EXPECT_EQ(NextChanges(*monitor), (std::vector<PortChange>{{true, 44, "\\\\.\\COM44"}}));
    std::ofstream(added) << "seen\n";
    EXPECT_EQ(NextChanges(*monitor), (std::vector<PortChange>{{false, 44, "\\\\.\\COM44"}}));
}

} // namespace

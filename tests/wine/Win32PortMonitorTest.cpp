// The Win32 port monitor under Wine. Wine 8 has no cfgmgr32 notifications and its device namespace does not
// follow the COM links that a prefix gains or loses while it runs, so here the monitor runs on its periodic
// look alone and no port comes or goes: what is checked is that it starts, reports nothing of itself, wakes
// no waiter without a change and stops.
#include "device/PortMonitor.h"

#include <gtest/gtest.h>

namespace {

TEST(Win32PortMonitor, QuietWithoutChanges) {
    const auto monitor = CPortMonitor::Create({{44, "\\\\.\\COM44"}, {45, "\\\\.\\COM45"}});
    EXPECT_GT(monitor->Notifier(), 0);
    EXPECT_FALSE(monitor->Wait(3 * CPortMonitor::RescanMilliseconds));
    EXPECT_TRUE(monitor->TakeChanges().empty());
}

} // namespace

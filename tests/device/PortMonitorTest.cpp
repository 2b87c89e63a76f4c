#include "device/PortMonitor.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Paths of the port map that no device event names (links made by hand, pseudo-terminals) are looked at.
TEST(PortMonitor, MappedPathsThatComeAndGoAreReportedOnce) {
    CTempFolder temp;
    const std::string later = temp.Path("ttyLater").string();
    const std::string present = temp.Write("ttyPresent").string();
    const auto monitor = CPortMonitor::Create({{1, later}, {7, present}});
    EXPECT_TRUE(monitor->TakeChanges().empty()) << "what is there at the start is no change";

    std::filesystem::create_symlink(present, later);
    std::filesystem::remove(present);
    temp.Write("ttyOther"); // not in the map
    EXPECT_EQ(monitor->TakeChanges(), (std::vector<PortChange>{{false, 7, present}}))
        << "a link to nothing is no port";

    temp.Write("ttyPresent");
    EXPECT_EQ(monitor->TakeChanges(), (std::vector<PortChange>{{true, 1, later}, {true, 7, present}}));
    EXPECT_TRUE(monitor->TakeChanges().empty());
}

} // namespace

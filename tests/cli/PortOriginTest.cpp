#include "cli/PortProbe.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The stable name of a port is the by-id link that leads to its device; a path that leads nowhere has none.
TEST(PortOrigin, ByIdNameOfTheDevice) {
    CTempFolder temp;
    const fs::path tty = temp.Write("dev/ttyTrvTest0");
    temp.Write("dev/ttyTrvTest1");
    temp.Folder("by-id");
    fs::create_symlink("../dev/ttyTrvTest0", temp.Path("by-id/usb-FTDI_FT232R_USB_UART_A1B2C3D4-if00-port0"));
    fs::create_symlink("../dev/ttyTrvTest1", temp.Path("by-id/pci-other"));

    const PortOrigin origin = DescribePortOrigin(tty.string(), temp.Path("by-id"));
    EXPECT_EQ(origin.byId, temp.Path("by-id/usb-FTDI_FT232R_USB_UART_A1B2C3D4-if00-port0").string());
    // No tty of that name in the system's device tree: no USB identity.
    EXPECT_EQ(origin.vendorId, "");

    const PortOrigin missing = DescribePortOrigin(temp.Path("dev/ttyTrvTest9").string(), temp.Path("by-id"));
    EXPECT_EQ(missing.byId, "");
    EXPECT_EQ(DescribePortOrigin(tty.string(), temp.Path("none")).byId, "");
}

} // namespace

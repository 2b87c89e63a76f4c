#include "cli/PortProbe.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A USB adapter as the kernel shows it: the tty, its by-id link, and the USB device two folders above the
// tty's interface in sysfs.
TEST(PortOrigin, ByIdNameAndUsbIdentityFromSysfs) {
    CTempFolder temp;
    const fs::path tty = temp.Write("dev/ttyUSB0");
    temp.Write("dev/ttyS0");
    temp.Folder("by-id");
    fs::create_symlink("../dev/ttyUSB0", temp.Path("by-id/usb-FTDI_FT232R_USB_UART_A1B2C3D4-if00-port0"));
    fs::create_symlink("../dev/ttyS0", temp.Path("by-id/pci-other"));
    const fs::path usb = temp.Folder("sys/devices/usb1/1-1");
    temp.Folder("sys/devices/usb1/1-1/1-1:1.0/ttyUSB0");
    for (const auto& [name, value] : {std::pair{"idVendor", "0403"},
                                      {"idProduct", "6001"},
                                      {"manufacturer", "FTDI"},
                                      {"product", "FT232R USB UART"},
                                      {"serial", "A1B2C3D4"}})
        temp.Write(usb / name, std::string(value) + "\n");
    temp.Folder("sys/class/tty/ttyUSB0");
    fs::create_symlink(temp.Path("sys/devices/usb1/1-1/1-1:1.0/ttyUSB0"),
                       temp.Path("sys/class/tty/ttyUSB0/device"));

    const PortOrigin origin =
        DescribePortOrigin(tty.string(), temp.Path("by-id"), temp.Path("sys/class/tty"));
    EXPECT_EQ(origin.byId, temp.Path("by-id/usb-FTDI_FT232R_USB_UART_A1B2C3D4-if00-port0").string());
    EXPECT_EQ(origin.vendorId, "0403");
    EXPECT_EQ(origin.productId, "6001");
    EXPECT_EQ(origin.manufacturer, "FTDI");
    EXPECT_EQ(origin.product, "FT232R USB UART");
    EXPECT_EQ(origin.serial, "A1B2C3D4");

    // A board's port has no USB identity; a missing path and a missing by-id folder have nothing.
    const PortOrigin board =
        DescribePortOrigin(temp.Path("dev/ttyS0").string(), temp.Path("by-id"), temp.Path("sys/class/tty"));
    EXPECT_EQ(board.byId, temp.Path("by-id/pci-other").string());
    EXPECT_EQ(board.vendorId, "");
    const PortOrigin missing =
        DescribePortOrigin(temp.Path("dev/ttyUSB9").string(), temp.Path("none"), temp.Path("sys/class/tty"));
    EXPECT_EQ(missing.byId, "");
    EXPECT_EQ(missing.vendorId, "");
}

} // namespace

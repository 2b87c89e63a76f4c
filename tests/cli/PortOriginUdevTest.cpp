// The USB identity that `trvctl ports` shows for an adapter's port, from udev, against a recorded FTDI
// adapter made by umockdev. Runs under umockdev-wrapper, which puts the test bed in place of /sys and /dev.
#include "cli/PortProbe.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <umockdev.h>

namespace {

TEST(PortOriginUdev, AnAdaptersPortShowsItsUsbIdentityAndABoardsPortNone) {
    UMockdevTestbed* testbed = umockdev_testbed_new();
    if (!umockdev_in_mock_environment()) {
        g_object_unref(testbed);
        GTEST_SKIP() << "umockdev cannot run here: the test was not started by umockdev-wrapper";
    }
    gchar* usb = umockdev_testbed_add_device(testbed, "usb", "1-1", nullptr, "idVendor", "0403", "idProduct",
                                             "6001", "manufacturer", "FTDI", "product", "FT232R USB UART",
                                             "serial", "A1B2C3D4", nullptr, "DEVTYPE", "usb_device", nullptr);
    gchar* port = umockdev_testbed_add_device(testbed, "usb", "1-1:1.0", usb, nullptr, "DEVTYPE",
                                              "usb_interface", nullptr);
    // A device node, for the port's path to lead to.
    const std::string tty = std::string("P: ") + (port + 4) +
                            "/ttyUSB0\nN: ttyUSB0\nE: SUBSYSTEM=tty\n"
                            "E: DEVNAME=/dev/ttyUSB0\nA: dev=188:0\n";
    ASSERT_TRUE(umockdev_testbed_add_from_string(testbed, tty.c_str(), nullptr));
    ASSERT_TRUE(umockdev_testbed_add_from_string(testbed,
                                                 "P: /devices/pnp0/00:04/tty/ttyS0\nN: ttyS0\n"
                                                 "E: SUBSYSTEM=tty\nE: DEVNAME=/dev/ttyS0\nA: dev=4:64\n",
                                                 nullptr));

    const PortOrigin adapter = DescribePortOrigin("/dev/ttyUSB0", "/nonexistent");
    EXPECT_EQ(adapter.vendorId, "0403");
    EXPECT_EQ(adapter.productId, "6001");
    EXPECT_EQ(adapter.manufacturer, "FTDI");
    EXPECT_EQ(adapter.product, "FT232R USB UART");
    EXPECT_EQ(adapter.serial, "A1B2C3D4");
    const PortOrigin board = DescribePortOrigin("/dev/ttyS0", "/nonexistent");
    EXPECT_EQ(board.vendorId, "");
    EXPECT_EQ(board.serial, "");

    g_free(port);
    g_free(usb);
    g_object_unref(testbed);
}

} // namespace

// The port monitor against udev events of a recorded FTDI adapter and its tty, made by umockdev. Runs under
// umockdev-wrapper, which puts the test bed in place of /sys, /dev and udev's event socket.

#include "device/PortMonitor.h"

#include <gtest/gtest.h>
#include <umockdev.h>

#include <chrono>

namespace {

constexpr const char* ById = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3D4-if00-port0";

class UdevMonitor : public ::testing::Test {
protected:
    void SetUp() override {
        // The preloaded library takes the test bed's place only once there is one.
        testbed = umockdev_testbed_new();
        if (!umockdev_in_mock_environment()) {
            GTEST_SKIP() << "umockdev cannot run here: the test was not started by umockdev-wrapper "
                            "(its LD_PRELOAD library is what stands in for udev)";
        }
    }
    void TearDown() override {
        if (testbed != nullptr) {
            g_object_unref(testbed);
        }
    }

    // An FTDI FT232R as the kernel and udev describe it, with its tty.
    void PlugAdapter() {
        usb = umockdev_testbed_add_device(testbed, "usb", "1-1", nullptr, "idVendor", "0403", "idProduct",
                                          "6001", "serial", "A1B2C3D4", nullptr, "DEVTYPE", "usb_device",
                                          "PRODUCT", "403/6001/600", "ID_VENDOR_ID", "0403", "DEVNAME",
                                          "/dev/bus/usb/001/004", nullptr);
        tty = umockdev_testbed_add_device(testbed, "tty", "ttyUSB0", usb, nullptr, "DEVNAME", "/dev/ttyUSB0",
                                          "DEVLINKS", ById, nullptr);
    }
    void Unplug() {
        umockdev_testbed_uevent(testbed, tty, "remove");
        umockdev_testbed_uevent(testbed, usb, "remove");
        umockdev_testbed_remove_device(testbed, usb);
        g_free(tty);
        g_free(usb);
    }

    // What the monitor reports until `count` changes came or `seconds` passed.
    static std::vector<PortChange> Changes(CPortMonitor& monitor, std::size_t count, int seconds = 5) {
        std::vector<PortChange> changes;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (changes.size() < count && std::chrono::steady_clock::now() < end) {
            monitor.Wait(100);
            for (PortChange& change : monitor.TakeChanges()) {
                changes.push_back(std::move(change));
            }
        }
        return changes;
    }

    UMockdevTestbed* testbed = nullptr;
    gchar* usb = nullptr;
    gchar* tty = nullptr;
};

TEST_F(UdevMonitor, AdapterAndItsPortComeAndGo) {
    // COM1 by its stable name; COM2 never appears.
    const auto monitor = CPortMonitor::Create({{1, ById}, {2, "/dev/ttyACM5"}});
    // Devices that are not ours: a mouse, and a tty the map does not name.
    g_free(umockdev_testbed_add_device(testbed, "usb", "2-1", nullptr, "idVendor", "046d", nullptr, "DEVTYPE",
                                       "usb_device", "PRODUCT", "46d/c077/7200", "ID_VENDOR_ID", "046d",
                                       nullptr));
    g_free(umockdev_testbed_add_device(testbed, "tty", "ttyUSB7", nullptr, nullptr, "DEVNAME", "/dev/ttyUSB7",
                                       nullptr));
    PlugAdapter();
    EXPECT_EQ(
        Changes(*monitor, 2),
        (std::vector<PortChange>{{true, PortChange::UsbAdapter, "/dev/bus/usb/001/004"}, {true, 1, ById}}));
    Unplug();
    EXPECT_EQ(
        Changes(*monitor, 2),
        (std::vector<PortChange>{{false, 1, ById}, {false, PortChange::UsbAdapter, "/dev/bus/usb/001/004"}}));
    EXPECT_TRUE(Changes(*monitor, 1, 1).empty());
}

} // namespace

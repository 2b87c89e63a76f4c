/*
 * Tests the USB channel against a fake of the adapter library whose state the tests set beforehand
 * and inspect afterwards. That state is shared, so each test resets it before building a channel.
 * Open lists the adapters, opens the first and sets it up, and later calls depend on its success:
 * on a closed channel Purge and Read return OpenFailed, while BytesWaiting returns 0.
 */
#include "device/USB.h"
#include "tests/support/FakeFtdi.h"

#include <gtest/gtest.h>

namespace {

struct OpenCase {
    const char* name;
    void (*arrange)(CFakeAdapter&);
    int expected;
};

TEST(UsbTest, OpenTakesTheFirstAdapterListedOrSaysWhyNot) {
    const OpenCase cases[] = {
        {"one adapter", [](CFakeAdapter&) {}, 0},
        {"two adapters", [](CFakeAdapter& a) { a.attached = 2; }, 0},
        {"no adapter", [](CFakeAdapter& a) { a.attached = 0; }, CUSB::NotFound},
        {"listing fails", [](CFakeAdapter& a) { a.listStatus = -5; }, -5},
        {"open fails", [](CFakeAdapter& a) { a.openStatus = -8; }, CUSB::OpenFailed},
        {"set-up fails", [](CFakeAdapter& a) { a.setupFails = true; }, CUSB::SetupFailed},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CFakeAdapter& adapter = ResetFakeAdapter();
        test.arrange(adapter);
        CUSB usb(FakeFtdi());
        EXPECT_EQ(usb.Open(DeviceLine), test.expected);
        // In the set-up case the adapter had already been opened, so the failed Open has to close
        // it again.
        EXPECT_EQ(adapter.isOpen, test.expected == 0);
        EXPECT_EQ(usb.Purge(), test.expected == 0 ? 0 : CUSB::OpenFailed);
        if (test.expected == 0) {
            EXPECT_EQ(adapter.opened, 0);
            EXPECT_EQ(adapter.latency, 1);
            EXPECT_EQ(adapter.dtr, 1);
        }
    }
}

TEST(UsbTest, TheLibraryStartsOnlyWhenUsbIsFirstUsed) {
    CFakeAdapter& adapter = ResetFakeAdapter();
    {
        CUSB usb(FakeFtdi());
        usb.Close();
        EXPECT_EQ(usb.Purge(), CUSB::OpenFailed);
        // Neither construction nor Close nor a refused Purge creates a library context. Two opens
        // then share one, and the destructor releases it.
        EXPECT_EQ(adapter.contexts, 0);
        ASSERT_EQ(usb.Open(DeviceLine), 0);
        ASSERT_EQ(usb.Open(DeviceLine), 0);
        EXPECT_EQ(adapter.contexts, 1);
    }
    EXPECT_EQ(adapter.contexts, 0);
}

TEST(UsbTest, OpenOnAnOpenChannelClosesItFirst) {
    CFakeAdapter& adapter = ResetFakeAdapter();
    CUSB usb(FakeFtdi());
    ASSERT_EQ(usb.Open(DeviceLine), 0);
    ASSERT_EQ(usb.Open(DeviceLine), 0);
    EXPECT_EQ(adapter.closes, 1);
    EXPECT_TRUE(adapter.isOpen);
    // The channel is still open here: a purge that the library refuses gives the same code as a
    // closed channel.
    adapter.purgeFails = true;
    EXPECT_EQ(usb.Purge(), CUSB::OpenFailed);
}

TEST(UsbTest, BytesTheAdapterDeliversAreCountedAndRead) {
    CFakeAdapter& adapter = ResetFakeAdapter();
    CUSB usb(FakeFtdi());
    EXPECT_EQ(usb.BytesWaiting(), 0);
    std::uint8_t byte = 0;
    EXPECT_EQ(usb.Read(&byte, 1), CUSB::OpenFailed);
    ASSERT_EQ(usb.Open(DeviceLine), 0);

    // The last byte is the sum of the others: 0x03 + 0x00 + 0x41 + 0x42 = 0x86. Reading one byte
    // and then four shows that a partial read leaves the rest waiting.
    adapter.replies.push_back({0x03, 0x00, 0x41, 0x42, 0x86});
    const std::uint8_t request[] = {0x01, 0x0A, 0x0B};
    EXPECT_EQ(usb.Write(request, 3), 0);
    EXPECT_EQ(adapter.written.back(), std::vector<std::uint8_t>(request, request + 3));
    EXPECT_TRUE(usb.WaitForInput(10));
    EXPECT_EQ(usb.BytesWaiting(), 5);
    std::uint8_t reply[5] = {};
    EXPECT_EQ(usb.Read(reply, 1), 0);
    EXPECT_EQ(usb.BytesWaiting(), 4);
    EXPECT_EQ(usb.Read(reply + 1, 4), 0);
    EXPECT_EQ(reply[4], 0x86);
    // With all five bytes taken, a read on the open channel times out.
    EXPECT_EQ(usb.Read(reply, 1), CUSB::WaitTimeout);

    adapter.input = {1, 2, 3};
    EXPECT_EQ(usb.Purge(), 0);
    EXPECT_EQ(usb.BytesWaiting(), 0);
    usb.Close();
    EXPECT_FALSE(adapter.isOpen);
    EXPECT_EQ(usb.Purge(), CUSB::OpenFailed);
}

} // namespace

#include "device/Serial.h"
#include "tests/support/PtyPeer.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace {

struct OpenCase {
    const char* name;
    std::map<int, std::string> portMap;
    int expected;
};

TEST(SerialTest, OpenGivesTheSystemErrorOrSetupFailureAndLeavesNoPortOpen) {
    const OpenCase cases[] = {
        {"port without a path", {{2, "/dev/null"}}, ENOENT},
        {"path that does not exist", {{1, "/nonexistent/ttyTRV"}}, ENOENT},
        {"not a terminal", {{1, "/dev/null"}}, CSerial::SetupFailed},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto serial = CSerial::Create();
        serial->SetPortMap(test.portMap);
        EXPECT_EQ(serial->Open(1, 57600, 8, 0, 0), test.expected);
        EXPECT_EQ(serial->Purge(), -1);
        EXPECT_EQ(serial->BytesWaiting(), 0);
    }
}

TEST(SerialTest, PseudoTerminalIsUsableAndCarriesBytesBothWays) {
    CPtyPeer peer;
    peer.Then(CPtyPeer::Reply({0x01, 0x00, 0x01}));
    auto serial = CSerial::Create();
    serial->SetPortMap({{3, peer.Path()}});
    ASSERT_EQ(serial->Open(3, 57600, 8, 0, 0), 0);
    EXPECT_EQ(serial->Purge(), 0);

    const std::uint8_t ping[] = {0x01, 0x0A, 0x0B};
    EXPECT_EQ(serial->Write(ping, 3), 0);
    ASSERT_TRUE(serial->WaitForInput(2000));
    std::uint8_t reply[3] = {};
    EXPECT_EQ(serial->Read(reply, 3), 0);
    EXPECT_EQ(Bytes(reply, reply + 3), (Bytes{0x01, 0x00, 0x01}));
    EXPECT_EQ(peer.Requests(), std::vector<Bytes>{Bytes(ping, ping + 3)});
}

TEST(SerialTest, OpeningAnotherPortClosesTheFirstEvenWhenItFails) {
    CPtyPeer peer;
    auto serial = CSerial::Create();
    serial->SetPortMap({{1, peer.Path()}});
    ASSERT_EQ(serial->Open(1, 57600, 8, 0, 0), 0);
    EXPECT_EQ(serial->Open(2, 57600, 8, 0, 0), ENOENT);
    EXPECT_EQ(serial->Purge(), -1);
}

TEST(SerialTest, PortHeldByAnotherIsBusyUntilReleased) {
    CPtyPeer peer;
    auto first = CSerial::Create();
    auto second = CSerial::Create();
    first->SetPortMap({{1, peer.Path()}});
    second->SetPortMap({{1, peer.Path()}});
    ASSERT_EQ(first->Open(1, 57600, 8, 0, 0), 0);
    EXPECT_EQ(second->Open(1, 57600, 8, 0, 0), EBUSY);
    first->Close();
    EXPECT_EQ(second->Open(1, 57600, 8, 0, 0), 0);
}

TEST(SerialTest, LineSettingsOutsideWhatThePortOffersFailSetup) {
    CPtyPeer peer;
    auto serial = CSerial::Create();
    serial->SetPortMap({{1, peer.Path()}});
    EXPECT_EQ(serial->Open(1, 12345, 8, 0, 0), CSerial::SetupFailed);
    EXPECT_EQ(serial->Open(1, 57600, 9, 0, 0), CSerial::SetupFailed);
    EXPECT_EQ(serial->Purge(), -1);
}

TEST(SerialTest, TransfersThatCannotCompleteTimeOut) {
    // A terminal whose other side nobody reads or writes.
    int master = -1;
    int slave = -1;
    char path[256];
    ASSERT_EQ(openpty(&master, &slave, path, nullptr, nullptr), 0);
    auto serial = CSerial::Create();
    serial->SetPortMap({{1, path}});
    ASSERT_EQ(serial->Open(1, 57600, 8, 0, 0), 0);

    std::uint8_t byte = 0;
    EXPECT_EQ(serial->Read(&byte, 1), CSerial::TransferTimeout);
    EXPECT_FALSE(serial->WaitForInput(50));
    const std::vector<std::uint8_t> flood(1 << 20, 0xFF);
    EXPECT_EQ(serial->Write(flood.data(), static_cast<int>(flood.size())), CSerial::TransferTimeout);
    serial->Close();
    close(slave);
    close(master);
}

} // namespace

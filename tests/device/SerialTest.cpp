/*
 * Drives the serial channel against pseudo-terminals, so that opening, locking, transfers and
 * time-outs run through the real system calls. A port number is first turned into a path by the
 * port map, so each test sets the map before it opens. Open returns 0, a system error number or
 * SetupFailed, and Purge returning -1 serves throughout as the sign that no port is open.
 */
#include "device/Serial.h"
#include "tests/support/PtyPeer.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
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
        EXPECT_EQ(serial->Open(1, DeviceLine), test.expected);
        EXPECT_EQ(serial->Purge(), -1);
        EXPECT_EQ(serial->BytesWaiting(), 0);
    }
}

TEST(SerialTest, PseudoTerminalIsUsableAndCarriesBytesBothWays) {
    CPtyPeer peer;
    // The answer is scripted before the request is written, so the peer has it ready when the
    // bytes arrive.
    peer.Then(CPtyPeer::Reply({0x01, 0x00, 0x01}));
    auto serial = CSerial::Create();
    serial->SetPortMap({{3, peer.Path()}});
    ASSERT_EQ(serial->Open(3, DeviceLine), 0);
    EXPECT_EQ(serial->Purge(), 0);

    // The last byte is the sum of those before it: 0x01 + 0x0A = 0x0B.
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
    ASSERT_EQ(serial->Open(1, DeviceLine), 0);
    // Port 2 is not in the map, yet the Purge that follows fails too: port 1 was given up before
    // the new open was tried and is not restored.
    EXPECT_EQ(serial->Open(2, DeviceLine), ENOENT);
    EXPECT_EQ(serial->Purge(), -1);
}

TEST(SerialTest, PortHeldByAnotherIsBusyUntilReleased) {
    CPtyPeer peer;
    auto first = CSerial::Create();
    auto second = CSerial::Create();
    first->SetPortMap({{1, peer.Path()}});
    second->SetPortMap({{1, peer.Path()}});
    ASSERT_EQ(first->Open(1, DeviceLine), 0);
    EXPECT_EQ(second->Open(1, DeviceLine), EBUSY);
    first->Close();
    EXPECT_EQ(second->Open(1, DeviceLine), 0);
}

// Another program holds the port by its advisory lock alone: the refused open must not leave the terminal in
// exclusive mode, which would shut every later non-root open of it out.
TEST(SerialTest, PortRefusedByItsLockIsNotLeftExclusive) {
    CPtyPeer peer;
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    // The child takes the lock through a descriptor of its own, reports y or n over one pipe, then
    // blocks on the other so that the lock stays held while the parent tests.
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = open(peer.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        char answer = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        if (write(ready[1], &answer, 1) == 1) {
            [[maybe_unused]] const auto got = read(release[0], &answer, 1);
        }
        // _exit leaves without running the exit handlers or flushing the output buffers that were
        // copied from the parent.
        _exit(0);
    }
    char locked = 0;
    // This read blocks until the child has tried for the lock, so the open below cannot run ahead
    // of it.
    ASSERT_EQ(read(ready[0], &locked, 1), 1);
    EXPECT_EQ(locked, 'y');

    auto serial = CSerial::Create();
    serial->SetPortMap({{1, peer.Path()}});
    EXPECT_EQ(serial->Open(1, DeviceLine), EBUSY);
    // A root process may open even an exclusive terminal, so a successful open is not enough proof
    // and the flag itself is read. It starts at -1 so that 0 can only come from the ioctl.
    const int other = open(peer.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    int exclusive = -1;
    EXPECT_EQ(ioctl(other, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    close(other);

    // One byte ends the child's wait. Its exit drops the lock, and waitpid keeps it from staying
    // behind as a zombie.
    EXPECT_EQ(write(release[1], "x", 1), 1);
    int status = 0;
    waitpid(holder, &status, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) {
        close(fd);
    }
}

TEST(SerialTest, LineSettingsOutsideWhatThePortOffersFailSetup) {
    CPtyPeer peer;
    auto serial = CSerial::Create();
    serial->SetPortMap({{1, peer.Path()}});
    // Each call has one bad setting: a speed that is not a standard rate, then nine data bits
    // where a terminal line carries five to eight.
    EXPECT_EQ(serial->Open(1, {12345, 8, Parity::None, StopBits::One}), CSerial::SetupFailed);
    EXPECT_EQ(serial->Open(1, {57600, 9, Parity::None, StopBits::One}), CSerial::SetupFailed);
    EXPECT_EQ(serial->Purge(), -1);
}

// COM1 opened at the device's line on a pseudo-terminal whose other side nobody reads, and only the test
// writes.
struct QuietTerminal {
    QuietTerminal() {
        char path[256];
        if (openpty(&master, &slave, path, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty failed");
        serial->SetPortMap({{1, path}});
        if (serial->Open(1, DeviceLine) != 0) {
            // A constructor that throws gets no destructor call, so both descriptors are closed by
            // hand here.
            close(slave);
            close(master);
            throw std::runtime_error("the terminal did not open as COM1");
        }
    }
    ~QuietTerminal() {
        serial->Close();
        close(slave);
        close(master);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

    int master = -1;
    int slave = -1;
    // This initializer runs before the constructor's body, which already uses the channel.
    std::unique_ptr<CSerial> serial = CSerial::Create();
};

TEST(SerialTest, TransfersThatCannotCompleteTimeOut) {
    QuietTerminal terminal;
    CSerial& serial = *terminal.serial;
    std::uint8_t byte = 0;
    EXPECT_EQ(serial.Read(&byte, 1), CSerial::TransferTimeout);
    EXPECT_FALSE(serial.WaitForInput(50));
    // 1 << 20 is 1,048,576 bytes, far more than the terminal buffers, and nobody reads the master
    // side, so the write cannot finish.
    const std::vector<std::uint8_t> flood(1 << 20, 0xFF);
    EXPECT_EQ(serial.Write(flood.data(), static_cast<int>(flood.size())), CSerial::TransferTimeout);
}

// A reply that comes at the line's pace lets the channel sleep the line time of the rest; that sleep alone is
// no input.
TEST(SerialTest, WaitForBytesIsTrueOnlyWhenInputCame) {
    QuietTerminal terminal;
    CSerial& serial = *terminal.serial;
    // Two single bytes, each read before the next is sent, make the input arrive in pieces.
    for (int piece = 0; piece < 2; ++piece) {
        ASSERT_EQ(write(terminal.master, "\x01", 1), 1);
        ASSERT_TRUE(serial.WaitForInput(2000));
        std::uint8_t byte = 0;
        int count = 0;
        ASSERT_EQ(serial.ReadAvailable(&byte, 1, count), 0);
        ASSERT_EQ(count, 1);
    }

    EXPECT_FALSE(serial.WaitForBytes(100, 50));
    ASSERT_EQ(write(terminal.master, "\x02", 1), 1);
    // The same arguments that gave false on an empty line give true once a single byte is there.
    EXPECT_TRUE(serial.WaitForBytes(100, 50));
}

} // namespace

#include "device/Serial.h"

#include "device/CancelFlag.h"
#include "device/SerialPort.h"
#include "device/WaitClock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <span>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// Polls `entries` until one is ready, `milliseconds` have passed on the wait clock or `cancel` is
// set; true when one is ready.
bool PollReady(std::span<pollfd> entries, int milliseconds, const CCancelFlag* cancel) {
    std::vector<pollfd> all(entries.begin(), entries.end());
    if (cancel != nullptr) {
        all.push_back({static_cast<int>(cancel->WaitHandle()), POLLIN, 0});
    }
    bool ready = false;
    WaitOnClock(milliseconds, [&](int realMilliseconds) {
        const int count = poll(all.data(), all.size(), realMilliseconds);
        ready =
            count > 0 && std::any_of(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(entries.size()),
                                     [](const pollfd& entry) { return entry.revents != 0; });
        return ready || (cancel != nullptr && cancel->IsSet()) || (count < 0 && errno != EINTR);
    });
    std::copy_n(all.begin(), entries.size(), entries.begin());
    return ready;
}

// Sleeps a line time, which is real time whatever the wait clock, unless `cancel` is set first.
void SleepLineTime(std::chrono::microseconds duration, const CCancelFlag* cancel) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
    const timespec time{seconds.count(), static_cast<long>((duration - seconds).count() * 1000)};
    pollfd entry{cancel != nullptr ? static_cast<int>(cancel->WaitHandle()) : -1, POLLIN, 0};
    ppoll(&entry, 1, &time, nullptr);
}

bool SpeedFor(int baudRate, speed_t& speed) {
    static constexpr struct {
        int rate;
        speed_t speed;
    } speeds[] = {{1200, B1200},     {2400, B2400},     {4800, B4800},    {9600, B9600},
                  {19200, B19200},   {38400, B38400},   {57600, B57600},  {115200, B115200},
                  {230400, B230400}, {460800, B460800}, {921600, B921600}};
    const auto* found = std::find_if(std::begin(speeds), std::end(speeds),
                                     [baudRate](const auto& entry) { return entry.rate == baudRate; });
    if (found == std::end(speeds)) {
        return false;
    }
    speed = found->speed;
    return true;
}

bool CharacterSizeFor(int dataBits, tcflag_t& size) {
    switch (dataBits) {
    case 5:
        size = CS5;
        return true;
    case 6:
        size = CS6;
        return true;
    case 7:
        size = CS7;
        return true;
    case 8:
        size = CS8;
        return true;
    default:
        return false;
    }
}

// What a UART's receive FIFO may hand over at once, however slowly its bytes came.
constexpr int FifoBytes = 16;

// A COM port on a POSIX terminal device, opened non-blocking; every wait is a bounded poll().
class CPosixSerial final : public CSerialPort {
public:
    CPosixSerial() : CSerialPort(ENOENT, EBADF) {}
    ~CPosixSerial() override { Close(); }

    void Close() override {
        if (handle < 0) {
            return;
        }
        if (rs485Changed) {
            ioctl(handle, TIOCSRS485, &savedRs485);
            rs485Changed = false;
        }
        ioctl(handle, TIOCNXCL);
        CloseHandle();
    }

    int Purge() override {
        if (handle < 0) {
            return -1;
        }
        tcflush(handle, TCIOFLUSH);
        lastRead = readBefore = TimePoint();
        return 0;
    }

    int BytesWaiting() override {
        int count = 0;
        if (handle < 0 || ioctl(handle, FIONREAD, &count) != 0) {
            return 0;
        }
        return count;
    }

    int Read(std::uint8_t* buffer, int count) override {
        if (handle < 0) {
            return EBADF;
        }
        const auto deadline = WaitClock().Now() + std::chrono::seconds(waitSeconds);
        int done = 0;
        while (done < count) {
            const ssize_t got = ::read(handle, buffer + done, static_cast<size_t>(count - done));
            if (got > 0) {
                done += static_cast<int>(got);
                continue;
            }
            if (got < 0 && errno != EAGAIN && errno != EINTR) {
                return errno;
            }
            if (const int result = Await(POLLIN, deadline); result != 0) {
                return result;
            }
        }
        return 0;
    }

    bool WaitForInput(int milliseconds) override {
        if (handle < 0) {
            return false;
        }
        pollfd entry{handle, POLLIN, 0};
        return PollReady(std::span(&entry, 1), milliseconds, CancelFlag()) && (entry.revents & POLLIN) != 0 &&
               !HungUp(entry.revents);
    }

    bool WaitForBytes(int count, int milliseconds) override {
        const auto byteTime = line.LineTime(1);
        const auto lineTime = line.LineTime(count);
        // Only when the last piece came no faster than the line (a FIFO's worth aside) is the rest still on
        // the wire; a peer that is quicker than the line would only be kept waiting.
        const bool paced =
            readBefore != TimePoint() && byteTime * (lastReadCount - FifoBytes) <= lastRead - readBefore;
        if (handle < 0 || !paced || lineTime < std::chrono::milliseconds(2)) {
            return WaitForInput(milliseconds);
        }
        if (LineLost()) {
            return false;
        }
        // The line time is slept on the real clock; what is left of the caller's time is still waited for.
        const auto end = WaitClock().Now() + std::chrono::milliseconds(milliseconds);
        SleepLineTime(std::min<std::chrono::microseconds>(lineTime, std::chrono::milliseconds(milliseconds)),
                      CancelFlag());
        return !Cancelled() && WaitForInput(MillisecondsUntil(end));
    }

    int ReadAvailable(std::uint8_t* buffer, int capacity, int& count) override {
        count = 0;
        if (handle < 0) {
            return EBADF;
        }
        // One read takes everything the line has delivered; only a full buffer can leave more behind.
        while (count < capacity) {
            const ssize_t got = ::read(handle, buffer + count, static_cast<size_t>(capacity - count));
            if (got > 0) {
                count += static_cast<int>(got);
                if (count < capacity) {
                    break;
                }
            } else if (got == 0 || errno == EAGAIN) {
                break;
            } else if (errno != EINTR) {
                return errno;
            }
        }
        if (count > 0) {
            readBefore = lastRead;
            lastRead = std::chrono::steady_clock::now();
            lastReadCount = count;
        }
        return 0;
    }

    bool WaitForAnyInput(std::span<CSerial* const> channels, int milliseconds,
                         std::vector<bool>& ready) override {
        std::vector<pollfd> entries;
        entries.reserve(channels.size());
        for (CSerial* channel : channels) {
            entries.push_back({static_cast<CPosixSerial*>(channel)->handle, POLLIN, 0});
        }
        ready.assign(channels.size(), false);
        if (!PollReady(entries, milliseconds, CancelFlag())) {
            return false;
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ready[i] = entries[i].revents != 0;
        }
        return true;
    }

    bool LineLost() override {
        if (handle < 0) {
            return false;
        }
        pollfd entry{handle, POLLIN, 0};
        return poll(&entry, 1, 0) > 0 && HungUp(entry.revents);
    }

private:
    int OpenPath(const std::string& path) override {
        handle = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0) {
            return errno;
        }
        if (const int error = TakeExclusively(); error != 0) {
            CloseHandle();
            return error;
        }
        return 0;
    }

    bool IsOpen() const override { return handle >= 0; }

    int WriteSome(const std::uint8_t* data, int count, CWaitClock::TimePoint deadline,
                  int& written) override {
        written = 0;
        const ssize_t put = ::write(handle, data, static_cast<size_t>(count));
        if (put > 0) {
            written = static_cast<int>(put);
            return 0;
        }
        if (put < 0 && errno != EAGAIN && errno != EINTR) {
            return errno;
        }
        return Await(POLLOUT, deadline);
    }

    void DiscardOutput() override { tcflush(handle, TCOFLUSH); }

    // A terminal that hung up reports input that no read brings: only what it received before is left.
    bool HungUp(short revents) {
        return (revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 && BytesWaiting() == 0;
    }

    void CloseHandle() {
        ::close(handle);
        handle = -1;
        rtsFollowsWrites = false;
    }

    // TIOCEXCL keeps other processes out, but not root; the advisory lock covers that case too. Exclusive
    // mode belongs to the terminal, not to this descriptor: it is set only once the port is surely ours, or a
    // refused open would leave the port closed to every other program.
    int TakeExclusively() {
        if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
            return errno == EWOULDBLOCK ? EBUSY : errno;
        }
        // A legacy UART placeholder with no hardware behind it reports an unknown type.
        serial_struct info{};
        const bool uart = ioctl(handle, TIOCGSERIAL, &info) == 0;
        if (uart && info.type == PORT_UNKNOWN) {
            return ENODEV;
        }
        ioctl(handle, TIOCEXCL);
        // Adapters hold short replies back for their latency time unless asked not to.
        if (uart && (info.flags & ASYNC_LOW_LATENCY) == 0) {
            info.flags |= ASYNC_LOW_LATENCY;
            ioctl(handle, TIOCSSERIAL, &info);
        }
        return 0;
    }

    bool SetUp() override {
        termios terminal{};
        speed_t speed;
        tcflag_t size;
        if (tcgetattr(handle, &terminal) != 0 || !SpeedFor(line.baudRate, speed) ||
            !CharacterSizeFor(line.dataBits, size) || line.parity > Parity::Even ||
            line.stopBits == StopBits::OneAndAHalf) {
            return false;
        }
        cfmakeraw(&terminal);
        terminal.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
        terminal.c_cflag |= CLOCAL | CREAD | size;
        terminal.c_iflag &= ~static_cast<tcflag_t>(INPCK | IXON | IXOFF | IXANY);
        if (line.parity != Parity::None) {
            terminal.c_cflag |= PARENB | (line.parity == Parity::Odd ? PARODD : 0);
            terminal.c_iflag |= INPCK;
        }
        if (line.stopBits == StopBits::Two) {
            terminal.c_cflag |= CSTOPB;
        }
        terminal.c_cc[VMIN] = 0;
        terminal.c_cc[VTIME] = 0;
        if (cfsetispeed(&terminal, speed) != 0 || cfsetospeed(&terminal, speed) != 0 ||
            tcsetattr(handle, TCSANOW, &terminal) != 0) {
            return false;
        }
        // Modem lines are best effort: a pseudo-terminal has none and is still a usable port.
        int dtr = TIOCM_DTR;
        const bool modemLines = ioctl(handle, TIOCMBIS, &dtr) == 0;
        if (!UseKernelRs485() && modemLines) {
            rtsFollowsWrites = true;
            SetRtsLine(false);
        }
        tcflush(handle, TCIOFLUSH);
        return true;
    }

    // The driver raises RTS around each write where the port can do so itself.
    bool UseKernelRs485() {
        serial_rs485 mode{};
        if (ioctl(handle, TIOCGRS485, &mode) != 0) {
            return false;
        }
        savedRs485 = mode;
        mode.flags |= SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND;
        mode.flags &= ~static_cast<__u32>(SER_RS485_RTS_AFTER_SEND);
        if (ioctl(handle, TIOCSRS485, &mode) != 0 || ioctl(handle, TIOCGRS485, &mode) != 0 ||
            (mode.flags & SER_RS485_ENABLED) == 0) {
            return false;
        }
        rs485Changed = true;
        return true;
    }

    void SetRtsLine(bool raised) override {
        int rts = TIOCM_RTS;
        ioctl(handle, raised ? TIOCMBIS : TIOCMBIC, &rts);
    }

    void WaitUntilSent(CWaitClock::TimePoint deadline) override {
        for (;;) {
            int queued = 0;
            unsigned int lineStatus = TIOCSER_TEMT;
            if (ioctl(handle, TIOCOUTQ, &queued) != 0) {
                return;
            }
            ioctl(handle, TIOCSERGETLSR, &lineStatus);
            const int left = MillisecondsUntil(deadline);
            if ((queued == 0 && (lineStatus & TIOCSER_TEMT) != 0) || left == 0 || Cancelled()) {
                return;
            }
            const auto lineTime = std::chrono::milliseconds(1) + line.LineTime(queued);
            SleepLineTime(std::min<std::chrono::microseconds>(lineTime, std::chrono::milliseconds(left)),
                          CancelFlag());
        }
    }

    // Waits for the port to become ready in `events`: 0, TransferTimeout, TransferCancelled, or an error
    // number.
    int Await(short events, CWaitClock::TimePoint deadline) {
        pollfd entry{handle, events, 0};
        if (!PollReady(std::span(&entry, 1), MillisecondsUntil(deadline), CancelFlag())) {
            return Cancelled() ? TransferCancelled : TransferTimeout;
        }
        if ((entry.revents & events) == 0) {
            return EIO;
        }
        return 0;
    }

    int handle = -1;
    bool rs485Changed = false;
    // When the last two reads that brought bytes took place since the purge, and the count of the last: real
    // times, compared with the line's pace.
    using TimePoint = std::chrono::steady_clock::time_point;
    TimePoint readBefore;
    TimePoint lastRead;
    int lastReadCount = 0;
    serial_rs485 savedRs485{};
};

} // namespace

std::unique_ptr<CSerial> CSerial::Create() {
    return std::make_unique<CPosixSerial>();
}

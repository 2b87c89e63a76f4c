/*
 * Carries requests and replies over a pseudo-terminal or a serial device, at full speed or at the
 * pace of a real line. One of the open methods has to succeed before anything is read, sent or
 * linked. Received bytes collect in pending_, from which readRequest() cuts one frame per call
 * with a length function from the caller. lineFree_ ties the two directions together: receiving
 * moves it forward and a paced send() starts from it. Sleeping goes through pollSlice(), so a
 * replaced clock governs it, and the stop descriptor is polled each time.
 */
#include "sim/SimLink.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A frame's bytes leave the PC in one write; a pause this long inside a frame means it will not be completed.
constexpr auto FrameGap = std::chrono::milliseconds(200);
// A reply that the other side does not take within this time is abandoned.
constexpr auto SendTimeout = std::chrono::seconds(5);
// With pacing, bytes are written in small groups rather than one by one.
constexpr auto PacingStep = std::chrono::microseconds(1000);

CSimClock systemClock;

// Split in two because ppoll wants the nanoseconds below one second: 1.5 s becomes 1 s and
// 500,000,000 ns.
timespec timespecOf(CSimClock::Clock::duration duration) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

speed_t speedFor(int baud) {
    switch (baud) {
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 115200:
        return B115200;
    default:
        return B57600;
    }
}

} // namespace

CSimLink::CSimLink(int stopFd) : clock_(&systemClock), stopFd_(stopFd) {
    // Pacing sleeps to the microsecond; the default timer slack would add up to 50 us to every wake-up.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

CSimLink::~CSimLink() {
    // The link is removed only while it still points at this terminal, since another process may
    // have replaced it. readlink adds no terminating zero, so the length it returns bounds the
    // string.
    if (!symlink_.empty()) {
        char target[PATH_MAX];
        ssize_t n = readlink(symlink_.c_str(), target, sizeof target - 1);
        if (n > 0 && std::string(target, static_cast<size_t>(n)) == path_)
            unlink(symlink_.c_str());
    }
    if (slaveFd_ >= 0)
        close(slaveFd_);
    if (fd_ >= 0)
        close(fd_);
}

bool CSimLink::openPty(std::string& error) {
    fd_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0 || grantpt(fd_) != 0 || unlockpt(fd_) != 0 || ptsname(fd_) == nullptr) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    path_ = ptsname(fd_);
    slaveFd_ = open(path_.c_str(), O_RDWR | O_NOCTTY);
    termios settings{};
    if (slaveFd_ < 0 || tcgetattr(slaveFd_, &settings) != 0) {
        error = "cannot open " + path_ + ": " + std::strerror(errno);
        return false;
    }
    // Raw both ways: no echo of what the device sends, no translation of line ends.
    cfmakeraw(&settings);
    cfsetspeed(&settings, B57600);
    tcsetattr(slaveFd_, TCSANOW, &settings);
    return true;
}

bool CSimLink::openDevice(const std::string& devicePath, int baud, std::string& error) {
    path_ = devicePath;
    fd_ = open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios settings{};
    if (fd_ < 0 || tcgetattr(fd_, &settings) != 0) {
        error = "cannot open " + devicePath + ": " + std::strerror(errno);
        return false;
    }
    cfmakeraw(&settings);
    // CLOCAL ignores the modem lines and CREAD turns the receiver on. With the eight data bits
    // from cfmakeraw, one stop bit and no parity make 10 bits a byte, the figure setBaud() reckons
    // with.
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cflag &= ~(CSTOPB | PARENB);
    cfsetspeed(&settings, speedFor(baud));
    if (tcsetattr(fd_, TCSANOW, &settings) != 0) {
        error = "cannot configure " + devicePath + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool CSimLink::makeSymlink(const std::string& linkPath, std::string& error) {
    struct stat info {};
    if (lstat(linkPath.c_str(), &info) == 0 && !S_ISLNK(info.st_mode)) {
        error = linkPath + " exists and is not a symbolic link; it is left as it is";
        return false;
    }
    // symlink() cannot overwrite, so the link is made under a temporary name and renamed over the
    // old one; the path is not missing in between.
    std::string temporary = linkPath + ".tmp" + std::to_string(getpid());
    unlink(temporary.c_str());
    if (symlink(path_.c_str(), temporary.c_str()) != 0 || rename(temporary.c_str(), linkPath.c_str()) != 0) {
        error = "cannot make the link " + linkPath + ": " + std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    symlink_ = linkPath;
    return true;
}

// May return 0 before the deadline, as the clock can allow a shorter slice, so callers look at the
// clock again. The longest possible duration stands for no limit, which ppoll takes as a null
// timeout.
int CSimLink::pollSlice(pollfd* fds, int count, Clock::time_point deadline, int lineFd) {
    const auto slice = clock_->waitBegins(deadline, lineFd);
    const timespec timeout = timespecOf(slice);
    const int n =
        ppoll(fds, static_cast<nfds_t>(count), slice == Clock::duration::max() ? nullptr : &timeout, nullptr);
    clock_->waitEnds();
    return n;
}

// A stop wins over line activity seen in the same poll. A hang-up with bytes still readable counts
// as Line, so those bytes are read first. Without a deadline the end is the largest time point,
// and an expired slice just starts another.
CSimLink::Ready CSimLink::wait(short events, Clock::time_point deadline, bool withDeadline) {
    pollfd fds[2] = {{fd_, events, 0}, {stopFd_, POLLIN, 0}};
    const auto end = withDeadline ? deadline : Clock::time_point::max();
    for (;;) {
        int n = pollSlice(fds, 2, end, (events & POLLIN) != 0 ? fd_ : -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Ready::Error;
        if (fds[1].revents != 0)
            return Ready::Stop;
        if (n == 0 && clock_->now() < end)
            continue;
        if (n == 0)
            return Ready::Timeout;
        if (fds[0].revents & events)
            return Ready::Line;
        return Ready::Error;
    }
}

bool CSimLink::waitUntil(Clock::time_point deadline) {
    pollfd stop{stopFd_, POLLIN, 0};
    for (;;) {
        if (clock_->now() >= deadline)
            return true;
        int n = pollSlice(&stop, 1, deadline, -1);
        if (n > 0)
            return false;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

// Moves lineFree_ to the end of the pause; otherwise a paced reply would count the pause as line
// time already used and send the bytes due by then at once. Incoming bytes are left unread.
bool CSimLink::pause(Clock::duration duration) {
    auto end = clock_->now() + duration;
    lineFree_ = std::max(lineFree_, end);
    return waitUntil(end);
}

bool CSimLink::hold(Clock::duration duration) {
    auto end = clock_->now() + duration;
    for (;;) {
        Ready ready = wait(POLLIN, end, true);
        if (ready == Ready::Timeout) {
            lineFree_ = std::max(lineFree_, clock_->now());
            return true;
        }
        if (ready != Ready::Line || !receive())
            return false;
    }
}

bool CSimLink::receive() {
    uint8_t buffer[4096];
    ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    if (n <= 0)
        return false;
    // The bytes are reckoned to start when the line comes free, or now if it already is. At 57600
    // baud a byte takes about 174 us, so 7 bytes move lineFree_ on by about 1.2 ms.
    lineFree_ = std::max(lineFree_, clock_->now()) + byteTime_ * n;
    pending_.insert(pending_.end(), buffer, buffer + n);
    return true;
}

// Tries pending_ before it waits, so requests that arrived together, or during hold(), come out
// one per call. The idle limit holds only while pending_ is empty; after that each read restarts
// the FrameGap limit, and when that runs out everything collected is given as Dropped.
CSimLink::Event CSimLink::readRequest(std::vector<uint8_t>& bytes, int idleMs,
                                      const FrameLength& frameLength) {
    auto idleDeadline = clock_->now() + std::chrono::milliseconds(std::max(idleMs, 0));
    auto lastByte = clock_->now();
    for (;;) {
        if (pending_.size() >= 2) {
            size_t need = frameLength(pending_[0], pending_[1]);
            if (pending_.size() >= need) {
                bytes.assign(pending_.begin(), pending_.begin() + static_cast<long>(need));
                pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(need));
                // The reply follows the last byte of the frame on the line, not the moment this process
                // got to read it.
                lineFree_ -= byteTime_ * static_cast<long>(pending_.size());
                return Event::Request;
            }
        }
        bool waitingForFrame = !pending_.empty();
        Ready ready = waitingForFrame ? wait(POLLIN, lastByte + FrameGap, true)
                                      : wait(POLLIN, idleDeadline, idleMs >= 0);
        if (ready == Ready::Stop)
            return Event::Stop;
        if (ready == Ready::Error)
            return Event::Broken;
        if (ready == Ready::Timeout) {
            if (!waitingForFrame)
                return Event::Idle;
            bytes.swap(pending_);
            pending_.clear();
            return Event::Dropped;
        }
        if (!receive())
            return Event::Broken;
        lastByte = clock_->now();
    }
}

// One deadline covers the whole call, however many partial writes it takes. A full output buffer
// gives EAGAIN, and the wait for room also ends on a stop, with the rest unsent.
bool CSimLink::writeAll(const uint8_t* data, size_t size) {
    auto deadline = clock_->now() + SendTimeout;
    while (size > 0) {
        ssize_t n = write(fd_, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (wait(POLLOUT, deadline, true) != Ready::Line)
            return false;
    }
    return true;
}

bool CSimLink::send(const std::vector<uint8_t>& bytes) {
    if (byteTime_ == Clock::duration::zero())
        return writeAll(bytes.data(), bytes.size());
    // Timed from the end of the request, so that a late wake-up of this process costs no line time: the
    // bytes that are due by then leave at once.
    auto start = lineFree_;
    // Bytes per pacing step, rounded down: 1000 us / 173.6 us gives 5 at 57600 baud. At 9600 baud
    // a byte takes longer than the step and the division gives 0, hence the minimum of 1.
    size_t step = std::max<size_t>(1, static_cast<size_t>(PacingStep / byteTime_));
    for (size_t sent = 0; sent < bytes.size();) {
        size_t count = std::min(step, bytes.size() - sent);
        // A byte reaches the other side once all its bits have been on the line.
        if (!waitUntil(start + byteTime_ * static_cast<long>(sent + count)) || !writeAll(&bytes[sent], count))
            return false;
        sent += count;
    }
    // The scheduled end is kept, not the current time, so late wake-ups do not add up over later
    // frames.
    lineFree_ = start + byteTime_ * static_cast<long>(bytes.size());
    return true;
}

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/SimClock.h"

struct pollfd;

// The device's end of the line: a pseudo-terminal it creates, or a serial device it is given. Half-duplex:
// it takes one request frame, then sends one reply. With a baud rate set, every byte takes its time on the
// line both ways (10 bits a byte), so a transfer lasts as long as on the real wire.
class CSimLink {
public:
    using Clock = std::chrono::steady_clock;
    using FrameLength = std::function<size_t(uint8_t lengthByte, uint8_t command)>;

    enum class Event {
        Request, // a whole frame arrived
        Dropped, // bytes that never made a whole frame were discarded
        Idle,    // no request within the idle time
        Stop,    // the stop descriptor became readable (a signal arrived)
        Broken,  // the line failed
    };

    // `stopFd` is polled beside the line; when it becomes readable every wait ends.
    explicit CSimLink(int stopFd);
    ~CSimLink();
    CSimLink(const CSimLink&) = delete;
    CSimLink& operator=(const CSimLink&) = delete;

    bool openPty(std::string& error);
    bool openDevice(const std::string& devicePath, int baud, std::string& error);
    // A symbolic link to the terminal, removed again when the link closes.
    bool makeSymlink(const std::string& linkPath, std::string& error);
    const std::string& path() const { return path_; }
    // The clock of every wait; the system's unless set.
    void setClock(CSimClock& clock) { clock_ = &clock; }
    // 0 turns pacing off.
    void setBaud(int baud) {
        byteTime_ = baud > 0 ? std::chrono::nanoseconds(10'000'000'000LL / baud) : Clock::duration{};
    }

    // Waits for the next request; `idleMs` < 0 waits for ever. `bytes` gets the frame or what was dropped.
    Event readRequest(std::vector<uint8_t>& bytes, int idleMs, const FrameLength& frameLength);
    // Sends a reply, paced when a baud rate is set. False when stopped or the line failed.
    bool send(const std::vector<uint8_t>& bytes);
    // Waits, unless a stop arrives first (then false); the line stays quiet meanwhile.
    bool pause(Clock::duration duration);
    // Waits like pause(), but goes on taking bytes from the line, as a device's receiver does while it is
    // busy: the requests that arrive meanwhile are the next ones readRequest() gives.
    bool hold(Clock::duration duration);

private:
    enum class Ready { Line, Timeout, Stop, Error };
    Ready wait(short events, Clock::time_point deadline, bool withDeadline);
    bool waitUntil(Clock::time_point deadline);
    // One ppoll of `fds` for at most what the clock allows of the time until `deadline`.
    int pollSlice(pollfd* fds, int count, Clock::time_point deadline, int lineFd);
    bool writeAll(const uint8_t* data, size_t size);
    // Appends what the line holds to pending_; false when the line failed.
    bool receive();

    CSimClock* clock_;
    int stopFd_;
    int fd_ = -1;
    int slaveFd_ = -1; // kept open so that the terminal outlives the program on the other side
    std::string path_;
    std::string symlink_;
    Clock::duration byteTime_{};
    Clock::time_point lineFree_{}; // when the last byte on the line, either way, has gone through
    std::vector<uint8_t> pending_;
};

#pragma once

#include "device/Serial.h"
#include "device/WaitClock.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CPalCmd;

// The device search of FindDevice. Every COM port that can be opened gets its Ping at once and all
// of them are waited on together, each with the timeout it would have alone; the device found is the one a
// search of one port at a time finds, the lowest-numbered port that answers, decided as soon as every port
// below it has failed. Ports that cannot be opened cost nothing; those held by another program are
// remembered. Only when no COM port answers is the USB adapter opened. The window runs the search in steps on
// the device runner's worker, showing the ports still awaited between them; the command object is locked
// until the search ends.
class CDeviceSearch {
public:
    // Closes the command object's COM port, then opens every port and sends the pings.
    explicit CDeviceSearch(CPalCmd& cmd);
    ~CDeviceSearch();
    CDeviceSearch(const CDeviceSearch&) = delete;
    CDeviceSearch& operator=(const CDeviceSearch&) = delete;

    // Waits for replies for at most `milliseconds` (-1: as long as it takes); true once the search has ended.
    // The command object's cancel flag ends it as Abort does.
    bool Step(int milliseconds);
    // Ends the search at once with no channel selected; the result is then UserAbort.
    void Abort();
    bool Ended() const { return ended; }
    // Once ended: 0 with the channel selected, UserAbort, or the USB channel's failure to open.
    int Result() const { return result; }
    // The ports whose reply is still awaited, in order.
    std::vector<int> PortsWaitedOn() const;

private:
    enum class ProbeState { Waiting, Answered, Failed };
    // A ping reply is at most 257 bytes; the room beyond takes what a chattering line sends with it.
    static constexpr int ReplyRoom = 512;

    struct Probe {
        int port = 0;
        std::unique_ptr<CSerial> channel;
        ProbeState state = ProbeState::Waiting;
        CWaitClock::TimePoint deadline;
        std::array<std::uint8_t, ReplyRoom> reply{};
        int received = 0;
    };

    void Start();
    void Receive(Probe& probe);
    void Fail(Probe& probe);
    // Ends the search when the outcome no longer depends on a reply still awaited.
    bool Decide();
    void Finish(int outcome);

    CPalCmd& cmd;
    std::unique_lock<std::recursive_mutex> requestLock;
    std::unique_lock<std::recursive_mutex> replyLock;
    // Waits on the probes' channels; it opens no port of its own.
    std::unique_ptr<CSerial> waiter;
    std::vector<Probe> probes;
    bool ended = false;
    int result = 0;
};

// Pings COM1..COM255 of `cmd` all at once and selects the lowest-numbered port that answers; without one, the
// USB adapter. 0, UserAbort, or the USB channel's failure to open.
int FindDevice(CPalCmd& cmd);

// "COM1-COM3, COM7": ports in order, runs of consecutive numbers shortened.
std::string PortListText(const std::vector<int>& ports);

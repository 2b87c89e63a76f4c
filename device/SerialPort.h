#pragma once

#include "device/Serial.h"
#include "device/WaitClock.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// What a COM port channel does the same on every platform: the port map, the line it was opened at, and the
// order of an open and of a write with RTS raised around it. The platform's class (Serial_posix.cpp) makes
// the system's calls.
class CSerialPort : public CSerial {
public:
    void SetPortMap(std::map<int, std::string> map) final { portMap = std::move(map); }
    int Open(int port, const LineSettings& settings) final;
    int Write(const std::uint8_t* buffer, int count) final;
    std::unique_ptr<CSerial> NewChannel() const final;

protected:
    // The system's error numbers for a port without a device path and for a call with no port open.
    CSerialPort(int noSuchPortError, int notOpenError) : noSuchPort(noSuchPortError), notOpen(notOpenError) {}

    // Opens the device at `path`: 0, or the system's error number with nothing left open.
    virtual int OpenPath(const std::string& path) = 0;
    // Sets the open port up as `line` asks; it sets rtsFollowsWrites where RTS is raised by hand.
    virtual bool SetUp() = 0;
    virtual bool IsOpen() const = 0;
    // Writes what the port takes of `count` bytes, waiting for room until `deadline` at most: 0 with
    // `written` counting the bytes it took, TransferTimeout, TransferCancelled or the system's error number.
    virtual int WriteSome(const std::uint8_t* data, int count, CWaitClock::TimePoint deadline,
                          int& written) = 0;
    // Waits, until `deadline` at most, for the last stop bit to leave the transmitter.
    virtual void WaitUntilSent(CWaitClock::TimePoint deadline) = 0;
    // Throws away what a failed write left queued.
    virtual void DiscardOutput() = 0;
    virtual void SetRtsLine(bool raised) = 0;

    static constexpr int waitSeconds = 1;
    LineSettings line;
    // RTS is raised while a request is sent, so that an RS-485 adapter drives the line only then; by hand
    // where neither the driver nor the port does it.
    bool rtsFollowsWrites = false;

private:
    std::map<int, std::string> portMap;
    const int noSuchPort;
    const int notOpen;
};

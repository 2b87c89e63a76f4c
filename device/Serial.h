#pragma once

#include "device/Channel.h"
#include "device/LineSettings.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The byte channel over a COM port. Port n is the device path that the port map gives for n; a number
// without a path does not exist. One source per platform implements it (Serial_posix.cpp).
class CSerial : public CChannel {
public:
    // Failure of any step of setting the line up.
    static constexpr int SetupFailed = -4;
    // A transfer that did not complete within waitSeconds.
    static constexpr int TransferTimeout = -1;

    // The platform's COM port channel, with no port open.
    static std::unique_ptr<CSerial> Create();

    virtual void SetPortMap(std::map<int, std::string> portMap) = 0;
    // Closes the open port, then opens port n: 0, the system's error number when the port cannot be opened,
    // or SetupFailed when the line cannot be set up as `line` asks (the port is then closed). A COM port
    // offers neither mark nor space parity, nor one and a half stop bits.
    virtual int Open(int port, const LineSettings& line) = 0;

    // A channel of the same kind and port map, with no port open: the device search opens every port at once.
    virtual std::unique_ptr<CSerial> NewChannel() const = 0;
    // Sleeps until one of `channels`, all of this one's kind (made by NewChannel), has input waiting or
    // `milliseconds` have passed. `ready[i]` tells whether channel i has input, or can get none any more
    // (hung up). False when the whole time passed with none ready.
    virtual bool WaitForAnyInput(std::span<CSerial* const> channels, int milliseconds,
                                 std::vector<bool>& ready) = 0;
    // Whether the open port hung up: its device went away (unplugged, or its terminal closed).
    virtual bool LineLost() { return false; }
};

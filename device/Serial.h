#pragma once

#include "device/Channel.h"

#include <map>
#include <memory>
#include <string>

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
    // or SetupFailed when the line cannot be set up (the port is then closed). Parity 0 is none, 1 odd,
    // 2 even; stop bits 0 is one, 2 is two.
    virtual int Open(int port, int baudRate, int dataBits, int parity, int stopBits) = 0;
};

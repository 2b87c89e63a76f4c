/*
 * Runs the platform-independent order of opening a port and writing to it: Open stores the line
 * settings before SetUp reads them and leaves nothing open on failure, and Write fails at once
 * without an open port.
 */
#include "device/SerialPort.h"

#include <chrono>

int CSerialPort::Open(int port, const LineSettings& settings) {
    Close();
    const auto path = portMap.find(port);
    if (path == portMap.end()) {
        return noSuchPort;
    }
    if (const int error = OpenPath(path->second); error != 0) {
        return error;
    }
    line = settings;
    if (!SetUp()) {
        Close();
        return SetupFailed;
    }
    return 0;
}

int CSerialPort::Write(const std::uint8_t* buffer, int count) {
    if (!IsOpen()) {
        return notOpen;
    }
    const auto deadline = WaitClock().Now() + std::chrono::seconds(waitSeconds);
    if (rtsFollowsWrites) {
        SetRtsLine(true);
    }
    int result = 0;
    int done = 0;
    // One deadline covers all pieces: of 10 bytes, a first call that takes 6 leaves 4 from buffer
    // + 6. A call may also take none and return 0, and is then repeated.
    while (done < count && result == 0) {
        int written = 0;
        result = WriteSome(buffer + done, count - done, deadline, written);
        done += written;
    }
    if (result != 0) {
        DiscardOutput();
    } else if (rtsFollowsWrites) {
        // RTS may drop only once the last stop bit has left the transmitter.
        WaitUntilSent(deadline);
    }
    if (rtsFollowsWrites) {
        SetRtsLine(false);
    }
    return result;
}

std::unique_ptr<CSerial> CSerialPort::NewChannel() const {
    auto channel = Create();
    channel->SetPortMap(portMap);
    return channel;
}

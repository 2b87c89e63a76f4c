#pragma once

#include <chrono>
#include <functional>
#include <optional>

class CPalCmd;
class CPortMonitor;

// Waits until a device answers on a port of the map or on the USB adapter (`trvctl wait`). The device is
// looked for at once, after a port appeared and settled (CAutoLinkSchedule), and every Recheck besides, for a
// device switched on behind a port that was there all along. Returns 0 with the device's channel selected;
// UserAbort once `stop` says so; at the end of `timeout` (none: no end) the last search's result.
class CDeviceWait {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto Recheck = std::chrono::seconds(5);

    CDeviceWait(CPalCmd& cmd, CPortMonitor& monitor) : cmd(cmd), monitor(monitor) {}

    int Run(std::optional<Clock::duration> timeout, const std::function<bool()>& stop);

private:
    CPalCmd& cmd;
    CPortMonitor& monitor;
};

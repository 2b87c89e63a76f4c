#pragma once

#include "device/PortMonitor.h"

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>

// When to look for the device after a port of the map or an FTDI adapter appeared: once the ports have been
// quiet for a moment (a new adapter comes as several events, and a prober such as ModemManager may hold its
// line at first), and again after a pause or two while none answers. The window and `trvctl wait` follow it.
class CAutoLinkSchedule {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto Settle = std::chrono::milliseconds(500);
    static constexpr std::array<Clock::duration, 2> Retries = {std::chrono::seconds(1),
                                                               std::chrono::seconds(2)};

    // A port appeared: the search is due Settle from now, with its retries afresh.
    void PortAppeared(Clock::time_point now);
    // The search cannot run now (the device is busy): it is due again Settle from now.
    void Postpone(Clock::time_point now);
    // The search ran: with no device found, the next retry is due, if any is left.
    void SearchEnded(bool found, Clock::time_point now);
    // Nothing is due any more.
    void Clear();

    bool Due(Clock::time_point now) const { return due && now >= *due; }
    // The time until the search is due (zero once it is); nothing when none is due.
    std::optional<Clock::duration> Left(Clock::time_point now) const;

private:
    std::optional<Clock::time_point> due;
    std::size_t retriesDone = 0;
};

// The message that the link's port went away: "Dispositivo scollegato: COM33 (/dev/ttyUSB0)"; port 0 is the
// USB adapter.
std::string LinkLostText(int port, const std::map<int, std::string>& portMap);

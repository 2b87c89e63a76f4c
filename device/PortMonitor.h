#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A port of the port map, or an FTDI adapter of the USB channel, that came or went.
struct PortChange {
    static constexpr int UsbAdapter = 0;

    bool added = false;
    int port = UsbAdapter; // the COM number, or UsbAdapter
    std::string path;      // the port map's device path of the port; the adapter's device for UsbAdapter

    bool operator==(const PortChange&) const = default;
};

// Tells when a port of the port map or an FTDI adapter comes or goes, without opening anything: ports the
// map does not name and other USB devices are never reported. One source per platform: libudev's monitor
// on Linux, device notifications on Windows; tests bring a fake.
class CPortMonitor {
public:
    // How often the owner calls TakeChanges even without a wake: a port map may name paths that no device
    // event tells of (a link made by hand, a pseudo-terminal), and some systems send no events at all.
    static constexpr int RescanMilliseconds = 500;

    virtual ~CPortMonitor() = default;

    // The platform's monitor of the ports of `portMap` and of FTDI adapters. What is there now is the
    // starting point: it is not reported as added.
    static std::unique_ptr<CPortMonitor> Create(const std::map<int, std::string>& portMap);

    // What an event loop watches: a descriptor that turns readable (POSIX) or an event handle that is
    // signalled (Win32) when changes may wait. A wake may bring no change.
    virtual std::intptr_t Notifier() const = 0;
    // Sleeps until the notifier wakes or `milliseconds` have passed; false when the time passed.
    virtual bool Wait(int milliseconds) = 0;
    // The changes since the last call, in the order they happened; never waits.
    virtual std::vector<PortChange> TakeChanges() = 0;
};

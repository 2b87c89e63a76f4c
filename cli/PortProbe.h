#pragma once

#include <filesystem>
#include <string>

// What stands in the way of opening a port's device path.
enum class PortState { Missing, NoPermission, Busy, Usable, Unusable, NotTerminal, Present };

struct PortProbeResult {
    PortState state = PortState::Missing;
    std::string group;  // the group that owns the device, for the hint to join it
    std::string detail; // the system's text when the path cannot be opened for another reason, or what the
                        // path is when it is not a terminal
};

// What the system tells of the path without opening it: Missing, NoPermission, NotTerminal or Present.
// Opening a serial port raises DTR and RTS, which can reset a board attached to it.
PortProbeResult LookAtPort(const std::string& path);

// LookAtPort, then for a present port opens it the way the serial channel does and closes it at once: Busy,
// Usable or Unusable. One source per platform.
PortProbeResult ProbePort(const std::string& path);

// The number of FTDI adapters attached; FtdiDriverMissing when the adapter's driver is not installed
// (Windows' ftd2xx.dll), another negative status when they cannot be listed.
inline constexpr int FtdiDriverMissing = -1000;
int CountFtdiAdapters();

// Where a port's device comes from: the stable name under /dev/serial/by-id that leads to the same device,
// and for a USB adapter the identity of its USB device as udev tells it. Empty texts where there is none.
struct PortOrigin {
    std::string byId;
    std::string vendorId, productId; // four hex digits
    std::string manufacturer, product, serial;
};

// `byIdFolder` stands for /dev/serial/by-id, so that tests bring their own.
PortOrigin DescribePortOrigin(const std::string& path,
                              const std::filesystem::path& byIdFolder = "/dev/serial/by-id");

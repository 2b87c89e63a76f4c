/*
 * Watches mapped device paths and FTDI USB adapters on Linux by merging two sources: udev events
 * and a look at the file system. Create builds the monitor, whose constructor records which paths
 * exist already; the owner then sleeps in Wait or on the Notifier descriptor and calls
 * TakeChanges, which drains the events first and checks the paths second. For mapped ports both
 * sources end in Mark, whose set of present ports drops repeats. USB adapters skip that set and
 * are reported straight from their events. Nothing here locks, so calls on one monitor must not
 * overlap.
 */
#include "device/PortMonitor.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <libudev.h>
#include <poll.h>
#include <set>
#include <string_view>
#include <thread>

namespace {

// FTDI's USB vendor id: as udev names it, and as the kernel writes it into PRODUCT ("403/6001/600").
constexpr std::string_view FtdiVendorId = "0403";
// The slash ends the vendor field: without it a PRODUCT such as 4030/1/100 would match too.
constexpr std::string_view FtdiProductPrefix = "403/";

// A property that is absent reads as empty. The view points into the device's own memory, so it
// must not outlive the device reference.
std::string_view Property(udev_device* device, const char* name) {
    const char* value = udev_device_get_property_value(device, name);
    return value != nullptr ? value : "";
}

bool IsFtdiAdapter(udev_device* device) {
    return Property(device, "ID_VENDOR_ID") == FtdiVendorId ||
           Property(device, "PRODUCT").starts_with(FtdiProductPrefix);
}

// Every name of a tty device: its node and the links udev made to it (/dev/serial/by-id/...).
std::vector<std::string> NamesOf(udev_device* device) {
    std::vector<std::string> names;
    // The node must stay first: Take compares names.front() with the resolved path.
    if (const char* node = udev_device_get_devnode(device)) {
        names.emplace_back(node);
    }
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_device_get_devlinks_list_entry(device)) {
        names.emplace_back(udev_list_entry_get_name(entry));
    }
    return names;
}

// Through udev's monitor (subsystems tty and usb) when there is one; the port map's paths are looked at
// besides, for the paths that no device event names.
class CUdevPortMonitor final : public CPortMonitor {
public:
    explicit CUdevPortMonitor(const std::map<int, std::string>& map) : portMap(map), context(udev_new()) {
        if (context != nullptr) {
            monitor = udev_monitor_new_from_netlink(context, "udev");
        }
        // Filters go in before receiving starts, so that events of other subsystems are not
        // queued. If a step fails, unref returns null and the object works on with path checks
        // alone.
        if (monitor != nullptr &&
            (udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0 ||
             udev_monitor_filter_add_match_subsystem_devtype(monitor, "usb", "usb_device") < 0 ||
             udev_monitor_enable_receiving(monitor) < 0)) {
            monitor = udev_monitor_unref(monitor);
        }
        // Listening has begun by now, so a port that comes during this loop is still seen: its
        // event waits in the queue, and Mark drops it if the loop has counted the port already.
        for (const auto& [port, path] : portMap) {
            if (PathState(path) == State::Present) {
                present.insert(port);
            }
        }
    }

    ~CUdevPortMonitor() override {
        udev_monitor_unref(monitor);
        udev_unref(context);
    }
    CUdevPortMonitor(const CUdevPortMonitor&) = delete;
    CUdevPortMonitor& operator=(const CUdevPortMonitor&) = delete;

    std::intptr_t Notifier() const override { return monitor != nullptr ? udev_monitor_get_fd(monitor) : -1; }

    bool Wait(int milliseconds) override {
        // With no monitor there is nothing to wake on; the sleep paces the owner, whose next
        // TakeChanges finds what changed by path.
        if (monitor == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            return false;
        }
        pollfd entry{udev_monitor_get_fd(monitor), POLLIN, 0};
        return poll(&entry, 1, milliseconds) > 0;
    }

    std::vector<PortChange> TakeChanges() override {
        std::vector<PortChange> changes;
        while (monitor != nullptr) {
            udev_device* device = udev_monitor_receive_device(monitor);
            if (device == nullptr) {
                break;
            }
            Take(device, changes);
            udev_device_unref(device);
        }
        // Once an event has named a port, events tell of it: its links may lag behind them on the file
        // system.
        for (const auto& [port, path] : portMap) {
            const State state = PathState(path);
            if (state != State::Unknown && !namedByEvents.contains(port)) {
                Mark(port, state == State::Present, changes);
            }
        }
        return changes;
    }

private:
    enum class State { Present, Absent, Unknown };

    static State PathState(const std::string& path) {
        std::error_code error;
        const bool exists = std::filesystem::exists(path, error);
        // Only a missing file or folder proves absence. Another error, such as a denied
        // permission, gives Unknown, and TakeChanges then leaves the port's last state alone.
        if (error && error.value() != ENOENT && error.value() != ENOTDIR) {
            return State::Unknown;
        }
        return exists ? State::Present : State::Absent;
    }

    void Take(udev_device* device, std::vector<PortChange>& changes) {
        const std::string_view action = udev_device_get_action(device) ? udev_device_get_action(device) : "";
        const bool added = action == "add";
        if (!added && action != "remove") {
            return;
        }
        if (std::string_view(udev_device_get_subsystem(device)) == "usb") {
            if (IsFtdiAdapter(device)) {
                const char* node = udev_device_get_devnode(device);
                changes.push_back(
                    {added, PortChange::UsbAdapter, node ? node : udev_device_get_syspath(device)});
            }
            return;
        }
        const std::vector<std::string> names = NamesOf(device);
        if (names.empty()) {
            return;
        }
        for (const auto& [port, path] : portMap) {
            std::error_code error;
            const bool named = std::find(names.begin(), names.end(), path) != names.end() ||
                               (added && std::filesystem::canonical(path, error) == names.front());
            if (named) {
                namedByEvents.insert(port);
                Mark(port, added, changes);
            }
        }
    }

    void Mark(int port, bool added, std::vector<PortChange>& changes) {
        // Equal values mean nothing changed: if port 5 is already in the set, a second arrival, by
        // event or by path, adds no entry.
        if (added == present.contains(port)) {
            return;
        }
        if (added) {
            present.insert(port);
        } else {
            present.erase(port);
        }
        changes.push_back({added, port, portMap.at(port)});
    }

    std::map<int, std::string> portMap;
    udev* context;
    udev_monitor* monitor = nullptr;
    std::set<int> present;
    std::set<int> namedByEvents;
};

} // namespace

std::unique_ptr<CPortMonitor> CPortMonitor::Create(const std::map<int, std::string>& portMap) {
    return std::make_unique<CUdevPortMonitor>(portMap);
}

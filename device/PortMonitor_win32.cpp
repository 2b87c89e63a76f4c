/*
 * Finds mapped COM ports and FTDI adapters that come or go on Windows by comparing two successive
 * looks at the system. The constructor takes the first look, registers for device notifications
 * and starts a worker thread. A notification only sets `kick`; the worker then looks again, queues
 * the differences and signals `changed`, which the owner waits on before TakeChanges empties the
 * queue. The worker alone uses the known state once it runs, so only the queue and its signal need
 * the mutex. Where notifications cannot be registered, the timed look still finds changes.
 */
#include "device/PortMonitor.h"

#include "base/WideText.h"

#include <windows.h>

#include <cfgmgr32.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace {

// The device interfaces of COM ports and of USB devices.
constexpr GUID ComPortInterface = {
    0x86e0d1e0, 0x8089, 0x11d0, {0x9c, 0xe4, 0x08, 0x00, 0x3e, 0x30, 0x1f, 0x73}};
constexpr GUID UsbDeviceInterface = {
    0xa5dcbf10, 0x6530, 0x11d2, {0x90, 0x1f, 0x00, 0xc0, 0x4f, 0xb9, 0x51, 0xed}};

// cfgmgr32's notification and listing calls, looked up at run time: some systems (Wine among them) lack them,
// and the monitor then looks every RescanMilliseconds instead of being woken.
struct CConfigManager {
    using Register = CONFIGRET(WINAPI*)(PCM_NOTIFY_FILTER, PVOID, PCM_NOTIFY_CALLBACK, PHCMNOTIFICATION);
    using Unregister = CONFIGRET(WINAPI*)(HCMNOTIFICATION);
    using ListSize = CONFIGRET(WINAPI*)(PULONG, LPGUID, DEVINSTID_W, ULONG);
    using List = CONFIGRET(WINAPI*)(LPGUID, DEVINSTID_W, PZZWSTR, ULONG, ULONG);

    Register registerNotification = nullptr;
    Unregister unregisterNotification = nullptr;
    ListSize listSize = nullptr;
    List list = nullptr;
};

// A name the library lacks gives a null pointer, which Register and FtdiAdapters test for.
template <class Function> void Bind(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// Filled once, on the first call, and the library is never released, so the pointers stay valid
// for the life of the process.
const CConfigManager& ConfigManager() {
    static const CConfigManager functions = [] {
        CConfigManager table;
        if (HMODULE library = LoadLibraryExW(L"cfgmgr32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            Bind(library, "CM_Register_Notification", table.registerNotification);
            Bind(library, "CM_Unregister_Notification", table.unregisterNotification);
            Bind(library, "CM_Get_Device_Interface_List_SizeW", table.listSize);
            Bind(library, "CM_Get_Device_Interface_ListW", table.list);
        }
        return table;
    }();
    return functions;
}

// The name in the system's device namespace of a port map path: "COM5" for "\\.\COM5".
std::wstring DeviceName(const std::string& path) {
    std::wstring name = Widen(path);
    for (const wchar_t* prefix : {L"\\\\.\\", L"\\\\?\\"}) {
        if (name.starts_with(prefix)) {
            return name.substr(4);
        }
    }
    return name;
}

bool DeviceNameExists(const std::wstring& name) {
    std::array<wchar_t, 512> target{};
    // Only the name's existence matters, not its target: a buffer too small for the target proves
    // the name as well as a success does.
    return QueryDosDeviceW(name.c_str(), target.data(), static_cast<DWORD>(target.size())) != 0 ||
           GetLastError() == ERROR_INSUFFICIENT_BUFFER;
}

// The interface paths of the FTDI adapters attached (USB vendor 0403), in upper case.
std::set<std::wstring> FtdiAdapters() {
    std::set<std::wstring> adapters;
    const CConfigManager& cm = ConfigManager();
    if (cm.listSize == nullptr || cm.list == nullptr) {
        return adapters;
    }
    GUID usb = UsbDeviceInterface;
    ULONG size = 0;
    if (cm.listSize(&size, &usb, nullptr, CM_GET_DEVICE_INTERFACE_LIST_PRESENT) != CR_SUCCESS || size == 0) {
        return adapters;
    }
    std::wstring list(size, L'\0');
    if (cm.list(&usb, nullptr, list.data(), size, CM_GET_DEVICE_INTERFACE_LIST_PRESENT) != CR_SUCCESS) {
        return adapters;
    }
    // The list is a run of null-terminated strings closed by an empty one: for two adapters the
    // step lands on the second string, then on the empty one, and the loop ends.
    for (const wchar_t* entry = list.c_str(); *entry != L'\0'; entry += wcslen(entry) + 1) {
        std::wstring upper(entry);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
        if (upper.find(L"VID_0403") != std::wstring::npos) {
            adapters.insert(upper);
        }
    }
    return adapters;
}

// A thread looks at the ports of the map and the FTDI adapters whenever a device notification wakes it,
// and every RescanMilliseconds anyway; what changed is queued and `changed` signalled.
class CWin32PortMonitor final : public CPortMonitor {
public:
    explicit CWin32PortMonitor(const std::map<int, std::string>& portMap)
        : changed(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          kick(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
          stop(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        for (const auto& [port, path] : portMap) {
            names[port] = DeviceName(path);
            paths[port] = path;
        }
        // This look comes before the worker exists, so it needs no lock. A change between it and
        // the registrations is not lost, since the worker's next look compares states.
        Look(nullptr);
        Register(ComPortInterface);
        Register(UsbDeviceInterface);
        worker = std::thread([this] { Run(); });
    }

    ~CWin32PortMonitor() override {
        // Unregistering waits for a notification being delivered, so none can touch `kick` afterwards.
        for (HCMNOTIFICATION notification : notifications) {
            ConfigManager().unregisterNotification(notification);
        }
        SetEvent(stop);
        // The worker must have ended before the handles close, since it waits on two of them and
        // sets the third.
        worker.join();
        for (HANDLE handle : {changed, kick, stop}) {
            CloseHandle(handle);
        }
    }
    CWin32PortMonitor(const CWin32PortMonitor&) = delete;
    CWin32PortMonitor& operator=(const CWin32PortMonitor&) = delete;

    std::intptr_t Notifier() const override {
        return changed != nullptr ? reinterpret_cast<std::intptr_t>(changed) : -1;
    }

    bool Wait(int milliseconds) override {
        // A negative time becomes 0; cast directly, -1 would be INFINITE.
        return WaitForSingleObject(changed, static_cast<DWORD>(std::max(milliseconds, 0))) == WAIT_OBJECT_0;
    }

    std::vector<PortChange> TakeChanges() override {
        // Reset and emptying share one lock with the worker's insert and signal, so `changed` is
        // signalled exactly while the queue holds something.
        std::lock_guard lock(mutex);
        ResetEvent(changed);
        return std::exchange(queue, {});
    }

private:
    static DWORD CALLBACK Notified(HCMNOTIFICATION, PVOID context, CM_NOTIFY_ACTION, PCM_NOTIFY_EVENT_DATA,
                                   DWORD) {
        // This runs on a system thread, so it touches nothing but the event; the details of the
        // notification are not needed, because Look finds out what changed.
        SetEvent(static_cast<CWin32PortMonitor*>(context)->kick);
        return ERROR_SUCCESS;
    }

    void Register(const GUID& interfaceClass) {
        const CConfigManager& cm = ConfigManager();
        // Both functions are required: a registration that could not be undone would leave the
        // system calling into a destroyed object.
        if (cm.registerNotification == nullptr || cm.unregisterNotification == nullptr) {
            return;
        }
        CM_NOTIFY_FILTER filter{};
        filter.cbSize = sizeof filter;
        filter.FilterType = CM_NOTIFY_FILTER_TYPE_DEVICEINTERFACE;
        filter.u.DeviceInterface.ClassGuid = interfaceClass;
        HCMNOTIFICATION notification = nullptr;
        if (cm.registerNotification(&filter, this, Notified, &notification) == CR_SUCCESS) {
            notifications.push_back(notification);
        }
    }

    void Run() {
        // `stop` stands first because the wait reports the lowest signalled index, so it wins over
        // a pending `kick`. A `kick` or a timeout leads to a look.
        const HANDLE wakes[] = {stop, kick};
        while (WaitForMultipleObjects(2, wakes, FALSE, RescanMilliseconds) != WAIT_OBJECT_0) {
            std::vector<PortChange> found;
            Look(&found);
            if (!found.empty()) {
                // The lock is taken only after the look, so TakeChanges is not held up by the
                // system queries.
                std::lock_guard lock(mutex);
                queue.insert(queue.end(), found.begin(), found.end());
                SetEvent(changed);
            }
        }
    }

    // Compares what is there now with what was there; the first look only notes it.
    void Look(std::vector<PortChange>* found) {
        // Only the two end states count: a port that left and returned between two looks yields no
        // entry.
        for (const auto& [port, name] : names) {
            const bool exists = DeviceNameExists(name);
            if (exists != present.contains(port)) {
                if (exists) {
                    present.insert(port);
                } else {
                    present.erase(port);
                }
                if (found != nullptr) {
                    found->push_back({exists, port, paths[port]});
                }
            }
        }
        std::set<std::wstring> now = FtdiAdapters();
        if (found != nullptr) {
            for (const std::wstring& adapter : now) {
                if (!adapters.contains(adapter)) {
                    found->push_back({true, PortChange::UsbAdapter, Narrow(adapter)});
                }
            }
            for (const std::wstring& adapter : adapters) {
                if (!now.contains(adapter)) {
                    found->push_back({false, PortChange::UsbAdapter, Narrow(adapter)});
                }
            }
        }
        adapters = std::move(now);
    }

    std::map<int, std::wstring> names;
    std::map<int, std::string> paths;
    std::set<int> present;
    std::set<std::wstring> adapters;
    // Manual reset: stays signalled until TakeChanges, so repeated waits return at once while
    // changes are queued.
    HANDLE changed;
    // Auto reset: one wait uses it up, and several notifications before that wait merge into one
    // look.
    HANDLE kick;
    HANDLE stop;
    std::vector<HCMNOTIFICATION> notifications;
    std::mutex mutex;
    std::vector<PortChange> queue;
    std::thread worker;
};

} // namespace

std::unique_ptr<CPortMonitor> CPortMonitor::Create(const std::map<int, std::string>& portMap) {
    return std::make_unique<CWin32PortMonitor>(portMap);
}

#include "cli/PortProbe.h"

#include "base/SystemError.h"
#include "base/WideText.h"
#include "device/D2xxFunctions.h"

#include <windows.h>

PortProbeResult LookAtPort(const std::string& path) {
    PortProbeResult result;
    // The device namespace knows the port by its name alone (COM3 for \\.\COM3).
    const std::string name = path.substr(path.find_last_of("\\/") + 1);
    wchar_t target[512];
    result.state =
        QueryDosDeviceW(Widen(name).c_str(), target, 512) != 0 ? PortState::Present : PortState::Missing;
    return result;
}

PortProbeResult ProbePort(const std::string& path) {
    PortProbeResult result;
    const HANDLE handle = CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Windows refuses a port that another program holds as access denied.
        result.state = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PortState::Missing
                       : error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION
                           ? PortState::Busy
                           : PortState::Unusable;
        result.detail = SystemErrorText(static_cast<int>(error));
        return result;
    }
    CloseHandle(handle);
    result.state = PortState::Usable;
    return result;
}

int CountFtdiAdapters() {
    const CFtdiFunctions& ftdi = LibFtdi();
    unsigned long count = 0;
    if (!ftdi.available)
        return FtdiDriverMissing;
    return ftdi.createDeviceInfoList(&count) == FT_OK ? static_cast<int>(count) : -1;
}

// Windows names no stable path or USB identity beside a COM port's device name.
PortOrigin DescribePortOrigin(const std::string&, const std::filesystem::path&) {
    return {};
}

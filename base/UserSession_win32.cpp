/*
 * Asks Windows for the account name, the computer name and the system's version number; where a
 * call fails, a question mark stands in for the answer.
 */
#include "base/UserSession.h"

#include "base/WideText.h"

#include <windows.h>

std::string OperatorName() {
    wchar_t name[257] = {};
    DWORD size = 257;
    return GetUserNameW(name, &size) ? Narrow(name) : std::string("?");
}

std::string ComputerName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return GetComputerNameW(name, &size) ? Narrow(name) : std::string("?");
}

std::string SystemDescription() {
    // GetVersionEx answers what the program's manifest claims to support; the system's own call does not.
    using RtlGetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW version{};
    // RtlGetVersion needs the structure's size filled in before the call.
    version.dwOSVersionInfoSize = sizeof version;
    // Every Windows process has ntdll.dll loaded, so its handle is looked up without taking a
    // reference that would need releasing.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto call = ntdll ? reinterpret_cast<RtlGetVersionCall>(
                                  reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
                            : nullptr;
    // The call returns an NTSTATUS, in which 0 means success.
    if (!call || call(&version) != 0)
        return "Windows ?";
    return "Windows " + std::to_string(version.dwMajorVersion) + "." +
           std::to_string(version.dwMinorVersion) + "." + std::to_string(version.dwBuildNumber);
}

#include "base/FolderAccess.h"

#include <windows.h>

#include <shlobj.h>

// Access rights on Windows are lists that only the system evaluates: a file made and dropped at once answers.
bool IsWritableFolder(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / L".trv-write-probe.tmp";
    const HANDLE handle = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}

// A Windows folder's rights are in its access list, which the write probe above asks.
bool IsSystemFolder(const std::filesystem::path&) {
    return false;
}

std::filesystem::path UserDataHome() {
    wchar_t* folder = nullptr;
    std::filesystem::path home;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder) == S_OK)
        home = folder;
    CoTaskMemFree(folder);
    return home;
}

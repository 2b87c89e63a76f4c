/*
 * Asks the shell for the profile folder, with the drive's root as fallback.
 */
#include "base/HomeFolder.h"

#include <windows.h>

#include <shlobj.h>

std::filesystem::path HomeFolder() {
    wchar_t* folder = nullptr;
    std::filesystem::path home = L"C:\\";
    if (SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &folder) == S_OK)
        home = folder;
    // The buffer is the caller's to free whether the call succeeded or not; null is accepted.
    CoTaskMemFree(folder);
    return home;
}

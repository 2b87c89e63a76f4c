/*
 * Does the file, folder, registry and restart work through the ANSI Win32 calls, turning their
 * failures into empty or false results. The platform kind given at construction decides how a file
 * is deleted at the next start: kind 3 leaves it to MoveFileEx, the others edit WININIT.INI. It
 * also decides whether a restart first needs a privilege. StartSelfRemoval belongs at the very end
 * of a run, as it raises this process's priority and leaves a waiting batch behind.
 */
#include "uninstaller/win32/Win32Platform.h"

#include "uninstaller/PathRules.h"
#include "uninstaller/SelfRemovalBatch.h"
#include "uninstaller/WininitEdit.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

namespace {

// A folder path from an API that fills a MAX_PATH buffer and gives the length, 0 on failure.
template <typename Query> std::optional<std::string> FolderFrom(Query query) {
    char buffer[MAX_PATH];
    const DWORD length = query(buffer, static_cast<DWORD>(sizeof buffer));
    // When the buffer is too small these calls return the size needed or the buffer's size, not a
    // usable length. With 260 bytes the longest path accepted has 259 characters.
    if (length == 0 || length >= sizeof buffer)
        return std::nullopt;
    return std::string(buffer, length);
}

int Csidl(ESpecialFolder folder) {
    switch (folder) {
    case ESpecialFolder::Programs:
        return CSIDL_PROGRAMS;
    case ESpecialFolder::CommonPrograms:
        return CSIDL_COMMON_PROGRAMS;
    case ESpecialFolder::Desktop:
        // The desktop's folder on disk; CSIDL_DESKTOP would be the root of the shell's namespace.
        return CSIDL_DESKTOPDIRECTORY;
    case ESpecialFolder::CommonDesktop:
        return CSIDL_COMMON_DESKTOPDIRECTORY;
    case ESpecialFolder::SendTo:
        return CSIDL_SENDTO;
    case ESpecialFolder::StartMenu:
        return CSIDL_STARTMENU;
    case ESpecialFolder::CommonStartMenu:
        return CSIDL_COMMON_STARTMENU;
    case ESpecialFolder::Startup:
        return CSIDL_STARTUP;
    case ESpecialFolder::CommonStartup:
        return CSIDL_COMMON_STARTUP;
    }
    return CSIDL_DESKTOPDIRECTORY;
}

// Works in two steps: the shell names the folder by an item list, which is then turned into a
// path. The second step fails for a folder that is not part of the file system.
std::optional<std::string> ShellFolder(int csidl) {
    LPITEMIDLIST location = nullptr;
    if (SHGetSpecialFolderLocation(nullptr, csidl, &location) != S_OK || !location)
        return std::nullopt;
    char path[MAX_PATH];
    const bool found = SHGetPathFromIDListA(location, path);
    // The list belongs to the caller, so it is freed before the result is looked at.
    CoTaskMemFree(location);
    if (!found)
        return std::nullopt;
    return std::string(path);
}

// Names are compared exactly, case included; one that matches none of the tests gives
// HKEY_DYN_DATA.
HKEY RootKey(const std::string& root) {
    if (root == "HKEY_CLASSES_ROOT")
        return HKEY_CLASSES_ROOT;
    if (root == "HKEY_LOCAL_MACHINE")
        return HKEY_LOCAL_MACHINE;
    if (root == "HKEY_CURRENT_USER")
        return HKEY_CURRENT_USER;
    if (root == "HKEY_USERS")
        return HKEY_USERS;
    if (root == "HKEY_CURRENT_CONFIG")
        return HKEY_CURRENT_CONFIG;
    return HKEY_DYN_DATA;
}

// Opens a key, creating it when missing, as the count and folder values are looked up.
HKEY CreateKey(const std::string& root, const std::string& key, REGSAM access) {
    // The caller has to close the handle. Null stands for failure, and then there is nothing to
    // close.
    HKEY handle = nullptr;
    if (RegCreateKeyExA(RootKey(root), key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return handle;
}

std::optional<std::string> ReadWholeFile(const std::string& path, DWORD access = GENERIC_READ) {
    // Sharing for reading only makes the open fail while another program has the file open for
    // writing.
    const HANDLE file = CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<std::string> content;
    const DWORD size = GetFileSize(file, nullptr);
    if (size != INVALID_FILE_SIZE) {
        std::string bytes(size, '\0');
        DWORD read = 0;
        // An empty file gives an empty string, which callers can tell from the missing value of a
        // failed read.
        if (size == 0 || (ReadFile(file, bytes.data(), size, &read, nullptr) && read == size))
            content = std::move(bytes);
    }
    CloseHandle(file);
    return content;
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool complete =
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
        written == content.size();
    // CloseHandle stands first so that the handle is closed even after an incomplete write.
    return CloseHandle(file) && complete;
}

} // namespace

CWin32Platform::CWin32Platform(int platformKind, std::string ownPath)
    : kind(platformKind), ownPath(std::move(ownPath)) {}

// Gives 3 for the NT family, 1 for Windows 95 (minor version 0), 2 for its successors 98 and Me,
// and 0 when the version is unknown or cannot be read.
int CWin32Platform::DetectPlatformKind() {
    OSVERSIONINFOA version{};
    // GetVersionEx fails unless the structure's size is filled in beforehand.
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version))
        return 0;
    if (version.dwPlatformId == VER_PLATFORM_WIN32_NT)
        return 3;
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
        return version.dwMinorVersion == 0 ? 1 : 2;
    return 0;
}

std::string CWin32Platform::RunningProgramPath() {
    return FolderFrom([](char* buffer, DWORD size) { return GetModuleFileNameA(nullptr, buffer, size); })
        .value_or(std::string());
}

std::optional<std::vector<char>> CWin32Platform::ReadScript(const std::string& path) {
    // Opened for writing too: a script that could not be deleted at the end is not run at all.
    const auto content = ReadWholeFile(path, GENERIC_READ | GENERIC_WRITE);
    if (!content)
        return std::nullopt;
    return std::vector<char>(content->begin(), content->end());
}

std::optional<std::string> CWin32Platform::WindowsFolder() {
    return FolderFrom([](char* buffer, DWORD size) { return GetWindowsDirectoryA(buffer, size); });
}

std::optional<std::string> CWin32Platform::SystemFolder() {
    return FolderFrom([](char* buffer, DWORD size) { return GetSystemDirectoryA(buffer, size); });
}

std::optional<std::string> CWin32Platform::FontsFolder() {
    return ShellFolder(CSIDL_FONTS);
}

std::optional<std::string> CWin32Platform::TempFolder() {
    // GetTempPath takes the size before the buffer, the other way round from the query's
    // arguments.
    return FolderFrom([](char* buffer, DWORD size) { return GetTempPathA(size, buffer); });
}

std::optional<std::string> CWin32Platform::GetSpecialFolder(ESpecialFolder folder) {
    return ShellFolder(Csidl(folder));
}

// Gives 0 for nothing, 1 for a file and 2 for a folder. The search finds no path that ends in a
// backslash, so a folder has to come without one.
int CWin32Platform::ProbePath(const std::string& path) {
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 2 : 1;
}

std::optional<std::string> CWin32Platform::RealPath(const std::string& path) {
    // No access rights are needed to ask for the name, and full sharing lets files in use be
    // opened. FILE_FLAG_BACKUP_SEMANTICS is what allows a folder to be opened.
    const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    char buffer[32768];
    const DWORD length = GetFinalPathNameByHandleA(file, buffer, static_cast<DWORD>(sizeof buffer),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(file);
    if (length == 0 || length >= sizeof buffer)
        return std::nullopt;
    // The final name comes as "\\?\C:\..." or "\\?\UNC\server\...".
    std::string text(buffer, length);
    // Tested first because the shorter prefix matches these names too and would leave
    // "UNC\server\share". Dropping eight characters and adding two backslashes gives
    // "\\server\share".
    if (text.starts_with("\\\\?\\UNC\\"))
        return "\\\\" + text.substr(8);
    if (text.starts_with("\\\\?\\"))
        return text.substr(4);
    return text;
}

bool CWin32Platform::IsFileBusy(const std::string& path) {
    // Asks for the file without any sharing, which fails with a sharing violation while it is open
    // elsewhere. Other failures, such as a missing file or denied access, do not count as busy.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

void CWin32Platform::DeleteShellItem(const std::string& path) {
    if (ProbePath(path) == 0)
        return;
    const std::string from = path + '\0'; // the operation takes a list ended by two zero bytes
    SHFILEOPSTRUCTA operation{};
    operation.hwnd = GetDesktopWindow();
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // No window, question or error message appears. Without FOF_ALLOWUNDO the item is deleted for
    // good instead of going to the recycle bin.
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    SHFileOperationA(&operation);
}

bool CWin32Platform::RemoveFile(const std::string& path) {
    return DeleteFileA(path.c_str());
}

bool CWin32Platform::RemoveFolder(const std::string& path) {
    // Succeeds only for an empty folder.
    return RemoveDirectoryA(path.c_str());
}

std::optional<std::string> CWin32Platform::FirstSubkey(const std::string& root, const std::string& key) {
    HKEY handle = nullptr;
    // Opens the key without creating it, unlike the value readers, so looking for subkeys leaves
    // no new key behind.
    if (RegOpenKeyExA(RootKey(root), key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    char name[MAX_PATH];
    // Index 0 suffices: once the reported subkey is deleted, the next call finds another one in
    // its place.
    const bool found = RegEnumKeyA(handle, 0, name, sizeof name) == ERROR_SUCCESS;
    RegCloseKey(handle);
    if (!found)
        return std::nullopt;
    return std::string(name);
}

bool CWin32Platform::DeleteKey(const std::string& root, const std::string& key) {
    // On NT a key that still has subkeys is refused, so they have to be deleted first, with
    // FirstSubkey naming them.
    return RegDeleteKeyA(RootKey(root), key.c_str()) == ERROR_SUCCESS;
}

bool CWin32Platform::DeleteValue(const std::string& root, const std::string& key, const std::string& name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(RootKey(root), key.c_str(), 0, KEY_ALL_ACCESS, &handle) != ERROR_SUCCESS)
        return false;
    const bool deleted = RegDeleteValueA(handle, name.c_str()) == ERROR_SUCCESS;
    RegCloseKey(handle);
    return deleted;
}

std::optional<std::string> CWin32Platform::ReadStringValue(const std::string& root, const std::string& key,
                                                           const std::string& name) {
    const HKEY handle = CreateKey(root, key, KEY_QUERY_VALUE);
    if (!handle)
        return std::nullopt;
    char text[260];
    DWORD type = 0;
    // One byte is held back for the zero set below, as registry text need not be stored with one.
    // Up to 259 bytes fit; longer data makes the query fail and gives nothing.
    DWORD size = sizeof text - 1;
    const bool read = RegQueryValueExA(handle, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text),
                                       &size) == ERROR_SUCCESS &&
                      (type == REG_SZ || type == REG_EXPAND_SZ);
    RegCloseKey(handle);
    if (!read)
        return std::nullopt;
    // For "ab" stored with its zero, size is 3 and this writes text[3]; the string still ends at
    // the first zero. Variables in a REG_EXPAND_SZ text stay unexpanded.
    text[size] = '\0';
    return std::string(text);
}

std::optional<std::uint32_t> CWin32Platform::ReadDwordValue(const std::string& root, const std::string& key,
                                                            const std::string& name) {
    const HKEY handle = CreateKey(root, key, KEY_QUERY_VALUE);
    if (!handle)
        return std::nullopt;
    // Starts at 0 so that stored data shorter than four bytes leaves the upper ones zero; longer
    // data makes the query fail.
    DWORD count = 0;
    DWORD size = sizeof count;
    const bool read = RegQueryValueExA(handle, name.c_str(), nullptr, nullptr,
                                       reinterpret_cast<BYTE*>(&count), &size) == ERROR_SUCCESS;
    RegCloseKey(handle);
    if (!read)
        return std::nullopt;
    return count;
}

bool CWin32Platform::WriteDwordValue(const std::string& root, const std::string& key, const std::string& name,
                                     std::uint32_t value) {
    const HKEY handle = CreateKey(root, key, KEY_SET_VALUE);
    if (!handle)
        return false;
    const DWORD data = value;
    const bool written = RegSetValueExA(handle, name.c_str(), 0, REG_DWORD,
                                        reinterpret_cast<const BYTE*>(&data), sizeof data) == ERROR_SUCCESS;
    RegCloseKey(handle);
    return written;
}

bool CWin32Platform::ScheduleRemovalAtRestart(const std::string& path) {
    // A read-only file could not be deleted at the restart, so its attributes are reset first.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (kind == 3)
        return MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return ScheduleInWininit(path);
}

bool CWin32Platform::ScheduleInWininit(const std::string& path) {
    const auto windows = WindowsFolder();
    if (!windows)
        return false;
    // WININIT.INI is worked off before long file names are available, so the entry needs the short
    // path. The long one remains only as a fallback.
    std::string shortPath = path;
    char shortName[MAX_PATH];
    const DWORD length = GetShortPathNameA(path.c_str(), shortName, sizeof shortName);
    if (length > 0 && length < sizeof shortName) {
        shortPath.assign(shortName, length);
    } else if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        // Where GetShortPathName is not implemented, the folder search supplies the short form of
        // the last path component only.
        WIN32_FIND_DATAA found;
        const HANDLE search = FindFirstFileA(path.c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            FindClose(search);
            // Empty when the name has no separate short form; the path then stays as it is.
            if (found.cAlternateFileName[0])
                shortPath = AppendPathComponent(EPathStyle::Windows, FolderOf(EPathStyle::Windows, path),
                                                found.cAlternateFileName);
        }
    }

    // The temporary file is made in the Windows folder, so that the final move is a plain rename
    // beside the old file.
    char temporary[MAX_PATH];
    if (!GetTempFileNameA(windows->c_str(), "WININIT.INI", 0, temporary))
        return false;
    const std::string wininit = AppendPathComponent(EPathStyle::Windows, *windows, "WININIT.INI");
    const auto before = ReadWholeFile(wininit);
    // For kind 0 only the section heading is written and the method reports false, as no deletion
    // was entered.
    const auto line = kind == 0 ? std::nullopt : std::optional<std::string>(shortPath);
    // The new text is complete on disk before the old file is touched; a missing WININIT.INI
    // counts as empty text.
    if (!WriteWholeFile(temporary, InsertWininitDeletion(before.value_or(std::string()), line))) {
        DeleteFileA(temporary);
        return false;
    }
    // MoveFile does not overwrite, so the old file has to go first. If it cannot be deleted, it
    // stays in force and the temporary file is removed.
    if (before && !DeleteFileA(wininit.c_str())) {
        DeleteFileA(temporary);
        return false;
    }
    return MoveFileA(temporary, wininit.c_str()) && kind != 0;
}

void CWin32Platform::RestartWindows() {
    // NT lets a process restart the system only with the shutdown privilege enabled in its token.
    if (kind == 3) {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
            return;
        TOKEN_PRIVILEGES privileges{};
        privileges.PrivilegeCount = 1;
        privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        // AdjustTokenPrivileges reports success even when the privilege was not granted; only
        // GetLastError tells the two apart, so it has to be read right after the call.
        const bool enabled =
            LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid) &&
            AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
            GetLastError() == ERROR_SUCCESS;
        CloseHandle(token);
        if (!enabled)
            return;
    }
    // Without a force flag, running programs are asked to close and may refuse.
    ExitWindowsEx(EWX_REBOOT, 0);
}

// Windows does not delete the file of a running program, so a batch file takes this over. Each
// failure just ends the method, and the program then stays in place.
void CWin32Platform::StartSelfRemoval() {
    const std::string text = SelfRemovalBatchText(ownPath, FolderOf(EPathStyle::Windows, ownPath));
    const HANDLE batch = CreateFileA(SelfRemovalBatchPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (batch == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(batch, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    // The file was opened without sharing, so it must be closed before the command interpreter can
    // read it.
    CloseHandle(batch);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    // A copy, because CreateProcess takes a writable command line.
    std::string commandLine = SelfRemovalBatchPath;
    // Started suspended so that the priorities are set before its first command runs. The working
    // folder is the drive's root, since a process running in the program's folder would keep that
    // folder from being removed.
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED | IDLE_PRIORITY_CLASS, nullptr, "\\", &startup, &process))
        return;
    // The batch gets the lowest priority and this process a high one, so that the program is
    // likely to have ended before the batch tries to delete it.
    SetThreadPriority(process.hThread, THREAD_PRIORITY_IDLE);
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
    CloseHandle(process.hProcess);
    // Resumed only after the priorities are set, and through the thread handle, which is therefore
    // closed last. Closing the handles does not end the batch.
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
}

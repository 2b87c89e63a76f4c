/*
 * Writes files on Windows so that a target changes only by a move: the data goes into a randomly
 * named temporary in the target's own folder, is flushed, and then takes the target's name.
 * WriteFileDurably drives these steps, first clearing leftovers with RemoveStaleTemporaries and,
 * when nothing may be replaced, ending in RenameNoReplace. The functions share no state beyond the
 * naming pattern of the temporaries.
 */
#include "settings/DurableFile.h"

#include <windows.h>

#include <random>
#include <string>

namespace fs = std::filesystem;

// On Windows a temporary is opened without sharing for as long as it is written: another writer cannot take
// it for a stale one, and one that no handle holds can be deleted.

namespace {

constexpr std::wstring_view TempPrefix = L".trv2004-";
constexpr std::wstring_view TempSuffix = L".tmp";

// CREATE_NEW and MoveFileExW report a taken name by different codes; both become the portable
// file_exists, which callers can compare with std::errc. Other codes keep their system value.
std::error_code SystemError(DWORD error) {
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        return std::make_error_code(std::errc::file_exists);
    return {static_cast<int>(error), std::system_category()};
}

// The array's terminator is left out of the choice, which leaves 36 characters. A name has 9 + 12
// + 4 = 25 characters, however long the target's is.
std::wstring TempName() {
    static constexpr wchar_t letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::wstring name(TempPrefix);
    for (int i = 0; i < 12; ++i)
        name += letters[random() % (std::size(letters) - 1)];
    return name += TempSuffix;
}

// A bare name such as "a.txt" has no parent path and means the current folder.
fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

} // namespace

std::error_code WriteFileDurably(const fs::path& target, std::string_view data, bool replace) {
    const fs::path folder = FolderOf(target);
    RemoveStaleTemporaries(folder);
    fs::path temp;
    HANDLE handle = INVALID_HANDLE_VALUE;
    // CREATE_NEW never opens an entry that exists already.
    for (int attempt = 0; attempt < 16 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temp = folder / TempName();
        handle =
            CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return SystemError(GetLastError());
    }
    if (handle == INVALID_HANDLE_VALUE)
        return std::make_error_code(std::errc::file_exists);
    std::error_code error;
    DWORD written = 0;
    // Flushed before the move, so that the target's name does not come to stand for data still in
    // the cache.
    if (!WriteFile(handle, data.data(), static_cast<DWORD>(data.size()), &written, nullptr) ||
        written != data.size() || !FlushFileBuffers(handle))
        error = SystemError(GetLastError());
    // Opened without sharing, the temporary cannot be moved or deleted until this handle is
    // closed. The error was taken before, since CloseHandle may change the last error.
    CloseHandle(handle);
    if (!error) {
        if (!replace)
            error = RenameNoReplace(temp, target);
        else if (!MoveFileExW(temp.c_str(), target.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            error = SystemError(GetLastError());
    }
    if (error)
        DeleteFileW(temp.c_str());
    return error;
}

std::error_code RenameNoReplace(const fs::path& from, const fs::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists, file or folder.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return {};
    return SystemError(GetLastError());
}

// Best effort: a deletion that fails is passed over, and the write that follows goes on
// regardless.
void RemoveStaleTemporaries(const fs::path& folder) {
    WIN32_FIND_DATAW entry;
    const fs::path pattern = folder / (std::wstring(TempPrefix) + L"*" + std::wstring(TempSuffix));
    const HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        // A temporary that a writer holds open cannot be deleted: it is not shared.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            DeleteFileW((folder / entry.cFileName).c_str());
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

std::error_code CheckTargetFolder(const fs::path& target) {
    const DWORD targetAttributes = GetFileAttributesW(target.c_str());
    if (targetAttributes != INVALID_FILE_ATTRIBUTES && (targetAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::make_error_code(std::errc::is_a_directory);
    const DWORD attributes = GetFileAttributesW(FolderOf(target).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return SystemError(GetLastError());
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return std::make_error_code(std::errc::not_a_directory);
    return {};
}

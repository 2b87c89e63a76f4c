#include "settings/TextFile.h"

#include "base/SystemError.h"
#include "base/Utf8Path.h"
#include "settings/SettingsError.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace {

[[noreturn]] void ThrowWriteError(const std::filesystem::path& file, DWORD error) {
    throw CSettingsError("Unable to write to " + Utf8Text(file) + ": " +
                         SystemErrorText(static_cast<int>(error)));
}

} // namespace

void ReplaceTextFile(const std::filesystem::path& file, const std::string& contents) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    const HANDLE handle =
        CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        ThrowWriteError(file, GetLastError());
    DWORD written = 0;
    const bool complete =
        WriteFile(handle, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
        written == contents.size() && FlushFileBuffers(handle);
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!complete ||
        !MoveFileExW(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD moveError = complete ? GetLastError() : error;
        DeleteFileW(temp.c_str());
        ThrowWriteError(file, moveError);
    }
}

CFileLock::CFileLock(const std::filesystem::path& file) {
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    fd = _wopen(lockFile.c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, 0666);
    if (fd < 0)
        ThrowWriteError(file, GetLastError());
    OVERLAPPED whole{};
    if (!LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD,
                    MAXDWORD, &whole)) {
        const DWORD error = GetLastError();
        _close(fd);
        ThrowWriteError(file, error);
    }
}

CFileLock::~CFileLock() {
    _close(fd);
}

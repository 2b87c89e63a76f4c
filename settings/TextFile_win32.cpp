/*
 * Holds the lock through LockFileEx on a file beside the data file, keeping it as a C runtime
 * descriptor so that the class has the same member on each platform.
 */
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

CFileLock::CFileLock(const std::filesystem::path& file) {
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    // _O_NOINHERIT keeps child processes from inheriting the handle.
    fd = _wopen(lockFile.c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, 0666);
    if (fd < 0)
        ThrowWriteError(file, GetLastError());
    // The zeroed structure starts the range at offset 0, and a range may reach past the end, so an
    // empty lock file serves. Without LOCKFILE_FAIL_IMMEDIATELY the call waits for the current
    // holder.
    OVERLAPPED whole{};
    if (!LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD,
                    MAXDWORD, &whole)) {
        const DWORD error = GetLastError();
        _close(fd);
        ThrowWriteError(file, error);
    }
}

CFileLock::~CFileLock() {
    // Closes the underlying handle too, and the system then releases the lock.
    _close(fd);
}

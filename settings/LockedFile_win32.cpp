/*
 * Implements the locked file with Windows calls. The lock is taken on the open handle and covers
 * the file's whole possible length. Reads carry their own offset, whereas truncating and appending
 * first set the handle's file position. Failures come back as system error codes.
 */
#include "settings/LockedFile.h"

#include <windows.h>

namespace {

std::error_code LastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

CLockedFile::~CLockedFile() {
    Close();
}

std::error_code CLockedFile::Open(const std::filesystem::path& file) {
    Close();
    // Shared for everything: the lock below, not the sharing mode, makes writers take turns; a reader never
    // stops a writer, and the holder of the lock may move the file aside or replace it.
    const HANDLE opened = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return LastError();
    // Stored before locking so that Close can release the handle if the lock fails.
    handle = reinterpret_cast<std::intptr_t>(opened);
    // The zeroed offset starts the range at byte 0, and the two MAXDWORD halves stretch it past
    // any real end, so bytes appended later are covered too. Without the fail-immediately flag the
    // call waits for its turn.
    OVERLAPPED whole{};
    if (!LockFileEx(opened, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        // Fetched before Close, whose own call could replace the last error.
        const std::error_code error = LastError();
        Close();
        return error;
    }
    return {};
}

void CLockedFile::Close() {
    if (handle != -1)
        CloseHandle(Handle(handle));
    handle = -1;
}

bool CLockedFile::IsAt(const std::filesystem::path& file) {
    // Access 0 is enough to query a file's identity, and OPEN_EXISTING keeps the check from
    // creating a missing file.
    const HANDLE named = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    // Volume serial number and file index identify a file while it is open, so both handles stay
    // open until the comparison is done.
    const bool same = GetFileInformationByHandle(Handle(handle), &a) &&
                      GetFileInformationByHandle(named, &b) &&
                      a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                      a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(named);
    return same;
}

std::error_code CLockedFile::Size(std::uint64_t& size) {
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(Handle(handle), &length))
        return LastError();
    size = static_cast<std::uint64_t>(length.QuadPart);
    return {};
}

std::error_code CLockedFile::ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes) {
    bytes.resize(count);
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED at{};
        // The 64-bit position goes in as two halves: 0x100000010 becomes Offset 0x10 and
        // OffsetHigh 1.
        at.Offset = static_cast<DWORD>((offset + done) & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        DWORD read = 0;
        if (!ReadFile(Handle(handle), bytes.data() + done, static_cast<DWORD>(count - done), &read, &at)) {
            // A read that starts at or past the end may be reported as this error; it ends the
            // loop like a read of 0 bytes.
            if (GetLastError() == ERROR_HANDLE_EOF)
                break;
            return LastError();
        }
        if (read == 0)
            break;
        done += read;
    }
    bytes.resize(done);
    return {};
}

std::error_code CLockedFile::Truncate(std::uint64_t size) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(size);
    // SetEndOfFile cuts at the file position, so the position has to be moved first.
    if (!SetFilePointerEx(Handle(handle), at, nullptr, FILE_BEGIN) || !SetEndOfFile(Handle(handle)))
        return LastError();
    return {};
}

std::error_code CLockedFile::Append(std::string_view bytes) {
    LARGE_INTEGER end{};
    // Distance 0 from the end. Needed each time because ReadAt and Truncate move the position.
    if (!SetFilePointerEx(Handle(handle), end, nullptr, FILE_END))
        return LastError();
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(Handle(handle), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            return LastError();
        bytes.remove_prefix(written);
    }
    // Success is reported only after the system's buffers for the file are flushed.
    return FlushFileBuffers(Handle(handle)) ? std::error_code() : LastError();
}

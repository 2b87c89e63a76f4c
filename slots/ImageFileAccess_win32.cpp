/*
 * Implements the file access on a Windows handle. Open() stores the handle that the size check and
 * the reads then use, and the destructor closes it.
 */
#include "slots/ImageFileAccess.h"

#include "base/ErrorReason.h"
#include "base/StringTable.h"
#include "base/WideText.h"

#include <windows.h>

namespace {

// Has to be called directly after the failed call, since a later Windows call may overwrite the
// error code.
std::string LastErrorText() {
    return ErrorReason(static_cast<int>(GetLastError()));
}

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

CImageFileAccess::~CImageFileAccess() {
    // INVALID_HANDLE_VALUE is -1, the member's initial value, so an object that opened nothing
    // closes nothing.
    if (Handle(handle) != INVALID_HANDLE_VALUE) {
        CloseHandle(Handle(handle));
    }
}

std::string CImageFileAccess::Open(const std::string& path) {
    // The backup flag lets a folder be opened, so that RegularFileSize() can refuse it with its
    // own message.
    const HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return LastErrorText();
    }
    handle = reinterpret_cast<std::intptr_t>(file);
    return {};
}

std::string CImageFileAccess::RegularFileSize(unsigned long long& size) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(Handle(handle), &info)) {
        return LastErrorText();
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return LoadStr(IdReasonIsFolder);
    }
    if (GetFileType(Handle(handle)) != FILE_TYPE_DISK) {
        return LoadStr(IdReasonNotRegularFile);
    }
    // The size comes in two 32-bit halves: high 1 and low 0 make 4294967296 bytes.
    size = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return {};
}

std::string CImageFileAccess::Read(std::uint8_t* buffer, std::size_t count, std::size_t& got) {
    got = 0;
    while (got < count) {
        DWORD read = 0;
        if (!ReadFile(Handle(handle), buffer + got, static_cast<DWORD>(count - got), &read, nullptr)) {
            return LastErrorText();
        }
        // Success with no bytes is the end of the file.
        if (read == 0) {
            break;
        }
        got += read;
    }
    return {};
}

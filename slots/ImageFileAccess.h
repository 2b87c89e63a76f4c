#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file opened for reading, as LoadImageFile needs it; one source per platform (ImageFileAccess_posix.cpp).
// Each call gives the empty text on success, or why it failed as the user reads it.
class CImageFileAccess {
public:
    CImageFileAccess() = default;
    ~CImageFileAccess();
    CImageFileAccess(const CImageFileAccess&) = delete;
    CImageFileAccess& operator=(const CImageFileAccess&) = delete;

    // Opens `path` (UTF-8) without waiting for anything: a FIFO without a writer does not hold the caller up.
    std::string Open(const std::string& path);
    // The size of the open file; a folder, a FIFO or a device node is refused.
    std::string RegularFileSize(unsigned long long& size);
    // Reads up to `count` bytes; `got` is short only at the end of the file.
    std::string Read(std::uint8_t* buffer, std::size_t count, std::size_t& got);

private:
    // The platform's handle of the open file (a descriptor, a HANDLE); -1 when none is open.
    std::intptr_t handle = -1;
};

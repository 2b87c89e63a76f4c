#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

// A file opened for reading and appending under an exclusive lock that other processes wait for, so that
// the writers of one journal take turns. The lock goes with the handle: a writer that dies leaves no lock
// behind. One source per platform.
class CLockedFile {
public:
    CLockedFile() = default;
    ~CLockedFile();
    CLockedFile(const CLockedFile&) = delete;
    CLockedFile& operator=(const CLockedFile&) = delete;

    // Opens or creates `file` (only the user may read a new one) and waits for the lock.
    std::error_code Open(const std::filesystem::path& file);
    void Close();
    // Whether `file` still names the file held: another writer may have moved it aside or replaced it while
    // this one waited for the lock.
    bool IsAt(const std::filesystem::path& file);

    std::error_code Size(std::uint64_t& size);
    // Up to `count` bytes from `offset`; fewer at the end of the file.
    std::error_code ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes);
    std::error_code Truncate(std::uint64_t size);
    // Writes `bytes` at the end and waits until they are on the disk.
    std::error_code Append(std::string_view bytes);

private:
    // The descriptor, or the Windows handle; -1 when closed.
    std::intptr_t handle = -1;
};

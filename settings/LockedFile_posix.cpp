/*
 * Implements the locked file with POSIX calls. The lock is a flock on the open descriptor, so
 * closing the descriptor also gives up the lock. The remaining operations work on the descriptor
 * that Open stored, and failures come back as errno codes.
 */
#include "settings/LockedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

int Fd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

} // namespace

CLockedFile::~CLockedFile() {
    Close();
}

std::error_code CLockedFile::Open(const std::filesystem::path& file) {
    Close();
    // O_APPEND sends each write to the current end of the file, O_CLOEXEC keeps the descriptor out
    // of programs started later, and O_NOFOLLOW refuses a symbolic link as the last part of the
    // path.
    const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return LastError();
    handle = fd;
    int locked = 0;
    // A signal can interrupt the wait; it is then begun again.
    while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        // Read before Close, which may change errno.
        const std::error_code error = LastError();
        Close();
        return error;
    }
    return {};
}

void CLockedFile::Close() {
    if (handle >= 0)
        ::close(Fd(handle));
    handle = -1;
}

bool CLockedFile::IsAt(const std::filesystem::path& file) {
    struct stat held {};
    struct stat named {};
    // Device and inode together identify a file; a name that is gone gives false.
    return ::fstat(Fd(handle), &held) == 0 && ::lstat(file.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::error_code CLockedFile::Size(std::uint64_t& size) {
    struct stat info {};
    if (::fstat(Fd(handle), &info) != 0)
        return LastError();
    size = static_cast<std::uint64_t>(info.st_size);
    return {};
}

std::error_code CLockedFile::ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes) {
    bytes.resize(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(Fd(handle), bytes.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return LastError();
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // Cuts the buffer to what was read: 100 bytes asked for with 30 left gives 30.
    bytes.resize(done);
    return {};
}

std::error_code CLockedFile::Truncate(std::uint64_t size) {
    return ::ftruncate(Fd(handle), static_cast<off_t>(size)) == 0 ? std::error_code() : LastError();
}

std::error_code CLockedFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(Fd(handle), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return LastError();
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return ::fdatasync(Fd(handle)) == 0 ? std::error_code() : LastError();
}

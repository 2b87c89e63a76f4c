/*
 * Holds the lock through flock on a file beside the data file, which itself can be replaced while
 * the lock is held. The constructor waits until the lock is free.
 */
#include "settings/TextFile.h"

#include "settings/SettingsError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowLockError(const std::filesystem::path& file, int error) {
    throw CSettingsError("Unable to write to " + file.string() + ": " + std::strerror(error));
}

} // namespace

CFileLock::CFileLock(const std::filesystem::path& file) {
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor and with it the
    // lock.
    fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        ThrowLockError(file, errno);
    // A signal can interrupt the wait, which then starts again.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            // Saved first because close may change errno. The destructor does not run after a
            // throwing constructor, so the descriptor is closed here.
            const int error = errno;
            ::close(fd);
            ThrowLockError(file, error);
        }
    }
}

CFileLock::~CFileLock() {
    ::close(fd);
}

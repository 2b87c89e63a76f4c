#include "settings/TextFile.h"

#include "settings/SettingsError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowWriteError(const std::filesystem::path& file, int error) {
    throw CSettingsError("Unable to write to " + file.string() + ": " + std::strerror(error));
}

void WriteAll(int fd, const std::string& data, const std::filesystem::path& file) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowWriteError(file, errno);
        done += static_cast<size_t>(n);
    }
}

// The rename is only durable once the folder itself is flushed.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void ReplaceTextFile(const std::filesystem::path& file, const std::string& contents) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        ThrowWriteError(file, errno);
    try {
        WriteAll(fd, contents, file);
        if (::fsync(fd) != 0)
            ThrowWriteError(file, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        ThrowWriteError(file, error);
    }
    SyncFolder(file.parent_path());
}

CFileLock::CFileLock(const std::filesystem::path& file) {
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        ThrowWriteError(file, errno);
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            ThrowWriteError(file, error);
        }
    }
}

CFileLock::~CFileLock() {
    ::close(fd);
}

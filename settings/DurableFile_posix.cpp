#include "settings/DurableFile.h"

#include <array>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Temporaries have a name of fixed length, whatever the length of the target's name, so that a target whose
// name is as long as the system allows can still be written.
constexpr std::string_view TempPrefix = ".trv2004-";
constexpr std::string_view TempSuffix = ".tmp";
// A writer locks its temporary at once; the age only covers the moment between creating and locking it.
constexpr std::time_t StaleSeconds = 60;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::string TempName() {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name(TempPrefix);
    for (int i = 0; i < 12; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name += TempSuffix;
}

bool IsTempName(std::string_view name) {
    return name.size() > TempPrefix.size() + TempSuffix.size() && name.starts_with(TempPrefix) &&
           name.ends_with(TempSuffix);
}

fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

std::error_code WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return LastError();
        data.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

// A rename is only durable once the folder that holds the name is flushed too.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Creates a new temporary in `folder`, locked for as long as it is open. A replaced file's mode is set before
// any data goes in, so the data is never readable by more users than before.
int CreateTemp(const fs::path& folder, const struct stat* replaced, fs::path& temp, std::error_code& error) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = folder / TempName();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaced ? 0600 : 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            error = LastError();
            return -1;
        }
        if (::flock(fd, LOCK_EX) != 0 || (replaced && ::fchmod(fd, replaced->st_mode & 07777) != 0)) {
            error = LastError();
            ::unlink(temp.c_str());
            ::close(fd);
            return -1;
        }
        return fd;
    }
    error = std::make_error_code(std::errc::file_exists);
    return -1;
}

} // namespace

std::error_code WriteFileDurably(const fs::path& target, std::string_view data, bool replace) {
    const fs::path folder = FolderOf(target);
    RemoveStaleTemporaries(folder);
    struct stat old {};
    const bool replacing = replace && ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    fs::path temp;
    std::error_code error;
    const int fd = CreateTemp(folder, replacing ? &old : nullptr, temp, error);
    if (fd < 0)
        return error;
    error = WriteAll(fd, data);
    if (!error && ::fsync(fd) != 0)
        error = LastError();
    if (!error) {
        if (!replace)
            error = RenameNoReplace(temp, target);
        else if (::rename(temp.c_str(), target.c_str()) != 0)
            error = LastError();
    }
    if (error)
        ::unlink(temp.c_str());
    // Closing drops the lock only now, so that no one takes the temporary for a stale one while it is in use.
    ::close(fd);
    if (!error)
        SyncFolder(folder);
    return error;
}

std::error_code RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return LastError();
    // A file system without the no-replace flag: check first, at the cost of a short race.
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error)))
        return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, error);
    return error;
}

void RemoveStaleTemporaries(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempName(entry->d_name))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        // A lock that can be taken has no writer left to hold it.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && now - info.st_mtime >= StaleSeconds &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

std::error_code CheckTargetFolder(const fs::path& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    const fs::path folder = FolderOf(target);
    if (::stat(folder.c_str(), &info) != 0)
        return LastError();
    if (!S_ISDIR(info.st_mode))
        return std::make_error_code(std::errc::not_a_directory);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return LastError();
    return {};
}

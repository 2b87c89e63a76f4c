#include "settings/TextFile.h"

#include "settings/SettingsError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

[[noreturn]] void ThrowWriteError(const std::filesystem::path& file, int error) {
    throw CSettingsError("Unable to write to " + file.string() + ": " + Reason(error));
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

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (status.type() == std::filesystem::file_type::directory)
        throw CSettingsError("Unable to read " + file.string() + ": " + Reason(EISDIR));
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw CSettingsError("Unable to read " + file.string() + ": " + Reason(errno));
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad())
        throw CSettingsError("Unable to read " + file.string());
    return contents.str();
}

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

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw CSettingsError("Unable to create the folder " + folder.string() + ": " + ec.message());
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

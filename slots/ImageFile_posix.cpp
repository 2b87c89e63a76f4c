/*
 * Loads an image file through a POSIX descriptor that lives only within LoadImageFile(). Once the
 * file is open, each failure sets the error text instead of returning, so that one close and one
 * clearing of the buffer serve all outcomes.
 */
#include "slots/ImageFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ErrorReason.h"
#include "base/StringTable.h"

namespace {

std::string Refusal(const std::string& path, const std::string& why) {
    return LoadStr(IdCannotReadFile) + " \"" + path + "\". " + why;
}

} // namespace

std::string LoadImageFile(const std::string& path, std::vector<std::uint8_t>& image) {
    image.clear();
    // Non-blocking, so that a FIFO without a writer cannot hold the program up before it is refused.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Refusal(path, ErrorReason(errno));
    }
    struct stat info {};
    std::string error;
    // The order matters: st_size is used as a length only once the file is known to be a regular
    // one, and the buffer is sized only after the limit has been checked. Exactly 16777216 bytes
    // still pass.
    if (fstat(fd, &info) != 0) {
        error = ErrorReason(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? ErrorReason(EISDIR) : LoadStr(IdReasonNotRegularFile);
    } else if (info.st_size == 0) {
        error = "The file is empty.";
    } else if (static_cast<unsigned long long>(info.st_size) > LargestImageFile) {
        error = "It is larger than " + std::to_string(LargestImageFile) + " bytes, more than a device takes.";
    } else {
        // One byte more than allowed is asked for, so that a file that grew meanwhile is found out.
        image.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t got = 0;
        // A read may deliver less than was asked for, so reading goes on until the buffer is full
        // or the file ends.
        while (got < image.size()) {
            const ssize_t n = read(fd, image.data() + got, image.size() - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                error = ErrorReason(errno);
                break;
            }
            if (n == 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        // With st_size 100 the buffer takes 101 bytes; both 101 and 99 received count as a change.
        if (error.empty() && got != static_cast<std::size_t>(info.st_size)) {
            error = "It changed while it was read.";
        }
        image.resize(got);
    }
    // The error text is already made here, so a changed errno after close does no harm.
    close(fd);
    if (!error.empty()) {
        image.clear();
    }
    return error.empty() ? std::string() : Refusal(path, error);
}

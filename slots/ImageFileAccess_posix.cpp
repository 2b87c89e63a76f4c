/*
 * Implements the file access on a POSIX descriptor. Open() has to succeed before the size is asked
 * for or bytes are read, since both work on the descriptor it stores; the destructor closes it.
 */
#include "slots/ImageFileAccess.h"

#include "base/ErrorReason.h"
#include "base/StringTable.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CImageFileAccess::~CImageFileAccess() {
    // Descriptor 0 is valid too, so only negative values mean that nothing is open.
    if (handle >= 0) {
        close(static_cast<int>(handle));
    }
}

std::string CImageFileAccess::Open(const std::string& path) {
    // Non-blocking, so that a FIFO without a writer cannot hold the program up before it is refused.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return ErrorReason(errno);
    }
    handle = fd;
    return {};
}

std::string CImageFileAccess::RegularFileSize(unsigned long long& size) {
    struct stat info {};
    // Asks the descriptor, not the path, so the file checked is the one read even if the path is
    // replaced meanwhile.
    if (fstat(static_cast<int>(handle), &info) != 0) {
        return ErrorReason(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? ErrorReason(EISDIR) : LoadStr(IdReasonNotRegularFile);
    }
    size = static_cast<unsigned long long>(info.st_size);
    return {};
}

std::string CImageFileAccess::Read(std::uint8_t* buffer, std::size_t count, std::size_t& got) {
    got = 0;
    while (got < count) {
        const ssize_t n = read(static_cast<int>(handle), buffer + got, count - got);
        // A signal came before any byte did; the same read is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return ErrorReason(errno);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return {};
}

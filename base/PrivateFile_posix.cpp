/*
 * Opens the descriptor first and wraps it in a stream afterwards, because fopen has no parameter
 * for the mode.
 */
#include "base/PrivateFile.h"

#include <fcntl.h>
#include <unistd.h>

PrivateFile OpenPrivateAppend(const std::string& path) {
    // The mode applies only on creation; an existing file keeps its own.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return nullptr;
    }
    PrivateFile file(::fdopen(fd, "a"));
    // Without a stream nothing owns the descriptor yet, so it is closed by hand.
    if (!file) {
        ::close(fd);
    }
    return file;
}

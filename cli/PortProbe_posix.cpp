#include "cli/PortProbe.h"

#include "device/FtdiFunctions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

PortProbeResult ProbePort(const std::string& path) {
    PortProbeResult result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        result.state = errno == ENOENT || errno == ENOTDIR ? PortState::Missing : PortState::Unusable;
        result.detail = std::strerror(errno);
        return result;
    }
    if (const group* owner = ::getgrgid(info.st_gid))
        result.group = owner->gr_name;
    const int handle = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        result.state = error == EACCES || error == EPERM ? PortState::NoPermission
                       : error == EBUSY                  ? PortState::Busy
                                                         : PortState::Unusable;
        result.detail = std::strerror(error);
        return result;
    }
    // The serial channel holds an advisory lock on the port it uses.
    result.state =
        ::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? PortState::Busy : PortState::Usable;
    ::close(handle);
    return result;
}

int CountFtdiAdapters() {
    const CFtdiFunctions& ftdi = LibFtdi();
    ftdi_context* context = ftdi.newContext();
    if (!context)
        return -1;
    ftdi_device_list* list = nullptr;
    const int count = ftdi.findAll(context, &list);
    ftdi.freeList(&list);
    ftdi.freeContext(context);
    return count;
}

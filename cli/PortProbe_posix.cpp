#include "cli/PortProbe.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "device/FtdiFunctions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a path that cannot be a serial line is, or 0 for a device node that may be one.
int NotATerminal(const struct stat& info) {
    if (S_ISREG(info.st_mode))
        return CliText::RegularFile;
    if (S_ISDIR(info.st_mode))
        return CliText::Folder;
    if (S_ISFIFO(info.st_mode))
        return CliText::Fifo;
    if (S_ISSOCK(info.st_mode))
        return CliText::Socket;
    if (S_ISBLK(info.st_mode))
        return CliText::BlockDevice;
    return 0;
}

} // namespace

PortProbeResult LookAtPort(const std::string& path) {
    PortProbeResult result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        result.state = errno == ENOENT || errno == ENOTDIR ? PortState::Missing : PortState::Unusable;
        result.detail = std::strerror(errno);
        return result;
    }
    if (const group* owner = ::getgrgid(info.st_gid))
        result.group = owner->gr_name;
    if (const int what = NotATerminal(info)) {
        result.state = PortState::NotTerminal;
        result.detail = LoadStr(what);
    } else if (::access(path.c_str(), R_OK | W_OK) != 0) {
        result.state = PortState::NoPermission;
        result.detail = std::strerror(errno);
    } else {
        result.state = PortState::Present;
    }
    return result;
}

PortProbeResult ProbePort(const std::string& path) {
    PortProbeResult result = LookAtPort(path);
    if (result.state != PortState::Present)
        return result;
    const int handle = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        result.state = error == EACCES || error == EPERM ? PortState::NoPermission
                       : error == EBUSY                  ? PortState::Busy
                                                         : PortState::Unusable;
        result.detail = std::strerror(error);
        return result;
    }
    if (!::isatty(handle)) {
        result.state = PortState::NotTerminal;
        result.detail = LoadStr(CliText::NotATerminal);
    } else {
        // The serial channel holds an advisory lock on the port it uses.
        result.state = ::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? PortState::Busy
                                                                                       : PortState::Usable;
    }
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

namespace {

// The first line of a sysfs attribute, empty when it cannot be read.
std::string Attribute(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

PortOrigin DescribePortOrigin(const std::string& path, const std::filesystem::path& byIdFolder,
                              const std::filesystem::path& sysClassTty) {
    namespace fs = std::filesystem;
    PortOrigin origin;
    std::error_code error;
    const fs::path device = fs::canonical(path, error);
    if (error)
        return origin;
    for (const fs::directory_entry& entry : fs::directory_iterator(byIdFolder, error)) {
        std::error_code ignored;
        if (fs::canonical(entry.path(), ignored) == device &&
            (origin.byId.empty() || entry.path().string() < origin.byId))
            origin.byId = entry.path().string();
    }
    // The tty's device is an interface of the USB device, which holds the identity a few folders up.
    fs::path folder = fs::canonical(sysClassTty / device.filename() / "device", error);
    for (int level = 0; !error && level < 6 && folder.has_relative_path();
         ++level, folder = folder.parent_path()) {
        if (!fs::exists(folder / "idVendor", error))
            continue;
        origin.vendorId = Attribute(folder / "idVendor");
        origin.productId = Attribute(folder / "idProduct");
        origin.manufacturer = Attribute(folder / "manufacturer");
        origin.product = Attribute(folder / "product");
        origin.serial = Attribute(folder / "serial");
        break;
    }
    return origin;
}

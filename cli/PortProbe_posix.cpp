/*
 * Sorts a path into port states in two stages and traces a port to its USB device. LookAtPort
 * judges by stat and access, without opening anything; ProbePort starts from that answer and opens
 * a path only when it was found Present, so that open, isatty and flock have the last word.
 * CountFtdiAdapters and DescribePortOrigin stand apart from these: one asks the FTDI library, the
 * other reads a folder of links and then sysfs through libudev.
 */
#include "cli/PortProbe.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "device/FtdiFunctions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <libudev.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
    // A character device ends up here. LookAtPort takes 0 as "may be a terminal", so the text ids
    // returned above have to be nonzero.
    return 0;
}

} // namespace

PortProbeResult LookAtPort(const std::string& path) {
    PortProbeResult result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR means that a part of the path before its end is not a folder, as in /dev/null/x,
        // so the port is as absent as with ENOENT. Other errors leave open whether it exists.
        result.state = errno == ENOENT || errno == ENOTDIR ? PortState::Missing : PortState::Unusable;
        result.detail = std::strerror(errno);
        return result;
    }
    // Taken before the checks, so that a NoPermission result can name the group too. A group id
    // without an entry gives null and leaves the field alone.
    if (const group* owner = ::getgrgid(info.st_gid))
        result.group = owner->gr_name;
    if (const int what = NotATerminal(info)) {
        result.state = PortState::NotTerminal;
        result.detail = LoadStr(what);
    } else if (::access(path.c_str(), R_OK | W_OK) != 0) {
        // access() tests the real user and group ids while open() uses the effective ones, so
        // ProbePort still has to expect EACCES from a port that is Present here.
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
    // O_NONBLOCK keeps the open from waiting for a carrier on the line, and O_NOCTTY keeps the
    // port from becoming the controlling terminal of this process.
    const int handle = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        // Saved at once, since later calls may change errno. EBUSY comes from a terminal that
        // another program has put in exclusive mode.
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
    // The lock taken as a test went with the handle. Usable therefore reserves nothing: another
    // program may take the port before the caller opens it.
    return result;
}

int CountFtdiAdapters() {
    const CFtdiFunctions& ftdi = LibFtdi();
    ftdi_context* context = ftdi.newContext();
    if (!context)
        return -1;
    // Starts as null so that freeList gets a defined value even when findAll fails. The result of
    // findAll is handed on as it is, negative values included.
    ftdi_device_list* list = nullptr;
    const int count = ftdi.findAll(context, &list);
    ftdi.freeList(&list);
    ftdi.freeContext(context);
    return count;
}

namespace {

// The tty of a device number, found among the ttys by the number sysfs gives each: no port is opened, and no
// udev database is needed. Null when there is none.
udev_device* TtyOfNumber(udev* context, dev_t number) {
    // Major 188 and minor 0 give "188:0", the form in which sysfs writes the "dev" attribute
    // matched below.
    const std::string text = std::to_string(major(number)) + ":" + std::to_string(minor(number));
    udev_enumerate* ttys = udev_enumerate_new(context);
    udev_device* tty = nullptr;
    if (ttys && udev_enumerate_add_match_subsystem(ttys, "tty") >= 0 &&
        udev_enumerate_add_match_sysattr(ttys, "dev", text.c_str()) >= 0 &&
        udev_enumerate_scan_devices(ttys) >= 0)
        if (udev_list_entry* first = udev_enumerate_get_list_entry(ttys))
            tty = udev_device_new_from_syspath(context, udev_list_entry_get_name(first));
    // The list entry and its name belong to the enumeration, so the device had to be made before
    // this. The device outlives it, and the caller must unref it.
    udev_enumerate_unref(ttys);
    return tty;
}

// The identity of the USB device above the tty of a device number, as udev reads it from sysfs.
void TakeUsbIdentity(dev_t number, PortOrigin& origin) {
    udev* context = udev_new();
    if (!context)
        return;
    if (udev_device* tty = TtyOfNumber(context, number)) {
        // The parent belongs to the tty and goes with it.
        if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(tty, "usb", "usb_device")) {
            // A USB device need not have each of these attributes, and a std::string cannot be
            // built from null, so a missing one becomes empty. The copy is needed because the
            // value belongs to the device released below.
            const auto attribute = [usb](const char* name) {
                const char* value = udev_device_get_sysattr_value(usb, name);
                return std::string(value ? value : "");
            };
            origin.vendorId = attribute("idVendor");
            origin.productId = attribute("idProduct");
            origin.manufacturer = attribute("manufacturer");
            origin.product = attribute("product");
            origin.serial = attribute("serial");
        }
        udev_device_unref(tty);
    }
    udev_unref(context);
}

} // namespace

PortOrigin DescribePortOrigin(const std::string& path, const std::filesystem::path& byIdFolder) {
    PortOrigin origin;
    struct stat device {};
    if (::stat(path.c_str(), &device) != 0)
        return origin;
    // With an error code, a folder that cannot be opened gives an end iterator instead of an
    // exception, and byId stays empty.
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(byIdFolder, error)) {
        // stat follows links, so a link matches when it leads to the same inode on the same file
        // system as the path. Several links may lead to one port and folder order is unspecified;
        // keeping the smallest path gives the same answer each time.
        struct stat linked {};
        if (::stat(entry.path().c_str(), &linked) == 0 && linked.st_dev == device.st_dev &&
            linked.st_ino == device.st_ino && (origin.byId.empty() || entry.path().string() < origin.byId))
            origin.byId = entry.path().string();
    }
    // st_rdev is the device that a node stands for, unlike st_dev, the file system that holds the
    // node; it has a meaning here only for a device node.
    if (S_ISCHR(device.st_mode))
        TakeUsbIdentity(device.st_rdev, origin);
    return origin;
}

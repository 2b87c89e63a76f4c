#include "settings/RegistryHive.h"

#include "base/HomeFolder.h"
#include "settings/TextFile.h"

#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <sys/stat.h>

// The registry store of POSIX systems: one REGEDIT4 file per root.

namespace {

std::filesystem::path ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return xdg;
    return HomeFolder() / ".config";
}

// What tells one version of a file from another without opening it.
struct CFileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const CFileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               Same(modified, other.modified) && Same(changed, other.changed);
    }
    static bool Same(const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }
};

// nullopt when the file does not exist; any other failure is left to the read, which names it.
std::optional<CFileStamp> StampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return CFileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// A file changed again within the clock tick of its last change can keep its stamp: a stamp is trusted only
// when the file was last changed well before it was read.
bool SettledBefore(const CFileStamp& stamp, const timespec& readAt) {
    const auto nanoseconds = [](const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; };
    const int64_t margin = 100'000'000;
    return nanoseconds(stamp.modified) + margin < nanoseconds(readAt) &&
           nanoseconds(stamp.changed) + margin < nanoseconds(readAt);
}

// The last contents read of each hive file in this process, with the text they were parsed from.
struct CReadHive {
    CFileStamp stamp;
    bool settled = false;
    std::string text;
    std::shared_ptr<const CHiveContent> content;
};

std::mutex readHivesMutex;
std::map<std::filesystem::path, CReadHive> readHives;

} // namespace

CRegistryHive::CRegistryHive(std::string rootName)
    : root(std::move(rootName)), file(Folder() / (root + ".reg")) {}

// The 2004 program ran on Windows only: there is nothing of it to copy here.
std::string CRegistryHive::TakeCopyNote() {
    return {};
}

std::filesystem::path CRegistryHive::Folder() {
    return ConfigHome() / "BRUMANTIS";
}

std::shared_ptr<const CHiveContent> CRegistryHive::Read() const {
    timespec readAt{};
    ::clock_gettime(CLOCK_REALTIME, &readAt);
    const std::optional<CFileStamp> stamp = StampOf(file);
    if (!stamp)
        return std::make_shared<const CHiveContent>(root);
    {
        const std::lock_guard lock(readHivesMutex);
        const auto known = readHives.find(file);
        if (known != readHives.end() && known->second.settled && known->second.stamp == *stamp)
            return known->second.content;
    }
    std::optional<std::string> text = ReadTextFile(file);
    if (!text)
        return std::make_shared<const CHiveContent>(root);
    const std::lock_guard lock(readHivesMutex);
    CReadHive& known = readHives[file];
    // Reading the bytes is cheap; parsing a hive of many values is not.
    if (!known.content || known.text != *text) {
        known.content = std::make_shared<const CHiveContent>(CHiveContent::Parse(*text, root, file.string()));
        known.text = std::move(*text);
    }
    known.stamp = *stamp;
    known.settled = SettledBefore(*stamp, readAt);
    return known.content;
}

void CRegistryHive::Update(const std::function<bool(CHiveContent&)>& change) {
    const std::shared_ptr<const CHiveContent> seen = Read();
    CHiveContent current = *seen;
    if (!change(current))
        return;
    CreateFolder(file.parent_path());
    CFileLock lock(file);
    // Read gives the same contents again unless the file changed meanwhile: then the change is made afresh.
    if (const std::shared_ptr<const CHiveContent> now = Read(); now != seen) {
        current = *now;
        if (!change(current))
            return;
    }
    std::string text = current.Format();
    ReplaceTextFile(file, text);
    // What was written needs no parse when it is read back.
    if (const std::optional<CFileStamp> stamp = StampOf(file)) {
        const std::lock_guard readLock(readHivesMutex);
        readHives[file] = {*stamp, false, std::move(text),
                           std::make_shared<const CHiveContent>(std::move(current))};
    }
}

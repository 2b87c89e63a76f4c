/*
 * Answers questions about folders, files and the registry from environment variables, POSIX calls
 * and hive files. Each registry call stands alone: it builds the hive's path from the root name,
 * loads the file afresh and keeps nothing afterwards. Reads take no lock, since a hive is replaced
 * whole by a rename, while changes go through ChangeHive, which holds the lock from load to save.
 * A folder whose base the environment does not give comes back as nothing.
 */
#include "uninstaller/linux/LinuxPlatform.h"

#include "uninstaller/PathRules.h"
#include "uninstaller/linux/HiveFile.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the defaults apply to it too.
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

// An XDG base folder: its variable, or the default below the home folder.
std::optional<std::string> BaseFolder(const char* variable, const char* underHome) {
    if (auto folder = Environment(variable))
        return folder;
    // With HOME=/home/u and no XDG_DATA_HOME, the data folder becomes /home/u/.local/share.
    if (auto home = Environment("HOME"))
        return *home + "/" + underHome;
    return std::nullopt;
}

std::optional<std::string> ConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", ".config");
}

std::optional<std::string> DataHome() {
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

// XDG_DESKTOP_DIR of user-dirs.dirs ("$HOME/..." or an absolute path), else ~/Desktop.
std::optional<std::string> DesktopFolder() {
    const auto home = Environment("HOME");
    if (const auto config = ConfigHome()) {
        std::ifstream dirs(*config + "/user-dirs.dirs");
        std::string line;
        const std::string prefix = "XDG_DESKTOP_DIR=\"";
        // The first usable line wins. A missing file gives no lines and so leads to the default
        // below.
        while (std::getline(dirs, line)) {
            if (!line.starts_with(prefix) || !line.ends_with('"'))
                continue;
            // Cuts off the 17 characters of the prefix and the closing quote: a line of 28
            // characters holding "$HOME/Desk" leaves those 10.
            std::string folder = line.substr(prefix.size(), line.size() - prefix.size() - 1);
            if (folder.starts_with("$HOME")) {
                if (!home)
                    return std::nullopt;
                folder = *home + folder.substr(5);
            }
            // A path that is still relative is passed over and the search goes on.
            if (folder.starts_with('/'))
                return folder;
        }
    }
    if (!home)
        return std::nullopt;
    return *home + "/Desktop";
}

// Passes a missing folder on, so that callers can chain the lookups without testing in between.
std::optional<std::string> Below(std::optional<std::string> folder, const char* name) {
    if (!folder)
        return std::nullopt;
    return *folder + "/" + name;
}

} // namespace

CLinuxPlatform::CLinuxPlatform(std::string ownPath) : ownPath(std::move(ownPath)) {}

std::string CLinuxPlatform::RunningProgramPath() {
    std::error_code error;
    // With the error argument a failed lookup gives an empty path instead of an exception.
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

std::optional<std::string> CLinuxPlatform::UserDataFolder() {
    return Below(DataHome(), "BRUMANTIS/TRV2004");
}

std::optional<std::vector<char>> CLinuxPlatform::ReadScript(const std::string& path) {
    // Asking for write access as well turns away a script that the user may read but not write.
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<char>> bytes;
    struct stat info;
    // Only a regular file has a size that tells how much there is to read.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::vector<char> content(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        // One read may give less than asked for, hence the loop. It stops at an error or an early
        // end, and then the incomplete content is dropped; an empty file counts as complete.
        while (done < content.size()) {
            const ssize_t got = read(fd, content.data() + done, content.size() - done);
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done == content.size())
            bytes = std::move(content);
    }
    close(fd);
    return bytes;
}

std::optional<std::string> CLinuxPlatform::FontsFolder() {
    return Below(DataHome(), "fonts");
}

std::optional<std::string> CLinuxPlatform::TempFolder() {
    return AppendPathComponent(EPathStyle::Posix, Environment("TMPDIR").value_or("/tmp"), "");
}

std::optional<std::string> CLinuxPlatform::GetSpecialFolder(ESpecialFolder folder) {
    switch (folder) {
    case ESpecialFolder::Programs:
    case ESpecialFolder::StartMenu:
        return Below(DataHome(), "applications");
    case ESpecialFolder::Desktop:
        return DesktopFolder();
    case ESpecialFolder::Startup:
        return Below(ConfigHome(), "autostart");
    default:
        return std::nullopt; // no send-to folder, and no folders common to all users
    }
}

// 0 means nothing there, 2 a folder and 1 anything else. lstat does not follow links, so a link to
// a folder gives 1 and a dangling link is still found.
int CLinuxPlatform::ProbePath(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        return 0;
    return S_ISDIR(info.st_mode) ? 2 : 1;
}

std::optional<std::string> CLinuxPlatform::RealPath(const std::string& path) {
    // Fails when a part of the path does not exist. The result is allocated by realpath and has to
    // be freed here.
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string text = resolved;
    std::free(resolved);
    return text;
}

// Busy means that a process runs this file as its program. Device and inode are compared instead
// of paths, so a program started through another link to the same file is found too.
bool CLinuxPlatform::IsFileBusy(const std::string& path) {
    struct stat file;
    if (stat(path.c_str(), &file) != 0)
        return false;
    DIR* processes = opendir("/proc");
    if (!processes)
        return false;
    bool busy = false;
    while (const dirent* entry = readdir(processes)) {
        const std::string pid = entry->d_name;
        // Only the entries made of digits are processes; others, such as "self", are skipped.
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        struct stat program;
        // A process that has ended meanwhile, or whose link may not be followed, fails the stat
        // and does not count.
        if (stat(("/proc/" + pid + "/exe").c_str(), &program) == 0 && program.st_dev == file.st_dev &&
            program.st_ino == file.st_ino) {
            busy = true;
            break;
        }
    }
    closedir(processes);
    return busy;
}

void CLinuxPlatform::DeleteShellItem(const std::string& path) {
    std::error_code error;
    // Removes a folder with its content, but a link only as a link. A missing path is no error,
    // and failures are not reported.
    std::filesystem::remove_all(path, error);
}

bool CLinuxPlatform::RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool CLinuxPlatform::RemoveFolder(const std::string& path) {
    // rmdir takes only an empty folder, so the content has to be removed first.
    return rmdir(path.c_str()) == 0;
}

// A missing file still gives a hive, an empty one; nothing comes back when there is no config
// folder or the file fails to load.
std::optional<CHiveFile> CLinuxPlatform::Hive(const std::string& root) {
    const auto config = ConfigHome();
    if (!config)
        return std::nullopt;
    CHiveFile hive(*config + "/BRUMANTIS/" + root + ".reg");
    if (!hive.Load())
        return std::nullopt;
    return hive;
}

bool CLinuxPlatform::ChangeHive(const std::string& root, const std::function<bool(CHiveFile&)>& change) {
    const auto config = ConfigHome();
    if (!config)
        return false;
    const std::string path = *config + "/BRUMANTIS/" + root + ".reg";
    // Tested before the lock is taken, so that no lock file is made for a hive that does not
    // exist. It also means that WriteDwordValue adds to a hive but does not create one.
    if (access(path.c_str(), F_OK) != 0)
        return false; // nothing stored there, so nothing to change
    // Taken before Load, so that no other holder's change can fall between reading and saving and
    // be lost.
    CHiveLock lock(path);
    CHiveFile hive(path);
    // Each step runs only if the one before succeeded. A change that returns false, such as
    // deleting a value that is not there, therefore leaves the file unwritten.
    return lock.Held() && hive.Load() && change(hive) && hive.Save();
}

std::optional<std::string> CLinuxPlatform::FirstSubkey(const std::string& root, const std::string& key) {
    const auto hive = Hive(root);
    // The key names in the file begin with the root's name, so it is put in front:
    // HKEY_CURRENT_USER and Software give HKEY_CURRENT_USER\Software.
    return hive ? hive->FirstSubkey(root + "\\" + key) : std::nullopt;
}

bool CLinuxPlatform::DeleteKey(const std::string& root, const std::string& key) {
    return ChangeHive(root, [&](CHiveFile& hive) { return hive.DeleteKey(root + "\\" + key); });
}

bool CLinuxPlatform::DeleteValue(const std::string& root, const std::string& key, const std::string& name) {
    return ChangeHive(root, [&](CHiveFile& hive) { return hive.DeleteValue(root + "\\" + key, name); });
}

std::optional<std::string> CLinuxPlatform::ReadStringValue(const std::string& root, const std::string& key,
                                                           const std::string& name) {
    const auto hive = Hive(root);
    return hive ? hive->ReadString(root + "\\" + key, name) : std::nullopt;
}

std::optional<std::uint32_t> CLinuxPlatform::ReadDwordValue(const std::string& root, const std::string& key,
                                                            const std::string& name) {
    const auto hive = Hive(root);
    return hive ? hive->ReadDword(root + "\\" + key, name) : std::nullopt;
}

bool CLinuxPlatform::WriteDwordValue(const std::string& root, const std::string& key, const std::string& name,
                                     std::uint32_t value) {
    return ChangeHive(root, [&](CHiveFile& hive) {
        hive.WriteDword(root + "\\" + key, name, value);
        // Writing a value has no failure of its own; true lets ChangeHive go on to Save.
        return true;
    });
}

void CLinuxPlatform::StartSelfRemoval() {
    // The file goes first, since rmdir refuses a folder that still holds it.
    unlink(ownPath.c_str());
    rmdir(FolderOf(EPathStyle::Posix, ownPath).c_str());
}

#include "base/FolderAccess.h"

#include "base/HomeFolder.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

bool IsWritableFolder(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool IsSystemFolder(const std::filesystem::path& folder) {
    const std::string path = folder.lexically_normal().generic_string();
    if (path == "/usr" || path.starts_with("/usr/"))
        return true;
    struct stat info {};
    return ::stat(folder.c_str(), &info) != 0 || info.st_uid != ::geteuid();
}

std::filesystem::path UserDataHome() {
    // XDG data folders must be absolute; a relative value is ignored, as other desktop programs do.
    const char* value = std::getenv("XDG_DATA_HOME");
    if (value && *value == '/')
        return value;
    return HomeFolder() / ".local" / "share";
}

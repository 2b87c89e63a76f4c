#include "base/FolderAccess.h"

#include "base/HomeFolder.h"

#include <cstdlib>
#include <unistd.h>

bool IsWritableFolder(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path UserDataHome() {
    // XDG data folders must be absolute; a relative value is ignored, as other desktop programs do.
    const char* value = std::getenv("XDG_DATA_HOME");
    if (value && *value == '/')
        return value;
    return HomeFolder() / ".local" / "share";
}

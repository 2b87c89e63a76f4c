/*
 * Works out the program's folders and file from the executable's path unless an override is set.
 * The two overrides are independent: one replaces the folder, the other the file name, and they
 * are read anew on each call.
 */
#include "base/ProgramFolder.h"

#include <optional>

namespace {

// A local static is built on first use, so setters also work during other files' static
// initialization.
std::optional<std::filesystem::path>& FolderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::string>& FileNameOverride() {
    static std::optional<std::string> name;
    return name;
}

} // namespace

std::filesystem::path ProgramFolder() {
    return FolderOverride() ? *FolderOverride() : ExecutablePath().parent_path();
}

std::filesystem::path ShippedFolder() {
    const std::filesystem::path folder = ProgramFolder();
    // Both folder names must match: /usr/lib/trv2004 leads to /usr/share/trv2004, while a build
    // folder is returned as it is.
    if (folder.filename() != "trv2004" || folder.parent_path().filename() != "lib")
        return folder;
    const std::filesystem::path shared = folder.parent_path().parent_path() / "share" / "trv2004";
    std::error_code error;
    // The error_code overload does not throw; a failed test selects the program folder.
    return std::filesystem::is_directory(shared, error) ? shared : folder;
}

std::filesystem::path ProgramFile() {
    if (FileNameOverride())
        return ProgramFolder() / *FileNameOverride();
    const std::filesystem::path exe = ExecutablePath();
    return FolderOverride() ? *FolderOverride() / exe.filename() : exe;
}

void SetProgramFileName(const std::string& name) {
    FileNameOverride() = name;
}

void SetProgramFolder(const std::filesystem::path& folder) {
    FolderOverride() = folder;
}

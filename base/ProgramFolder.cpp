#include "base/ProgramFolder.h"

#include <optional>

namespace {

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

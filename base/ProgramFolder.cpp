#include "base/ProgramFolder.h"

#include <optional>

namespace {

std::optional<std::filesystem::path>& FolderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

} // namespace

std::filesystem::path ProgramFolder() {
    return FolderOverride() ? *FolderOverride() : ExecutablePath().parent_path();
}

std::filesystem::path ProgramFile() {
    const std::filesystem::path exe = ExecutablePath();
    return FolderOverride() ? *FolderOverride() / exe.filename() : exe;
}

void SetProgramFolder(const std::filesystem::path& folder) {
    FolderOverride() = folder;
}

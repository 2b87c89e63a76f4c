#include "base/ProgramFolder.h"

#include <optional>

namespace {

std::optional<std::filesystem::path>& FolderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path Executable() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

} // namespace

std::filesystem::path ProgramFolder() {
    return FolderOverride() ? *FolderOverride() : Executable().parent_path();
}

std::filesystem::path ProgramFile() {
    const std::filesystem::path exe = Executable();
    return FolderOverride() ? *FolderOverride() / exe.filename() : exe;
}

void SetProgramFolder(const std::filesystem::path& folder) {
    FolderOverride() = folder;
}

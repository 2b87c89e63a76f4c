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
    if (FileNameOverride())
        return ProgramFolder() / *FileNameOverride();
    return FolderOverride() ? *FolderOverride() / exe.filename() : exe;
}

void SetProgramFileName(const std::string& name) {
    FileNameOverride() = name;
}

void SetProgramFolder(const std::filesystem::path& folder) {
    FolderOverride() = folder;
}

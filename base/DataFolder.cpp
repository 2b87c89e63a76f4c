/*
 * Chooses between the program folder and the user's data folder, and looks for files there before
 * falling back to the shipped ones. The choice is made anew on each call, so an override from
 * SetProgramFolderWritable takes effect at once. DataFileToRead goes through DataFolder and so may
 * create the folder even when only reading.
 */
#include "base/DataFolder.h"

#include "base/FolderAccess.h"
#include "base/ProgramFolder.h"

#include <system_error>

namespace {

std::optional<bool>& WritableOverride() {
    static std::optional<bool> writable;
    return writable;
}

} // namespace

bool ProgramFolderWritable() {
    if (WritableOverride())
        return *WritableOverride();
    const std::filesystem::path folder = ProgramFolder();
    return !IsSystemFolder(folder) && IsWritableFolder(folder);
}

void SetProgramFolderWritable(std::optional<bool> writable) {
    WritableOverride() = writable;
}

std::filesystem::path UserDataFolder() {
    return UserDataHome() / "BRUMANTIS" / "TRV2004";
}

std::filesystem::path DataFolder(const std::string& name) {
    if (ProgramFolderWritable())
        return ProgramFolder() / name;
    const std::filesystem::path folder = UserDataFolder() / name;
    // A folder that cannot be created shows when the first file cannot be written into it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::filesystem::path DataFileToRead(const std::string& name, const std::string& file) {
    const std::filesystem::path own = DataFolder(name) / file;
    std::error_code ignored;
    // A failed check counts as absent, so the shipped file is used.
    return std::filesystem::exists(own, ignored) ? own : ShippedFolder() / name / file;
}

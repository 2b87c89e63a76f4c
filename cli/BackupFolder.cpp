/*
 * Builds a backup under a temporary name and renames it once it is complete. The member temporary
 * carries the state: Begin sets it, Commit clears it after the rename, and Discard removes
 * whatever it still names. Begin has to succeed before files are written to Path() or Commit is
 * called.
 */
#include "cli/BackupFolder.h"

#include "base/Utf8Path.h"
#include "cli/CliTexts.h"
#include "settings/DurableFile.h"

#include <random>

namespace fs = std::filesystem;

CBackupFolder::~CBackupFolder() {
    Discard();
}

std::string CBackupFolder::Begin(const fs::path& folder) {
    target = folder;
    std::error_code error;
    // symlink_status does not follow links, so a link to an empty folder is refused too.
    const fs::file_status status = fs::symlink_status(target, error);
    if (fs::exists(status) && (!fs::is_directory(status) || !fs::is_empty(target, error)))
        return CliFormat(CliText::BackupExists, {Utf8Text(target)});
    const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::create_directories(parent, error);
    std::random_device random;
    for (int attempt = 0; !error && attempt < 16; ++attempt) {
        const fs::path candidate =
            parent / ("." + Utf8Text(target.filename()) + ".partial-" + std::to_string(random() % 1000000));
        // A folder already bearing this name gives false without an error, so the loop tries
        // another number; a real error ends it.
        if (fs::create_directory(candidate, error)) {
            temporary = candidate;
            return {};
        }
    }
    if (!error)
        error = std::make_error_code(std::errc::file_exists);
    return CliFormat(CliText::CannotCreateFolder, {Utf8Text(target), error.message()});
}

std::string CBackupFolder::Commit() {
    std::error_code error;
    // An empty folder made for the backup beforehand gives way to the complete one.
    if (fs::is_directory(fs::symlink_status(target, error)))
        fs::remove(target, error);
    error = RenameNoReplace(temporary, target);
    if (error)
        return CliFormat(CliText::CannotRename, {Utf8Text(temporary), Utf8Text(target), error.message()});
    // With no name left, the destructor's Discard cannot touch the finished backup.
    temporary.clear();
    return {};
}

bool CBackupFolder::Discard() {
    if (temporary.empty())
        return false;
    std::error_code error;
    fs::remove_all(temporary, error);
    temporary.clear();
    return true;
}

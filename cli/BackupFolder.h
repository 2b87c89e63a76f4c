#pragma once

#include <filesystem>
#include <string>

// The folder of a backup while it is written: a hidden folder beside the target that takes the target's name
// only when every file is in it, so that a failed or interrupted backup never leaves a partial one under that
// name. Removed with what it holds unless committed.
class CBackupFolder {
public:
    CBackupFolder() = default;
    ~CBackupFolder();
    CBackupFolder(const CBackupFolder&) = delete;
    CBackupFolder& operator=(const CBackupFolder&) = delete;

    // Checks that `target` is missing or an empty folder, then makes the temporary folder beside it. Returns
    // the message for the user, or the empty text.
    std::string Begin(const std::filesystem::path& target);
    // The temporary folder, into which the files go.
    const std::filesystem::path& Path() const { return temporary; }
    // Gives the temporary folder the target's name. Returns the message for the user, or the empty text.
    std::string Commit();
    // Removes the temporary folder and what it holds; true when there was one.
    bool Discard();

private:
    std::filesystem::path target;
    std::filesystem::path temporary;
};

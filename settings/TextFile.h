#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Whole-file access for the settings and table files: every change replaces the file in one step, so a crash
// never leaves half a file, and changes are made under an advisory lock so that processes never lose each
// other's changes. Failures throw CSettingsError naming the file.

// Far more than any settings or table file holds.
constexpr std::size_t LargestTextFile = std::size_t{64} << 20;

// The file's contents; nullopt when it does not exist. Anything but a regular file, and a file larger than
// LargestTextFile, is refused (CSettingsError) before or without reading it whole.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

// Replaces `file` through WriteFileDurably; throws CSettingsError "Unable to write to <file>: ..." on
// failure.
void ReplaceTextFile(const std::filesystem::path& file, const std::string& contents);

// Creates the folder and its parents when missing.
void CreateFolder(const std::filesystem::path& folder);

// An exclusive advisory lock on "<file>.lock" for its lifetime; one source per platform.
class CFileLock {
public:
    explicit CFileLock(const std::filesystem::path& file);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

private:
    int fd;
};

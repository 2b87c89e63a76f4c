/*
 * Carries out delete, rename, new folder and paste for the file dialog. The first three return an
 * error code and turn the library's silent "nothing done" into a real error. PasteFile returns a
 * message instead: it reads the source into memory, picks a free name with PasteTargetName and
 * writes through WriteThroughTemp.
 */
#include "files/FileOperations.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include "base/ErrorReason.h"
#include "base/StringTable.h"
#include "settings/DurableFile.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
    std::error_code ignored;
    // Looks at the entry itself and not at what a link points to, so a dangling link also counts
    // as a name in use.
    return fs::exists(fs::symlink_status(path, ignored));
}

} // namespace

std::error_code DeleteEntry(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // remove reports a missing entry by returning false without an error, which would otherwise
    // look like success to the caller.
    if (!fs::remove(folder / name, error) && !error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    return error;
}

std::error_code RenameEntry(const fs::path& folder, const std::string& oldName, const std::string& newName) {
    if (newName.find_first_of("/\\") != std::string::npos)
        return std::make_error_code(std::errc::invalid_argument);
    return RenameNoReplace(folder / oldName, folder / newName);
}

std::error_code CreateNewFolder(const fs::path& folder, const std::string& text) {
    const fs::path path = folder / fs::path(text);
    std::error_code error;
    // An existing folder gives false without an error as well. Only the last level is created, so
    // a missing parent is an error.
    if (!fs::create_directory(path, error) && !error)
        error = std::make_error_code(std::errc::file_exists);
    return error;
}

std::string PasteTargetName(const fs::path& folder, const std::string& name) {
    std::string target = name;
    // Each try is built from the original name, so prefixes do not pile up: "a.bin", "Copy of
    // a.bin", "Copy [2] of a.bin".
    for (int pass = 1; Exists(folder / target); ++pass)
        target = "Copy" + (pass > 1 ? " [" + std::to_string(pass) + "]" : std::string()) + " of " + name;
    return target;
}

std::string ReadWholeFile(const fs::path& path, std::string& data) {
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    if (!file)
        error = {errno, std::generic_category()};
    else
        data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!error && file.bad())
        error = std::error_code(EIO, std::generic_category());
    return error ? LoadStr(IdCannotReadFile) + " \"" + path.string() + "\". " + ErrorReason(error)
                 : std::string();
}

std::string PasteFile(const fs::path& source, const fs::path& folder) {
    std::string data;
    if (std::string message = ReadWholeFile(source, data); !message.empty())
        return message;
    // Another program may take the chosen name before the data is written. With replace false the
    // final step goes through RenameNoReplace rather than over that entry.
    return WriteThroughTemp(folder / PasteTargetName(folder, source.filename().string()), data, false);
}

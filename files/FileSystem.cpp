/*
 * Writes a file by way of a temporary one, so that the target name never shows half-written data.
 * WriteThroughTemp has OpenTemp create the temporary file, writes and closes it, and only then
 * renames it to the target; after an error it removes the temporary file and returns a message
 * naming the target.
 */
#include "files/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <random>

#include "base/StringTable.h"

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

std::string CannotCreate(const fs::path& path, const std::error_code& error) {
    return LoadStr(IdCannotCreateFile) + " " + Quoted(path) + ". " + error.message();
}

// A hidden name of our own beside Target; "x" makes the open fail rather than reuse an entry that exists.
std::FILE* OpenTemp(const fs::path& target, fs::path& temp, std::error_code& error) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // The same folder keeps the rename within one file system, where it needs no copying. The
        // leading point also keeps the file out of the list of ReadFileList.
        temp = target.parent_path() /
               ("." + target.filename().string() + "." + std::to_string(random() % 1000000) + ".tmp");
        std::FILE* file = std::fopen(temp.c_str(), "wbx");
        if (file)
            return file;
        error.assign(errno, std::generic_category());
        // Any other failure, such as a missing folder, would meet the next name too.
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

} // namespace

std::string WriteThroughTemp(const fs::path& target, const std::string& data, bool replace) {
    fs::path temp;
    std::error_code error;
    std::FILE* file = OpenTemp(target, temp, error);
    if (!file)
        return CannotCreate(target, error);
    // Flushing brings out errors that buffering would hide from fwrite.
    const bool written =
        std::fwrite(data.data(), 1, data.size(), file) == data.size() && std::fflush(file) == 0;
    if (!written)
        error.assign(errno, std::generic_category());
    // The file is closed in either case, but an earlier write error is kept as the cause. Closing
    // comes before the rename because it can still fail.
    if (std::fclose(file) != 0 && written)
        error.assign(errno, std::generic_category());
    if (!error) {
        if (replace)
            fs::rename(temp, target, error);
        else
            error = RenameNoReplace(temp, target);
    }
    if (error) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return CannotCreate(target, error);
    }
    return {};
}

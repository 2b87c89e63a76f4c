/*
 * Reads a whole file into memory within a size limit, replaces a file's contents and creates
 * folders, turning failures into CSettingsError. Reading first looks at what kind of file the path
 * names, because merely opening some kinds could block. A missing file is an ordinary result
 * there, not an error.
 */
#include "settings/TextFile.h"

#include "base/ErrorReason.h"
#include "base/StringTable.h"
#include "settings/DurableFile.h"
#include "settings/SettingsError.h"

#include <cerrno>
#include <fstream>
#include <string>

namespace {

[[noreturn]] void FailToRead(const std::filesystem::path& file, const std::string& reason) {
    throw CSettingsError(LoadStr(IdCannotReadFile) + " \"" + file.string() + "\". " + reason);
}

} // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (status.type() == std::filesystem::file_type::directory)
        FailToRead(file, LoadStr(IdReasonIsFolder));
    // A pipe would wait for a writer for ever, and a device may never end.
    if (status.type() != std::filesystem::file_type::regular)
        FailToRead(file, LoadStr(IdReasonNotRegularFile));
    // Binary mode keeps the bytes as they are stored, line ends included.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        FailToRead(file, ErrorReason(errno));
    std::string contents;
    char chunk[65536];
    // The last read usually falls short and sets the fail state, yet its bytes count, hence the
    // test of gcount. A file of 100000 bytes comes as 65536 and 34464, then a read of none ends
    // the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        contents.append(chunk, static_cast<std::size_t>(in.gcount()));
        // A file that grows while it is read is bounded too.
        if (contents.size() > LargestTextFile)
            FailToRead(file,
                       LoadStr(IdReasonLargerThan) + " " + std::to_string(LargestTextFile >> 20) + " MiB");
    }
    // Reaching the end sets only the eof and fail bits; bad means that the reading itself broke
    // off, so the contents would be incomplete.
    if (in.bad())
        FailToRead(file, LoadStr(IdReasonInputOutput));
    return contents;
}

void ReplaceTextFile(const std::filesystem::path& file, const std::string& contents) {
    if (const std::error_code error = WriteFileDurably(file, contents, true))
        throw CSettingsError("Unable to write to " + file.string() + ": " + error.message());
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The return value is false for a folder that already exists too, so only the error code tells
    // a failure.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw CSettingsError("Unable to create the folder " + folder.string() + ": " + ec.message());
}

#include "settings/TextFile.h"

#include "settings/SettingsError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

} // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (status.type() == std::filesystem::file_type::directory)
        throw CSettingsError("Unable to read " + file.string() + ": " + Reason(EISDIR));
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw CSettingsError("Unable to read " + file.string() + ": " + Reason(errno));
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad())
        throw CSettingsError("Unable to read " + file.string());
    return contents.str();
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw CSettingsError("Unable to create the folder " + folder.string() + ": " + ec.message());
}

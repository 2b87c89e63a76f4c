#include "files/ExtDescription.h"

#include <fstream>
#include <sstream>

#include "base/DataFolder.h"
#include "settings/DurableFile.h"

namespace fs = std::filesystem;

fs::path ExtDescFile(const fs::path& descFolder, const std::string& fileName) {
    const auto separator = fileName.find_last_of("/\\");
    const std::string name = separator == std::string::npos ? fileName : fileName.substr(separator + 1);
    if (name.empty() || name == "." || name == "..")
        return {};
    return descFolder / name;
}

std::string LoadExtDescription(const fs::path& descFolder, const std::string& fileName) {
    const fs::path file = ExtDescFile(descFolder, fileName);
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in)
        return {};
    std::string text;
    std::string line;
    for (bool first = true; std::getline(in, line); first = false) {
        if (line.ends_with('\r'))
            line.pop_back();
        text += (first ? "" : "\n") + line;
    }
    return text;
}

std::string SaveExtDescription(const fs::path& descFolder, const std::string& fileName,
                               const std::string& text) {
    const fs::path file = ExtDescFile(descFolder, fileName);
    if (file.empty())
        return "Cannot create file \"" + (descFolder / fileName).string() + "\"";
    if (text.empty()) {
        std::error_code ignored;
        fs::remove(file, ignored);
        return {};
    }
    std::istringstream lines(text);
    std::string data;
    for (std::string line; std::getline(lines, line);)
        data += line + "\r\n";
    return WriteThroughTemp(file, data, true);
}

fs::path ExtDescFolder() {
    return DataFolder("FileDesc");
}

std::string LoadExtDescription(const std::string& fileName) {
    const fs::path name = ExtDescFile({}, fileName);
    if (name.empty())
        return {};
    return LoadExtDescription(DataFileToRead("FileDesc", name.string()).parent_path(), fileName);
}

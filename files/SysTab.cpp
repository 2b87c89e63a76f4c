#include "files/SysTab.h"

#include "base/DataFolder.h"
#include "base/MessageBoxes.h"
#include "base/ProgramFolder.h"
#include "files/FileKinds.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsError.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

namespace {

std::optional<CProfileFile>& Store() {
    static std::optional<CProfileFile> store;
    return store;
}

// The part of a path after its last folder separator.
std::string NameOf(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace

bool OpenSystemTables(const std::string& folderName) {
    std::string relative = folderName;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    relative.erase(0, relative.find_first_not_of('/'));
    const std::filesystem::path folder = DataFolder(relative);
    // A folder that cannot be created shows only when the first description cannot be written.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "SysTab.INI";
    // A user without a table of their own starts from the one shipped beside the program, whose lines stay.
    const std::filesystem::path shipped = ShippedFolder() / relative / "SysTab.INI";
    if (!std::filesystem::exists(file, ec) && shipped != file && std::filesystem::exists(shipped, ec))
        std::filesystem::copy_file(shipped, file, ec);
    Store().emplace(file);
    return std::filesystem::exists(file, ec);
}

bool WriteTableValue(const std::string& section, const std::string& key, const std::string& value,
                     bool report) {
    if (section.empty() || key.empty() || !Store())
        return false;
    if (!CProfileFile::CanBeKey(key)) {
        // Written as it stands, such a name would read back as another key, a comment or a section.
        if (report)
            ReportTableError(
                "Write", section, key,
                "a name holding \"=\" or a control character, or beginning with \";\", \"[\" or a "
                "blank, cannot be kept in " +
                    Store()->File().string());
        return false;
    }
    if (value.empty()) {
        if (report)
            ReportTableError("Write", section, key);
        return false;
    }
    Store()->WriteValue(section, key, value);
    return true;
}

bool DeleteTableValue(const std::string& section, const std::string& key) {
    if (section.empty() || key.empty() || !Store())
        return false;
    if (!CProfileFile::CanBeKey(key))
        return true;
    try {
        Store()->DeleteValue(section, key);
    } catch (const CSettingsError&) {
        return false;
    }
    return true;
}

std::optional<std::string> ReadTableValue(const std::string& section, const std::string& key) {
    if (section.empty() || !CProfileFile::CanBeKey(key) || !Store())
        return std::nullopt;
    return Store()->ReadValue(section, key);
}

std::string TableSectionFor(const std::string& path) {
    static const std::pair<const char*, const char*> sections[] = {
        {".DRV", "FS"}, {".DRU", "FS"}, {".MEM", "MM"}, {".MOD", "CO"}, {".INC", "SI"},
        {".DAT", "SD"}, {".INB", "SI"}, {".DAB", "SD"}, {".INX", "SI"}, {".DAX", "SD"},
    };
    std::string upper = path;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string_view extension = FileExtension(upper);
    for (const auto& [ext, section] : sections)
        if (extension == ext)
            return section;
    return "CA";
}

int StoreShortDescription(const std::string& path, const std::string& description) {
    const std::string key = NameOf(path);
    const std::string section = TableSectionFor(path);
    const bool stored = description.empty() ? DeleteTableValue(section, key)
                                            : WriteTableValue(section, key, description, true);
    return stored ? 0 : 1;
}

void ReportTableError(const std::string& operation, const std::string& section, const std::string& key,
                      const std::string& reason) {
    std::string text = operation + " table: error on " + section;
    if (!key.empty())
        text += "/" + key;
    if (!reason.empty())
        text += ": " + reason;
    MessageByText(text, 3, 0);
}

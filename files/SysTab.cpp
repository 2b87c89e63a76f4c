/*
 * Keeps one INI file per process as a table of short descriptions, addressed by section and key.
 * OpenSystemTables has to run first: it picks the file and fills the shared store, and until then
 * the calls that read, write or delete report failure or no value. StoreShortDescription derives
 * the key from the file name and the section from the extension, then writes or deletes. Keys the
 * file cannot hold, and keys that belong to another file differing only in case, are turned away
 * before the store is touched.
 */
#include "files/SysTab.h"

#include "base/DataFolder.h"
#include "base/FileNameCase.h"
#include "base/MessageBoxes.h"
#include "base/ProgramFolder.h"
#include "base/Utf8Path.h"
#include "files/FileKinds.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsError.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

namespace {

// Empty until OpenSystemTables fills it, so callers test it before dereferencing.
std::optional<CProfileFile>& Store() {
    static std::optional<CProfileFile> store;
    return store;
}

// The file name of a path as the platform splits it: on Linux a "\\" is part of a name.
std::string NameOf(const std::string& path) {
    return Utf8Text(Utf8Path(path).filename());
}

// The spelling under which the section keeps another file, where file names differ by case alone and the
// table's keys do not.
std::optional<std::string> OtherFilesKey(const std::string& section, const std::string& key) {
    // Where case does not separate names, both spellings mean one file and there is no conflict.
    // Where it does, with "Main.dat" stored, asking for "MAIN.DAT" returns "Main.dat", while
    // asking for "Main.dat" returns nothing. The store must already be open, as it is dereferenced
    // unchecked.
    if (!CaseSeparatesFileNames())
        return std::nullopt;
    auto stored = Store()->KeySpelling(section, key);
    if (stored && *stored == key)
        return std::nullopt;
    return stored;
}

} // namespace

bool OpenSystemTables(const std::string& folderName) {
    std::string relative = folderName;
    // "\TABELLE" becomes "/TABELLE" and then "TABELLE". The leading slash has to go because
    // joining an absolute path with "/" would discard the folder on its left.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    relative.erase(0, relative.find_first_not_of('/'));
    const std::filesystem::path folder = DataFolder(relative);
    // A folder that cannot be created shows only when the first description cannot be written.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "SysTab.INI";
    // A user without a table of their own starts from the one shipped beside the program, whose lines stay.
    const std::filesystem::path shipped = ShippedFolder() / relative / "SysTab.INI";
    // Copied only when the user has no table yet, so their own lines are not overwritten; the
    // comparison covers a data folder that is the program folder itself. A failed copy only sets
    // ec.
    if (!std::filesystem::exists(file, ec) && shipped != file && std::filesystem::exists(shipped, ec))
        std::filesystem::copy_file(shipped, file, ec);
    Store().emplace(file);
    // Tested after the copy, so a table just copied from the shipped one also gives true.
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
    // Writing here would replace the other file's description, because the table treats both
    // spellings as one key.
    if (const auto other = OtherFilesKey(section, key)) {
        if (report)
            ReportTableError("Write", section, key,
                             "the name differs only in case from \"" + *other +
                                 "\", another file whose description " + Store()->File().string() +
                                 " keeps: it cannot keep both");
        return false;
    }
    // A CSettingsError from here is not caught, unlike in DeleteTableValue, so callers such as
    // StoreShortDescription pass it on.
    Store()->WriteValue(section, key, value);
    return true;
}

bool DeleteTableValue(const std::string& section, const std::string& key) {
    if (section.empty() || key.empty() || !Store())
        return false;
    if (!CProfileFile::CanBeKey(key))
        return true;
    try {
        // The entry found belongs to another file and must stay; for this name there is nothing to
        // delete, which counts as success.
        if (OtherFilesKey(section, key))
            return true;
        Store()->DeleteValue(section, key);
    } catch (const CSettingsError&) {
        return false;
    }
    return true;
}

std::optional<std::string> ReadTableValue(const std::string& section, const std::string& key) {
    // The store test stands before OtherFilesKey, which relies on an open store.
    if (section.empty() || !CProfileFile::CanBeKey(key) || !Store() || OtherFilesKey(section, key))
        return std::nullopt;
    return Store()->ReadValue(section, key);
}

std::string TableSectionFor(const std::string& path) {
    static const std::pair<const char*, const char*> sections[] = {
        {".DRV", "FS"}, {".DRU", "FS"}, {".MEM", "MM"}, {".MOD", "CO"}, {".INC", "SI"},
        {".DAT", "SD"}, {".INB", "SI"}, {".DAB", "SD"}, {".INX", "SI"}, {".DAX", "SD"},
    };
    // Held in a named string because the string_view taken below needs its characters to stay
    // alive. "axis.inb" becomes "AXIS.INB", whose ".INB" selects "SI".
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
    // Only the name is kept, not the folder, so files of the same name in different folders share
    // one description.
    const std::string key = NameOf(path);
    const std::string section = TableSectionFor(path);
    const bool stored = description.empty() ? DeleteTableValue(section, key)
                                            : WriteTableValue(section, key, description, true);
    return stored ? 0 : 1;
}

void ReportTableError(const std::string& operation, const std::string& section, const std::string& key,
                      const std::string& reason) {
    // Section "SD", key "X.DAT" and operation "Write" give "Write table: error on SD/X.DAT".
    std::string text = operation + " table: error on " + section;
    if (!key.empty())
        text += "/" + key;
    if (!reason.empty())
        text += ": " + reason;
    MessageByText(text, MessageKind::Error, ButtonSet::Ok);
}

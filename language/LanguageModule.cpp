#include "language/LanguageModule.h"

#include "base/ProgramFolder.h"
#include "language/SystemLocale.h"
#include "settings/RegistryHive.h"
#include "settings/SettingsError.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

const char* const kLocalesKey = "Software\\Borland\\Locales";

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A value is read into 5 bytes: up to four characters and the terminating zero.
std::optional<std::string> ReadableCode(const CRegValue* value) {
    const auto text = value ? value->AsString() : std::nullopt;
    if (!text || text->size() > 4)
        return std::nullopt;
    return text;
}

// The code stored for this program file, else the key's default value; empty when neither can be read.
std::string OverrideCode() {
    try {
        const CHiveContent hive = CRegistryHive("HKEY_CURRENT_USER").Read();
        if (!hive.HasKey(kLocalesKey))
            return {};
        auto code = ReadableCode(hive.Find(kLocalesKey, ProgramFile().string()));
        if (!code)
            code = ReadableCode(hive.Find(kLocalesKey, ""));
        // Module names are matched in upper case, as on a file system that ignores case.
        return code ? Upper(*code) : std::string();
    } catch (const CSettingsError&) {
        // A hive that cannot be read stores no choice; the store reports it when the choice is made.
        return {};
    }
}

} // namespace

std::filesystem::path LanguageModulePath(const std::string& code) {
    std::filesystem::path module = ProgramFile();
    return module.replace_extension(code);
}

std::string LanguageModuleCode(const std::filesystem::path& module) {
    const std::string extension = module.extension().string();
    return extension.empty() ? extension : extension.substr(1);
}

std::vector<std::filesystem::path> LanguageModuleCandidates() {
    std::vector<std::filesystem::path> modules;
    const std::string code = OverrideCode();
    if (!code.empty())
        modules.push_back(LanguageModulePath(code));
    const std::string locale = SystemLocaleAbbreviation();
    if (!locale.empty()) {
        modules.push_back(LanguageModulePath(locale));
        modules.push_back(LanguageModulePath(locale.substr(0, 2)));
    }
    return modules;
}

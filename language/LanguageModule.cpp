#include "language/LanguageModule.h"

#include "base/ProgramFolder.h"
#include "language/LanguageStore.h"
#include "language/SystemLocale.h"

std::filesystem::path LanguageModulePath(const std::string& code) {
    std::filesystem::path module = ShippedFolder() / ProgramFile().filename();
    return module.replace_extension(code);
}

std::string LanguageModuleCode(const std::filesystem::path& module) {
    const std::string extension = module.extension().string();
    return extension.empty() ? extension : extension.substr(1);
}

std::vector<std::filesystem::path> LanguageModuleCandidates() {
    std::vector<std::filesystem::path> modules;
    // The start reads up to four characters, and the key's default value when the program's own cannot be
    // read; module names are matched in upper case, as on a file system that ignores case.
    const std::string code = ReadStoredCode(4, true).value_or("");
    if (!code.empty())
        modules.push_back(LanguageModulePath(code));
    const std::string locale = SystemLocaleAbbreviation();
    if (!locale.empty()) {
        modules.push_back(LanguageModulePath(locale));
        modules.push_back(LanguageModulePath(locale.substr(0, 2)));
    }
    return modules;
}

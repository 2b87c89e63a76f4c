/*
 * Keeps the interface language choice in the current user's registry hive and mirrors it as a flag
 * in CurrentLanguage. ReadStoredCode does the reading for both the three-letter code here and the
 * module choice at start. GetInterfaceLanguage and SetInterfaceLanguage turn codes into flags and
 * back, and pass the matching locale identifier on to the message boxes. InitInterfaceLanguage
 * ties them together: it reads first and stores a choice only if no known language came out.
 */
#include "language/LanguageStore.h"

#include "base/MessageBoxes.h"
#include "base/ProgramFolder.h"
#include "language/SystemLocale.h"
#include "settings/RegistryHive.h"
#include "settings/SettingsError.h"

#include <algorithm>
#include <cctype>
#include <iterator>

int CurrentLanguage = 0;

namespace {

const char* const kLocalesKey = "Software\\Borland\\Locales";
const unsigned kNoLanguageLcid = 2048;

std::string ValueName() {
    return ProgramFile().string();
}

} // namespace

std::optional<std::string> ReadStoredCode(std::size_t longest, bool orKeyDefault) {
    try {
        // Holding the shared pointer keeps the content alive for the value pointers taken from it
        // below.
        const std::shared_ptr<const CHiveContent> read = CRegistryHive("HKEY_CURRENT_USER").Read();
        const CHiveContent& hive = *read;
        if (!hive.HasKey(kLocalesKey))
            return std::nullopt;
        // A missing value, one that is not text and one that is too long all come out as nullopt,
        // so each of them lets the key's default value step in.
        auto readable = [&](const std::string& name) {
            const CRegValue* value = hive.Find(kLocalesKey, name);
            auto text = value ? value->AsString() : std::nullopt;
            return text && text->size() <= longest ? text : std::nullopt;
        };
        auto text = readable(ValueName());
        if (!text && orKeyDefault)
            text = readable("");
        std::string code;
        if (text)
            std::transform(text->begin(), text->end(), std::back_inserter(code),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return code;
    } catch (const CSettingsError&) {
        // A hive that cannot be read holds no choice.
        return std::nullopt;
    }
}

int ReadLocaleOverride(std::string& code) {
    // The code and its terminating zero fill 4 bytes; anything longer does not fit and reads as empty.
    const std::optional<std::string> stored = ReadStoredCode(3, false);
    if (!stored)
        return -1;
    code = *stored;
    return 0;
}

LanguageFlag GetInterfaceLanguage() {
    std::string code;
    if (ReadLocaleOverride(code) != 0)
        return 0;
    // A code that belongs to no language resets CurrentLanguage to 0, unlike the early return
    // above, which leaves it as it was.
    const InterfaceLanguage* language = LanguageOfCode(code);
    CurrentLanguage = language ? language->flag : 0;
    SetMessageLanguageId(LanguageToLcid(CurrentLanguage));
    return static_cast<LanguageFlag>(CurrentLanguage);
}

int SetInterfaceLanguage(LanguageFlag flag) {
    const InterfaceLanguage* language = LanguageOfFlag(flag);
    if (!language)
        return 1;
    try {
        CRegistryHive("HKEY_CURRENT_USER").Update([&](CHiveContent& hive) {
            // The key may not exist before the first choice is stored.
            hive.AddKey(kLocalesKey);
            return hive.Set(kLocalesKey, ValueName(), CRegValue::FromString(language->code));
        });
    } catch (const CSettingsError&) {
        return 1;
    }
    // Set only after the hive was updated, so a failed write leaves the cached flag and the
    // message language as they were.
    CurrentLanguage = flag;
    SetMessageLanguageId(LanguageToLcid(flag));
    return 0;
}

const char* LanguageCode(int flag) {
    const InterfaceLanguage* language = LanguageOfFlag(flag);
    return language ? language->code : nullptr;
}

unsigned LanguageToLcid(int flag) {
    const InterfaceLanguage* language = LanguageOfFlag(flag);
    return language ? language->lcid : kNoLanguageLcid;
}

LanguageFlag LcidToLanguage(unsigned lcid) {
    const InterfaceLanguage* language = LanguageOfLcid(lcid);
    return language ? language->flag : 0;
}

bool IsAutoSelectableLcid(unsigned lcid) {
    const InterfaceLanguage* language = LanguageOfLcid(lcid);
    return language && language->automatic;
}

// A locale of 4096 matches no language, so it is not auto-selectable and flag 1, Italian, is
// stored.
void InitInterfaceLanguage() {
    GetInterfaceLanguage();
    if (CurrentLanguage != 0)
        return;
    const unsigned lcid = SystemDefaultLcid();
    // A failed write at the first start is left alone: the program runs in Italian and tries again next time.
    SetInterfaceLanguage(IsAutoSelectableLcid(lcid) ? LcidToLanguage(lcid) : 1);
}

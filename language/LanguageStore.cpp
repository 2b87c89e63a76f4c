#include "language/LanguageStore.h"

#include "base/MessageBoxes.h"
#include "base/ProgramFolder.h"
#include "language/SystemLocale.h"
#include "settings/RegistryHive.h"
#include "settings/SettingsError.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

int CurrentLanguage = 0;

namespace {

const char* const kLocalesKey = "Software\\Borland\\Locales";
const unsigned kNoLanguageLcid = 2048;

struct LanguageRow {
    LanguageFlag flag;
    const char* code;
    unsigned lcid;
};

// In the order in which stored codes are compared.
const LanguageRow kLanguages[] = {
    {1, "ITA", 1040},  {2, "ENU", 1033},  {4, "PTB", 1046},  {8, "FRA", 1036},
    {16, "HUN", 1038}, {32, "CSY", 1029}, {64, "ESN", 3082}, {128, "DEU", 1031},
};

const LanguageRow* RowOfFlag(int flag) {
    const auto row = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                  [flag](const LanguageRow& r) { return r.flag == flag; });
    return row == std::end(kLanguages) ? nullptr : row;
}

std::string ValueName() {
    return ProgramFile().string();
}

} // namespace

int ReadLocaleOverride(std::string& code) {
    try {
        const CHiveContent hive = CRegistryHive("HKEY_CURRENT_USER").Read();
        if (!hive.HasKey(kLocalesKey))
            return -1;
        code.clear();
        const CRegValue* value = hive.Find(kLocalesKey, ValueName());
        // The code and its terminating zero fill 4 bytes; anything longer does not fit and reads as empty.
        const auto text = value ? value->AsString() : std::nullopt;
        if (text && text->size() <= 3)
            std::transform(text->begin(), text->end(), std::back_inserter(code),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return 0;
    } catch (const CSettingsError&) {
        return -1;
    }
}

LanguageFlag GetInterfaceLanguage() {
    std::string code;
    if (ReadLocaleOverride(code) != 0)
        return 0;
    const auto row = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                  [&code](const LanguageRow& r) { return code == r.code; });
    CurrentLanguage = row == std::end(kLanguages) ? 0 : row->flag;
    SetMessageLanguageId(LanguageToLcid(CurrentLanguage));
    return static_cast<LanguageFlag>(CurrentLanguage);
}

int SetInterfaceLanguage(LanguageFlag flag) {
    const LanguageRow* row = RowOfFlag(flag);
    if (!row)
        return 1;
    try {
        CRegistryHive("HKEY_CURRENT_USER").Update([&](CHiveContent& hive) {
            hive.AddKey(kLocalesKey);
            return hive.Set(kLocalesKey, ValueName(), CRegValue::FromString(row->code));
        });
    } catch (const CSettingsError&) {
        return 1;
    }
    CurrentLanguage = flag;
    SetMessageLanguageId(LanguageToLcid(flag));
    return 0;
}

const char* LanguageCode(int flag) {
    const LanguageRow* row = RowOfFlag(flag);
    return row ? row->code : nullptr;
}

unsigned LanguageToLcid(int flag) {
    const LanguageRow* row = RowOfFlag(flag);
    return row ? row->lcid : kNoLanguageLcid;
}

LanguageFlag LcidToLanguage(unsigned lcid) {
    const auto row = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                  [lcid](const LanguageRow& r) { return r.lcid == lcid; });
    return row == std::end(kLanguages) ? 0 : row->flag;
}

bool IsAutoSelectableLcid(unsigned lcid) {
    switch (lcid) {
    case 1040: // Italian
    case 1033: // English
    case 1046: // Portuguese
    case 1029: // Czech
    case 3082: // Spanish
    case 1031: // German
        return true;
    default:
        return false;
    }
}

void InitInterfaceLanguage() {
    GetInterfaceLanguage();
    if (CurrentLanguage != 0)
        return;
    const unsigned lcid = SystemDefaultLcid();
    // A failed write at the first start is left alone: the program runs in Italian and tries again next time.
    SetInterfaceLanguage(IsAutoSelectableLcid(lcid) ? LcidToLanguage(lcid) : 1);
}

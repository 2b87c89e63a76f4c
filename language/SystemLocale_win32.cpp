/*
 * Describes the user's default Windows locale in the two forms the language choice needs, an
 * identifier and an abbreviated name.
 */
#include "language/SystemLocale.h"

#include "base/WideText.h"

#include <windows.h>

#include <algorithm>

unsigned SystemDefaultLcid() {
    // German (Germany), 1031, passes unchanged, while German (Switzerland), 2055, becomes 4096.
    static constexpr unsigned interfaceLcids[] = {1040, 1033, 1046, 1029, 3082, 1031, 1036, 1038};
    const unsigned lcid = GetUserDefaultLCID();
    return std::find(std::begin(interfaceLcids), std::end(interfaceLcids), lcid) != std::end(interfaceLcids)
               ? lcid
               : 4096;
}

std::string SystemLocaleAbbreviation() {
    wchar_t name[16] = {};
    // Zero means that the call failed.
    if (GetLocaleInfoW(GetUserDefaultLCID(), LOCALE_SABBREVLANGNAME, name, 16) == 0)
        return {};
    return Narrow(name);
}

// Windows always runs in the locale of a language.
bool SystemLocaleIsNeutral() {
    return false;
}

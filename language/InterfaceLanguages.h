#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The interface language: one bit per language, 0 when none is known.
using LanguageFlag = uint8_t;

// Everything the program knows of one interface language.
struct InterfaceLanguage {
    LanguageFlag flag;
    const char* code;           // the Windows abbreviated language name: stored choice, module extension
    unsigned lcid;              // the Windows locale identifier
    const char* posixLanguage;  // the language of a POSIX locale name ("pt" of pt_BR.UTF-8)
    const char* posixTerritory; // the territory that the locale identifier stands for, lower case
    const char* qtSuffix;       // the suffix of Qt's own translation files (qtbase_pt_BR.qm)
    bool automatic;             // a first start on this locale stores the language, else Italian
    int dialogRow;              // the row of the language dialog, from the top; -1 for none
};

// In the order in which stored codes are compared.
inline constexpr std::array<InterfaceLanguage, 8> InterfaceLanguages = {{
    {1, "ITA", 1040, "it", "it", "it", true, 0},
    {2, "ENU", 1033, "en", "us", "en", true, 1},
    {4, "PTB", 1046, "pt", "br", "pt_BR", true, 2},
    {8, "FRA", 1036, "fr", "fr", "fr", false, 6},
    {16, "HUN", 1038, "hu", "hu", "hu", false, -1},
    {32, "CSY", 1029, "cs", "cz", "cs", true, 3},
    {64, "ESN", 3082, "es", "es", "es", true, 4},
    {128, "DEU", 1031, "de", "de", "de", true, 5},
}};

// The row of a flag, a code (upper case) or a locale identifier; nullptr when no language has it.
const InterfaceLanguage* LanguageOfFlag(int flag);
const InterfaceLanguage* LanguageOfCode(std::string_view code);
const InterfaceLanguage* LanguageOfLcid(unsigned lcid);

// The dialog's rows, top to bottom.
inline constexpr std::size_t kLanguageRowCount =
    static_cast<std::size_t>(std::count_if(InterfaceLanguages.begin(), InterfaceLanguages.end(),
                                           [](const InterfaceLanguage& l) { return l.dialogRow >= 0; }));
inline constexpr std::array<LanguageFlag, kLanguageRowCount> kLanguageRows = [] {
    std::array<LanguageFlag, kLanguageRowCount> rows{};
    for (const InterfaceLanguage& language : InterfaceLanguages)
        if (language.dialogRow >= 0)
            rows[static_cast<std::size_t>(language.dialogRow)] = language.flag;
    return rows;
}();

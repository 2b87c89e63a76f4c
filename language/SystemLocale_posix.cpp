#include "language/SystemLocale.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

const unsigned kUnknownLcid = 4096;

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The locale that messages follow: the first of LC_ALL, LC_MESSAGES, LANG that is set and not empty.
std::string MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return "C";
}

struct LocaleName {
    std::string language;
    std::string territory; // empty when the locale names none
};

// language[_territory][.codeset][@modifier], lower-cased.
LocaleName MessagesLocaleName() {
    std::string locale = MessagesLocale();
    locale = Lower(locale.substr(0, locale.find_first_of(".@")));
    const size_t underscore = locale.find('_');
    return {locale.substr(0, underscore),
            underscore == std::string::npos ? "" : locale.substr(underscore + 1)};
}

} // namespace

unsigned SystemDefaultLcid() {
    struct LocaleRow {
        const char* language;
        const char* territory;
        unsigned lcid;
    };
    static const LocaleRow locales[] = {
        {"it", "it", 1040}, {"en", "us", 1033}, {"pt", "br", 1046}, {"cs", "cz", 1029},
        {"es", "es", 3082}, {"de", "de", 1031}, {"fr", "fr", 1036}, {"hu", "hu", 1038},
    };
    const LocaleName name = MessagesLocaleName();
    for (const LocaleRow& row : locales)
        if (name.language == row.language && (name.territory.empty() || name.territory == row.territory))
            return row.lcid;
    return kUnknownLcid;
}

std::string SystemLocaleAbbreviation() {
    struct AbbreviationRow {
        const char* language;
        const char* territory; // "" for the language's main locale, taken when the locale names no territory
        const char* abbreviation;
    };
    // The languages of the interface and their main regional variants.
    static const AbbreviationRow abbreviations[] = {
        {"it", "", "ITA"},   {"it", "ch", "ITS"}, {"en", "", "ENU"},   {"en", "gb", "ENG"},
        {"en", "au", "ENA"}, {"en", "ca", "ENC"}, {"en", "nz", "ENZ"}, {"en", "ie", "ENI"},
        {"pt", "", "PTB"},   {"pt", "pt", "PTG"}, {"cs", "", "CSY"},   {"es", "", "ESN"},
        {"es", "mx", "ESM"}, {"es", "ar", "ESS"}, {"es", "us", "EST"}, {"de", "", "DEU"},
        {"de", "at", "DEA"}, {"de", "ch", "DES"}, {"de", "lu", "DEL"}, {"fr", "", "FRA"},
        {"fr", "be", "FRB"}, {"fr", "ca", "FRC"}, {"fr", "ch", "FRS"}, {"fr", "lu", "FRL"},
        {"hu", "", "HUN"},
    };
    const LocaleName name = MessagesLocaleName();
    const AbbreviationRow* main = nullptr;
    for (const AbbreviationRow& row : abbreviations) {
        if (name.language != row.language)
            continue;
        if (name.territory == row.territory)
            return row.abbreviation;
        if (*row.territory == '\0')
            main = &row;
    }
    // A territory without a variant of its own (de_DE, it_IT, es_ES) speaks the language's main locale.
    return main ? main->abbreviation : "";
}

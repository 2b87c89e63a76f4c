#include "language/SystemLocale.h"

#include "language/InterfaceLanguages.h"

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
    const LocaleName name = MessagesLocaleName();
    for (const InterfaceLanguage& language : InterfaceLanguages)
        if (name.language == language.posixLanguage &&
            (name.territory.empty() || name.territory == language.posixTerritory))
            return language.lcid;
    return kUnknownLcid;
}

std::string SystemLocaleAbbreviation() {
    struct VariantRow {
        const char* language;
        const char* territory;
        const char* abbreviation;
    };
    // The main regional variants of the interface languages that have an abbreviation of their own.
    static const VariantRow variants[] = {
        {"it", "ch", "ITS"}, {"en", "gb", "ENG"}, {"en", "au", "ENA"}, {"en", "ca", "ENC"},
        {"en", "nz", "ENZ"}, {"en", "ie", "ENI"}, {"pt", "pt", "PTG"}, {"es", "mx", "ESM"},
        {"es", "ar", "ESS"}, {"es", "us", "EST"}, {"de", "at", "DEA"}, {"de", "ch", "DES"},
        {"de", "lu", "DEL"}, {"fr", "be", "FRB"}, {"fr", "ca", "FRC"}, {"fr", "ch", "FRS"},
        {"fr", "lu", "FRL"},
    };
    const LocaleName name = MessagesLocaleName();
    for (const VariantRow& row : variants)
        if (name.language == row.language && name.territory == row.territory)
            return row.abbreviation;
    // Any other territory (de_DE, it_IT, es_ES, or none) speaks the language's main locale.
    for (const InterfaceLanguage& language : InterfaceLanguages)
        if (name.language == language.posixLanguage)
            return language.code;
    return "";
}

bool SystemLocaleIsNeutral() {
    const std::string locale = MessagesLocale();
    return locale == "POSIX" || locale.substr(0, locale.find_first_of(".@")) == "C";
}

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
    // language[_territory][.codeset][@modifier]
    std::string locale = MessagesLocale();
    locale = Lower(locale.substr(0, locale.find_first_of(".@")));
    const size_t underscore = locale.find('_');
    const std::string language = locale.substr(0, underscore);
    const std::string territory = underscore == std::string::npos ? "" : locale.substr(underscore + 1);
    for (const LocaleRow& row : locales)
        if (language == row.language && (territory.empty() || territory == row.territory))
            return row.lcid;
    return kUnknownLcid;
}

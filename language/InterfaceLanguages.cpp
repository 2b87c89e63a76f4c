/*
 * Looks up a row of the language table by flag, code or locale identifier; the three lookups
 * differ only in the test they hand to Find.
 */
#include "language/InterfaceLanguages.h"

namespace {

template <typename Matches> const InterfaceLanguage* Find(Matches matches) {
    const auto row = std::find_if(InterfaceLanguages.begin(), InterfaceLanguages.end(), matches);
    // Points into the constant table, so callers may keep it and must not free it.
    return row == InterfaceLanguages.end() ? nullptr : &*row;
}

} // namespace

const InterfaceLanguage* LanguageOfFlag(int flag) {
    return Find([flag](const InterfaceLanguage& l) { return l.flag == flag; });
}

const InterfaceLanguage* LanguageOfCode(std::string_view code) {
    return Find([code](const InterfaceLanguage& l) { return code == l.code; });
}

const InterfaceLanguage* LanguageOfLcid(unsigned lcid) {
    return Find([lcid](const InterfaceLanguage& l) { return l.lcid == lcid; });
}

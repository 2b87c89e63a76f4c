#pragma once

#include <string>

// The system's default locale as a Windows locale identifier: the identifier of the interface language whose
// language and territory it names (InterfaceLanguages); any other locale gives 4096, an identifier that no
// language has.
unsigned SystemDefaultLcid();

// The Windows abbreviated language name of the locale the program runs in: three upper-case letters such as
// "DEU", "ENG" or "DES" (Swiss German). Empty for a locale without one (C, POSIX, languages the program has
// never been translated into).
std::string SystemLocaleAbbreviation();

// Whether the locale is C or POSIX, which names no language at all.
bool SystemLocaleIsNeutral();

#pragma once

#include <string>

// The system's default locale as a Windows locale identifier. Locales of the interface languages give their
// identifiers (1040 Italian, 1033 US English, 1046 Brazilian Portuguese, 1029 Czech, 3082 Spanish, 1031
// German, 1036 French, 1038 Hungarian); any other gives 4096, an identifier that no language has.
unsigned SystemDefaultLcid();

// The Windows abbreviated language name of the locale the program runs in: three upper-case letters such as
// "DEU", "ENG" or "DES" (Swiss German). Empty for a locale without one (C, POSIX, languages the program has
// never been translated into).
std::string SystemLocaleAbbreviation();

#pragma once

#include "language/InterfaceLanguages.h"

#include <cstddef>
#include <optional>
#include <string>

// The flag of the stored interface language, cached for the process; 0 until it is known.
extern int CurrentLanguage;

// The stored interface-language code, upper-cased: the value named by this program file's full path under
// HKEY_CURRENT_USER "Software\Borland\Locales", with `orKeyDefault` the key's default value when that one
// cannot be read. A value of more than `longest` characters cannot be read. nullopt when the key cannot be
// opened; empty when no value can be read. The language store and the module choice at start both read it.
std::optional<std::string> ReadStoredCode(std::size_t longest, bool orKeyDefault);

// The stored three-letter code, upper-cased, of this program file; empty when missing or longer than three
// letters. -1 when the key cannot be opened, else 0.
int ReadLocaleOverride(std::string& code);

// Sets CurrentLanguage from the stored code and returns it; 0, leaving CurrentLanguage alone, when the key
// cannot be opened.
LanguageFlag GetInterfaceLanguage();

// Stores the language's code for this program file. 0 on success, which also sets CurrentLanguage.
int SetInterfaceLanguage(LanguageFlag flag);

// The three-letter code of a language ("ITA", "DEU", ...); nullptr for anything but the eight flags.
const char* LanguageCode(int flag);

// The Windows locale identifier of a language; 2048 for anything but the eight flags.
unsigned LanguageToLcid(int flag);
// The language of a locale identifier; 0 for any identifier but the eight.
LanguageFlag LcidToLanguage(unsigned lcid);
// Whether a first start on this locale stores its language (else Italian).
bool IsAutoSelectableLcid(unsigned lcid);

// At the first start, stores the language of the system's locale, or Italian when that is not one of the
// automatically chosen ones.
void InitInterfaceLanguage();

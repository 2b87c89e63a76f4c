#pragma once

#include <cstdint>
#include <string>

// The interface language: one bit per language, 0 when none is known.
using LanguageFlag = uint8_t;

// The flag of the stored interface language, cached for the process; 0 until it is known.
extern int CurrentLanguage;

// The stored three-letter code, upper-cased, of this program file (keyed by its full path) under
// HKEY_CURRENT_USER "Software\Borland\Locales"; empty when missing or longer than three letters.
// -1 when the key cannot be opened, else 0.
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
